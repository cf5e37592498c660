#pragma once
// Timed tasks: a job due at a first moment (Debut) and then every period, run on the
// user-interface thread either by a timer of its own or by the main-loop service of tasks. A task
// that missed several periods (the program was busy, the machine asleep) runs once and waits for
// the first whole period after now; a task whose period is zero runs once and becomes inactive.
//
//     class TTacheNettoyage : public TCustomTachePlanifiee {
//     public:
//         TTacheNettoyage() : TCustomTachePlanifiee(false) {}
//         void Executer() override { ... }
//     };
//     tache.SetPeriode(TypeDuree(1.0));
//     tache.SetDebut(Now() + 1.0);
//     tache.SetActive(true);

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/servicesapplication.h"
#include "foundation/process/stockageparthread.h"
#include "foundation/time/datetime.h"
#include "foundation/time/duree.h"

#include <memory>

class QTimer;

namespace zv {

class Exception;

class ITachePlanifiee : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{99D30F5C-54C3-4D80-93DC-0F28D3FD515E}");
    // Runs the job when the task is active and due, then plans the next due moment.
    virtual void ExecuterSiEcheance() = 0;
    virtual TDateTime GetDebut() = 0;
    // Sets the anchor of the schedule and the due moment.
    virtual void SetDebut(TDateTime ADate) = 0;
    virtual bool GetActive() = 0;
    virtual void SetActive(bool AActive) = 0;
    virtual bool GetLancementImmediat() = 0;
    // True: the task runs once, at the next check, then becomes inactive.
    virtual void SetLancementImmediat(bool AValeur) = 0;
    virtual bool GetExecutionUnique() = 0;
    // True: the period becomes zero and the task active.
    virtual void SetExecutionUnique(bool AValeur) = 0;
    virtual TypeDuree GetPeriode() = 0;
    virtual void SetPeriode(TypeDuree APeriode) = 0;
    // The job itself.
    virtual void Executer() = 0;
};

// Owned by whoever creates it (a database keeps the tasks of its base among its objects).
class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
    ZV_CLASSE(TCustomTachePlanifiee, TObjetInterfacable)
public:
    // ADansBouclePrincipale: the main-loop service of tasks calls the task, which has no timer;
    // otherwise the task has a timer of its own, stopped until the task is active.
    explicit TCustomTachePlanifiee(bool ADansBouclePrincipale);
    ~TCustomTachePlanifiee() override;

    void ExecuterSiEcheance() override;
    TDateTime GetDebut() override { return FDebut; }
    void SetDebut(TDateTime ADate) override;
    bool GetActive() override { return FActive; }
    // True plans the own timer, false stops it.
    void SetActive(bool AActive) override;
    bool GetLancementImmediat() override { return FLancementImmediat; }
    void SetLancementImmediat(bool AValeur) override;
    bool GetExecutionUnique() override { return FExecutionUnique; }
    void SetExecutionUnique(bool AValeur) override;
    TypeDuree GetPeriode() override { return FPeriode; }
    void SetPeriode(TypeDuree APeriode) override { FPeriode = APeriode; }

    // The next run of an own-timer task that is active and planned: the later of Debut and the
    // due moment, moved with AApresMaintenant to the first whole period after now. False (and a
    // zero date) otherwise.
    bool ProchaineExecution(TDateTime& ADate, bool AApresMaintenant);

    TDateTime Echeance() const noexcept { return FEcheance; }
    bool DansBouclePrincipale() const noexcept { return FDansBouclePrincipale; }
    // The own timer: whether it runs and its interval in milliseconds.
    bool TimerActif() const;
    int IntervalleTimer() const;

protected:
    // Given the exception the job raised; the schedule goes on. Nothing here.
    virtual void TraiterException(const Exception&) {}
    // Plans the own timer for the first whole period after now, with a small margin so that it
    // never fires before the due moment.
    void ReprogrammerTimer();
    // The tick of the own timer.
    void SurTimer();

    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    TDateTime FDebut;
    TDateTime FEcheance;
    bool FActive = false;
    bool FLancementImmediat = false;
    bool FExecutionUnique = false;
    TypeDuree FPeriode;
    std::unique_ptr<QTimer> FTimer;
    bool FDansBouclePrincipale;
    // A run never overlaps another run of the same task (a modal loop inside the job).
    bool FEnExecution = false;
};

// The main-loop tasks of each thread, not owned.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
    ZV_CLASSE(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)
public:
    explicit TStockageTachesPlanifieesParThread(TObject* AProprietaire)
        : TStockageObjetsParThread(AProprietaire, false) {}
};

// The main-loop service of tasks: at every turn of the main loop, ExecuterSiEcheance of each task,
// in registration order.
class TServiceTachesPlanifiees : public TServiceObjets {
    ZV_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
public:
    TServiceTachesPlanifiees();

    // Only objects that answer ITachePlanifiee.
    bool Ajouter(TObject* AObjet) override;

protected:
    // An object without ITachePlanifiee gives "Tâche n'implémentant pas ITachePlanifiee", gathered
    // under "Erreur de TServiceTachesPlanifiees".
    void Traiter(Ref<IErreur>& AErreur) override;
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjets<TSingletonTachesPlanifiees> {
public:
    // Makes the service once and registers it with the main loop's services.
    static void Initialiser();
    // Withdraws it from the application's services and frees it.
    static void Finaliser();
    static Ref<IServiceMaravel> GetService(bool ACreer);
    static Ref<IServiceMaravel> Service(bool ACreer) { return GetService(ACreer); }
};

} // namespace zv
