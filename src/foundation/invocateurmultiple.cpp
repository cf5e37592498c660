#include "foundation/invocateurmultiple.h"

#include "foundation/concentrateurdinterface.h"

namespace zv {

Ref<IInvocateurMultipleInterface> TInvocateurMultiple::CreerInvocateur(IInfoServiceInvocable* ADescription) {
    if (!ADescription)
        return {};
    return Ref<IInvocateurMultipleInterface>(CreerObjet<TObjInvocateurMultipleInterface>(ADescription));
}

} // namespace zv
