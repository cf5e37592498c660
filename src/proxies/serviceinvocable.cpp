#include "proxies/serviceinvocable.h"

#include "proxies/proxygeneriqueserviceinvocable.h"

namespace zv {

void TServiceInvocable::RecenserProxy(IProxyServiceInvocable* AProxy) {
    AProxy->SetImplementation(static_cast<TObjetInterfacable*>(this));
    FListe->AjouterProxy(AProxy);
}

void TServiceInvocable::RecenserProxyGenerique(IInfoServiceInvocable* AInfo, uint32_t ATypesDeClient,
                                              bool AAsynchronePossible) {
    const Ref<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(AInfo, ATypesDeClient, AAsynchronePossible);
    RecenserProxy(proxy.get());
}

} // namespace zv
