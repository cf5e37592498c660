#include "foundation/types/methodesbitset.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace zv {
namespace methodesbitset_test {
namespace {

TEST(MethodesBitSet, BitsRangesParMotsDe32) {
    struct Cas {
        uint16_t bit;
        size_t mot;
        BitSet valeur;
    };
    const Cas cas[] = {{0, 0, 1u}, {31, 0, 0x80000000u}, {32, 1, 1u}, {33, 1, 2u}, {95, 2, 0x80000000u}};
    for (const Cas& c : cas) {
        std::array<BitSet, 3> e{};
        TMethodesBitSet::IncludeBit(c.bit, e);
        for (size_t i = 0; i < e.size(); ++i)
            EXPECT_EQ(e[i], i == c.mot ? c.valeur : 0u) << "bit " << c.bit << " mot " << i;
        EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(c.bit, e)) << c.bit;
    }
}

TEST(MethodesBitSet, AutresBitsNonInclus) {
    std::array<BitSet, 2> e{};
    TMethodesBitSet::IncludeBit(33, e);
    TMethodesBitSet::IncludeBit(33, e); // twice: still one bit
    EXPECT_EQ(e[1], 2u);
    for (uint16_t b : {0, 1, 32, 34, 63})
        EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(b, e)) << b;
}

TEST(MethodesBitSet, BitHorsDuTableau) {
    std::array<BitSet, 2> e{0xFFFFFFFFu, 0xFFFFFFFFu};
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(64, e));
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(0, std::span<const BitSet>()));
    std::array<BitSet, 3> grand{};
    std::span<BitSet> deuxMots(grand.data(), 2);
    EXPECT_THROW(TMethodesBitSet::IncludeBit(64, deuxMots), ERangeError);
    EXPECT_EQ(grand[2], 0u);
}

} // namespace
} // namespace methodesbitset_test
} // namespace zv
