#include "network/initialisation.h"

#include "foundation/core/metainfo.h"
#include "network/mail/envoicourriershtml.h"
#include "records/initialisation.h"

namespace zv {

void InitialiserReseau() {
    InitialiserEnregistrements();
    DeclarerMetaInfoClasse(TResultatEnvoiCourriersHtml::Classe());
}

} // namespace zv
