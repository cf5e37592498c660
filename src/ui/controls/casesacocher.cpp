#include "ui/controls/casesacocher.h"

#include "foundation/gui/formattexte.h"
#include "ui/skins/dessin.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <utility>

namespace zv {
namespace casesacocher {

// The radio button that lost the focus and the widget that took it: moving the focus from one
// radio button to another selects the second.
QPointer<QWidget> GRadioQuittant;
QPointer<QWidget> GRadioQuittantVers;

void DessinerFocus(QPainter& ACanvas, const QRect& ARect) {
    ACanvas.save();
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    ACanvas.setPen(pen);
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
    ACanvas.restore();
}

// Runs AChangement with ACase's OnClick taken off, put back whatever happens.
template <class TChangement>
void SansClic(TMVCustomCBRB* ACase, TChangement&& AChangement) {
    const TNotifyEvent clic = ACase->GetOnClick();
    ACase->SetOnClick({});
    struct TRemettre {
        TMVCustomCBRB* FCase;
        TNotifyEvent FClic;
        ~TRemettre() { FCase->SetOnClick(FClic); }
    } remettre{ACase, clic};
    AChangement();
}

} // namespace casesacocher

using namespace casesacocher;

// TMVCustomCBRB

TMVCustomCBRB::TMVCustomCBRB(QWidget* AParent)
    : QWidget(AParent), FCouleurCoche(JeuCouleursParDefaut().CouleurFoncee),
      FCouleurCadre(JeuCouleursParDefaut().CouleurMoyen1), FCouleurDesactive(JeuCouleursParDefaut().CouleurMoyen1),
      FCouleurEnfonce(JeuCouleursParDefaut().CouleurMoyen1), FColor(JeuCouleursParDefaut().CouleurLight),
      FPolice(PoliceControleParDefaut()) {
    SetStateSansClic(TCheckBoxState::cbUnchecked);
    resize(93, 17);
    SetTabStop(true);
    setFont(FPolice.Police());
    FEnConstruction = false;
}

void TMVCustomCBRB::SetChecked(bool AValue) {
    if (AValue == FChecked && FState != TCheckBoxState::cbGrayed)
        return;
    SetCheckedSansClic(AValue);
    NotifierChangement();
}

void TMVCustomCBRB::SetCheckedSansClic(bool AValue) {
    if (AValue == FChecked && FState != TCheckBoxState::cbGrayed)
        return;
    FChecked = AValue;
    FState = AValue ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
    update();
}

void TMVCustomCBRB::SetState(TCheckBoxState AValue) {
    SetStateSansClic(AValue);
    NotifierChangement();
}

void TMVCustomCBRB::SetStateSansClic(TCheckBoxState AValue) {
    FState = AValue;
    FChecked = AValue == TCheckBoxState::cbChecked;
    update();
}

void TMVCustomCBRB::SetAutoSize(bool AValue) {
    FAutoSize = AValue;
    if (!FChargement && !FEnConstruction)
        Resize();
}

void TMVCustomCBRB::SetWordWrap(bool AValue) {
    if (AValue == FWordWrap)
        return;
    FWordWrap = AValue;
    if (!FChargement && !FEnConstruction)
        Resize();
}

void TMVCustomCBRB::SetTransparent(bool AValue) {
    FTransparent = AValue;
    update();
}

void TMVCustomCBRB::SetCaption(const QString& ACaption) {
    if (ACaption == FCaption)
        return;
    FCaption = ACaption;
    // The caption's accelerator ("&V") focuses and clicks the control.
    if (FRaccourci)
        releaseShortcut(FRaccourci);
    const QKeySequence mnemonique = QKeySequence::mnemonic(ACaption);
    FRaccourci = mnemonique.isEmpty() ? 0 : grabShortcut(mnemonique);
    if (!FChargement && !FEnConstruction)
        Resize();
    update();
}

void TMVCustomCBRB::SetFont(const TFont& AFont) {
    FPolice = AFont;
    setFont(FPolice.Police());
    if (!FChargement && !FEnConstruction)
        Resize();
    update();
}

void TMVCustomCBRB::SetColor(TColor AColor) {
    FColor = AColor;
    FParentColor = false;
    update();
}

void TMVCustomCBRB::SetParentColor(bool AValue) {
    FParentColor = AValue;
    update();
}

void TMVCustomCBRB::SetTabStop(bool AValue) {
    FTabStop = AValue;
    setFocusPolicy(AValue ? Qt::StrongFocus : Qt::ClickFocus);
}

void TMVCustomCBRB::SetCouleurCoche(TColor AValue) {
    FCouleurCoche = AValue;
    update();
}

void TMVCustomCBRB::SetCouleurEnfonce(TColor AValue) {
    FCouleurEnfonce = AValue;
    update();
}

void TMVCustomCBRB::Loaded() {
    FChargement = false;
    Resize();
}

void TMVCustomCBRB::Click() {
    Basculer();
    Notifier(FOnClickControle, this);
}

int32_t TMVCustomCBRB::HauteurLigne() const {
    return QFontMetrics(FPolice.Police()).height();
}

QSize TMVCustomCBRB::TailleLegende(int32_t ADisponible) const {
    if (!FWordWrap)
        return QSize(QFontMetrics(FPolice.Police()).horizontalAdvance(FCaption), HauteurLigne());
    QImage brouillon(1, 1, QImage::Format_RGB32);
    QPainter p(&brouillon);
    p.setFont(FPolice.Police());
    QRect r(0, 0, ADisponible, 0);
    DessinerTexteFormate(p, FCaption, r, DT_CALCRECT | DT_WORDBREAK);
    return QSize(ADisponible, std::max(HauteurLigne(), r.height()));
}

TColor TMVCustomCBRB::CouleurFond() const {
    if (FParentColor && parentWidget())
        return DepuisQColor(parentWidget()->palette().color(parentWidget()->backgroundRole()));
    return FColor;
}

bool TMVCustomCBRB::DroiteAGauche() const {
    // The mirrored layout only on a right-to-left system locale.
    return layoutDirection() == Qt::RightToLeft && QLocale::system().textDirection() == Qt::RightToLeft;
}

bool TMVCustomCBRB::event(QEvent* AEvent) {
    if (AEvent->type() == QEvent::EnabledChange)
        update();
    if (AEvent->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(AEvent)->shortcutId() == FRaccourci &&
        FRaccourci) {
        if (isEnabled()) {
            if (focusPolicy() != Qt::NoFocus && isVisible())
                setFocus(Qt::ShortcutFocusReason);
            Click();
        }
        return true;
    }
    return QWidget::event(AEvent);
}

void TMVCustomCBRB::keyReleaseEvent(QKeyEvent* AEvent) {
    QWidget::keyReleaseEvent(AEvent);
    const int touche = AEvent->key();
    if (CliquerAuClavier() && (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
        hasFocus() && isEnabled()) {
        update();
        Click();
    }
}

void TMVCustomCBRB::mousePressEvent(QMouseEvent* AEvent) {
    QWidget::mousePressEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton) {
        FSourisEnfoncee = true;
        if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible())
            setFocus(Qt::MouseFocusReason);
    }
    AEvent->accept();
    update();
}

void TMVCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvent) {
    const bool clic = FSourisEnfoncee && AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint());
    FSourisEnfoncee = false;
    update();
    QWidget::mouseReleaseEvent(AEvent);
    AEvent->accept();
    if (clic)
        Click();
}

void TMVCustomCBRB::focusInEvent(QFocusEvent* AEvent) {
    QWidget::focusInEvent(AEvent);
    update();
}

void TMVCustomCBRB::focusOutEvent(QFocusEvent* AEvent) {
    QWidget::focusOutEvent(AEvent);
    update();
}

void TMVCustomCBRB::paintEvent(QPaintEvent*) {
    TBitmap image(width(), height());
    image.PixelFormat32();
    {
        QPainter p(&image.Pixels());
        Dessiner(p, image);
    }
    QPainter ecran(this);
    ecran.drawImage(0, 0, image.Image());
}

// TMVCustomCheckBox

TMVCustomCheckBox::TMVCustomCheckBox(QWidget* AParent) : TMVCustomCBRB(AParent) {
    FEnConstruction = true;
    SetFont(PoliceControleParDefaut());
    FEnConstruction = false;
}

QSize TMVCustomCheckBox::TailleNecessaire() const {
    const int32_t marge = FCaption.isEmpty() ? 0 : 12;
    const QSize legende = TailleLegende(width() - FLargeurCase - 2 - marge);
    return QSize(legende.width() + FLargeurCase + 2 + marge, std::max(legende.height() + 2, FHauteurCase) + 4);
}

void TMVCustomCheckBox::Resize() {
    if (FAutoSize) {
        const QSize taille = TailleNecessaire();
        resize(taille);
    }
    update();
}

void TMVCustomCheckBox::EtatSuivant() {
    switch (FState) {
    case TCheckBoxState::cbUnchecked:
        SetState(FAllowGrayed ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbChecked:
        SetState(TCheckBoxState::cbUnchecked);
        break;
    case TCheckBoxState::cbGrayed:
        SetState(TCheckBoxState::cbChecked);
        break;
    }
}

void TMVCustomCheckBox::NotifierChangement() {
    if (!FChargement)
        NotifierClic();
}

void TMVCustomCheckBox::Basculer() {
    if (isEnabled()) {
        EtatSuivant();
        update();
    }
}

void TMVCustomCheckBox::DessinerSur(QPainter& ACanvas) {
    TBitmap image(width(), height());
    image.PixelFormat32();
    {
        QPainter p(&image.Pixels());
        Dessiner(p, image);
    }
    ACanvas.drawImage(0, 0, image.Image());
}

void TMVCustomCheckBox::Dessiner(QPainter& ACanvas, TBitmap& AImage) {
    if (FEnDessin)
        return;
    FEnDessin = true;
    const int32_t w = width();
    const int32_t h = height();
    if (FTransparent)
        TMVDessinerObjet::DoTrans(ACanvas, this, true);
    else
        ACanvas.fillRect(0, 0, w, h, VersQColor(CouleurFond()));
    const int32_t y0 = (HauteurLigne() + 6 - FHauteurCase) / 2;
    const bool actif = isEnabled();
    const bool miroir = DroiteAGauche();
    const int32_t gaucheCase = miroir ? w - FLargeurCase - 1 : 1;
    // The outline, then the inside (left unfilled when disabled).
    ACanvas.setPen(VersQColor(actif ? FCouleurCadre : FCouleurDesactive));
    ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawRect(gaucheCase, y0, FLargeurCase - 1, FHauteurCase - 1);
    if (FSourisEnfoncee)
        ACanvas.fillRect(gaucheCase + 1, y0 + 1, FLargeurCase - 2, FHauteurCase - 2, VersQColor(FCouleurEnfonce));
    else if (actif)
        ACanvas.fillRect(gaucheCase + 1, y0 + 1, FLargeurCase - 2, FHauteurCase - 2, VersQColor(FCouleurCase));
    const QRect coche(miroir ? w - FLargeurCase - 1 + (FLargeurCase - FLargeurCoche) / 2
                             : (FLargeurCase - FLargeurCoche) / 2 + 1,
                      y0 + (FHauteurCase - FHauteurCoche) / 2, FLargeurCoche, FHauteurCoche);
    const TColor couleurCoche = actif ? FCouleurCoche : FCouleurDesactive;
    if (FState == TCheckBoxState::cbChecked)
        ACanvas.fillRect(coche, VersQColor(couleurCoche));
    // The caption.
    int32_t hTexte = HauteurLigne();
    if (FWordWrap) {
        QRect mesure(0, 0, w - FLargeurCase - 12, 0);
        ACanvas.save();
        ACanvas.setFont(FPolice.Police());
        DessinerTexteFormate(ACanvas, FCaption, mesure, DT_CALCRECT | DT_WORDBREAK);
        ACanvas.restore();
        hTexte = std::max(hTexte, mesure.height());
    }
    const int32_t ty = hTexte < height() ? (height() - hTexte) / 2 : 1;
    QRect rectTexte = miroir ? QRect(QPoint(6, ty), QPoint(w - FLargeurCase - 6 - 1, h - 2))
                             : QRect(QPoint(FLargeurCase + 6, ty), QPoint(w - 6 - 1, h - 2));
    ACanvas.setFont(FPolice.Police());
    ACanvas.setPen(VersQColor(actif ? FPolice.GetColor() : FCouleurDesactive));
    ACanvas.setBrush(Qt::NoBrush);
    DessinerTexteFormate(ACanvas, FCaption, rectTexte,
                         (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (miroir ? DT_RIGHT : DT_LEFT));
    if (FocusVisible()) {
        const QSize besoin = TailleNecessaire();
        int32_t haut;
        int32_t bas;
        if (h < besoin.height()) {
            haut = 1;
            bas = h - 1;
        } else {
            haut = (h - besoin.height()) / 2 + 2;
            bas = (h + besoin.height()) / 2 - 2;
        }
        const int32_t largeur = std::min(besoin.width(), w);
        const int32_t gauche = miroir ? w - largeur + 5 : 0;
        const int32_t droite = miroir ? w : (FCaption.isEmpty() ? largeur + 1 : largeur - 5);
        DessinerFocus(ACanvas, QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1)));
    }
    if (FState == TCheckBoxState::cbGrayed) {
        ACanvas.end();
        TMVDessinerObjet::DessinerHachures(AImage, coche, 3, 1, couleurCoche);
    }
    FEnDessin = false;
}

// TMVCustomRadioButton

TMVCustomRadioButton::TMVCustomRadioButton(QWidget* AParent) : TMVCustomCBRB(AParent) {
    FEnConstruction = true;
    SetFont(PoliceControleParDefaut());
    FEnConstruction = false;
}

QSize TMVCustomRadioButton::TailleNecessaire() const {
    const QSize legende = TailleLegende(width() - FDiametreCercle - 12);
    return QSize(legende.width() + FDiametreCercle + 12, std::max(legende.height() + 2, FDiametreCercle) + 4);
}

void TMVCustomRadioButton::Resize() {
    if (FAutoSize)
        resize(TailleNecessaire());
    update();
}

void TMVCustomRadioButton::NotifierChangement() {
    if (!FChecked)
        return;
    SetTabStop(true);
    DecocherFreres();
    if (!FChargement)
        NotifierClic();
}

void TMVCustomRadioButton::Basculer() {
    if (!FChecked)
        SetChecked(true);
    update();
}

void TMVCustomRadioButton::DecocherFreres() {
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    for (QObject* enfant : parent->children()) {
        auto* radio = dynamic_cast<TMVCustomRadioButton*>(enfant);
        if (!radio || radio == this || radio->FGroupeIndex != FGroupeIndex)
            continue;
        radio->SetChecked(false);
        radio->SetTabStop(false);
    }
}

void TMVCustomRadioButton::focusInEvent(QFocusEvent* AEvent) {
    TMVCustomCBRB::focusInEvent(AEvent);
    const bool depuisRadio = GRadioQuittant && GRadioQuittant != this && GRadioQuittantVers == this;
    GRadioQuittant = nullptr;
    GRadioQuittantVers = nullptr;
    if (depuisRadio)
        Click();
}

void TMVCustomRadioButton::focusOutEvent(QFocusEvent* AEvent) {
    GRadioQuittant = this;
    GRadioQuittantVers = QApplication::focusWidget();
    TMVCustomCBRB::focusOutEvent(AEvent);
}

void TMVCustomRadioButton::Dessiner(QPainter& ACanvas, TBitmap&) {
    const int32_t w = width();
    const int32_t h = height();
    if (FTransparent)
        TMVDessinerObjet::DoTrans(ACanvas, this, true);
    else
        ACanvas.fillRect(0, 0, w, h, VersQColor(CouleurFond()));
    const int32_t d = FDiametreCercle;
    const int32_t y0 = (HauteurLigne() + 6 - d) / 2;
    const bool actif = isEnabled();
    const bool miroir = DroiteAGauche();
    const int32_t gauche = miroir ? w - d - 1 : 1;
    ACanvas.setRenderHint(QPainter::Antialiasing, false);
    ACanvas.setPen(VersQColor(actif ? FCouleurCadre : FCouleurDesactive));
    if (FSourisEnfoncee)
        ACanvas.setBrush(VersQColor(FCouleurEnfonce));
    else if (actif)
        ACanvas.setBrush(VersQColor(FCouleurCase));
    else
        ACanvas.setBrush(Qt::NoBrush);
    ACanvas.drawEllipse(gauche, y0, d - 1, d - 1);
    if (FState == TCheckBoxState::cbChecked) {
        const TColor couleur = actif ? FCouleurCoche : FCouleurDesactive;
        const int32_t decalage = (d - FDiametrePoint) / 2;
        ACanvas.setBrush(VersQColor(couleur));
        if (!miroir)
            ACanvas.setPen(VersQColor(couleur));
        ACanvas.drawEllipse(gauche + decalage, y0 + decalage, FDiametrePoint - 1,
                            FDiametrePoint - 1);
    }
    const int32_t hTexte = HauteurLigne();
    const int32_t ty = hTexte < h ? (h - hTexte) / 2 : 1;
    QRect rectTexte = miroir ? QRect(QPoint(6, ty), QPoint(w - d - 6 - 1, h - 2))
                             : QRect(QPoint(d + 6, ty), QPoint(w - 6 - 1, h - 2));
    ACanvas.setFont(FPolice.Police());
    ACanvas.setPen(VersQColor(actif ? FPolice.GetColor() : FCouleurDesactive));
    ACanvas.setBrush(Qt::NoBrush);
    DessinerTexteFormate(ACanvas, FCaption, rectTexte,
                         (FWordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (miroir ? DT_RIGHT : DT_LEFT));
    if (FocusVisible()) {
        const QSize besoin = TailleNecessaire();
        const int32_t haut = h < besoin.height() ? 1 : (h - besoin.height()) / 2 + 2;
        const int32_t bas = h < besoin.height() ? h - 1 : (h + besoin.height()) / 2 - 2;
        const int32_t largeur = std::min(besoin.width(), w);
        const int32_t gaucheFocus = miroir ? w - largeur + 5 : 0;
        const int32_t droite = miroir ? w : largeur - 5;
        DessinerFocus(ACanvas, QRect(QPoint(gaucheFocus, haut), QPoint(droite - 1, bas - 1)));
    }
}

void TMVCustomCBRB::ReprendreSkin(const TJeuxCouleurs& AJeu, bool ACouleurEnfonce, const TFont* APoliceSkin) {
    if (!FParentColor)
        FColor = AJeu.CouleurLight;
    SetCouleurCoche(AJeu.CouleurFoncee);
    if (ACouleurEnfonce)
        SetCouleurEnfonce(AJeu.CouleurMoyen1);
    if (APoliceSkin) {
        TFont police = Font();
        ReprendrePoliceSkin(police, *APoliceSkin);
        SetFont(police);
    }
}

// Skinned variants

TMVSkinCheckBox::TMVSkinCheckBox(QWidget* AParent) : TControleSkinne(AParent) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinCheckBox::InitSkinData>(this));
}

void TMVSkinCheckBox::InitSkinData(TMVbsSkinData* ASkinData) {
    ReprendreSkin(ASkinData->GetSkinJeuxCouleurs(), true,
                  MVSkinInformations()->GetUseSkinFont() ? &ASkinData->Police(1) : nullptr);
}

TMVSkinRadioButton::TMVSkinRadioButton(QWidget* AParent) : TControleSkinne(AParent) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinRadioButton::InitSkinData>(this));
}

void TMVSkinRadioButton::InitSkinData(TMVbsSkinData* ASkinData) {
    ReprendreSkin(ASkinData->GetSkinJeuxCouleurs(), false,
                  MVSkinInformations()->GetUseSkinFont() ? &ASkinData->Police(0) : nullptr);
}

void CocherRadioSansClic(TMVSkinRadioButton* ARadio, bool ACoche) {
    SansClic(ARadio, [&] { ARadio->SetChecked(ACoche); });
}

void CocherCaseSansClic(TMVCustomCBRB* ACase, bool ACoche) {
    SansClic(ACase, [&] { ACase->SetState(ACoche ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked); });
}

bool CaseEstCochee(const TMVSkinCheckBox* ACase) {
    return ACase->GetState() == TCheckBoxState::cbChecked;
}

} // namespace zv
