#pragma once
// The reference-counted base object held and passed through interfaces.
//
// An object is created with Creer<T>(...), which runs the constructor and then marks the object
// constructed, so that a count falling to zero during construction frees nothing:
//
//     class TSalutation : public TObjetInterfacable, public ISalutation {
//         ZV_CLASSE(TSalutation, TObjetInterfacable)
//     public:
//         TSalutation() : TObjetInterfacable(true) {}
//         QString Texte() override { return "bonjour"; }
//     protected:
//         bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
//             return Offre<ISalutation>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
//         }
//     };
//     Ref<ISalutation> s = Creer<TSalutation>();

#include "foundation/core/classe.h"
#include "foundation/core/interface.h"

#include <new>

namespace zv {

class IAvecConteneur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}");
    // The attached container (a counted copy), or none.
    virtual void GetConteneur(Ref<IInterface>& AConteneur) = 0;
    // Attaches the object to AConteneur, which then carries its counting (and, with ADelegation,
    // its interface look-up). False when a container is already attached.
    virtual bool SetConteneur(IInterface* AConteneur, bool ADelegation) = 0;
};

class TObjetInterfacable : public TObject, public IAvecConteneur {
    ZV_CLASSE(TObjetInterfacable, TObject)
public:
    // ALibererAZero: the object destroys itself when its reference count falls to zero.
    explicit TObjetInterfacable(bool ALibererAZero) : FLibererAZero(ALibererAZero) {}
    TObjetInterfacable(const TObjetInterfacable&) = delete;
    TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;
    ~TObjetInterfacable() override;

    // Deleting an object that still has references of its own (an owner destroying an object it
    // created not to free itself, while others hold it) hands it over like Liberer: it is destroyed
    // with its last reference, so those references never reach a destroyed object.
    void operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t);

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override;
    int32_t _Release() override;

    void GetConteneur(Ref<IInterface>& AConteneur) override;
    bool SetConteneur(IInterface* AConteneur, bool ADelegation) override;

    // Hands over an object created not to free itself: destroyed at once when constructed, attached
    // to no container and unreferenced; otherwise destroyed with its last reference.
    void Liberer();

    // Called by Creer once the most-derived constructor has run.
    void AfterConstruction() noexcept { FConstruit = true; }

    int32_t NombreReferences() const noexcept { return FNombreReferences; }
    bool EstConstruit() const noexcept { return FConstruit; }
    bool EstEnDestruction() const noexcept { return FEnDestruction; }
    bool GetLibererAZero() const noexcept { return FLibererAZero; }

protected:
    // Finds the interface AIID on the object itself (the interfaces its class declares), taking
    // no reference. Overrides answer their own interfaces, then defer to their base.
    virtual bool GetInterfaceInterne(const TGUID& AIID, void** AObjet);
    // True for containers that release their attached extensions when they are destroyed.
    virtual bool LibereSesExtensions() const noexcept { return false; }

private:
    void Detruire();

    int32_t FNombreReferences = 0;
    IInterface* FConteneur = nullptr; // not counted
    bool FDelegationInterfaces = false;
    bool FLibererAZero;
    bool FConstruit = false;
    bool FEnDestruction = false;
};

// Creates an interfaced object and marks it constructed. The object is unreferenced: hold it in a
// Ref (Creer) or keep the pointer of an object that does not free itself (CreerObjet).
template <class T, class... A>
T* CreerObjet(A&&... AArguments) {
    T* o = new T(std::forward<A>(AArguments)...);
    o->AfterConstruction();
    return o;
}
template <class T, class... A>
Ref<T> Creer(A&&... AArguments) {
    return Ref<T>(CreerObjet<T>(std::forward<A>(AArguments)...));
}

} // namespace zv
