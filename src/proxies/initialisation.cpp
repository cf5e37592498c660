#include "proxies/initialisation.h"

#include "foundation/core/metainfo.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "proxies/proxyservicelocal.h"
#include "proxies/servicegestionproxies.h"
#include "records/initialisation.h"

namespace zv {

void InitialiserProxies() {
    InitialiserEnregistrements();
    DeclarerMetaInfoClasse(TProxyGeneriqueServiceInvocable::Classe());
    DeclarerMetaInfoClasse(TProxyServiceLocal::Classe());
    DeclarerServiceInvocable<IServiceGestionProxies, TRelaisServiceGestionProxies>();
}

} // namespace zv
