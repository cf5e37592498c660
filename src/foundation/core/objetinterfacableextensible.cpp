#include "foundation/core/objetinterfacableextensible.h"

namespace zv {

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
    // One reference taken and dropped on each extension: those that free themselves at zero go
    // now (their release sees this container as freeing them), the others stay with their owner.
    FExtensionsLiberees = true;
    if (FExtensionsParGuid) {
        const QList<TExtension> extensions = FExtensionsParGuid->values();
        for (const TExtension& e : extensions) {
            e.FExtension->_AddRef();
            e.FExtension->_Release();
        }
    }
    FExtensionsParGuid.reset();
}

bool TObjetInterfacableExtensible::AjouterInterface(const TGUID& AGuid, IAvecConteneur* AExtension) {
    if (!FExtensionsParGuid)
        FExtensionsParGuid = std::make_unique<QHash<TGUID, TExtension>>();
    // Held for the call, like an interface argument: an extension nobody else holds is freed when
    // it is refused; once attached, this reference and the others count on this object.
    const Ref<IAvecConteneur> garde(AExtension);
    if (!AExtension || FExtensionsParGuid->contains(AGuid))
        return false;
    void* interface = nullptr;
    if (AExtension->QueryInterface(AGuid, &interface) != S_OK)
        return false;
    AExtension->_Release(); // the reference QueryInterface took; the guard keeps the extension
    if (!AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this), true))
        return false;
    FExtensionsParGuid->insert(AGuid, TExtension{interface, AExtension});
    return true;
}

bool TObjetInterfacableExtensible::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    if (Offre<IInterfaceExtensible>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet))
        return true;
    if (FExtensionsParGuid) {
        const auto i = FExtensionsParGuid->constFind(AIID);
        if (i != FExtensionsParGuid->cend()) {
            *AObjet = i->FInterface;
            return true;
        }
    }
    return false;
}

} // namespace zv
