#pragma once
// Working sets of record numbers.

#include "foundation/arrays/arrayofcardinal.h"
#include "foundation/arrays/dynarray.h"

namespace zv {

class TArrayOfNumero : public TArrayOfCardinal {
    ZV_CLASSE(TArrayOfNumero, TArrayOfCardinal)
public:
    using TArrayOfCardinal::TArrayOfCardinal;
    // Capacity 0, growth step 100, then SetDoublonsAutorises and SetToujoursTrie in that order:
    // (false, false) ends unsorted with duplicates allowed, the second setting undoing the first.
    TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie, bool ALibererAZero = true);

    // The numbers, in order.
    TCardinalDynArray VersDynArray() const { return FElements; }
    // The storage becomes exactly AValeurs (count and capacity their length). A sorted array takes
    // them as given: they must be ascending.
    void AffecterTableau(const TCardinalDynArray& AValeurs);
};

} // namespace zv
