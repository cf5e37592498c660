#include "foundation/domains/tableaudomaine.h"

#include "foundation/containers/stockagecompte.h"

namespace zv {

TTableauDomaine::TTableauDomaine(uint32_t ANombreIndices) : FTabDomaines(qsizetype(ANombreIndices)) {}

TypeDomaine TTableauDomaine::GetDomaine(uint32_t AIndice) const {
    if (AIndice >= GetCount())
        ErreurVerificationEtendue();
    return FTabDomaines.at(qsizetype(AIndice));
}

void TTableauDomaine::SetDomaine(uint32_t AIndice, const TypeDomaine& AValeur) {
    if (AIndice >= GetCount())
        ErreurVerificationEtendue();
    FTabDomaines[qsizetype(AIndice)] = AValeur;
}

void TTableauDomaine::Initialiser(const TypeDomaine& AValeurInitiale) {
    FTabDomaines.fill(AValeurInitiale);
}

} // namespace zv
