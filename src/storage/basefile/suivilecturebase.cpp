#include "storage/basefile/suivilecturebase.h"

#include "storage/basefile/netbase.h"

#include <utility>

namespace zv {

TSuiviLectureBase::TSuiviLectureBase(TNetBase* ABase, std::function<void()> AApresLecture) : FBase(ABase) {
    if (!FBase)
        return;
    FAbonnement = FBase->Abonner([this, apres = std::move(AApresLecture)](TNetBase*, TypeEvenementNetBase AEvenement) {
        if (AEvenement == TypeEvenementNetBase::evt_FinLectureBase) {
            apres();
        } else if (AEvenement == TypeEvenementNetBase::evt_DestructionBase) {
            FBase->Desabonner(std::exchange(FAbonnement, 0));
            FBase = nullptr;
        }
    });
}

TSuiviLectureBase::~TSuiviLectureBase() {
    if (FBase && FAbonnement)
        FBase->Desabonner(FAbonnement);
}

} // namespace zv
