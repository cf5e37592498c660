#include "records/tables/valeurrtti.h"

#include "foundation/types/typeinfo.h"

#include <gtest/gtest.h>

namespace zv {
namespace valeurrtti_test {
namespace {

enum class TJourTest : uint8_t { Lundi, Mardi, Mercredi };
ZV_ENUMERATION_NOMS(TJourTest, Lundi, Mardi, Mercredi)

enum class TSansNoms : uint8_t { A, B };
ZV_ENUMERATION(TSansNoms, A, B)

enum class TSansInfo : uint8_t { A, B };

using TJours = TEnsemble<TJourTest::Lundi, TJourTest::Mercredi>;

} // namespace

TEST(ValeurRTTI, EnsemblesDEnumerationsDesignentLeurEnumeration) {
    EXPECT_EQ(TypeInfo<TJours>()->FElement, TypeInfo<TJourTest>());
    EXPECT_EQ((TypeInfo<TEnsemble<TSansInfo::A, TSansInfo::B>>()->FElement), nullptr);
    EXPECT_EQ((TypeInfo<TEnsemble<0, 7>>()->FElement), nullptr);
}

TEST(ValeurRTTI, TexteEtValidite) {
    const TJourTest mardi = TJourTest::Mardi;
    const auto horsLimites = uint8_t(7);
    const TJours jours{TJourTest::Lundi, TJourTest::Mercredi};
    const TJours vide;
    const uint8_t joursEtBitEnTrop = 0x09; // Lundi and a fourth, nameless member
    const TSansNoms sansNoms = TSansNoms::B;
    const TEnsemble<0, 15> nombres{3, 12};
    const int32_t entier = 5;

    struct Cas {
        const char* FNom;
        const void* FValeur;
        const TTypeInfo* FTypeInfo;
        const char* FTexte;
        bool FValide;
    };
    // A set of one byte has room for eight members; a stray bit names no value of the enumeration.
    static constexpr TTypeInfo CJoursLarges = [] {
        TTypeInfo t = InfoTypeDe<TJours>;
        t.FMax = 7;
        return t;
    }();
    const Cas cas[] = {
        {"énumération", &mardi, TypeInfo<TJourTest>(), "Mardi", true},
        {"valeur hors limites", &horsLimites, TypeInfo<TJourTest>(), "", false},
        {"énumération sans noms", &sansNoms, TypeInfo<TSansNoms>(), "", false},
        {"ensemble", &jours, TypeInfo<TJours>(), "[Lundi, Mercredi]", true},
        {"ensemble vide", &vide, TypeInfo<TJours>(), "[]", true},
        {"membre sans nom", &joursEtBitEnTrop, &CJoursLarges, "[Lundi, 3]", false},
        {"ensemble de nombres", &nombres, TypeInfo<TEnsemble<0, 15>>(), "[3, 12]", true},
        {"sans information de type", &entier, nullptr, "", true},
        {"autre sorte", &entier, TypeInfo<int32_t>(), "Unknown type", true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteValeurRTTI(c.FValeur, c.FTypeInfo), QString::fromLatin1(c.FTexte)) << c.FNom;
        EXPECT_EQ(ValeurRTTIValide(c.FValeur, c.FTypeInfo), c.FValide) << c.FNom;
    }
}

} // namespace valeurrtti_test
} // namespace zv
