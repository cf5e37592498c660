#include "records/initialisation.h"

#include "foundation/core/initialisation.h"
#include "foundation/core/metainfo.h"
#include "records/database/gestiondonneesannexesbasexi.h"
#include "records/database/resultatoperationtableau.h"

namespace zv {

void InitialiserEnregistrements() {
    InitialiserFondation();
    DeclarerMetaInfoClasse(TResultatOperationTableau::Classe());
    DeclarerMetaInfoClasse(TGestionDonneesAnnexesBaseXi::Classe());
}

} // namespace zv
