#include "ui/skins/skinnable.h"

#include "ui/skins/skindata.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace zv {

namespace {

void PourChaqueWidget(QWidget* AWidget, TMVbsSkinData* ASkinData, bool ADessous, bool AOublier) {
    bool dessous = ADessous;
    if (ISkinnable* s = Skinnable(AWidget)) {
        dessous = s->GetMVSkinData() == ASkinData;
        if (dessous) {
            if (AOublier) {
                s->ResetSkinData(false);
            } else {
                QEvent evenement(EvenementChangementSkin());
                QCoreApplication::sendEvent(AWidget, &evenement);
            }
        }
    }
    if (dessous && !AOublier)
        AWidget->update();
    for (QObject* enfant : AWidget->children())
        if (enfant->isWidgetType())
            PourChaqueWidget(static_cast<QWidget*>(enfant), ASkinData, dessous, AOublier);
}

void PourChaqueFenetre(TMVbsSkinData* ASkinData, bool AOublier) {
    if (!ASkinData || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (!fenetre->parentWidget())
            PourChaqueWidget(fenetre, ASkinData, false, AOublier);
}

} // namespace

// TMVCustomSkinnable

void TMVCustomSkinnable::SetMVSkinData(TMVbsSkinData* ASkinData) {
    if (ASkinData == FMVSkinData)
        return;
    FMVSkinData = ASkinData;
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
    // The control applies its own look after its children have theirs.
    if (ASkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(ASkinData);
}

bool TMVCustomSkinnable::Init() {
    TMVbsSkinData* skin = nullptr;
    if (!TOutilSkinnable::ChercherSkinDataParent(FControl, skin))
        return false;
    SetMVSkinData(skin);
    return true;
}

void TMVCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
    if (ATraiteControleFils)
        SetMVSkinData(nullptr);
    else
        FMVSkinData = nullptr;
}

void TMVCustomSkinnable::Reappliquer() {
    if (FMVSkinData && FOnInitialiseSkinData)
        FOnInitialiseSkinData(FMVSkinData);
}

// TControleSkinnable

HRESULT TControleSkinnable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (AIID == ISkinnable::IID) {
        *AObjet = static_cast<ISkinnable*>(this);
    } else if (AIID == IInterface::IID) {
        *AObjet = static_cast<IInterface*>(this);
    } else {
        return E_NOINTERFACE;
    }
    return S_OK;
}

void TControleSkinnable::TraiterEvenementSkin(QEvent* AEvent) {
    // No exception leaves an event handler: a look that failed to apply is applied again at the
    // next change.
    try {
        switch (AEvent->type()) {
        case QEvent::ParentChange:
        case QEvent::Show:
        case QEvent::Paint:
            FSkinInformations.InitSiNecessaire();
            break;
        default:
            if (AEvent->type() == EvenementChangementSkin())
                FSkinInformations.Reappliquer();
            break;
        }
    } catch (...) {
    }
}

// TOutilSkinnable

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TMVbsSkinData*& ASkinData) {
    if (ISkinnable* s = Skinnable(AControl); s && s->IsInitialized()) {
        ASkinData = s->GetMVSkinData();
        return true;
    }
    return ChercherSkinDataParent(AControl, ASkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(QWidget* AControl, TMVbsSkinData*& ASkinData) {
    ASkinData = nullptr;
    for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget())
        if (ISkinnable* s = Skinnable(parent); s && s->IsInitialized()) {
            ASkinData = s->GetMVSkinData();
            return true;
        }
    return false;
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TMVbsSkinData* ASkinData) {
    if (!AControl)
        return;
    // A copy: a handler may add or remove children.
    const QObjectList enfants = AControl->children();
    for (QObject* enfant : enfants) {
        if (!enfant->isWidgetType())
            continue;
        auto* widget = static_cast<QWidget*>(enfant);
        ISkinnable* s = Skinnable(widget);
        if (!s)
            PropagerSkinData(widget, ASkinData);
        else if (!s->IsInitialized() || !ASkinData)
            s->SetMVSkinData(ASkinData);
    }
}

ISkinnable* Skinnable(QObject* AObjet) {
    return dynamic_cast<ISkinnable*>(AObjet);
}

QEvent::Type EvenementChangementSkin() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void NotifierChangementSkinData(TMVbsSkinData* ASkinData) {
    PourChaqueFenetre(ASkinData, false);
}

void OublierSkinData(TMVbsSkinData* ASkinData) {
    PourChaqueFenetre(ASkinData, true);
}

} // namespace zv
