#include "foundation/arrays/outilstableaux.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

using namespace zv;

namespace outilstableaux_test {

TEST(OutilsTableaux, JoindreCardinaux) {
    const std::pair<std::vector<uint32_t>, const char*> cas[] = {
        {{}, ""}, {{0}, "0"}, {{1, 4294967295u}, "1, 4294967295"}, {{7, 0, 2147483648u}, "7, 0, 2147483648"},
    };
    for (const auto& [valeurs, texte] : cas)
        EXPECT_EQ(JoindreCardinaux(valeurs), QString::fromLatin1(texte));
}

TEST(OutilsTableaux, PGCD) {
    struct Cas {
        uint32_t A, B, Attendu;
    };
    const Cas cas[] = {
        {12, 18, 6}, {18, 12, 6}, {0, 5, 5}, {5, 0, 5}, {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 96, 1}, {96, 1, 1},
        {7, 7, 7},   {17, 5, 1},  {48, 180, 12}, {1u << 31, 1u << 20, 1u << 20}, {4294967295u, 65535, 65535},
        {4294967295u, 4294967294u, 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PGCD(c.A, c.B), c.Attendu) << c.A << ", " << c.B;

    std::mt19937 alea(3);
    for (int32_t i = 0; i < 2000; ++i) {
        const uint32_t facteur = 1 + alea() % 1000;
        const uint32_t a = (alea() % 4000000) * facteur, b = (alea() % 4000000) * facteur;
        ASSERT_EQ(PGCD(a, b), std::gcd(a, b)) << a << ", " << b;
    }
}

TEST(OutilsTableaux, SimplifierFraction) {
    struct Cas {
        int32_t N, D, NAttendu, DAttendu;
    };
    const Cas cas[] = {{12, 18, 2, 3}, {7, 1, 7, 1}, {0, 5, 0, 1}, {5, 0, 1, 0}, {0, 0, 0, 0}, {2147483647, 2147483647, 1, 1}};
    for (const Cas& c : cas) {
        int32_t n = c.N, d = c.D;
        SimplifierFraction(n, d);
        EXPECT_EQ(std::make_pair(n, d), std::make_pair(c.NAttendu, c.DAttendu)) << c.N << "/" << c.D;
    }
}

TEST(OutilsTableaux, CopiesIndependantes) {
    std::vector<uint32_t> cardinaux{1, 4294967295u};
    std::vector<uint32_t> copie = CopierTableauOuvertEnDynArray(cardinaux);
    cardinaux[0] = 9;
    EXPECT_EQ(copie, (std::vector<uint32_t>{1, 4294967295u}));
    EXPECT_EQ(CopierTableauOuvertEnIntegerDynArray(std::vector<int32_t>{-1, 2}), (std::vector<int32_t>{-1, 2}));
    EXPECT_TRUE(CopierTableauOuvertByte({}).empty());

    std::vector<QString> textes{QString::fromUtf8("été"), QString()};
    std::vector<QString> copieTextes = CopierTableauOuvertString(textes);
    EXPECT_TRUE(copieTextes[0].isSharedWith(textes[0]));
    textes[0] += QLatin1Char('!');
    EXPECT_EQ(copieTextes, (std::vector<QString>{QStringLiteral("été"), QString()}));
}
} // namespace outilstableaux_test
