#pragma once
// Arrays of strings, compared in the user's locale with case ignored: with duplicates refused,
// abc and ABC cannot both be added.

#include "foundation/arrays/arraytypee.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/types/parametrestypes.h"

namespace zv {

extern template class TArrayTypee<QString, TMethodesString, IParametreString>;

class TArrayOfString;
using TIterateurArrayOfString = TIterateurArray<TArrayOfString>;

class TArrayOfString : public TArrayTypee<QString, TMethodesString, IParametreString> {
    ZV_CLASSE(TArrayOfString, TCustomArray)
public:
    explicit TArrayOfString(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}

    TIterateurArrayOfString GetEnumerator() { return TIterateurArrayOfString(this); }
};

} // namespace zv
