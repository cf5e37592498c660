#include "application/chain/traitementdiffere.h"

#include <utility>

namespace zv {

TTraitementDiffereNotifyEvent::TTraitementDiffereNotifyEvent(TObject* ASender, bool ALibererSender,
                                                             TNotifyEvent AEvent)
    : TImplemente(true), FSender(ASender), FLibererSender(ALibererSender), FEvent(AEvent) {}

TTraitementDiffereNotifyEvent::~TTraitementDiffereNotifyEvent() {
    // A job dropped unrun still owns the sender it was to free.
    if (FLibererSender)
        delete FSender;
}

bool TTraitementDiffereNotifyEvent::Executer() {
    bool ok = true;
    try {
        if (FEvent)
            FEvent(FSender);
    } catch (...) {
        ok = false;
    }
    if (FLibererSender) {
        FLibererSender = false;
        delete std::exchange(FSender, nullptr);
    }
    return ok;
}

bool TTraitementDiffereCallback::Executer() {
    try {
        if (FProc)
            FProc(FData);
        return true;
    } catch (...) {
        return false;
    }
}

bool TServiceTraitementDiffere::Invoquer() {
    return !FGestion || FGestion->ExecuterPremier();
}

TCustomGestionTraitementDiffere::TCustomGestionTraitementDiffere()
    : TImplemente(true), FService(Creer<TServiceTraitementDiffere>(this)) {
    TServicesApplication::Ajouter(FService.get(), TypeDeclenchementServiceMaravel::dsiIdle,
                                  TypePrioriteServiceMaravel::psiEnPremier, true);
}

TCustomGestionTraitementDiffere::~TCustomGestionTraitementDiffere() {
    FService->FGestion = nullptr;
    TServicesApplication::Enlever(FService.get());
}

bool TCustomGestionTraitementDiffere::AjouterNotifyEvent(TObject* ASender, bool ALibererSender, TNotifyEvent AEvent) {
    FTraitements.append(Creer<TTraitementDiffereNotifyEvent>(ASender, ALibererSender, AEvent));
    return true;
}

bool TCustomGestionTraitementDiffere::Ajouter(ITraitementDiffere* ATraitement) {
    FTraitements.append(Ref<ITraitementDiffere>(ATraitement));
    return true;
}

bool TCustomGestionTraitementDiffere::AjouterCallback(TProcTraitementDiffere AProc, void* AData) {
    FTraitements.append(Creer<TTraitementDiffereCallback>(AProc, AData));
    return true;
}

bool TCustomGestionTraitementDiffere::ExecuterPremier() {
    const Ref<IInterface> garde(static_cast<IGestionTraitementDiffere*>(this)); // a job may drop the last reference
    if (!FTraitements.isEmpty() && FTraitements.first()->PeutEtreExecute()) {
        const Ref<ITraitementDiffere> traitement = FTraitements.takeFirst();
        traitement->Executer();
    }
    return FTraitements.isEmpty();
}

} // namespace zv
