#pragma once
// The reference-counted base object held and passed through interfaces.
//
// An object is created with Creer<T>(...), which runs the constructor and then marks the object
// constructed, so that a count falling to zero during construction frees nothing. TImplemente
// lists the interfaces a class answers once, and Liberation says the object frees itself:
//
//     class TSalutation : public TImplemente<TObjetInterfacable, ISalutation> {
//         ZV_CLASSE(TSalutation, TObjetInterfacable)
//     public:
//         static constexpr auto Liberation = TypeLiberation::AZero;
//         TSalutation() : TImplemente(true) {}
//         QString Texte() override { return "bonjour"; }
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

// How the instances of a class are freed, as the class declares it (static constexpr
// TypeLiberation Liberation), so that Creer, which hands the object to a Ref, refuses at compile
// time a class whose objects would never be freed. Descendants inherit the declaration: declare
// AZero only on a class none of whose constructors lets the choice through.
enum class TypeLiberation : uint8_t {
    ParProprietaire, // the owner frees it (CreerObjet, then Liberer or delete); the default
    AZero,           // every instance frees itself with its last reference
    AuChoix,         // the constructor chooses (serialisable families); Creer checks the object
};

class TObjetInterfacable : public TObject, public IAvecConteneur {
    ZV_CLASSE(TObjetInterfacable, TObject)
public:
    static constexpr TypeLiberation Liberation = TypeLiberation::ParProprietaire;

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

// Derives from Base and from the interfaces Is..., and answers them in GetInterfaceInterne before
// Base does, so that a class lists its interfaces once. The interfaces are plain (non-virtual)
// bases; a class that needs more in its look-up still overrides GetInterfaceInterne.
template <class Base, class... Is>
class TImplemente : public Base, public Is... {
public:
    using Base::Base;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<Is...>(this, AIID, AObjet) || Base::GetInterfaceInterne(AIID, AObjet);
    }
};

// Objects Creer may hand to a Ref: their class declares they free themselves, or lets the
// constructor choose.
template <class T>
concept SeLibereAZero = T::Liberation != TypeLiberation::ParProprietaire;

// Destroys AObjet, created by Creer not to free itself, and raises.
[[noreturn]] void RefuserObjetNonLibereAZero(TObjetInterfacable* AObjet);

// Creates an interfaced object and marks it constructed. The object is unreferenced: hold it in a
// Ref (Creer) or keep the pointer of an object that does not free itself (CreerObjet).
template <class T, class... A>
T* CreerObjet(A&&... AArguments) {
    T* o = new T(std::forward<A>(AArguments)...);
    o->AfterConstruction();
    return o;
}
template <class T, class... A>
    requires SeLibereAZero<T>
Ref<T> Creer(A&&... AArguments) {
    T* o = CreerObjet<T>(std::forward<A>(AArguments)...);
    // What the declaration cannot see: a constructor that chose not to, or a wrong declaration.
    if (!o->GetLibererAZero())
        RefuserObjetNonLibereAZero(o);
    return Ref<T>(o);
}

} // namespace zv
