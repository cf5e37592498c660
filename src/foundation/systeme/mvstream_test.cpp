#include "foundation/systeme/mvstream.h"

#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/typeinfo.h"

#include <gtest/gtest.h>

namespace zv {
namespace mvstream_test {

enum class TCouleurEssai : uint8_t { Rouge, Vert, Bleu };
ZV_ENUMERATION(TCouleurEssai, Rouge, Bleu)

namespace {

using TEnsembleEssai = TEnsemble<3, 12>;

TEST(MVStream, LireDansStream) {
    // A block of 4 bytes, then one of 2 bytes, then a trailing byte.
    TMemoryStream flux(test::Hex("04000000" "01020304" "02000000" "AABB" "FF"));
    uint32_t valeur = 0;
    EXPECT_TRUE(TMVStream::LireDansStream(&flux, &valeur, 4));
    EXPECT_EQ(valeur, 0x04030201u);
    // A size that differs: the block is skipped, the buffer untouched.
    uint32_t autre = 7;
    EXPECT_FALSE(TMVStream::LireDansStream(&flux, &autre, 4));
    EXPECT_EQ(autre, 7u);
    EXPECT_EQ(flux.GetPosition(), 14);
}

TEST(MVStream, UnBlocTronqueLeve) {
    TMemoryStream flux(test::Hex("08000000" "0102"));
    uint64_t valeur = 0;
    EXPECT_EQ(test::MessageDe<EReadError>([&] { TMVStream::LireDansStream(&flux, &valeur, 8); }),
              QStringLiteral("Erreur de lecture du flux"));
    TMemoryStream negatif(test::Hex("FFFFFFFF" "0102"));
    EXPECT_THROW(TMVStream::LireDansStream(&negatif, &valeur, 8), EReadError);
    TMemoryStream court(test::Hex("0400"));
    EXPECT_THROW(TMVStream::LireDansStream(&court, &valeur, 4), EReadError);
}

TEST(MVStream, ValeursDuType) {
    struct Cas {
        const char* octets;
        bool enumeration; // read as TCouleurEssai, else as TEnsembleEssai
        bool valide;
    };
    const Cas cas[] = {
        {"01000000" "00", true, true},
        {"01000000" "02", true, true},
        {"01000000" "03", true, false},
        {"01000000" "FF", true, false},
        // Elements 3 to 12 in the bytes for 0-7 and 8-15.
        {"02000000" "0000", false, true},
        {"02000000" "F810", false, true},  // 3..7 and 12
        {"02000000" "0400", false, false}, // 2
        {"02000000" "0020", false, false}, // 13
    };
    for (const Cas& c : cas) {
        TMemoryStream flux(test::Hex(c.octets));
        if (c.enumeration) {
            TCouleurEssai couleur{};
            EXPECT_EQ(TMVStream::LireDansStream(&flux, &couleur, 1, TypeInfo<TCouleurEssai>()), c.valide) << c.octets;
        } else {
            TEnsembleEssai ensemble;
            static_assert(sizeof ensemble == 2);
            EXPECT_EQ(TMVStream::LireDansStream(&flux, &ensemble, 2, TypeInfo<TEnsembleEssai>()), c.valide) << c.octets;
        }
    }
    TMemoryStream flux(test::Hex("04000000" "FFFFFFFF"));
    int32_t entier = 0;
    EXPECT_TRUE(TMVStream::LireDansStream(&flux, &entier, 4, TypeInfo<int32_t>()));
}

} // namespace
} // namespace mvstream_test
} // namespace zv
