#include "records/database/gestionnaireinvocateursmultiplescs.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/infoserviceinvocable.h"

namespace zv {

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : FListeProxies(std::make_unique<TListeProxiesServicesInvocables>()) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
    try {
        ViderListeProxies();
    } catch (...) {
    }
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(IProxyServiceInvocable* AProxy,
                                                      TypeAssocProxyInvocateurMultiple AAssoc) {
    FListeProxies->AjouterProxy(AProxy);
    Lier(AProxy, AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
    for (const Ref<IProxyServiceInvocable>& proxy : FListeProxies->TableauProxies(0xFFFFFFFFu))
        Delier(proxy.get());
    FListeProxies->Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS,
                                                        TypeAssocProxyInvocateurMultiple AAssoc) {
    for (const Ref<IProxyServiceInvocable>& proxy : AGestInvocateursCS->FListeProxies->TableauProxies(0xFFFFFFFFu))
        Lier(proxy.get(), AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS) {
    for (const Ref<IProxyServiceInvocable>& proxy : AGestInvocateursCS->FListeProxies->TableauProxies(0xFFFFFFFFu))
        Delier(proxy.get());
}

Ref<IInvocateurMultipleInterface> TGestionnaireInvocateursMultiplesCS::InvocateurDuProxy(IProxyServiceInvocable* AProxy) {
    const Ref<IAvecInfoServiceInvocable> avecInfo = Supports<IAvecInfoServiceInvocable>(AProxy);
    if (!avecInfo)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    const Ref<IInfoServiceInvocable> info = avecInfo->GetInfoServiceInvocable();
    return GetInvocateurParDescription(info.get());
}

void TGestionnaireInvocateursMultiplesCS::Lier(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc) {
    const Ref<IInvocateurMultipleInterface> invocateur = InvocateurDuProxy(AProxy);
    if (AAssoc == TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur) {
        Ref<IInterface> appel;
        invocateur->GetInvocateur(appel);
        AProxy->SetImplementation(appel.get());
        return;
    }
    // The invoker replays each call on the interface the proxy answers for the service GUID, its
    // call stub; the proxy stands for it in the subscribers, once however often it is bound.
    invocateur->Ajouter(AProxy);
}

void TGestionnaireInvocateursMultiplesCS::Delier(IProxyServiceInvocable* AProxy) {
    if (AProxy->GetImplementation()) {
        AProxy->SetImplementation(nullptr);
        return;
    }
    InvocateurDuProxy(AProxy)->Enlever(AProxy);
}

} // namespace zv
