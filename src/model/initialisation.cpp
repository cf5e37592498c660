#include "model/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/backups/ordrerechercherinfosarchive.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametretype.h"
#include "stored/initialisation.h"

namespace zv {

void InitialiserModele() {
    InitialiserDeclarationsStockees();
    InitialiserParametresTypes();
    InitialiserFichiersExternes();
    DeclarerMetaInfoClasse(TOrdreRechercherInfosArchive::Classe());
}

} // namespace zv
