#include "ui/controls/arrondi.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QPainter>

namespace zv {

IArrondissable* Arrondissable(QObject* AObjet) {
    return dynamic_cast<IArrondissable*>(AObjet);
}

// TMVCustomArrondi

TMVCustomArrondi::TMVCustomArrondi(QWidget* AParent)
    : FCouleurBordure(std::make_unique<TMVCouleurActive>(AParent)), FParent(AParent) {
    const TColor moyen = JeuCouleursParDefaut().CouleurMoyen1;
    FCouleurBordure->SetCouleurActive(moyen);
    FCouleurBordure->SetCouleurInactive(moyen);
}

TMVCustomArrondi::~TMVCustomArrondi() {
    FParent = nullptr;
}

IArrondissable* TMVCustomArrondi::Ancetre() const {
    for (QWidget* w = FParent ? FParent->parentWidget() : nullptr; w; w = w->parentWidget())
        if (IArrondissable* a = Arrondissable(w))
            return a;
    return nullptr;
}

void TMVCustomArrondi::TransmettreRayon(QWidget* AControle, int32_t ARayon) {
    for (QObject* objet : AControle->children()) {
        if (!objet->isWidgetType())
            continue;
        auto* enfant = static_cast<QWidget*>(objet);
        if (IArrondissable* a = Arrondissable(enfant)) {
            // Handed down, the radius keeps the child following its parent.
            if (a->GetParentRayonCourbure()) {
                a->SetRayonCourbure(ARayon);
                a->SetParentRayonCourbure(true);
            }
        } else {
            TransmettreRayon(enfant, ARayon);
        }
    }
}

void TMVCustomArrondi::TransmettreCoins(QWidget* AControle, TCoinsArrondis ACoins) {
    for (QObject* objet : AControle->children()) {
        if (!objet->isWidgetType())
            continue;
        auto* enfant = static_cast<QWidget*>(objet);
        if (IArrondissable* a = Arrondissable(enfant)) {
            if (a->GetParentCoinsArrondis()) {
                a->SetCoinsArrondis(ACoins);
                a->SetParentCoinsArrondis(true);
            }
        } else {
            TransmettreCoins(enfant, ACoins);
        }
    }
}

void TMVCustomArrondi::SetRayonCourbure(int32_t ARayonCourbure) {
    if (ARayonCourbure == FRayonCourbure)
        return;
    if (FParentRayonCourbure && !FEnLecture)
        FParentRayonCourbure = false;
    FRayonCourbure = ARayonCourbure;
    if (FParent)
        TransmettreRayon(FParent, ARayonCourbure);
    FMAJRegion = true;
    if (FParent)
        FParent->update();
}

void TMVCustomArrondi::SetParentRayonCourbure(bool AValeur) {
    FParentRayonCourbure = AValeur;
    if (!AValeur || FEnLecture)
        return;
    if (IArrondissable* ancetre = Ancetre()) {
        FRayonCourbure = ancetre->GetRayonCourbure();
        FMAJRegion = true;
        if (FParent)
            FParent->update();
    }
}

void TMVCustomArrondi::SetCoinsArrondis(TCoinsArrondis ACoins) {
    if (ACoins == FCoinsArrondis)
        return;
    if (FParentCoinsArrondis && !FEnLecture)
        if (IArrondissable* ancetre = Ancetre(); ancetre && ancetre->GetCoinsArrondis() != ACoins)
            FParentCoinsArrondis = false;
    FCoinsArrondis = ACoins;
    if (FParent)
        TransmettreCoins(FParent, ACoins);
    FMAJRegion = true;
    if (FParent)
        FParent->update();
}

void TMVCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
    FParentCoinsArrondis = AValeur;
    if (!AValeur || FEnLecture)
        return;
    if (IArrondissable* ancetre = Ancetre()) {
        FCoinsArrondis = ancetre->GetCoinsArrondis();
        FMAJRegion = true;
        if (FParent)
            FParent->update();
    }
}

void TMVCustomArrondi::SetBordure(bool ABordure) {
    if (ABordure == FBordure)
        return;
    FBordure = ABordure;
    FMAJRegion = true;
    if (FParent)
        FParent->update();
}

void TMVCustomArrondi::SetLargeurBordure(uint32_t ALargeur) {
    if (ALargeur == FLargeurBordure)
        return;
    FLargeurBordure = ALargeur;
    FMAJRegion = true;
    if (FParent)
        FParent->update();
}

void TMVCustomArrondi::SetCouleurBordure(TMVCouleurActive*) {
    if (FParent)
        FParent->update();
}

void TMVCustomArrondi::InvalidateNC() {
    // The frame is painted with the rest of the control.
    if (FParent)
        FParent->update();
}

QRegion TMVCustomArrondi::CalculerRegion(const QRect& ARect, TCoinsArrondis, int32_t) {
    return QRegion(ARect);
}

void TMVCustomArrondi::DessinerCadre(QPainter* ACanvas, const QRegion& ARegion) {
    if (!ACanvas)
        return;
    const int32_t l = static_cast<int32_t>(FLargeurBordure);
    const QRect contour = ARegion.boundingRect();
    const QRegion cadre = ARegion.subtracted(QRegion(contour.adjusted(l, l, -l, -l)));
    const bool actif = FParent && FParent->isEnabled();
    const TColor couleur = FCouleurBordure ? FCouleurBordure->GetCouleur(actif) : clBlack;
    ACanvas->save();
    ACanvas->setClipRegion(cadre, Qt::IntersectClip);
    ACanvas->fillRect(contour, VersQColor(couleur));
    ACanvas->restore();
}

void TMVCustomArrondi::AppliquerArrondis(bool APourContour, QPainter* ACanvas, QRegion& ARegion, const QRect& ARect,
                                         bool) {
    if (FWindowRgn)
        return;
    if (APourContour && FParent) {
        if (FMAJRegion) {
            // The control's outline: a rectangle, so the widget needs no mask.
            FWindowRgn = true;
            ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
            FWindowRgn = false;
            FMAJRegion = false;
        }
        if (FBordure && FLargeurBordure > 0)
            DessinerCadre(ACanvas, ARegion);
    } else if (FBordure && FLargeurBordure > 0 && FParent) {
        if (FMAJRegion || ARegion.isEmpty()) {
            ARegion = CalculerRegion(ARect, FCoinsArrondis, FRayonCourbure);
            FMAJRegion = false;
        }
        DessinerCadre(ACanvas, ARegion);
    }
}

// TControleArrondissable

HRESULT TControleArrondissable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == IArrondissable::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<IArrondissable*>(this);
        return S_OK;
    }
    return E_NOINTERFACE;
}

// TMVCustomPanelArrondi

TMVCustomPanelArrondi::TMVCustomPanelArrondi(QWidget* AParent) : QWidget(AParent), TControleArrondissable(this) {
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    SetRayonCourbure(8);
    SetCoinsArrondis(CoinsArrondisParDefaut);
    SetParentRayonCourbure(true);
    SetParentCoinsArrondis(true);
    SetBordure(false);
    SetLargeurBordure(1);
    const TColor moyen = JeuCouleursParDefaut().CouleurMoyen1;
    GetCouleurBordure()->SetCouleurActive(moyen);
    GetCouleurBordure()->SetCouleurInactive(moyen);
    SetMAJRegion(true);
}

void TMVCustomPanelArrondi::SetColor(TColor AColor) {
    FColor = AColor;
    FParentColor = false;
    update();
}

void TMVCustomPanelArrondi::SetParentColor(bool AValeur) {
    FParentColor = AValeur;
    update();
}

TColor TMVCustomPanelArrondi::CouleurFond() const {
    if (FParentColor && parentWidget())
        return DepuisQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

void TMVCustomPanelArrondi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(CouleurFond()));
    AppliquerArrondis(true, &p, FRegion, rect(), true);
}

void TMVCustomPanelArrondi::resizeEvent(QResizeEvent* AEvent) {
    SetMAJRegion(true);
    QWidget::resizeEvent(AEvent);
}

// TMVSkinPanelArrondi

TMVSkinPanelArrondi::TMVSkinPanelArrondi(QWidget* AParent) : TControleSkinne(AParent) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinPanelArrondi::InitSkinData>(this));
}

void TMVSkinPanelArrondi::InitSkinData(TMVbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    GetCouleurBordure()->SetCouleurActive(jeu.CouleurFoncee);
    GetCouleurBordure()->SetCouleurInactive(jeu.CouleurFoncee);
}

} // namespace zv
