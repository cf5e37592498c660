#pragma once
// The proxy management service: asked with a client type, it hands a peer the proxies of the
// services that client may call, the annex-data manager of the serving side and the proxies of
// the notifications this side fires. ChargerProxiesDistants is the asking side: it rebuilds those
// proxies from the reply and binds them to the invoker that sends calls to the peer.

#include "proxies/serviceinvocable.h"

#include "foundation/invocation/serviceinvocable.h"
#include "records/database/gestiondonneesannexes.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"

#include <QtCore/QList>

namespace zv {

// Proxies as they travel: each answers IProxyServiceInvocable.
using TypeTableauProxies = QList<Ref<IInterface>>;

class IServiceGestionProxies : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9059E445-9919-4C90-BE51-01F58773DA49}");
    virtual void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                  Ref<IGestionDonneesAnnexes>& AGestion, TypeTableauProxies& ATableauProxiesNotif) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceGestionProxies,
    ZV_METHODE(RecupererProxies, "ATypeDeClient", Sortant("ATableauProxies"), Sortant("AGestion"),
               Sortant("ATableauProxiesNotif")))

class TRelaisServiceGestionProxies : public TRelaisServiceInvocable<IServiceGestionProxies> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies, Ref<IGestionDonneesAnnexes>& AGestion,
                          TypeTableauProxies& ATableauProxiesNotif) override {
        Relayer<0>(ATypeDeClient, ATableauProxies, AGestion, ATableauProxiesNotif);
    }
};

// The special authorisations of RecupererProxies: the call travels under the channel's bootstrap
// key.
inline constexpr uint32_t AutorisationsRecupererProxies = 0x100;
// The client types of the service's own proxy: only clients with that bit receive it.
inline constexpr uint32_t TypesDeClientGestionProxies = 0x80000000u;

// The description of IServiceGestionProxies with RecupererProxies' authorisations; on the asking
// side its outputs are read only as proxies and annex managers.
Ref<IInfoServiceInvocable> InfoServiceGestionProxies();

class TServiceGestionProxies : public TImplemente<TServiceInvocable, IServiceGestionProxies> {
    ZV_CLASSE(TServiceGestionProxies, TServiceInvocable)
public:
    // AGestionnaireCS (not owned) may be none.
    TServiceGestionProxies(TListeProxiesServicesInvocables* AListe, TGestionnaireInvocateursMultiplesCS* AGestionnaireCS)
        : TImplemente(AListe), FGestionnaireCS(AGestionnaireCS) {}

    void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies, Ref<IGestionDonneesAnnexes>& AGestion,
                          TypeTableauProxies& ATableauProxiesNotif) override;

protected:
    void RecenserProxies() override;

private:
    TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;
};

// Fetches the peer's proxies through AInvocateur (a synchronous call): each service proxy gets
// AInvocateur and goes into AListe; each notification proxy is bound to AGestionnaireCS (when
// given) so that the peer's calls fire the local invokers; AInvocateur takes the peer's annex
// manager. A reply naming a class other than a proxy or an annex manager raises "La réponse du
// processus distant a un format incorrect", and nothing is added.
void ChargerProxiesDistants(TListeProxiesServicesInvocables* AListe, IInvocateurService* AInvocateur,
                            TGestionnaireInvocateursMultiplesCS* AGestionnaireCS);

} // namespace zv
