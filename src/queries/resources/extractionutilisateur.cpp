#include "queries/resources/extractionutilisateur.h"

#include "records/database/basexi.h"

namespace zv {

TExtractionUtilisateur* ExtractionUtilisateurDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TExtractionUtilisateur>() : nullptr;
}

} // namespace zv
