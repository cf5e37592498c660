#pragma once
// The client/server multicast manager: the multicast invokers of the event interfaces, and its
// own list of notification proxies bound to them. A proxy bound "proxy fires invoker" delivers the
// calls a peer sends to it to every local subscriber of its interface; one bound "invoker fires
// proxy" has its call stub subscribed, so that firing the event here sends it to the peer too.
// The in-memory database owns one (made empty with it, freed with it); so does an interlocutor.

#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "records/database/listeproxiesservicesinvocables.h"

#include <memory>

namespace zv {

enum class TypeAssocProxyInvocateurMultiple : uint8_t { apiProxyDelencheInvocateur, apiInvocateurDelencheProxy };

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
    ZV_CLASSE(TGestionnaireInvocateursMultiplesCS, TGestionnaireInvocateursMultiples)
public:
    TGestionnaireInvocateursMultiplesCS();
    // Unbinds every proxy first.
    ~TGestionnaireInvocateursMultiplesCS() override;

    // Adds the proxy to the list, then binds it. Its interface must be declared invocable with a
    // relay.
    void AjouterProxy(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    QList<Ref<IProxyServiceInvocable>> TableauProxies(uint32_t ATypeDeClient) const {
        return FListeProxies->TableauProxies(ATypeDeClient);
    }
    void InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode, QByteArray& AReponse,
                          const QByteArray& ADonneesAnnexes, const QByteArray& AParametres,
                          IContexteSerialisation* AContexte) {
        FListeProxies->InvoquerViaProxy(AGuidService, AIndiceMethode, AReponse, ADonneesAnnexes, AParametres, AContexte);
    }
    // Unbinds every proxy of the list, then empties it.
    void ViderListeProxies();
    // Binds every proxy of the other manager's list to this manager's invokers.
    void AbonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS, TypeAssocProxyInvocateurMultiple AAssoc);
    // Unbinds every proxy of the other manager's list from this manager.
    void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS* AGestInvocateursCS);

    TListeProxiesServicesInvocables* ListeProxies() const noexcept { return FListeProxies.get(); }

private:
    Ref<IInvocateurMultipleInterface> InvocateurDuProxy(IProxyServiceInvocable* AProxy);
    void Lier(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    void Delier(IProxyServiceInvocable* AProxy);

    std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
};

} // namespace zv
