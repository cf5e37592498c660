#pragma once
// One multicast invoker per event type: everyone asking for the invoker of a type gets the same
// one. Invokers of event interfaces are also found by the interface's description, and the two
// look-ups share them by GUID.

#include "foundation/invocation/invocateurmultiple.h"

#include <QtCore/QHash>

namespace zv {

class IInfoServiceInvocable;

class TGestionnaireInvocateursMultiples : public TObject {
    ZV_CLASSE(TGestionnaireInvocateursMultiples, TObject)
public:
    TGestionnaireInvocateursMultiples();
    TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
    TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;
    ~TGestionnaireInvocateursMultiples() override;

    // The invoker of the event type described by AType (an IInvocateurMultiple of that type), made
    // on first request.
    Ref<IInterface> GetInvocateur(const TInfoTypeEvenement& AType);
    template <class T>
    Ref<IInvocateurMultiple<T>> GetInvocateur() {
        return InvocateurDeType<T>(GetInvocateur(InfoTypeEvenement<T>()));
    }
    // The invoker of the interface ADescription describes, made on first request.
    Ref<IInvocateurMultipleInterface> GetInvocateurParDescription(IInfoServiceInvocable* ADescription);

protected:
    QHash<const TInfoTypeEvenement*, Ref<IInterface>> FDictParTypeInfo;
    QHash<TGUID, Ref<IInterface>> FDictParGuid;
};

} // namespace zv
