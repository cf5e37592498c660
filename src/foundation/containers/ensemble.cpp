#include "foundation/containers/ensemble.h"

namespace zv {

TIntegerCardinalDynArray TableauIntegerCardinal(int32_t AGenre, const TCardinalDynArray& ANumeros) {
    TIntegerCardinalDynArray resultat;
    resultat.reserve(ANumeros.size());
    for (uint32_t numero : ANumeros)
        resultat.append(TypeIntegerCardinal::Create(AGenre, numero));
    return resultat;
}

} // namespace zv
