#include "records/database/listeproxiesservicesinvocables.h"

#include "foundation/errors/exception.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "foundation/text/format.h"
#include "records/database/gestiondonneesannexes.h"

namespace zv {

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : FIdentifiantReseau(TMVFactoryGUID::CreateTGUID()) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() = default;

namespace listeproxiesservicesinvocables {

[[noreturn]] void RefuserServiceNonRecense(const TGUID& AGuidService) {
    throw Exception(Format(QStringLiteral("Service non recensé %s"), {GUIDToString(AGuidService)}));
}

} // namespace listeproxiesservicesinvocables

Ref<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const {
    const auto proxy = FProxies.constFind(AGuidService);
    if (proxy == FProxies.cend())
        listeproxiesservicesinvocables::RefuserServiceNonRecense(AGuidService);
    return *proxy;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, IProxyServiceInvocable* AProxy) {
    if (AProxy) {
        FProxies.insert(AGuidService, Ref<IProxyServiceInvocable>(AProxy));
        return;
    }
    // Released once out of the dictionary.
    const Ref<IProxyServiceInvocable> retire = FProxies.take(AGuidService);
}

void TListeProxiesServicesInvocables::AjouterProxy(IProxyServiceInvocable* AProxy) {
    SetProxy(AProxy->GetGuidService(), AProxy);
}

void TListeProxiesServicesInvocables::Vider() {
    // Services released by their proxies may reach the list again: it is empty by then.
    const QHash<TGUID, Ref<IProxyServiceInvocable>> proxies = std::exchange(FProxies, {});
}

QList<Ref<IProxyServiceInvocable>> TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) const {
    QList<Ref<IProxyServiceInvocable>> tableau;
    tableau.reserve(FProxies.size());
    for (const Ref<IProxyServiceInvocable>& proxy : FProxies)
        if ((proxy->GetTypesDeClient() & ATypeDeClient) != 0)
            tableau.append(proxy);
    return tableau;
}

Ref<IInterface> TListeProxiesServicesInvocables::ObjetService(const TGUID& AGuidService) const {
    const auto proxy = FProxies.constFind(AGuidService);
    if (proxy == FProxies.cend())
        listeproxiesservicesinvocables::RefuserServiceNonRecense(AGuidService);
    if (Ref<IInterface> implementation = (*proxy)->GetImplementation())
        return implementation;
    return Ref<IInterface>(proxy->get());
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& AGuidService, int32_t AIndiceMethode,
                                                       QByteArray& AReponse, const QByteArray& ADonneesAnnexes,
                                                       const QByteArray& AParametres, IContexteSerialisation* AContexte) {
    const Ref<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    const Ref<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
    Ref<IInterface> handle;
    if (gestion)
        handle = gestion->DebuterAppel(ADonneesAnnexes);
    try {
        proxy->Invoquer(AIndiceMethode, AContexte, AReponse, AParametres);
    } catch (...) {
        if (gestion)
            gestion->TerminerAppel(handle.get(), false);
        throw;
    }
    if (gestion)
        gestion->TerminerAppel(handle.get(), true);
}

Ref<IGestionDonneesAnnexes> TListeProxiesServicesInvocables::GetGestionDonneesAnnexes() const {
    return FGestionDonneesAnnexes;
}

void TListeProxiesServicesInvocables::SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) {
    FGestionDonneesAnnexes = Ref<IGestionDonneesAnnexes>(AGestion);
}

} // namespace zv
