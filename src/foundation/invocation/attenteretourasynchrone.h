#pragma once
// Waiting on the user-interface thread without freezing the windows: a timed wait that keeps
// handling the application's events, and a wait object that asynchronous callers loop on, event
// by event, until the work done elsewhere returns:
//
//     Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
//     attente->DesactiverFenetres(true);
//     ... (the worker calls attente->Reveiller() when it is done, a cancel button Interrompre())
//     while (!fini)
//         attente->Attendre();
//     attente->DesactiverFenetres(false);
//
// Both wake the user-interface thread by posting to the application object, which any thread may
// do.

#include "foundation/core/interface.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <atomic>
#include <cstdint>

class QObject;

namespace zv {

class IAttenteRetourAsynchrone : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
    // True: disables every enabled top-level window and remembers which; false: enables again
    // exactly those.
    virtual void DesactiverFenetres(bool ADesactiver) = 0;
    // Raises EAbort "Le traitement a été interrompu." once interrupted, and EAbort "Fermeture de
    // l'application en cours" when the application is terminating; otherwise handles the waiting
    // events, or waits for the next one, and returns.
    virtual void Attendre() = 0;
    // Makes a pending Attendre return; callable from any thread.
    virtual void Reveiller() = 0;
    // The next Attendre raises; callable from any thread.
    virtual void Interrompre() = 0;
};

class TAttenteRetourAsynchrone : public TImplemente<TObjetInterfacable, IAttenteRetourAsynchrone> {
    ZV_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAttenteRetourAsynchrone() : TImplemente(true) {}
    // Windows still disabled are enabled again.
    ~TAttenteRetourAsynchrone() override;

    void DesactiverFenetres(bool ADesactiver) override;
    void Attendre() override;
    void Reveiller() override;
    void Interrompre() override;

private:
    std::atomic<int32_t> FInterrompu = 0; // -1 once interrupted
    QList<QPointer<QObject>> FFenetresDesactivees;
};

Ref<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone();

// Waits ADelaiMs milliseconds while handling the application's events; returns early when the
// application is terminating. A delay of 0 lasts until the application terminates; a negative
// one returns at once.
void AttendreEnTraitantMessages(int32_t ADelaiMs);

// The application is terminating: there is no application object, it is being destroyed, or its
// end was signalled by the main loop when it took the quit request.
bool ApplicationEnFermeture();
void SignalerFermetureApplication(bool AEnFermeture);

// The top-level windows of the user-interface thread other than the application's own, each a
// QObject with an "enabled" property. The graphical application installs its lister at start-up;
// without one there are no windows.
using TListeurFenetres = QList<QObject*> (*)();
void DefinirListeurFenetres(TListeurFenetres AListeur);

} // namespace zv
