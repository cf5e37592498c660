#include "foundation/arrays/arrayofnumero.h"

namespace zv {

TArrayOfNumero::TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie, bool ALibererAZero)
    : TArrayOfCardinal(0, 100, ALibererAZero) {
    SetDoublonsAutorises(ADoublonsAutorises);
    SetToujoursTrie(AToujoursTrie);
}

void TArrayOfNumero::AffecterTableau(const TCardinalDynArray& AValeurs) {
    FElements = AValeurs;
    FTaille = int32_t(AValeurs.size());
    if (!FToujoursTrie)
        FTrie = false;
}

} // namespace zv
