#include "foundation/core/objetinterfacable.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"

namespace zv {

TObjetInterfacable::~TObjetInterfacable() {
    FEnDestruction = true;
    FLibererAZero = false;
    FConteneur = nullptr; // forgotten, never released
}

void TObjetInterfacable::operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t) {
    // Still referenced (on itself): destroyed with its last reference instead.
    if (AObjet->FConstruit && !AObjet->FConteneur && AObjet->FNombreReferences > 0) {
        AObjet->FLibererAZero = true;
        return;
    }
    void* memoire = dynamic_cast<void*>(AObjet); // start of the most-derived object
    // Reference activity from here on (destructors releasing references to this object) must
    // not start a second destruction.
    AObjet->FEnDestruction = true;
    AObjet->FLibererAZero = false;
    AObjet->~TObjetInterfacable();
    ::operator delete(memoire);
}

void TObjetInterfacable::Detruire() {
    delete this;
}

HRESULT TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    if (FDelegationInterfaces && FConteneur)
        return FConteneur->QueryInterface(AIID, AObjet);
    if (!GetInterfaceInterne(AIID, AObjet))
        return E_NOINTERFACE;
    _AddRef();
    return S_OK;
}

bool TObjetInterfacable::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IInterface, IAvecConteneur>(this, AIID, AObjet);
}

int32_t TObjetInterfacable::_AddRef() {
    if (FConteneur)
        return FConteneur->_AddRef();
    return ++FNombreReferences;
}

int32_t TObjetInterfacable::_Release() {
    int32_t r;
    if (FConteneur) {
        // Keeps the container alive until this call is over; the container's own count after
        // the temporary reference goes is its answer minus one.
        Ref<IInterface> conteneur(FConteneur);
        r = FConteneur->_Release() - 1;
        if (r == 0 && FLibererAZero && FConstruit) {
            // The aggregate is dead. A container that releases its extensions when it is
            // destroyed (dropping the temporary reference below destroys it) frees this object
            // then; freeing it here too would free it twice.
            auto* c = dynamic_cast<TObjetInterfacable*>(conteneur.get());
            if (!c || c->FEnDestruction || !c->LibereSesExtensions())
                Detruire();
        }
        return r; // the temporary container reference is dropped last
    }
    r = --FNombreReferences;
    if (r == 0 && FLibererAZero && FConstruit)
        Detruire();
    return r;
}

void TObjetInterfacable::GetConteneur(Ref<IInterface>& AConteneur) {
    AConteneur = FConteneur;
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur, bool ADelegation) {
    if (FConteneur)
        return false;
    FConteneur = AConteneur;
    if (AConteneur) {
        for (; FNombreReferences > 0; --FNombreReferences)
            AConteneur->_AddRef();
    }
    FDelegationInterfaces = ADelegation;
    return true;
}

void RefuserObjetNonLibereAZero(TObjetInterfacable* AObjet) {
    const QString nom = AObjet->ClassName();
    delete AObjet;
    throw Exception(Format(QStringLiteral("Creer : un objet de classe %s ne se libère pas à zéro"), {nom}));
}

void TObjetInterfacable::Liberer() {
    if (FConstruit && !FConteneur && FNombreReferences == 0)
        Detruire();
    else
        FLibererAZero = true;
}

} // namespace zv
