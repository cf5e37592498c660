#include "foundation/types/niveauvaleur.h"

#include <gtest/gtest.h>

using namespace zv;

namespace niveauvaleur_test {

namespace {

TEST(NiveauValeur, GarderLePlusFortRegardeLeNiveauDAbord) {
    struct Cas {
        TypeNiveauValeur courant, candidat, attendu;
    };
    const Cas cas[] = {
        {{1, 50}, {2, -10}, {2, -10}}, // a higher level wins whatever its value
        {{2, 5}, {1, 99}, {2, 5}},
        {{1, 5}, {1, 7}, {1, 7}},
        {{1, 7}, {1, 5}, {1, 7}},
        {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const Cas& c : cas) {
        TypeNiveauValeur v = c.courant;
        GarderLePlusFort(v, c.candidat);
        EXPECT_EQ(v, c.attendu) << int(c.courant.Niveau) << "/" << c.courant.Valeur << " vs "
                                << int(c.candidat.Niveau) << "/" << c.candidat.Valeur;
    }
}

} // namespace
} // namespace niveauvaleur_test
