#include "model/initialisation.h"

#include "model/documents/fichierexterne.h"
#include "model/parameters/parametretype.h"
#include "stored/initialisation.h"

namespace zv {

void InitialiserModele() {
    InitialiserDeclarationsStockees();
    InitialiserParametresTypes();
    InitialiserFichiersExternes();
}

} // namespace zv
