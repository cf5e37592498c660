#include "foundation/types/comparaisons.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace zv;

namespace comparaisons_test {

TEST(Comparaisons, TroisVoies) {
    struct Cas {
        const char* Nom;
        std::function<bool(int32_t&)> Comparer;
        int32_t Attendu;
    };
    const QString vide;
    const Cas cas[] = {
        {"Entiers", [](int32_t& r) { return ComparerEntiers(-1, 1, r); }, -1},
        {"Entiers égaux", [](int32_t& r) { return ComparerEntiers(7, 7, r); }, 0},
        {"Cardinaux", [](int32_t& r) { return ComparerCardinaux(0xFFFFFFFFu, 1, r); }, 1},
        {"Mots", [](int32_t& r) { return ComparerMots(0x8000, 1, r); }, 1},
        {"Octets", [](int32_t& r) { return ComparerOctets(0, 255, r); }, -1},
        {"Booleens", [](int32_t& r) { return ComparerBooleens(true, false, r); }, 1},
        {"Reels", [](int32_t& r) { return ComparerReels(1.0, 1.0 + 1e-13, r); }, -1},
        {"Doubles", [](int32_t& r) { return ComparerDoubles(2.0, 1.0, r); }, 1},
        {"Reels avec tolérance", [](int32_t& r) { return ComparerReelsAvecTolerance(1.0, 1.0 + 1e-13, r); }, 0},
        {"Reels au-delà de la tolérance", [](int32_t& r) { return ComparerReelsAvecTolerance(1.0, 1.0 + 1e-11, r); }, -1},
        {"Textes casse", [](int32_t& r) { return ComparerTextes(QStringLiteral("a"), QStringLiteral("A"), r); }, -1},
        {"Textes sans casse", [](int32_t& r) { return ComparerTextesSansCasse(QStringLiteral("a"), QStringLiteral("A"), r); }, 0},
        {"Textes sans casse, accents", [](int32_t& r) { return ComparerTextesSansCasse(QStringLiteral("É"), QStringLiteral("e"), r); }, 1},
        {"Textes ponctuation ignorée", [](int32_t& r) { return ComparerTextesSansCasse(QStringLiteral("a-c"), QStringLiteral("AB"), r); }, 1},
        {"Textes tri chaînes", [](int32_t& r) { return ComparerTextesTriChaines(QStringLiteral("a-c"), QStringLiteral("AB"), r); }, -1},
        {"Vides en dernier : vide et a", [&](int32_t& r) { return ComparerTextesVidesEnDernier(vide, QStringLiteral("a"), r); }, 1},
        {"Vides en dernier : a et vide", [&](int32_t& r) { return ComparerTextesVidesEnDernier(QStringLiteral("a"), vide, r); }, -1},
        {"Vides en dernier : deux vides", [&](int32_t& r) { return ComparerTextesVidesEnDernier(vide, QString(""), r); }, 0},
        {"Vides en dernier : tri chaînes", [](int32_t& r) { return ComparerTextesVidesEnDernier(QStringLiteral("a-c"), QStringLiteral("AB"), r); }, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        int32_t r = 99;
        EXPECT_EQ(c.Comparer(r), c.Attendu != 0);
        EXPECT_EQ(r, c.Attendu);
    }
}
} // namespace comparaisons_test
