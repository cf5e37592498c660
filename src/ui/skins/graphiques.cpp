#include "ui/skins/graphiques.h"

#include "foundation/gui/jpegimage.h"

#include <QtGui/QPainter>

#include <cstring>

namespace zv {

namespace {

// An image of the format with its alpha kept, or made opaque for RGB32.
QImage Convertie(const QImage& AImage, QImage::Format AFormat) {
    if (AImage.isNull() || AImage.format() == AFormat)
        return AImage;
    return AImage.convertToFormat(AFormat);
}

QRgb PixelGraphique(TColor AColor) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    return qRgb(c.Rouge, c.Vert, c.Bleu);
}

} // namespace

void TGraphic::SetSize(int32_t AWidth, int32_t AHeight) {
    if (AWidth <= 0 || AHeight <= 0) {
        FImage = QImage();
        return;
    }
    FImage = QImage(AWidth, AHeight, QImage::Format_ARGB32);
    FImage.fill(Qt::transparent);
}

void TGraphic::Assign(const TGraphic& ASource) {
    if (&ASource != this)
        SetImage(ASource.ImageAffichee());
}

bool TGraphic::ChargerDepuisDonnees(const QByteArray& ADonnees) {
    QImage image;
    if (!image.loadFromData(ADonnees))
        return false;
    SetImage(image);
    return true;
}

void TGraphic::Dessiner(QPainter& ACanvas, int32_t X, int32_t Y) const {
    if (!Empty())
        ACanvas.drawImage(X, Y, ImageAffichee());
}

void TGraphic::DessinerEtire(QPainter& ACanvas, const QRect& ARect) const {
    if (!Empty())
        ACanvas.drawImage(ARect, ImageAffichee());
}

// TBitmap

const TClasseGraphique& TBitmap::Classe() noexcept {
    static const TClasseGraphique c{"TBitmap", []() -> std::unique_ptr<TGraphic> { return std::make_unique<TBitmap>(); }};
    return c;
}

void TBitmap::SetSize(int32_t AWidth, int32_t AHeight) {
    if (AWidth <= 0 || AHeight <= 0) {
        FImage = QImage();
        return;
    }
    FImage = QImage(AWidth, AHeight, QImage::Format_RGB32);
    FImage.fill(Qt::black);
}

void TBitmap::Assign(const TGraphic& ASource) {
    if (&ASource == this)
        return;
    if (const auto* b = dynamic_cast<const TBitmap*>(&ASource)) {
        // Pixels of the same layout are copied into the bitmap's own buffer when no other picture
        // shares it, so that restoring pictures allocates nothing.
        if (!FImage.isNull() && FImage.isDetached() && FImage.format() == b->FImage.format() &&
            FImage.size() == b->FImage.size() && FImage.bytesPerLine() == b->FImage.bytesPerLine())
            std::memcpy(FImage.bits(), b->FImage.constBits(), size_t(FImage.sizeInBytes()));
        else
            FImage = b->FImage;
        FTransparent = b->FTransparent;
        FTransparentColor = b->FTransparentColor;
        return;
    }
    TGraphic::Assign(ASource);
}

bool TBitmap::ChargerDepuisDonnees(const QByteArray& ADonnees) {
    QImage image;
    if (!image.loadFromData(ADonnees))
        return false;
    SetImage(image);
    return true;
}

void TBitmap::SetImage(const QImage& AImage) {
    if (AImage.isNull() || !AImage.hasAlphaChannel()) {
        FImage = Convertie(AImage, QImage::Format_RGB32);
        return;
    }
    // Transparent pixels land on the transparent colour, so that they stay holes.
    QImage fond(AImage.size(), QImage::Format_RGB32);
    fond.fill(PixelGraphique(FTransparentColor));
    QPainter p(&fond);
    p.drawImage(0, 0, AImage);
    p.end();
    FImage = fond;
}

void TBitmap::PixelFormat32() {
    if (!FImage.isNull() && FImage.format() != QImage::Format_RGB32)
        FImage = FImage.convertToFormat(QImage::Format_RGB32);
}

const QImage& TBitmap::Masque() const {
    if (FMasque.isNull() || FCleMasque != FImage.cacheKey() || FCouleurMasque != FTransparentColor) {
        const QImage source = Convertie(FImage, QImage::Format_RGB32);
        FMasque = QImage(source.size(), QImage::Format_ARGB32);
        const QRgb trou = PixelGraphique(FTransparentColor) & 0xFFFFFF;
        for (int32_t y = 0; y < source.height(); ++y) {
            const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            auto* d = reinterpret_cast<QRgb*>(FMasque.scanLine(y));
            for (int32_t x = 0; x < source.width(); ++x)
                d[x] = (s[x] & 0xFFFFFF) == trou ? 0 : (s[x] | 0xFF000000);
        }
        FCleMasque = FImage.cacheKey();
        FCouleurMasque = FTransparentColor;
    }
    return FMasque;
}

QImage TBitmap::ImageAffichee() const {
    if (!FTransparent || FImage.isNull())
        return FImage;
    return Masque();
}

// TMVPngImage

const TClasseGraphique& TMVPngImage::Classe() noexcept {
    static const TClasseGraphique c{"TMVPngImage",
                                    []() -> std::unique_ptr<TGraphic> { return std::make_unique<TMVPngImage>(); }};
    return c;
}

void TMVPngImage::SetImage(const QImage& AImage) {
    FImage = Convertie(AImage, QImage::Format_ARGB32);
}

void TMVPngImage::Assign(const TGraphic& ASource) {
    if (&ASource == this)
        return;
    if (const auto* b = dynamic_cast<const TBitmap*>(&ASource)) {
        // A bitmap keeps its pixels; its transparent colour becomes the picture's.
        SetImage(b->Image());
        if (b->GetTransparent())
            SetTransparentColor(b->GetTransparentColor());
        return;
    }
    TGraphic::Assign(ASource);
    if (const auto* png = dynamic_cast<const TMVPngImage*>(&ASource)) {
        FAvecCouleurTransparente = png->FAvecCouleurTransparente;
        FTransparentColor = png->FTransparentColor;
    }
}

QImage TMVPngImage::ImageAffichee() const {
    if (!FAvecCouleurTransparente || FImage.isNull())
        return FImage;
    QImage image = FImage;
    const QRgb trou = PixelGraphique(FTransparentColor) & 0xFFFFFF;
    for (int32_t y = 0; y < image.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = 0; x < image.width(); ++x)
            if ((d[x] & 0xFFFFFF) == trou)
                d[x] = 0;
    }
    return image;
}

void TMVPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const {
    QImage fond(Width(), Height(), QImage::Format_RGB32);
    fond.fill(PixelGraphique(ATransparentColor));
    if (!FImage.isNull()) {
        QPainter p(&fond);
        p.drawImage(0, 0, FImage);
    }
    ABitmap.SetImage(fond);
    ABitmap.SetTransparent(true);
    ABitmap.SetTransparentColor(ATransparentColor);
}

// TIcon

const TClasseGraphique& TIcon::Classe() noexcept {
    static const TClasseGraphique c{"TIcon", []() -> std::unique_ptr<TGraphic> { return std::make_unique<TIcon>(); }};
    return c;
}

void TIcon::SetImage(const QImage& AImage) {
    FImage = Convertie(AImage, QImage::Format_ARGB32);
}

// TGraphicJPEG

const TClasseGraphique& TGraphicJPEG::Classe() noexcept {
    static const TClasseGraphique c{"TJPEGImage",
                                    []() -> std::unique_ptr<TGraphic> { return std::make_unique<TGraphicJPEG>(); }};
    return c;
}

bool TGraphicJPEG::ChargerDepuisDonnees(const QByteArray& ADonnees) {
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromData(ADonnees);
    } catch (...) {
        return false;
    }
    SetImage(jpeg.Bitmap());
    return true;
}

void TGraphicJPEG::SetImage(const QImage& AImage) {
    FImage = Convertie(AImage, QImage::Format_RGB32);
}

std::unique_ptr<TGraphic> CopierGraphique(const TGraphic& ASource) {
    std::unique_ptr<TGraphic> copie = ASource.ClasseGraphique().FCreer();
    copie->Assign(ASource);
    return copie;
}

} // namespace zv
