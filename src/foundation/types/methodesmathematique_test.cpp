#include "foundation/types/methodesmathematique.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace zv;

namespace methodesmathematique_test {

namespace {

using M = TMethodesMathematique;

TEST(MethodesMathematique, IncrementerSansDebordementSatureAuxMarqueurs) {
    struct Cas {
        int32_t depart, increment, attendu;
        bool moinsInfini;
    };
    const Cas cas[] = {
        {2147483647 - 647, 1000, cPlusInfini, false},
        {cPlusInfini, -5, cPlusInfini, false},            // an infinity stays
        {cMoinsInfini, 1000, cMoinsInfini, true},
        {10, cMoinsInfini, cMoinsInfini, true},           // an infinite increment wins
        {-10, cPlusInfini, cPlusInfini, false},
        {-2147483000, -1000, cMoinsInfini, true},         // negative overflow: the marker itself
        {-2147483000, -647, cMoinsInfini, true},          // reaching the marker exactly
        {-2147483000, -646, -2147483646, false},
        {0, std::numeric_limits<int32_t>::min(), cMoinsInfini, true},
        {2147483000, 646, 2147483646, false},
        {5, -7, -2, false},
    };
    for (const Cas& c : cas) {
        int32_t r = c.depart;
        EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.moinsInfini) << c.depart << " + " << c.increment;
        EXPECT_EQ(r, c.attendu) << c.depart << " + " << c.increment;
    }
}

TEST(MethodesMathematique, UnDebordementNegatifResteMoinsLInfini) {
    int32_t r = -2147483000;
    ASSERT_TRUE(M::IncrementerSansDebordement(r, -1000));
    // Further increments leave the marker alone.
    EXPECT_TRUE(M::IncrementerSansDebordement(r, 5));
    EXPECT_EQ(r, cMoinsInfini);
}

TEST(MethodesMathematique, ProduitSansDebordement) {
    struct Cas {
        int32_t a, b, attendu;
    };
    const Cas cas[] = {
        {46341, 46341, cPlusInfini}, {-3, 4, -12},          {0, 123456, 0},
        {0, std::numeric_limits<int32_t>::min(), 0},        {46341, -46341, cMoinsInfini},
        {-46341, -46341, cPlusInfini},                      {46340, 46340, 2147395600},
        {std::numeric_limits<int32_t>::min(), 1, cMoinsInfini}, {7, 0, 0},
        {1, cPlusInfini, cPlusInfini},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(M::ProduitSansDebordement(c.a, c.b), c.attendu) << c.a << " * " << c.b;
}

TEST(MethodesMathematique, PartieEntiereEtArrondis) {
    EXPECT_EQ(M::PartieEntiere(-0.5), -1);
    EXPECT_EQ(M::PartieEntiere(2.9999999999999996), 3);
    EXPECT_EQ(M::PartieEntiere(2.9999), 2);
    EXPECT_EQ(M::PartieEntiere(-3.0), -3);
    EXPECT_EQ(M::PartieEntiere(1e12), cPlusInfini);
    EXPECT_EQ(M::PartieEntiere(-1e12), cMoinsInfini);
    EXPECT_EQ(M::PartieEntiere(-2147483647.5), cMoinsInfini);
    EXPECT_THROW(M::PartieEntiere(std::nan("")), EInvalidOp);

    struct Cas {
        double reel;
        TypeArrondi arrondi;
        int32_t attendu;
    };
    const Cas cas[] = {
        {2.5, TypeArrondi::ArrondiAuPlusProche, 3},  {2.1, TypeArrondi::ArrondiParExces, 3},
        {2.9, TypeArrondi::ArrondiParDefaut, 2},     {-2.5, TypeArrondi::ArrondiAuPlusProche, -2},
        {-2.1, TypeArrondi::ArrondiParExces, -2},    {3.0, TypeArrondi::ArrondiParExces, 3},
        {2.5, TypeArrondi(7), 2},                    {3.5, TypeArrondi(7), 4}, // halves to even
    };
    for (const Cas& c : cas)
        EXPECT_EQ(M::ReelEnEntier(c.reel, c.arrondi), c.attendu) << c.reel << " mode " << int(c.arrondi);
}

TEST(MethodesMathematique, MulDivArrondiLesMoitiesLoinDeZero) {
    struct Cas {
        int32_t X, Y, Z, Resultat;
    };
    for (const Cas& c : {Cas{5, 1, 2, 3}, Cas{-5, 1, 2, -3}, Cas{5, -1, 2, -3}, Cas{7, 1, 3, 2}, Cas{8, 1, 3, 3},
                         Cas{10, 1, 0, -1}, Cas{2147483647, 2, 1, -1}, Cas{2147483647, 2, 2, 2147483647}})
        EXPECT_EQ(MulDivArrondi(c.X, c.Y, c.Z), c.Resultat) << c.X << " " << c.Y << " " << c.Z;
}

TEST(MethodesMathematique, SommesDeControle) {
    EXPECT_EQ(M::Crc16("123456789", 9), 0xBB3D);
    EXPECT_EQ(M::Crc32("abc", 3), 0xCA6598D0u);
    EXPECT_EQ(M::Crc32("123456789", 9), 0x2DFD2D88u); // initial 0, no inversion: not 0xCBF43926
    EXPECT_EQ(M::Crc16("", 0), 0);
    EXPECT_EQ(M::Crc32("", 0), 0u);
    // Text: two little-endian bytes per UTF-16 unit.
    EXPECT_EQ(M::Crc32(QStringLiteral("ab")), M::Crc32("a\0b\0", 4));
    EXPECT_EQ(M::Crc32(QStringLiteral("ab")), 0xD4519943u);
}

TEST(MethodesMathematique, CompterElementsEtBits) {
    const uint8_t octets[] = {0xFF, 0x01, 0x80, 0x00, 0x55};
    EXPECT_EQ(M::CompterElements(octets, 5), 14u);
    EXPECT_EQ(M::CompterElements(octets, 2), 9u);
    EXPECT_EQ(M::CompterElements(octets, 0), 0u); // nothing read
    EXPECT_EQ(CompterBits(0), 0);
    EXPECT_EQ(CompterBits(0xA5), 4);
    EXPECT_EQ(CompterBits(0xFF), 8);
}

TEST(MethodesMathematique, DivisionVersMoinsLInfini) {
    struct Cas {
        int32_t num, denom, div, mod;
    };
    const Cas cas[] = {
        {-7, 2, -4, 1}, {7, 2, 3, 1},   {-8, 2, -4, 0}, {0, 5, 0, 0},
        {7, -2, -4, -1}, {-7, -2, 3, -1}, {-1, 60, -1, 59},
        {std::numeric_limits<int32_t>::min(), 1, std::numeric_limits<int32_t>::min(), 0},
    };
    for (const Cas& c : cas) {
        int32_t d = 0, m = 0;
        M::DivModExact(c.num, c.denom, d, m);
        EXPECT_EQ(d, c.div) << c.num << " / " << c.denom;
        EXPECT_EQ(m, c.mod) << c.num << " / " << c.denom;
        EXPECT_EQ(M::DivExact(c.num, c.denom), c.div);
    }
    EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
    EXPECT_THROW(M::DivExact(std::numeric_limits<int32_t>::min(), -1), EIntOverflow);
}

TEST(MethodesMathematique, DelaiEnCoursAPasseLeTour) {
    const uint32_t debut = 0xFFFFFFFAu; // 6 ticks before the counter wraps to 0
    EXPECT_TRUE(DelaiEnCours(5, debut, 20)); // 5 after it: 11 ticks
    EXPECT_TRUE(DelaiEnCours(5, debut, 11));
    EXPECT_FALSE(DelaiEnCours(5, debut, 10));
    EXPECT_TRUE(DelaiEnCours(123456, 0, 0)); // no limit
    EXPECT_FALSE(DelaiEnCours(1000, 100, 899));
}

TEST(MethodesMathematique, ReelEnSimpleLeveAuLieuDArrondir) {
    EXPECT_EQ(ReelEnSimple(0.5L), 0.5f);
    EXPECT_EQ(ReelEnSimple(-1024.25L), -1024.25f);
    EXPECT_EQ(ReelEnSimple(0.0L), 0.0f);
    EXPECT_TRUE(std::isinf(ReelEnSimple(std::numeric_limits<TExtended>::infinity())));
    EXPECT_TRUE(std::isnan(ReelEnSimple(std::numeric_limits<TExtended>::quiet_NaN())));
    EXPECT_THROW(ReelEnSimple(0.1L), EInvalidOp);
    EXPECT_THROW(ReelEnSimple(1e39L), EOverflow);
    EXPECT_THROW(ReelEnSimple(-1e39L), EOverflow);
    EXPECT_THROW(ReelEnSimple(1e-40L), EUnderflow);
    EXPECT_EQ(ReelEnDouble(TExtended(0.1)), 0.1); // a double goes back unchanged
    EXPECT_THROW(ReelEnDouble(1e-310L), EUnderflow);
}

TEST(MethodesMathematique, ReelEnDoubleLeveAuLieuDArrondir) {
    // Needs an extended type wider than double (valgrind computes it as a double).
    volatile TExtended un = 1.0L;
    if (un + LDBL_EPSILON == un || sizeof(TExtended) == sizeof(double))
        GTEST_SKIP() << "long double has no extended precision here";
    EXPECT_THROW(ReelEnDouble(1.0L + LDBL_EPSILON), EInvalidOp);
    EXPECT_THROW(ReelEnDouble(1e400L), EOverflow);
    EXPECT_EQ(ReelEnDouble(1.0L + DBL_EPSILON), 1.0 + DBL_EPSILON);
}

} // namespace
} // namespace methodesmathematique_test
