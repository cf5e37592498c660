#include "ui/skins/images.h"

#include "foundation/errors/exception.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

namespace zv {

namespace {

// The program's own pictures, in its Qt resources.
const QString KDossierImages = QStringLiteral(":/zv/images/");

bool LireImageProgramme(const QString& ANom, QByteArray& ADonnees) {
    // A name is a resource name, never a path.
    if (ANom.isEmpty() || ANom.contains(u'/') || ANom.contains(u'\\') || ANom.startsWith(u'.'))
        return false;
    for (const char* extension : {".png", ".bmp", ".jpg", ".ico"}) {
        QFile f(KDossierImages + ANom + QLatin1String(extension));
        if (f.open(QIODevice::ReadOnly)) {
            ADonnees = f.readAll();
            return true;
        }
    }
    return false;
}

bool LireDansModule(HMODULE AModule, const QString& ANom, QByteArray& ADonnees) {
    if (AModule != KModuleProgramme && LireRessource(AModule, ANom, ADonnees))
        return true;
    return LireImageProgramme(ANom, ADonnees);
}

QStringList*& ListeDaltonien() {
    static QStringList* liste = nullptr;
    return liste;
}

struct TLiberationListeDaltonien {
    ~TLiberationListeDaltonien() {
        delete ListeDaltonien();
        ListeDaltonien() = nullptr;
    }
};

QRgb PixelImage(TColor AColor) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    return qRgb(c.Rouge, c.Vert, c.Bleu);
}

} // namespace

bool LireRessourceImage(const QString& ANom, QByteArray& ADonnees) {
    return LireDansModule(InstanceRessources(), ANom, ADonnees);
}

void ChargerImageJPEG(HMODULE AInstance, const QString& ANom, TGraphic& AImage) {
    QByteArray donnees;
    if (!LireDansModule(AInstance, ANom, donnees))
        throw Exception(QStringLiteral("Ressource introuvable : ") + ANom);
    if (!AImage.ChargerDepuisDonnees(donnees))
        throw Exception(QStringLiteral("Image JPEG illisible : ") + ANom);
}

std::unique_ptr<TGraphic> ChargerImageRessource(TGraphicClass AClasse, const QString& ANom) {
    std::unique_ptr<TGraphic> image = AClasse->FCreer();
    try {
        if (AClasse == &TGraphicJPEG::Classe()) {
            ChargerImageJPEG(InstanceRessources(), ANom, *image);
        } else if (AClasse == &TBitmap::Classe() || AClasse == &TIcon::Classe() || AClasse == &TMVPngImage::Classe()) {
            QByteArray donnees;
            if (!LireRessourceImage(ANom, donnees))
                throw Exception(QStringLiteral("Ressource introuvable : ") + ANom);
            if (!image->ChargerDepuisDonnees(donnees))
                throw Exception(QStringLiteral("Image illisible : ") + ANom);
        }
    } catch (const Exception&) {
        if (AClasse == &TMVPngImage::Classe()) {
            const TBitmap vide(2, 2);
            image->Assign(vide);
        } else {
            image->SetSize(2, 2);
        }
    }
    return image;
}

void DessinerIconeCentree(const TGraphic* AImage, QPainter& ACanvas, const QRect& ARect) {
    if (!AImage)
        return;
    const int32_t dx = AImage->Width() < ARect.width() ? ARect.width() - AImage->Width() : 0;
    const int32_t dy = AImage->Height() < ARect.height() ? ARect.height() - AImage->Height() : 0;
    AImage->Dessiner(ACanvas, ARect.left() + dx / 2, ARect.top() + dy / 2);
}

void EcrireTexteSurImage(TGraphic& AImage, const QString& ATexte, const QString& AFontName, int32_t AFontSize,
                         TColor AFontColor, TFontStyles AFontStyle) {
    auto* bitmap = dynamic_cast<TBitmap*>(&AImage);
    TBitmap travail;
    if (!bitmap) {
        QImage fond(AImage.Width(), AImage.Height(), QImage::Format_RGB32);
        fond.fill(PixelImage(clFuchsia));
        QPainter p(&fond);
        AImage.Dessiner(p, 0, 0);
        p.end();
        travail.SetImage(fond);
        bitmap = &travail;
    }
    bitmap->PixelFormat32();
    if (!bitmap->Empty()) {
        QFont police(AFontName);
        police.setPointSize(AFontSize);
        police.setBold(AFontStyle.testFlag(TFontStyle::fsBold));
        police.setItalic(AFontStyle.testFlag(TFontStyle::fsItalic));
        police.setUnderline(AFontStyle.testFlag(TFontStyle::fsUnderline));
        police.setStrikeOut(AFontStyle.testFlag(TFontStyle::fsStrikeOut));
        QPainter p(&bitmap->Pixels());
        p.setFont(police);
        p.setPen(QColor(PixelImage(ColorToRGB(AFontColor))));
        const QFontMetrics mesure(police, &bitmap->Pixels());
        const int32_t w = mesure.horizontalAdvance(ATexte);
        const int32_t h = mesure.height();
        const QRect boite(bitmap->Width() / 2 - w / 2, bitmap->Height() / 2 - h / 2, w, h);
        p.drawText(boite, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ATexte);
    }
    if (bitmap == &travail) {
        AImage.Assign(travail);
        if (auto* png = dynamic_cast<TMVPngImage*>(&AImage))
            png->SetTransparentColor(clFuchsia);
    }
}

QString CleImage(TGraphicClass AClasse, const QString& ANom) {
    return AClasse->ClassName() + QStringLiteral("-#") + ANom;
}

void EnregistrerImageDaltonien(TGraphicClass AClasse, const QString& ANom) {
    static TLiberationListeDaltonien liberation;
    if (!ListeDaltonien())
        ListeDaltonien() = new QStringList;
    ListeDaltonien()->append(CleImage(AClasse, ANom));
}

bool EstCleImageDaltonien(const QString& ACle) {
    return ListeDaltonien() && ListeDaltonien()->contains(ACle);
}

bool EstImageDaltonien(TGraphicClass AClasse, const QString& ANom) {
    return EstCleImageDaltonien(CleImage(AClasse, ANom));
}

TTraitementImageEcriture::TTraitementImageEcriture(TGraphicClass AClassGraphic, const QString& ANomRessource,
                                                   const QString& ATexte, const QString& AFontName,
                                                   uint32_t AFontSize, TColor AFontColor, TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic), FTexte(ATexte), FNomRessource(ANomRessource), FFontName(AFontName),
      FFontSize(AFontSize), FFontColor(AFontColor), FFontStyle(AFontStyle) {}

std::unique_ptr<TGraphic> TTraitementImageEcriture::Traitement() {
    std::unique_ptr<TGraphic> image = ChargerImageRessource(FClassGraphic, FNomRessource);
    if (image)
        EcrireTexteSurImage(*image, FTexte, FFontName, static_cast<int32_t>(FFontSize), FFontColor, FFontStyle);
    return image;
}

} // namespace zv
