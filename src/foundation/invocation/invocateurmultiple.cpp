#include "foundation/invocation/invocateurmultiple.h"

#include "foundation/invocation/concentrateurdinterface.h"

namespace zv {

Ref<IInvocateurMultipleInterface> TInvocateurMultiple::CreerInvocateur(IInfoServiceInvocable* ADescription) {
    if (!ADescription)
        return {};
    return Ref<IInvocateurMultipleInterface>(CreerObjet<TObjInvocateurMultipleInterface>(ADescription));
}

} // namespace zv
