#include "network/initialisation.h"

#include "foundation/core/metainfo.h"
#include "network/mail/envoicourriershtml.h"
#include "network/update/evenementssvcmaj.h"
#include "network/update/protocolesvcmaj.h"
#include "proxies/initialisation.h"

namespace zv {

void InitialiserReseau() {
    InitialiserProxies();
    DeclarerMetaInfoClasse(TResultatEnvoiCourriersHtml::Classe());
    // The update service's error classes first, then its journal events.
    RecenserProtocoleSvcMaj();
    RecenserEvenementsSvcMaj();
}

} // namespace zv
