#include "ui/controls/flatboutonimage.h"

#include "ui/skins/dessin.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <typeinfo>

namespace zv {

// Picture handlers

void TGestionGraphic::EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, const QRect& ARect,
                                  const QString& ATexte) {
    QImage image = AGraphicEtat.Image().convertToFormat(QImage::Format_ARGB32);
    {
        QPainter p(&image);
        p.setFont(AFont.Police());
        p.setPen(VersQColor(AFont.GetColor()));
        TMVEcrireTexte::AfficherChaineDansCanvas(p, ARect, ATexte, DT_CENTER | DT_VCENTER);
    }
    AGraphicEtat.SetImage(image);
}

std::unique_ptr<TGraphic> TGestionBitmap::Instancier() {
    return std::make_unique<TBitmap>();
}

std::unique_ptr<TGraphic> TGestionBitmap::InstancierGraphicEtat(int32_t AWidth, int32_t AHeight, bool ATransparent,
                                                                TColor ATransparentColor) {
    auto bitmap = std::make_unique<TBitmap>(AWidth, AHeight);
    if (ATransparent) {
        bitmap->SetTransparent(true);
        bitmap->SetTransparentColor(ATransparentColor);
    }
    return bitmap;
}

void TGestionBitmap::CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat, const TGraphic& AGraphicComplet,
                                                           int32_t, int32_t, int32_t AIndexImage) {
    const int32_t w = AGraphicEtat.Width();
    const int32_t h = AGraphicEtat.Height();
    AGraphicEtat.SetImage(AGraphicComplet.Image().copy(AIndexImage * w, 0, w, h));
}

std::unique_ptr<TGraphic> TGestionPngImage::Instancier() {
    return std::make_unique<TMVPngImage>();
}

std::unique_ptr<TGraphic> TGestionPngImage::InstancierGraphicEtat(int32_t, int32_t, bool, TColor) {
    return std::make_unique<TMVPngImage>();
}

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat, const TGraphic& AGraphicComplet,
                                                             int32_t AWidth, int32_t AHeight, int32_t AIndexImage) {
    if (AWidth < 1 || AHeight <= 0)
        return;
    // The frame's colours and, when the strip has one, its alpha channel.
    AGraphicEtat.SetImage(AGraphicComplet.Image().copy(AIndexImage * AWidth, 0, AWidth, AHeight));
}

// TMVFlatBoutonImage

TMVFlatBoutonImage::TMVFlatBoutonImage(QWidget* AParent) : QWidget(AParent) {
    resize(20, 20);
    setMouseTracking(true);
}

TMVFlatBoutonImage::~TMVFlatBoutonImage() = default;

void TMVFlatBoutonImage::AffecterImage(const TGraphic* AImage) {
    if (AImage) {
        std::unique_ptr<TGestionGraphic> gestion;
        if (dynamic_cast<const TMVPngImage*>(AImage))
            gestion = std::make_unique<TGestionPngImage>();
        else
            gestion = std::make_unique<TGestionBitmap>();
        // Another kind of picture: the strip is made again from scratch.
        const TGestionGraphic* ancienne = FGestion.get();
        const TGestionGraphic* nouvelle = gestion.get();
        if (ancienne && typeid(*ancienne) != typeid(*nouvelle))
            FImageComplete.reset();
        FGestion = std::move(gestion);
        if (!FImageComplete)
            FImageComplete = FGestion->Instancier();
        FImageComplete->Assign(*AImage);
        resize(std::max(1, FImageComplete->Width() / 6), FImageComplete->Height());
        LibererImageEtat();
    } else {
        FImageComplete.reset();
        FImageEtat.reset();
    }
    ActualiserImageEtat();
}

void TMVFlatBoutonImage::AffecterImageRessource(const QString& ANomRessource) {
    const std::unique_ptr<TGraphic> image = ChargerImageRessource(&TMVPngImage::Classe(), ANomRessource);
    AffecterImage(image.get());
}

void TMVFlatBoutonImage::AffecterBitmapRessource(const QString& ANomRessource) {
    const std::unique_ptr<TGraphic> image = ChargerImageRessource(&TBitmap::Classe(), ANomRessource);
    AffecterImage(image.get());
}

void TMVFlatBoutonImage::ReappliquerImage() {
    if (!FImageComplete) {
        AffecterImage(nullptr);
        return;
    }
    const std::unique_ptr<TGraphic> copie = CopierGraphique(*FImageComplete);
    AffecterImage(copie.get());
}

int32_t TMVFlatBoutonImage::IndexImage() const noexcept {
    if (FDesactive)
        return 1;
    if (FEnfonce)
        return FSurvole ? 5 : 3;
    if (FAppuye)
        return 2;
    return FSurvole ? 4 : 0;
}

void TMVFlatBoutonImage::SetEnfonce(bool AValue) {
    if (FGroupIndex != 0 && AValue) {
        if (FEnfonce)
            return;
        FEnfonce = true;
        ActualiserImageEtat();
        NotifierGroupe();
    } else if (FEnfonce) {
        FEnfonce = false;
        ActualiserImageEtat();
    }
}

void TMVFlatBoutonImage::SetSurvole(bool AValue) {
    if (AValue) {
        if (FSurvole)
            return;
        FSurvole = true;
        ActualiserImageEtat();
        NotifierGroupe();
    } else if (FSurvole) {
        FSurvole = false;
        ActualiserImageEtat();
    }
}

void TMVFlatBoutonImage::SetAllowAllUp(bool AValue) {
    if (AValue == FAllowAllUp)
        return;
    FAllowAllUp = AValue;
    NotifierGroupe();
}

void TMVFlatBoutonImage::SetCaption(const QString& AValue) {
    if (AValue == FCaption)
        return;
    FCaption = AValue;
    ActualiserImageEtat();
}

void TMVFlatBoutonImage::SetTransparent(bool AValue) {
    if (AValue == FTransparent)
        return;
    FTransparent = AValue;
    LibererImageEtat();
}

void TMVFlatBoutonImage::SetTransparentColor(TColor AValue) {
    FTransparentColor = AValue;
    LibererImageEtat();
}

void TMVFlatBoutonImage::LibererImageEtat() {
    FImageEtat.reset();
}

void TMVFlatBoutonImage::ActualiserImageEtat() {
    if (!FImageComplete)
        return;
    if (!FImageEtat)
        FImageEtat = FGestion->InstancierGraphicEtat(width(), height(), FTransparent, FTransparentColor);
    FGestion->CopierGraphicEtatDepuisGraphicComplet(*FImageEtat, *FImageComplete, width(), height(), IndexImage());
    if (!FCaption.isEmpty())
        FGestion->EcrireTexte(*FImageEtat, FPolice, rect(), FCaption);
    if (!FHintEnfonce.isEmpty() || !FHintRelache.isEmpty())
        setToolTip(FEnfonce ? FHintEnfonce : FHintRelache);
    update();
}

void TMVFlatBoutonImage::NotifierGroupe() {
    QWidget* parent = parentWidget();
    if (FGroupIndex == 0 || !parent)
        return;
    for (QObject* objet : parent->children())
        if (auto* bouton = dynamic_cast<TMVFlatBoutonImage*>(objet))
            bouton->BoutonEnfonce(FGroupIndex, this);
}

void TMVFlatBoutonImage::BoutonEnfonce(int32_t AGroupIndex, TMVFlatBoutonImage* AEmetteur) {
    if (AGroupIndex != FGroupIndex || AEmetteur == this)
        return;
    if (AEmetteur->FEnfonce && FEnfonce) {
        FEnfonce = false;
        ActualiserImageEtat();
    }
    FAllowAllUp = AEmetteur->FAllowAllUp;
}

void TMVFlatBoutonImage::Click() {
    if (FGroupIndex == 0)
        FEnfonce = false;
    else if (!FEnfonce)
        FEnfonce = true;
    else if (FAllowAllUp)
        FEnfonce = false;
    ActualiserImageEtat();
    NotifierGroupe();
    Notifier(FOnClick, this);
}

void TMVFlatBoutonImage::paintEvent(QPaintEvent*) {
    if (!FImageEtat)
        ActualiserImageEtat();
    if (FImageEtat) {
        QPainter p(this);
        FImageEtat->Dessiner(p, 0, 0);
    }
}

void TMVFlatBoutonImage::changeEvent(QEvent* AEvent) {
    QWidget::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange) {
        FDesactive = !isEnabled();
        ActualiserImageEtat();
    }
}

void TMVFlatBoutonImage::enterEvent(QEnterEvent* AEvent) {
    QWidget::enterEvent(AEvent);
    FSurvole = true;
    ActualiserImageEtat();
    Notifier(FOnMouseEnter, this);
}

void TMVFlatBoutonImage::leaveEvent(QEvent* AEvent) {
    QWidget::leaveEvent(AEvent);
    FSurvole = false;
    ActualiserImageEtat();
    Notifier(FOnMouseLeave, this);
}

void TMVFlatBoutonImage::mousePressEvent(QMouseEvent* AEvent) {
    QWidget::mousePressEvent(AEvent);
    AEvent->accept();
    if (AEvent->button() != Qt::LeftButton)
        return;
    FClicEnCours = true;
    if (isEnabled() && !FEnfonce) {
        FAppuye = true;
        FSurvole = false;
        ActualiserImageEtat();
        FSourisEnfoncee = true;
    }
}

void TMVFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvent) {
    // The click comes on release over the button, before the release's own handling.
    const bool clic = FClicEnCours && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    if (AEvent->button() == Qt::LeftButton)
        FClicEnCours = false;
    if (clic)
        Click();
    QWidget::mouseReleaseEvent(AEvent);
    AEvent->accept();
    if (FSourisEnfoncee) {
        FSourisEnfoncee = false;
        FAppuye = false;
        ActualiserImageEtat();
    }
}

} // namespace zv
