#pragma once
// The base of every invocable service: made by CreerService, which, once the object is
// constructed (C++ constructors do not dispatch to overrides), runs RecenserProxies, where the
// service registers a proxy per service interface in its list. The list then holds the proxy and
// the proxy the service, which lives until the list drops it.
//
//     class TServiceCalcul : public TImplemente<TServiceInvocable, ICalcul> {
//         ZV_CLASSE(TServiceCalcul, TServiceInvocable)
//     public:
//         using TImplemente::TImplemente;
//     protected:
//         void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<ICalcul>().get(), 4); }
//         ...
//     };
//     CreerService<TServiceCalcul>(&liste);

#include "foundation/core/objetinterfacable.h"

#include <cstdint>
#include <utility>

namespace zv {

class IInfoServiceInvocable;
class IProxyServiceInvocable;
class TListeProxiesServicesInvocables;

class TServiceInvocable : public TObjetInterfacable {
    ZV_CLASSE(TServiceInvocable, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AListe (not owned) receives the service's proxies.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AListe) : TObjetInterfacable(true), FListe(AListe) {}

    TListeProxiesServicesInvocables* GetListe() const noexcept { return FListe; }

protected:
    template <class T, class... A>
    friend Ref<T> CreerService(A&&... AArguments);

    virtual void RecenserProxies() = 0;
    // Gives the proxy this service as its implementation and adds it to the list.
    void RecenserProxy(IProxyServiceInvocable* AProxy);
    // RecenserProxy of a new generic proxy of the described interface.
    void RecenserProxyGenerique(IInfoServiceInvocable* AInfo, uint32_t ATypesDeClient, bool AAsynchronePossible = false);

    TListeProxiesServicesInvocables* FListe; // not owned
};

template <class T, class... A>
Ref<T> CreerService(A&&... AArguments) {
    Ref<T> service = Creer<T>(std::forward<A>(AArguments)...);
    static_cast<TServiceInvocable*>(service.get())->RecenserProxies();
    return service;
}

} // namespace zv
