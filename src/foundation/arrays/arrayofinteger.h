#pragma once
// Arrays of Integer values (signed order).

#include "foundation/arrays/arraytypee.h"
#include "foundation/arrays/custommethodes.h"
#include "foundation/types/parametrestypes.h"

namespace zv {

extern template class TArrayTypee<int32_t, TMethodesInteger, IParametreInteger>;

class TArrayOfInteger : public TArrayTypee<int32_t, TMethodesInteger, IParametreInteger> {
    ZV_CLASSE(TArrayOfInteger, TCustomArray)
public:
    explicit TArrayOfInteger(int32_t ATaille = 0, int32_t AIncrementTaille = 100, bool ALibererAZero = true)
        : TArrayTypee(ATaille, AIncrementTaille, ALibererAZero) {}
};

} // namespace zv
