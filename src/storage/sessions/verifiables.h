#pragma once
// The objects that check an opened base (one per base), run from the application's main loop.

#include "foundation/errors/erreur.h"
#include "foundation/process/servicesapplication.h"
#include "foundation/process/stockageparthread.h"

namespace zv {

class IVerifiable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E2C5A17-4B93-4F0D-A6E8-1D7B3C95F420}");
    virtual void Verifier(int32_t AMode, Ref<IErreur>& AErreur) = 0;
};

// Each thread keeps its own list of verifiables.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
    ZV_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread)
public:
    using TStockageInterfacesParThread::TStockageInterfacesParThread;
};

class TServiceVerifiables : public TServiceInterfaces {
    ZV_CLASSE(TServiceVerifiables, TServiceInterfaces)
public:
    TServiceVerifiables();

    // Runs every registered verifiable in registration order; their errors are gathered under
    // "TServiceVerifiables.Verifier".
    virtual void Verifier(Ref<IErreur>& AErreur);
    // Only interfaces that answer IVerifiable.
    bool Ajouter(IInterface* AInterface) override;

protected:
    void Traiter(Ref<IErreur>& AErreur) override { Verifier(AErreur); }
};

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
public:
    // Makes the service once and registers it with the main loop's services, last.
    static void Initialiser();
    // Withdraws it from the application's services and frees it.
    static void Finaliser();
    static Ref<IServiceMaravel> GetService(bool ACreer);
    static IInvocateurMultiple<TypeProcSurErreurService>* GetSurErreurService();
};

} // namespace zv
