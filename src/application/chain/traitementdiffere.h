#pragma once
// Deferred processing: work that must not run inside the handler asking for it (a command
// triggered from a notification, freeing the object that sent an event...) is queued and run on
// the user-interface thread by the idle passes, one job per pass, in queue order, as soon as the
// job says it may run. A first job that may not run yet holds back those behind it.
//
// The manager also knows the actions of the main menus by object name, to trigger a command by
// name at once or later; that part lives with the graphical layer
// (application/gui/gestiontraitementdiffere.h), which makes the manager.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/methode.h"
#include "foundation/process/servicesapplication.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QAction;
class QMenu;
class QObject;

namespace zv {

// A method with one object argument, the sender.
using TNotifyEvent = TMethode<void(TObject* ASender)>;
using TProcTraitementDiffere = void (*)(void* AData);

class ITraitementDiffere : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C5A1DD43-54CC-46CF-BC46-44C72FF8A47D}");
    // Runs the job; true when it ran without error.
    virtual bool Executer() = 0;
    // Whether the job may run now.
    virtual bool PeutEtreExecute() = 0;
};

class IGestionTraitementDiffere : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{57B46CF6-C292-4F3E-B465-0B8C910C07E4}");
    // Records every action of the menu and of its sub-menus under its object name.
    virtual void RecenserMenu(QMenu* AMenu) = 0;
    virtual void RecenserItemMenu(QAction* AItem) = 0;
    // Queues AEvent (ASender); with ALibererSender the sender is freed once the event ran.
    virtual bool AjouterNotifyEvent(TObject* ASender, bool ALibererSender, TNotifyEvent AEvent) = 0;
    // Triggers the recorded action ANomMenu, now (AImmediat) or on an idle pass. False when no
    // action has that name or it is disabled, and when an immediate trigger raised.
    virtual bool DeclencherMenu(const QString& ANomMenu, QObject* ASender, bool AImmediat) = 0;
    virtual bool Ajouter(ITraitementDiffere* ATraitement) = 0;
    virtual bool AjouterCallback(TProcTraitementDiffere AProc, void* AData) = 0;
    // True while a job waits.
    virtual bool TraitementsEnAttente() = 0;
};

// Calls a notify event with its sender; frees the sender afterwards when asked, also when the
// event raised.
class TTraitementDiffereNotifyEvent : public TImplemente<TObjetInterfacable, ITraitementDiffere> {
    ZV_CLASSE(TTraitementDiffereNotifyEvent, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTraitementDiffereNotifyEvent(TObject* ASender, bool ALibererSender, TNotifyEvent AEvent);
    ~TTraitementDiffereNotifyEvent() override;

    bool Executer() override;
    bool PeutEtreExecute() override { return true; }

private:
    TObject* FSender;
    bool FLibererSender;
    TNotifyEvent FEvent;
};

class TTraitementDiffereCallback : public TImplemente<TObjetInterfacable, ITraitementDiffere> {
    ZV_CLASSE(TTraitementDiffereCallback, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTraitementDiffereCallback(TProcTraitementDiffere AProc, void* AData)
        : TImplemente(true), FProc(AProc), FData(AData) {}

    bool Executer() override;
    bool PeutEtreExecute() override { return true; }

private:
    TProcTraitementDiffere FProc;
    void* FData;
};

class TCustomGestionTraitementDiffere;

// The idle service that runs the queue: one job per invocation; answers whether the queue is
// empty. Always active.
class TServiceTraitementDiffere : public TImplemente<TObjetInterfacable, IServiceMaravel> {
    ZV_CLASSE(TServiceTraitementDiffere, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceTraitementDiffere(TCustomGestionTraitementDiffere* AGestion)
        : TImplemente(true), FGestion(AGestion) {}

    bool GetServiceActif() override { return true; }
    void SetServiceActif(bool) override {}
    bool Invoquer() override;
    bool Entrer() override { return FNombreEntrees++ == 0; }
    void Sortir() override { --FNombreEntrees; }

private:
    friend class TCustomGestionTraitementDiffere;
    TCustomGestionTraitementDiffere* FGestion; // cleared when the manager goes
    int32_t FNombreEntrees = 0;
};

// The queue and its idle service (first of the idle services). The menu operations are the
// graphical layer's.
class TCustomGestionTraitementDiffere : public TImplemente<TObjetInterfacable, IGestionTraitementDiffere> {
    ZV_CLASSE(TCustomGestionTraitementDiffere, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TCustomGestionTraitementDiffere();
    ~TCustomGestionTraitementDiffere() override;

    bool AjouterNotifyEvent(TObject* ASender, bool ALibererSender, TNotifyEvent AEvent) override;
    bool Ajouter(ITraitementDiffere* ATraitement) override;
    bool AjouterCallback(TProcTraitementDiffere AProc, void* AData) override;
    bool TraitementsEnAttente() override { return !FTraitements.isEmpty(); }

private:
    friend class TServiceTraitementDiffere;
    // Runs the first job when it may run; true when the queue is empty afterwards.
    bool ExecuterPremier();

    QList<Ref<ITraitementDiffere>> FTraitements;
    Ref<TServiceTraitementDiffere> FService;
};

} // namespace zv
