#pragma once
// Application services: work run regularly on the user-interface thread by the main loop
// (dsiBouclePrincApp, whenever no message waits) or the idle processing (dsiIdle), in priority
// order. A service is not invoked again while it runs (a modal window's message loop invoking
// the services in turn skips it).
//
// The services that treat a collection of objects or interfaces at each invocation, and their
// static access classes, are here too.

#include "foundation/core/classefinalisable.h"
#include "foundation/invocation/invocateurmultiple.h"
#include "foundation/core/objetinterfacable.h"

#include <cfenv>
#include <cstdint>
#include <memory>

namespace zv {

class IErreur;
class TListeInterfaces;
class TListeObjets;
class TStockageDonnees;

enum class TypeDeclenchementServiceMaravel : uint8_t { dsiBouclePrincApp = 0, dsiIdle = 1 };
enum class TypePrioriteServiceMaravel : uint8_t { psiEnPremier = 0, psiIndifferent = 1, psiEnDernier = 2 };

using TypeProcSurErreurService = TMethode<void(IErreur* AErreur)>;

class IServiceMaravel : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}");
    virtual bool GetServiceActif() = 0;
    virtual void SetServiceActif(bool AServiceActif) = 0;
    // False asks to be invoked again without waiting for a new message.
    virtual bool Invoquer() = 0;
    // True when the service may run now (it is not running); Sortir ends a run Entrer allowed.
    virtual bool Entrer() = 0;
    virtual void Sortir() = 0;
};

class IServiceObjets : public virtual IServiceMaravel {
public:
    static constexpr TGUID IID = Guid("{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}");
    virtual bool Ajouter(TObject* AObjet) = 0;
    virtual bool Enlever(TObject* AObjet) = 0;
    // The object's position, or -1.
    virtual int32_t Chercher(TObject* AObjet) = 0;
};

class IServiceInterfaces : public virtual IServiceMaravel {
public:
    static constexpr TGUID IID = Guid("{F8BCB4C7-9BA5-4079-A002-0A0301413796}");
    virtual bool Ajouter(IInterface* AInterface) = 0;
    virtual bool Enlever(IInterface* AInterface) = 0;
};

// The registered application services: six lists, one per trigger and priority, made on first use.
// Registered and invoked on the user-interface thread only.
class TServicesApplication : public TClasseFinalisable {
public:
    TServicesApplication() = delete;

    // Registers AService at the end of the list of the trigger and priority, removing it from
    // wherever it was, and activates it when asked. True when it was not registered before.
    static bool Ajouter(IServiceMaravel* AService, TypeDeclenchementServiceMaravel ADeclenchement,
                        TypePrioriteServiceMaravel APriorite, bool AActiverService);
    // True when AService was registered.
    static bool Enlever(IServiceMaravel* AService);
    // Invokes the active services of the trigger that are not running, by priority then in
    // registration order; True when every one invoked answered True (or none was invoked). An
    // exception raised by a service ends the invocation and propagates.
    static bool Invoquer(TypeDeclenchementServiceMaravel ADeclenchement);
    // Deactivates every registered service; none is removed.
    static void Arreter();
    static void Finaliser();
};

// The floating-point environment the program takes as its default: the one in force the last
// time the application services were invoked (before that, the one at the first request).
const std::fenv_t& EnvironnementFlottantParDefaut();

// A service that is not entered again while it runs.
class TServiceMaravelNonReentrant : public TObjetInterfacable, public virtual IServiceMaravel {
    ZV_CLASSE(TServiceMaravelNonReentrant, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AuChoix;
    explicit TServiceMaravelNonReentrant(bool ALibererAZero = true) : TObjetInterfacable(ALibererAZero) {}

    bool GetServiceActif() override { return FServiceActif; }
    void SetServiceActif(bool AServiceActif) override { FServiceActif = AServiceActif; }
    bool Entrer() override;
    void Sortir() override { --FNombreEntrees; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    bool FServiceActif = false;
    int32_t FNombreEntrees = 0; // 1 exactly while Invoquer runs
};

// A service that treats the data of its storage at each invocation and tells the subscribers of
// SurErreur about the error the treatment gives back. It does not free itself at zero.
class TServiceMaravelAncienneFacon : public TServiceMaravelNonReentrant {
    ZV_CLASSE(TServiceMaravelAncienneFacon, TServiceMaravelNonReentrant)
public:
    // The service frees AStockage when it is the storage's owner.
    explicit TServiceMaravelAncienneFacon(TStockageDonnees* AStockage);
    ~TServiceMaravelAncienneFacon() override;

    // Cleans the storage, treats, tells the subscribers about an error; always True.
    bool Invoquer() override;

    TStockageDonnees* GetStockage() const noexcept { return FStockage; }
    IInvocateurMultiple<TypeProcSurErreurService>* GetSurErreur() const noexcept { return FSurErreur.get(); }

protected:
    virtual void Traiter(Ref<IErreur>& AErreur) = 0;
    // For constructors that make their storage once the service exists (to be its owner).
    void DefinirStockage(TStockageDonnees* AStockage);

    TStockageDonnees* FStockage = nullptr;
    Ref<IInvocateurMultiple<TypeProcSurErreurService>> FSurErreur;

private:
    std::unique_ptr<TStockageDonnees> FStockagePossede;
};

// Treats a list of objects: the data of its storage is a TListeObjets.
class TServiceObjets : public TImplemente<TServiceMaravelAncienneFacon, IServiceObjets> {
    ZV_CLASSE(TServiceObjets, TServiceMaravelAncienneFacon)
public:
    using TImplemente::TImplemente;

    // Appends AObjet unless present; true when appended.
    bool Ajouter(TObject* AObjet) override;
    // Takes AObjet out of the list without freeing it; true when it was there.
    bool Enlever(TObject* AObjet) override;
    int32_t Chercher(TObject* AObjet) override;

protected:
    // The calling thread's list, or none when the storage holds no object list.
    TListeObjets* Objets();
};

// Treats a list of interfaces: the data of its storage is a TListeInterfaces.
class TServiceInterfaces : public TImplemente<TServiceMaravelAncienneFacon, IServiceInterfaces> {
    ZV_CLASSE(TServiceInterfaces, TServiceMaravelAncienneFacon)
public:
    // Without a storage, the service makes a TStockageInterfaces of its own.
    explicit TServiceInterfaces(TStockageDonnees* AStockage = nullptr);

    bool Ajouter(IInterface* AInterface) override;
    bool Enlever(IInterface* AInterface) override;

protected:
    TListeInterfaces* Interfaces();
};

// Static access to one service. TDerive gives
//     static Ref<IServiceMaravel> GetService(bool ACreer);   // made when absent and ACreer
//     static void Finaliser();
template <class TDerive>
class TSingletonService : public TClasseFinalisable {
public:
    TSingletonService() = delete;

    // Activating makes the service; deactivating never does.
    static void SetServiceActif(bool AServiceActif) {
        if (const Ref<IServiceMaravel> service = TDerive::GetService(AServiceActif))
            service->SetServiceActif(AServiceActif);
    }
};

template <class TDerive>
class TSingletonServiceObjets : public TSingletonService<TDerive> {
public:
    static bool Ajouter(TObject* AObjet) {
        const Ref<IServiceObjets> service = Supports<IServiceObjets>(TDerive::GetService(true));
        return service && service->Ajouter(AObjet);
    }
    static bool Enlever(TObject* AObjet) {
        const Ref<IServiceObjets> service = Supports<IServiceObjets>(TDerive::GetService(false));
        return service && service->Enlever(AObjet);
    }
};

template <class TDerive>
class TSingletonServiceInterfaces : public TSingletonService<TDerive> {
public:
    static bool Ajouter(IInterface* AInterface) {
        const Ref<IServiceInterfaces> service = Supports<IServiceInterfaces>(TDerive::GetService(true));
        return service && service->Ajouter(AInterface);
    }
    static bool Enlever(IInterface* AInterface) {
        const Ref<IServiceInterfaces> service = Supports<IServiceInterfaces>(TDerive::GetService(false));
        return service && service->Enlever(AInterface);
    }
};

} // namespace zv
