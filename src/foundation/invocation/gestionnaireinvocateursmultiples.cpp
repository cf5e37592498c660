#include "foundation/invocation/gestionnaireinvocateursmultiples.h"

#include "foundation/invocation/infoserviceinvocable.h"

namespace zv {

TGestionnaireInvocateursMultiples::TGestionnaireInvocateursMultiples() = default;

TGestionnaireInvocateursMultiples::~TGestionnaireInvocateursMultiples() = default;

Ref<IInterface> TGestionnaireInvocateursMultiples::GetInvocateur(const TInfoTypeEvenement& AType) {
    if (const auto trouve = FDictParTypeInfo.constFind(&AType); trouve != FDictParTypeInfo.cend())
        return *trouve;
    Ref<IInterface> invocateur;
    if (AType.FEstInterface) {
        if (const auto trouve = FDictParGuid.constFind(AType.FGuid); trouve != FDictParGuid.cend())
            invocateur = *trouve;
        else {
            invocateur = TInvocateurMultiple::CreerInvocateur(AType);
            if (!AType.FGuid.EstNul())
                FDictParGuid.insert(AType.FGuid, invocateur);
        }
    } else
        invocateur = TInvocateurMultiple::CreerInvocateur(AType);
    FDictParTypeInfo.insert(&AType, invocateur);
    return invocateur;
}

Ref<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiples::GetInvocateurParDescription(
    IInfoServiceInvocable* ADescription) {
    if (!ADescription)
        return {};
    const TGUID guid = ADescription->GetGuid();
    if (const auto trouve = FDictParGuid.constFind(guid); trouve != FDictParGuid.cend())
        return Ref<IInvocateurMultipleInterface>(dynamic_cast<IInvocateurMultipleInterface*>(trouve->get()));
    Ref<IInvocateurMultipleInterface> invocateur = TInvocateurMultiple::CreerInvocateur(ADescription);
    FDictParGuid.insert(guid, Ref<IInterface>(invocateur));
    return invocateur;
}

} // namespace zv
