#include "records/indexes/indexcreation.h"

#include "records/tables/customxi.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zv {
namespace indexcreation_test {
namespace {

struct TArticleNumero {
    int32_t Valeur = 0;
};

using TXiNumeros = TCustomXiDe<TArticleNumero>;
using V = std::vector<uint32_t>;

void Remplir(TXiNumeros& AXi, int32_t ANombre) {
    for (int32_t i = 1; i <= ANombre; ++i)
        AXi.Ajouter(TArticleNumero{i});
}

// The walk of the number-order index from its start; AAction may change the table at each step.
template <class Action>
V Parcourir(TXiNumeros& AXi, Action AAction) {
    V vus;
    TIndexCreation_& index = *AXi.IndexCreation();
    int32_t rang = 1;
    uint32_t numero = index.NumeroDeRang(1);
    while (numero != 0) {
        vus.push_back(numero);
        AAction(numero);
        index.Suivant(rang, numero);
    }
    return vus;
}

} // namespace

TEST(IndexCreation, RangsEtNumeros) {
    TXiNumeros xi;
    Remplir(xi, 5);
    xi.Supprimer(2);
    xi.Supprimer(4);
    TIndexCreation_& index = *xi.IndexCreation();
    EXPECT_EQ(index.NbArticles(), 3);
    EXPECT_EQ(index.NumeroDeRang(2), 3u);
    EXPECT_EQ(index.RangDeNumero(5), 3);
    EXPECT_EQ(index.RangDeNumero(4), 0);
    EXPECT_EQ(index.RangDeNumero(0), 0);
    EXPECT_EQ(index.RangDeNumero(6), 0);
    EXPECT_EQ(index.NumeroDeRang(0), 0u);
    EXPECT_EQ(index.NumeroDeRang(4), 0u);
    TCardinalDynArray numeros;
    index.ListeNumeros(numeros);
    EXPECT_EQ(numeros, (TCardinalDynArray{1, 3, 5}));
}

// Few free numbers are scanned, many are searched by bisection: both against the list of numbers.
TEST(IndexCreation, RangsAvecPeuOuBeaucoupDeNumerosLibres) {
    std::mt19937 aleas(7);
    for (int essai = 0; essai < 40; ++essai) {
        TXiNumeros xi;
        Remplir(xi, 80);
        const int32_t suppressions = essai < 20 ? essai % 8 : 5 + essai;
        for (int32_t i = 0; i < suppressions; ++i)
            xi.Supprimer(1 + aleas() % 80);
        TCardinalDynArray numeros;
        xi.ListeNumeros(numeros);
        TIndexCreation_& index = *xi.IndexCreation();
        for (int32_t rang = 1; rang <= int32_t(numeros.size()); ++rang) {
            ASSERT_EQ(index.NumeroDeRang(rang), numeros[rang - 1]) << "essai " << essai << ", rang " << rang;
            ASSERT_EQ(index.RangDeNumero(numeros[rang - 1]), rang);
        }
        ASSERT_EQ(index.NumeroDeRang(int32_t(numeros.size()) + 1), 0u);
    }
}

TEST(IndexCreation, LeParcoursSurvitAuxChangements) {
    TXiNumeros xi;
    Remplir(xi, 8);
    xi.Supprimer(3);
    EXPECT_EQ(Parcourir(xi, [](uint32_t) {}), (V{1, 2, 4, 5, 6, 7, 8}));

    // Deleting the current record: the walk goes on with the next one.
    EXPECT_EQ(Parcourir(xi, [&](uint32_t n) { xi.Supprimer(n); }), (V{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(xi.NbArticles(), 0);

    // Deleting behind the current record and ahead of it (the last one), adding below it.
    Remplir(xi, 9);
    EXPECT_EQ(Parcourir(xi, [&](uint32_t n) {
                  if (n % 2 == 0)
                      xi.Supprimer(n - 1);
                  if (n == 6)
                      xi.Ajouter(TArticleNumero{});
                  if (n == 8)
                      xi.Supprimer(9);
              }),
              (V{1, 2, 3, 4, 5, 6, 7, 8}));
    TCardinalDynArray restants;
    xi.ListeNumeros(restants);
    EXPECT_EQ(restants, (TCardinalDynArray{1, 2, 4, 6, 8}));

    // The walk over existing numbers.
    TXiNumeros autre;
    Remplir(autre, 6);
    autre.Supprimer(2);
    V vus;
    for (const uint32_t n : TypeParcoursNumerosXi(&autre)) {
        vus.push_back(n);
        autre.Supprimer(n);
    }
    EXPECT_EQ(vus, (V{1, 3, 4, 5, 6}));
    TypeParcoursNumerosXi vide(&autre);
    EXPECT_FALSE(vide.MoveNext());
}

} // namespace indexcreation_test
} // namespace zv
