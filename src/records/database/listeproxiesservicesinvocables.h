#pragma once
// Proxy lists: every service is reached through the proxy registered for its interface. In
// process the list hands back the service object itself, so a call is a plain interface call;
// the proxy of a service of another process (no implementation) answers with its call stub,
// which sends each call through its invoker. Calls that arrive from a peer are dispatched by
// InvoquerViaProxy to the proxy of the named service.
//
//     Ref<ICalcul> calcul = liste.GetService<ICalcul>();
//
// The proxy classes themselves are in the proxies layer; the list sits here because the
// in-memory database's client/server multicast manager keeps one.
//
// User-interface thread only; no lock.

#include "foundation/core/guid.h"
#include "foundation/core/interface.h"
#include "foundation/core/classe.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>

#include <cstdint>

namespace zv {

class IContexteSerialisation;
class IGestionDonneesAnnexes;

// Where the calls of remote proxies go: an invoker sends them to a peer (proxies layer).
class IInvocateurService : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{18F2CD44-3B74-4296-89E5-C64DA62D7762}");
    // Sends the request of method AIndiceMethode (its slot) of the service; ARequete is emptied.
    // AReponse is the reply's payload, empty for an asynchronous call.
    virtual void Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, QByteArray& ARequete,
                          uint32_t AAutorisationsSpeciales, bool AAsynchronePossible, QByteArray& AReponse) = 0;
    virtual uint32_t GetTypeDeClient() = 0;
    virtual uint32_t GetAutorisations() = 0;
    virtual void SetAutorisations(uint32_t AAutorisations) = 0;
    virtual Ref<IContexteSerialisation> GetContexteSerialisation() = 0;
    virtual Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
    virtual void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) = 0;
};

class IProxyServiceInvocable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{053015AB-1795-4AA5-AF03-5EA170975566}");
    virtual TGUID GetGuidService() = 0;
    // The service object when it lives in this process; none for a remote service.
    virtual Ref<IInterface> GetImplementation() = 0;
    // None detaches the service.
    virtual void SetImplementation(IInterface* AImplementation) = 0;
    // Bit mask of the kinds of client that may receive the proxy.
    virtual uint32_t GetTypesDeClient() = 0;
    virtual bool GetAsynchronePossible() = 0;
    virtual Ref<IInvocateurService> GetInvocateur() = 0;
    virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
    // Serving side: executes the request AParametres for method AIndiceMethode (its slot) on the
    // implementation; AReponse receives the reply.
    virtual void Invoquer(int32_t AIndiceMethode, IContexteSerialisation* AContexte, QByteArray& AReponse,
                          const QByteArray& AParametres) = 0;
};

class TListeProxiesServicesInvocables : public TObject {
    ZV_CLASSE(TListeProxiesServicesInvocables, TObject)
public:
    // Empty, with a new random network identifier.
    TListeProxiesServicesInvocables();
    ~TListeProxiesServicesInvocables() override;
    TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
    TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

    bool ProxyRecense(const TGUID& AGuidService) const { return FProxies.contains(AGuidService); }
    // Raises "Service non recensé {GUID}" when none is registered.
    Ref<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
    // Adds or replaces; none removes the entry.
    void SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy);
    // SetProxy under the proxy's own service GUID.
    void AjouterProxy(IProxyServiceInvocable* AProxy);
    void Vider();
    int32_t NombreProxies() const { return int32_t(FProxies.size()); }
    // The proxies whose client types share a bit with ATypeDeClient, in the dictionary's order.
    QList<Ref<IProxyServiceInvocable>> TableauProxies(uint32_t ATypeDeClient) const;

    // The service of interface I: the service object of a local proxy, else the proxy's call stub;
    // none when that object lacks I. Raises "Service non recensé {GUID}" when no proxy is
    // registered for I.
    template <class I>
    Ref<I> GetService() const {
        return Supports<I>(ObjetService(I::IID));
    }
    // The implementation of the proxy of AGuidService, or the proxy itself when it has none.
    Ref<IInterface> ObjetService(const TGUID& AGuidService) const;

    // A call from a peer: opens the annex data with the annex manager (when there is one), runs
    // the proxy's Invoquer, and closes them with the outcome, also when the call raises.
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode, QByteArray& AReponse,
                          const QByteArray& ADonneesAnnexes, const QByteArray& AParametres,
                          IContexteSerialisation* AContexte);

    Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() const;
    void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion);
    // By which peers address the list.
    const TGUID& GetIdentifiantReseau() const noexcept { return FIdentifiantReseau; }

private:
    QHash<TGUID, Ref<IProxyServiceInvocable>> FProxies;
    Ref<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
    TGUID FIdentifiantReseau;
};

} // namespace zv
