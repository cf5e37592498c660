#pragma once
// Bit sets longer than 32 bits, held as arrays of 32-bit words: bit b is bit (b mod 32) of word
// (b div 32).

#include "foundation/core/classefinalisable.h"

#include <cstdint>
#include <span>

namespace zv {

// A bit of one word (0 to 31).
using TypeBitSetInterval = uint8_t;
// A set of TypeBitSetInterval, one 32-bit word.
using BitSet = uint32_t;

class TMethodesBitSet : public TClasseNonInstanciable {
public:
    // Raises ERangeError when ABit lies beyond the array, which is left unchanged.
    static void IncludeBit(uint16_t ABit, std::span<BitSet> AEnsemble);
    // A bit beyond the array is not in the set.
    static bool BitIsIncluded(uint16_t ABit, std::span<const BitSet> AEnsemble) noexcept;
};

} // namespace zv
