#include "proxies/servicegestionproxies.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/serialisateurparametre.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "records/database/gestiondonneesannexes.h"

namespace zv {

namespace servicegestionproxies {

// An interface read only from the classes of AClasse's family.
Ref<ISerialisateurParametre> SerialiseurRestreint(const TGUID& AGuid, const TClasse& AClasse) {
    const Ref<ISerialisateurParametre> serialiseur = CreerSerialisateurInterface(AGuid);
    dynamic_cast<TSerialisateurParametreInterface&>(*serialiseur).FClasseAttendue = &AClasse;
    return serialiseur;
}

QList<Ref<IInterface>> EnInterfaces(const QList<Ref<IProxyServiceInvocable>>& AProxies) {
    QList<Ref<IInterface>> tableau;
    tableau.reserve(AProxies.size());
    for (const Ref<IProxyServiceInvocable>& proxy : AProxies)
        tableau.append(Ref<IInterface>(proxy.get()));
    return tableau;
}

} // namespace servicegestionproxies

Ref<IInfoServiceInvocable> InfoServiceGestionProxies() {
    using servicegestionproxies::SerialiseurRestreint;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGestionProxies>();
    TInfoMethodeServiceInvocable* methode = info->GetInfoMethodeDeNom(QStringLiteral("RecupererProxies"));
    methode->FAutorisationsSpeciales = int32_t(AutorisationsRecupererProxies);
    const Ref<ISerialisateurParametre> proxies =
        SerialiseurRestreint(IProxyServiceInvocable::IID, TProxyServiceInvocable::Classe());
    methode->SetSerialisateurParametre(QStringLiteral("ATableauProxies.Elements"), proxies.get());
    methode->SetSerialisateurParametre(QStringLiteral("ATableauProxiesNotif.Elements"), proxies.get());
    methode->SetSerialisateurParametre(
        QStringLiteral("AGestion"),
        SerialiseurRestreint(IGestionDonneesAnnexes::IID, TGestionDonneesAnnexes::Classe()).get());
    return info;
}

void TServiceGestionProxies::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceGestionProxies().get(), TypesDeClientGestionProxies);
}

void TServiceGestionProxies::RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                                              Ref<IGestionDonneesAnnexes>& AGestion,
                                              TypeTableauProxies& ATableauProxiesNotif) {
    using servicegestionproxies::EnInterfaces;
    ATableauProxies = EnInterfaces(FListe->TableauProxies(ATypeDeClient));
    AGestion = FListe->GetGestionDonneesAnnexes();
    ATableauProxiesNotif = FGestionnaireCS ? EnInterfaces(FGestionnaireCS->TableauProxies(ATypeDeClient))
                                           : TypeTableauProxies();
}

void ChargerProxiesDistants(TListeProxiesServicesInvocables* AListe, IInvocateurService* AInvocateur,
                            TGestionnaireInvocateursMultiplesCS* AGestionnaireCS) {
    const Ref<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(InfoServiceGestionProxies().get(), TypesDeClientGestionProxies, false);
    proxy->SetInvocateur(AInvocateur);
    const Ref<IServiceGestionProxies> service = Supports<IServiceGestionProxies>(static_cast<IProxyServiceInvocable*>(proxy.get()));
    TypeTableauProxies proxies;
    Ref<IGestionDonneesAnnexes> gestion;
    TypeTableauProxies notifications;
    try {
        service->RecupererProxies(AInvocateur->GetTypeDeClient(), proxies, gestion, notifications);
    } catch (const EClasseInattendue&) {
        throw Exception(QStringLiteral("La réponse du processus distant a un format incorrect"));
    }
    QList<Ref<IProxyServiceInvocable>> services;
    QList<Ref<IProxyServiceInvocable>> notifs;
    // A proxy may be none in the reply: only the objects this side accepts were made from it.
    for (const Ref<IInterface>& p : std::as_const(proxies))
        if (Ref<IProxyServiceInvocable> s = p.As<IProxyServiceInvocable>())
            services.append(s);
    for (const Ref<IInterface>& p : std::as_const(notifications))
        if (Ref<IProxyServiceInvocable> s = p.As<IProxyServiceInvocable>())
            notifs.append(s);
    for (const Ref<IProxyServiceInvocable>& s : std::as_const(services)) {
        s->SetInvocateur(AInvocateur);
        AListe->AjouterProxy(s.get());
    }
    if (AGestionnaireCS)
        for (const Ref<IProxyServiceInvocable>& s : std::as_const(notifs))
            AGestionnaireCS->AjouterProxy(s.get(), TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
    AInvocateur->SetGestionDonneesAnnexes(gestion.get());
}

} // namespace zv
