#include "foundation/core/referencementmutuel.h"

namespace zv {

// --- TReferencementMutuelDInterfaces ---

TReferencementMutuelDInterfaces::~TReferencementMutuelDInterfaces() {
    // Deleted while links remain: they must not reach it any more.
    for (TLienInterfaces* lien : std::as_const(FAssociations))
        lien->FReferencement = nullptr;
}

Ref<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid) {
    if (TLienInterfaces* lien = FAssociations.value(AGuid))
        return Ref<ILienInterfaces>(lien);
    return Creer<TLienInterfaces>(this, AGuid);
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid, TLienInterfaces* ALien) {
    // A link reaches the registry only while registered in it: the one replaced or removed here
    // is cut off, so that it never reaches a registry its successors have destroyed.
    TLienInterfaces* ancien = FAssociations.value(AGuid);
    if (ancien && ancien != ALien)
        ancien->FReferencement = nullptr;
    if (ALien)
        FAssociations.insert(AGuid, ALien);
    else
        FAssociations.remove(AGuid);
}

void TReferencementMutuelDInterfaces::OublierLien(const TGUID& AGuid) {
    FAssociations.remove(AGuid);
    if (FAssociations.isEmpty())
        delete this;
}

// --- TLienInterfaces ---

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid)
    : TImplemente(true), FReferencement(AReferencement), FGuid(AGuid) {
    FReferencement->SetLienInterfaces(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
    if (FReferencement)
        FReferencement->OublierLien(FGuid);
}

void TLienInterfaces::GetInterfaceLiee(Ref<IInterface>& AInterface) {
    AInterface = FInterface;
}

void TLienInterfaces::SetInterfaceLiee(IInterface* AInterface) {
    FInterface = AInterface;
}

void TLienInterfaces::GetInterfaceDe(const TGUID& AGuid, Ref<IInterface>& AInterface) {
    AInterface = nullptr;
    if (FReferencement)
        FReferencement->GetLienInterfaces(AGuid)->GetInterfaceLiee(AInterface);
}

void TLienInterfaces::SetInterfaceDe(const TGUID& AGuid, IInterface* AInterface) {
    if (FReferencement)
        FReferencement->GetLienInterfaces(AGuid)->SetInterfaceLiee(AInterface);
}

} // namespace zv
