#include "model/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/backups/ordrerechercherinfosarchive.h"
#include "model/courses/servicecours.h"
#include "model/internships/interfacesstages.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametretype.h"
#include "stored/initialisation.h"

namespace zv {

void InitialiserModele() {
    InitialiserDeclarationsStockees();
    InitialiserParametresTypes();
    InitialiserFichiersExternes();
    DeclarerServiceCours();
    DeclarerServicesStage();
    DeclarerMetaInfoClasse(TOrdreRechercherInfosArchive::Classe());
}

} // namespace zv
