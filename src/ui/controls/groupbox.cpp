#include "ui/controls/groupbox.h"

#include "foundation/gui/formattexte.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace zv {

// TMVTransmetteurActivation

void TMVTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
    if (!FParent)
        return;
    TransmettreActivation(FParent, AActivation);
    if (AActivation)
        Notifier(FSurActivation, FParent);
    FParent->update();
}

void TMVTransmetteurActivation::TransmettreActivation(QWidget* AControl, bool AActivation,
                                                     std::initializer_list<QWidget*> AControlsAIgnorer) {
    if (!AControl)
        return;
    for (QObject* objet : AControl->children()) {
        if (!objet->isWidgetType())
            continue;
        auto* enfant = static_cast<QWidget*>(objet);
        if (std::find(AControlsAIgnorer.begin(), AControlsAIgnorer.end(), enfant) != AControlsAIgnorer.end())
            continue;
        if (auto* transmetteur = dynamic_cast<ITransmetteurActivable*>(enfant)) {
            transmetteur->SetEnabledTransmis(AActivation);
        } else {
            enfant->setEnabled(AActivation);
            TransmettreActivation(enfant, AActivation, AControlsAIgnorer);
        }
    }
}

// TMVCustomGroupBox

TMVCustomGroupBox::TMVCustomGroupBox(QWidget* AParent)
    : QWidget(AParent), TControleArrondissable(this), FTransmetteur(this),
      FCouleurLegendeDesactivee(JeuCouleursParDefaut().CouleurMoyen1), FPolice(PoliceControleParDefaut()) {
    setFont(FPolice.Police());
    const TColor moyen = JeuCouleursParDefaut().CouleurMoyen1;
    GetCouleurBordure()->SetCouleurActive(moyen);
    GetCouleurBordure()->SetCouleurInactive(moyen);
    SetCoinsArrondis(CoinsArrondisParDefaut);
    SetParentRayonCourbure(true);
    SetParentCoinsArrondis(true);
    SetBordure(true);
    SetLargeurBordure(1);
    SetMAJRegion(true);
    SetBorderWidth(10);
}

HRESULT TMVCustomGroupBox::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == ITransmetteurActivable::IID) {
        *AObjet = static_cast<ITransmetteurActivable*>(this);
        return S_OK;
    }
    return TControleArrondissable::QueryInterface(AIID, AObjet);
}

void TMVCustomGroupBox::SetEnabled(bool AValue) {
    setEnabled(AValue);
    if (FGestionActivation)
        MAJActivationDesDescandants(AValue);
}

void TMVCustomGroupBox::SetBorderWidth(int32_t AValue) {
    const auto minimum = static_cast<int32_t>(GetLargeurBordure()) +
                         static_cast<int32_t>(std::nearbyint(GetRayonCourbure() * 0.3));
    FBorderWidth = std::max(AValue, minimum);
    AjusterMarges();
}

void TMVCustomGroupBox::SetCaption(const QString& ACaption) {
    FCaption = ACaption;
    update();
}

void TMVCustomGroupBox::SetColor(TColor AColor) {
    FColor = AColor;
    FParentColor = false;
    update();
}

void TMVCustomGroupBox::SetFont(const TFont& AFont) {
    FPolice = AFont;
    setFont(FPolice.Police());
    AjusterMarges();
    update();
}

int32_t TMVCustomGroupBox::HauteurBandeau() const {
    return QFontMetrics(FPolice.Police()).height();
}

void TMVCustomGroupBox::AjusterMarges() {
    // The client area: the border on each side, and the caption band (one line of "W") on top.
    setContentsMargins(FBorderWidth, FBorderWidth + HauteurBandeau(), FBorderWidth, FBorderWidth);
}

TColor TMVCustomGroupBox::CouleurFond() const {
    if (FParentColor && parentWidget())
        return DepuisQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

void TMVCustomGroupBox::resizeEvent(QResizeEvent* AEvent) {
    SetMAJRegion(true);
    QWidget::resizeEvent(AEvent);
}

void TMVCustomGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor fond = VersQColor(CouleurFond());
    p.fillRect(rect(), fond);
    const int32_t h = QFontMetrics(FPolice.Police()).height();
    AppliquerArrondis(false, &p, FRegionCadre, QRect(QPoint(0, h / 2 + 3), QPoint(width() - 1, height() - 1)), true);
    const QString legende = FCaption;
    if (!legende.isEmpty()) {
        // Drawn on the colour of the box, it hides the frame's top line behind it.
        p.setFont(FPolice.Police());
        p.setPen(VersQColor(isEnabled() ? clBlack : FCouleurLegendeDesactivee));
        p.setBrush(fond);
        const int32_t largeur = QFontMetrics(FPolice.Police()).horizontalAdvance(legende);
        QRect r = layoutDirection() == Qt::RightToLeft ? QRect(width() - largeur, 0, largeur, h) : QRect(0, 0, largeur, h);
        DessinerTexteFormate(p, legende, r, DT_SINGLELINE | DT_LEFT);
    }
}

// TMVSkinGroupBox

TMVSkinGroupBox::TMVSkinGroupBox(QWidget* AParent) : TControleSkinne(AParent) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinGroupBox::InitSkinData>(this));
}

void TMVSkinGroupBox::InitSkinData(TMVbsSkinData* ASkinData) {
    GetCouleurBordure()->SetCouleurActive(ASkinData->GetSkinJeuxCouleurs().CouleurMoyen1);
    if (MVSkinInformations()->GetUseSkinFont()) {
        TFont police = Font();
        ReprendrePoliceSkin(police, ASkinData->Police(4));
        SetFont(police);
    }
}

// TMVCustomCheckBoxGroupBox

TMVCustomCheckBoxGroupBox::TMVCustomCheckBoxGroupBox(QWidget* AParent)
    : TMVCustomGroupBox(AParent), FCaseACocher(new TMVCustomCheckBox(this)) {
    FCaption.clear();
    FCaseACocher->SetTabStop(false);
    FCaseACocher->SetCaption(objectName());
    FCaseACocher->SetTransparent(false);
    FCaseACocher->SetParentColor(true);
    AjusterMarges();
    Disposer();
}

void TMVCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
    FCaseACocher->SetCaption(ACaption);
    Disposer();
    update();
}

void TMVCustomCheckBoxGroupBox::SetCBCheckedSansClic(bool AValue) {
    FCaseACocher->SetCheckedSansClic(AValue);
    update();
}

int32_t TMVCustomCheckBoxGroupBox::HauteurBandeau() const {
    return std::max(TMVCustomGroupBox::HauteurBandeau(), FCaseACocher ? FCaseACocher->HauteurCase() : 11);
}

void TMVCustomCheckBoxGroupBox::Disposer() {
    // In the caption band, at the top-left corner of the box.
    FCaseACocher->move(layoutDirection() == Qt::RightToLeft ? width() - FCaseACocher->width() : 0, 0);
    FCaseACocher->raise();
}

void TMVCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvent) {
    TMVCustomGroupBox::resizeEvent(AEvent);
    Disposer();
}

// TMVSkinCheckBoxGroupBox

TMVSkinCheckBoxGroupBox::TMVSkinCheckBoxGroupBox(QWidget* AParent) : TControleSkinne(AParent) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinCheckBoxGroupBox::InitSkinData>(this));
}

void TMVSkinCheckBoxGroupBox::InitSkinData(TMVbsSkinData* ASkinData) {
    const TJeuxCouleurs& jeu = ASkinData->GetSkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    SetCBCouleurCoche(jeu.CouleurFoncee);
    SetCBCouleurEnfonce(jeu.CouleurMoyen1);
    GetCouleurBordure()->SetCouleurActive(jeu.CouleurMoyen1);
    TFont police = FCaseACocher->Font();
    ReprendrePoliceSkin(police, ASkinData->Police(1));
    FCaseACocher->SetFont(police);
    Disposer();
}

} // namespace zv
