#include "network/initialisation.h"

#include "foundation/core/metainfo.h"
#include "network/mail/envoicourriershtml.h"
#include "proxies/initialisation.h"

namespace zv {

void InitialiserReseau() {
    InitialiserProxies();
    DeclarerMetaInfoClasse(TResultatEnvoiCourriersHtml::Classe());
}

} // namespace zv
