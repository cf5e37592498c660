#pragma once
// The application object: one per run, an instance of the last link of a chain of classes, each
// link adding one layer of start-up and stop work. Execute initialises, runs and finalises:
//
//     TApplicationMonoposte application(information, contexte);
//     application.DeclarerInstance();
//     application.Execute();
//
// Every link follows one protocol: Initialize calls the inherited operation first, then registers
// its services in the dictionary of extensions; Finalize first withdraws them by interface, then
// calls the inherited operation; so the layers stop in the reverse order of their start.
// LancerApplication (the work once the services exist, before the loop) runs the inherited
// operation first, TerminerApplication (the stop work after the loop) last.
//
// TApplicationMaravelVcl runs the event loop of the user-interface thread (Qt's), which gives the
// application services their two moments: the main-loop services when the event dispatcher is
// about to wait, the idle services then too, and again at once (through a zero-time timer) while
// one of them reports unfinished work. An exception escaping a turn is shown and the loop goes on;
// SIGTERM and the end of the session (SIGHUP) stop the program as a quit request does, the stop
// work included.

#include "foundation/core/classe.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace zv {

class Exception;
class IContexteExecution;
class IInformationApplication;
class IResultat;
class TApplicationMaravel;

// The application-end event: called once, when the last Finalize completes.
using TNotifFermetureApplication = TMethode<void(TApplicationMaravel* AApplication)>;

class TApplicationMaravel : public TObject {
    ZV_CLASSE(TApplicationMaravel, TObject)
public:
    // With AInformationApplication, registers it under IInformationApplication, AContexteExecution
    // (when given) under IContexteExecution, and the special folders made from both under
    // IDossierSpecial.
    TApplicationMaravel(IInformationApplication* AInformationApplication, IContexteExecution* AContexteExecution);
    ~TApplicationMaravel() override;
    TApplicationMaravel(const TApplicationMaravel&) = delete;
    TApplicationMaravel& operator=(const TApplicationMaravel&) = delete;

    // Initialize, then Run when it succeeded, then Finalize in every case. An Exception from each
    // goes to its SurErreur...; anything else raised still lets Finalize run, then propagates.
    void Execute();

    virtual void SurErreurInitialisation(const TClasse& AClasse, const QString& AMessage) = 0;
    virtual void SurErreurExecution(const TClasse& AClasse, const QString& AMessage) = 0;
    virtual void SurErreurFinalisation(const TClasse& AClasse, const QString& AMessage) = 0;
    virtual void AfficherAide(const QString&) {}
    virtual QString TitreAide(const QString&) { return {}; }
    // Counts the initialisation and registers the list of settings files.
    virtual void Initialize();
    virtual void Run() = 0;
    // Withdraws the settings files, the special folders, the execution context and the
    // application information; the last one fires the application-end event.
    virtual void Finalize();

    // A temporary folder of this executable, version and class, ending with a separator:
    // "<user's temporary folder>/Maravel/<name>-<first version number>-<class name>/", created
    // owner-only. Empty when the system gives no temporary folder.
    QString RepertoireUserTemp() const;

    const QString& Nom() const noexcept { return FNom; }
    int32_t CompteurInitialisations() const noexcept { return FCompteurInitialisations; }
    TGestionnaireInvocateursMultiples& MulticastEventsManager() { return *FMulticastEventsManager; }

protected:
    // The executable's file name without folder and extension.
    QString FNom;
    int32_t FCompteurInitialisations = 0;
    std::unique_ptr<TGestionnaireInvocateursMultiples> FMulticastEventsManager;
};

// The window-system link: the event loop and the application services' moments in it.
class TApplicationMaravelVcl : public TApplicationMaravel {
    ZV_CLASSE(TApplicationMaravelVcl, TApplicationMaravel)
public:
    TApplicationMaravelVcl(IInformationApplication* AInformationApplication, IContexteExecution* AContexteExecution);
    ~TApplicationMaravelVcl() override;

    // Makes this object the process's application object, unless one is declared already.
    void DeclarerInstance();

    // The message, when not empty, as a plain simple message without title.
    void SurErreurInitialisation(const TClasse& AClasse, const QString& AMessage) override;
    void SurErreurExecution(const TClasse& AClasse, const QString& AMessage) override;
    void SurErreurFinalisation(const TClasse&, const QString&) override {}

    // The first one (count 1, with a Qt application object) hooks the loop: the services'
    // moments, the quit request, the stop signals.
    void Initialize() override;
    // LancerApplication; then, unless it failed or the quit was asked already, the loop until
    // the quit request; the main-loop services once more; TerminerApplication in every case.
    // EAbort from LancerApplication ends silently; another Exception is shown first.
    void Run() override;
    void Finalize() override;

    virtual void AfficherMessage(const QString& ATitre, const QString& AMessage);
    virtual void LancerApplication() {}
    // Deactivates every application service (none is removed).
    virtual void TerminerApplication();
    // Called when the loop takes the quit request, before it ends.
    virtual void AvantTerminerApplication() {}
    // Shows an exception that escaped a turn of the loop (the event boundary).
    virtual void TraiterExceptionBoucle(const Exception& AException);

    // The quit request: the loop ends after the current turn; asked before the loop, the loop is
    // not entered.
    void Terminer();
    bool EstTermine() const noexcept { return FTermine; }
    bool EstEnCours() const noexcept { return FEnCours; }

protected:
    // False: the idle passes do nothing.
    bool FOnIdleActif = true;

private:
    class TBoucle;
    friend class TBoucle;
    void SurAttente();

    std::unique_ptr<TBoucle> FBoucle;
    bool FTermine = false;
    bool FEnCours = false;
    int FNiveauBoucle = -1;
};

// The link that shows the errors of the database's services.
class TApplicationDBMaravel : public TApplicationMaravelVcl {
    ZV_CLASSE(TApplicationDBMaravel, TApplicationMaravelVcl)
public:
    // Subscribes SurErreurBase to the service-error event; the destructor unsubscribes it.
    TApplicationDBMaravel(IInformationApplication* AInformationApplication, IContexteExecution* AContexteExecution);
    ~TApplicationDBMaravel() override;

    virtual void SurErreurBase(IResultat*) {}

private:
    void SurErreurService(IResultat* AResultat) { SurErreurBase(AResultat); }
};

// The declared application object; raises "Maravel : Application non initialisée" when none is.
TApplicationMaravelVcl* InstanceApplication();
// The declared one, or none.
TApplicationMaravelVcl* InstanceApplicationOuNul();

// For the program's Qt application object: an exception escaping an event handler is shown by the
// application object (or written to the debugger's output when there is none), and the event
// counts as not handled.
void TraiterExceptionEvenement(const std::exception& AException);
// A handler that takes the place of that display for a while (an in-place entry installs one for
// its loop): TraiterExceptionEvenement calls it instead. Returns the handler it replaces; none
// gives the display back.
using TGestionnaireExceptionEvenement = void (*)(const std::exception& AException);
TGestionnaireExceptionEvenement InstallerGestionnaireExceptionEvenement(TGestionnaireExceptionEvenement AGestionnaire);
// The application object's display of an exception, whatever handler is installed.
void AfficherExceptionEvenement(const std::exception& AException);

} // namespace zv
