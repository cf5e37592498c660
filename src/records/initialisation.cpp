#include "records/initialisation.h"

#include "foundation/initialisation.h"
#include "foundation/metainfo.h"
#include "records/resultatoperationtableau.h"

namespace zv {

void InitialiserEnregistrements() {
    InitialiserFondation();
    DeclarerMetaInfoClasse(TResultatOperationTableau::Classe());
}

} // namespace zv
