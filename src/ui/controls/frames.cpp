#include "ui/controls/frames.h"

#include "ui/skins/dessin.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

namespace zv {

// TMVCustomFrame

TMVCustomFrame::TMVCustomFrame(QWidget* AParent) : QWidget(AParent) {
    resize(320, 240);
}

// TMVSkinFrame

TMVSkinFrame::TMVSkinFrame(QWidget* AParent, TMVbsSkinData* ASkinData)
    : TMVFrame(AParent), TControleSkinnable(this), FCouleur(JeuCouleursParDefaut().CouleurLight) {
    setObjectName(QString());
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVSkinFrame::AppliquerSkin>(this));
    if (ASkinData)
        SetMVSkinData(ASkinData);
}

TMVSkinFrame::~TMVSkinFrame() {
    Notifier(OnDestroy, this);
}

void TMVSkinFrame::Construire() {
    Initialiser();
    Notifier(OnCreate, this);
}

bool TMVSkinFrame::event(QEvent* AEvent) {
    TraiterEvenementSkin(AEvent);
    if (AEvent->type() == QEvent::Show || AEvent->type() == QEvent::Hide) {
        const bool resultat = TMVFrame::event(AEvent);
        Notifier(OnShowingChanged, this);
        return resultat;
    }
    return TMVFrame::event(AEvent);
}

void TMVSkinFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FCouleur));
}

void TMVSkinFrame::AppliquerSkin(TMVbsSkinData* ASkinData) {
    FCouleur = ASkinData->GetSkinJeuxCouleurs().CouleurLight;
    update();
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

// TMVCustomSkinPanel

TMVCustomSkinPanel::TMVCustomSkinPanel(QWidget* AParent)
    : QWidget(AParent), TControleSkinnable(this), FTransmetteur(this), FCouleur(clBtnFace) {
    MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TMVCustomSkinPanel::AppliquerSkin>(this));
}

HRESULT TMVCustomSkinPanel::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == ITransmetteurActivable::IID) {
        *AObjet = static_cast<ITransmetteurActivable*>(this);
        return S_OK;
    }
    return TControleSkinnable::QueryInterface(AIID, AObjet);
}

void TMVCustomSkinPanel::SetColor(TColor AColor) {
    FCouleur = AColor;
    update();
}

void TMVCustomSkinPanel::SetEnabled(bool AValeur) {
    setEnabled(AValeur);
    if (FGestionActivation)
        MAJActivationDesDescandants(AValeur);
}

void TMVCustomSkinPanel::AppliquerSkin(TMVbsSkinData* ASkinData) {
    SetColor(ASkinData->GetSkinJeuxCouleurs().CouleurLight);
    if (OnPostInitSkinData)
        OnPostInitSkinData(ASkinData);
}

bool TMVCustomSkinPanel::event(QEvent* AEvent) {
    TraiterEvenementSkin(AEvent);
    switch (AEvent->type()) {
    case QEvent::Resize: {
        NotifierAvantRetaillage();
        const bool resultat = QWidget::event(AEvent);
        NotifierApresRetaillage();
        return resultat;
    }
    case QEvent::Show: case QEvent::Hide: {
        const bool resultat = QWidget::event(AEvent);
        Notifier(OnShowingChanged, this);
        return resultat;
    }
    default: return QWidget::event(AEvent);
    }
}

void TMVCustomSkinPanel::paintEvent(QPaintEvent*) {
    {
        QPainter p(this);
        p.fillRect(rect(), VersQColor(FCouleur));
    }
    Notifier(OnPaint, this);
}

// TMVSkinPanelTransparent

TMVSkinPanelTransparent::TMVSkinPanelTransparent(QWidget* AParent) : TMVSkinPanel(AParent) {}

void TMVSkinPanelTransparent::SetTransparent(bool AValeur) {
    FTransparent = AValeur;
    update();
}

void TMVSkinPanelTransparent::paintEvent(QPaintEvent* AEvent) {
    TMVSkinPanel::paintEvent(AEvent);
    if (!FTransparent)
        return;
    // On a tab's page the page itself stands in front of the tabs' background.
    const QWidget* source = this;
    if (QWidget* page = parentWidget())
        if (auto* pile = qobject_cast<QStackedWidget*>(page->parentWidget()))
            if (qobject_cast<QTabWidget*>(pile->parentWidget()))
                source = page;
    QPainter p(this);
    TMVDessinerObjet::DoTrans(p, source, true);
}

} // namespace zv
