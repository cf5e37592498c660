#pragma once
// Arrays of Cardinal values (unsigned order).

#include "foundation/arrays/arraytypee.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/types/parametrestypes.h"

namespace zv {

extern template class TArrayTypee<uint32_t, TMethodesCardinal, IParametreCardinal>;

class TArrayOfCardinal_;
using TIterateurArrayOfCardinal_ = TIterateurArray<TArrayOfCardinal_>;

class TArrayOfCardinal_ : public TArrayTypee<uint32_t, TMethodesCardinal, IParametreCardinal> {
    ZV_CLASSE(TArrayOfCardinal_, TCustomArray)
public:
    explicit TArrayOfCardinal_(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}

    TIterateurArrayOfCardinal_ GetEnumerator() { return TIterateurArrayOfCardinal_(this); }
};

class TArrayOfCardinal : public TArrayOfCardinal_ {
    ZV_CLASSE(TArrayOfCardinal, TArrayOfCardinal_)
public:
    using TArrayOfCardinal_::TArrayOfCardinal_;
};

} // namespace zv
