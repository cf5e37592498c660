#include "foundation/containers/arbreordonne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace zv {
namespace arbreordonne_test {

struct TEntree {
    uint32_t Cle[2];
    uint32_t Numero;
    bool operator==(const TEntree& A) const { return Cle[0] == A.Cle[0] && Cle[1] == A.Cle[1] && Numero == A.Numero; }
};

std::vector<uint32_t> Contenu(const TArbreOrdonne<uint32_t>& AArbre) {
    return AArbre.Elements();
}

// Random insertions, deletions, replacements and moves against a vector, with the structure and
// every rank checked along the way: enough entries for three levels, and a shrink to empty.
TEST(ArbreOrdonne, FollowsAVectorThroughRandomChanges) {
    std::mt19937 alea(12);
    TArbreOrdonne<uint32_t> arbre;
    std::vector<uint32_t> modele;
    for (int etape = 0; etape < 60000; ++etape) {
        const int taille = int(modele.size());
        const uint32_t choix = alea() % 10;
        const bool grandir = etape < 40000;
        if (taille == 0 || choix < (grandir ? 6u : 2u)) {
            const int rang = int(alea() % uint32_t(taille + 1));
            const uint32_t valeur = alea();
            arbre.Inserer(rang, valeur);
            modele.insert(modele.begin() + rang, valeur);
        } else if (choix < 8) {
            const int rang = int(alea() % uint32_t(taille));
            ASSERT_EQ(arbre.Supprimer(rang), modele[size_t(rang)]);
            modele.erase(modele.begin() + rang);
        } else if (choix < 9) {
            const int rang = int(alea() % uint32_t(taille));
            arbre.Remplacer(rang, uint32_t(etape));
            modele[size_t(rang)] = uint32_t(etape);
        } else {
            const int de = int(alea() % uint32_t(taille));
            const int vers = int(alea() % uint32_t(taille));
            arbre.Deplacer(de, vers);
            const uint32_t v = modele[size_t(de)];
            modele.erase(modele.begin() + de);
            modele.insert(modele.begin() + vers, v);
        }
        ASSERT_EQ(arbre.Count(), int(modele.size()));
        if (etape % 997 == 0) {
            ASSERT_TRUE(arbre.Coherent()) << etape;
            ASSERT_EQ(Contenu(arbre), modele) << etape;
        }
        if (!modele.empty()) {
            const int rang = int(alea() % modele.size());
            ASSERT_EQ(arbre[rang], modele[size_t(rang)]);
        }
    }
    while (!modele.empty()) {
        arbre.Supprimer(0);
        modele.erase(modele.begin());
    }
    EXPECT_TRUE(arbre.Coherent());
    EXPECT_EQ(arbre.Count(), 0);
}

TEST(ArbreOrdonne, AppendingInOrderKeepsLeavesFullAndDeletingFromEitherEndStaysBalanced) {
    TArbreOrdonne<uint32_t> arbre;
    for (uint32_t i = 0; i < 50000; ++i)
        arbre.Ajouter(i);
    ASSERT_TRUE(arbre.Coherent());
    for (int32_t r = 0; r < arbre.Count(); ++r)
        ASSERT_EQ(arbre[r], uint32_t(r));
    for (int i = 0; i < 20000; ++i) {
        arbre.Supprimer(0);
        arbre.Supprimer(arbre.Count() - 1);
    }
    ASSERT_TRUE(arbre.Coherent());
    ASSERT_EQ(arbre.Count(), 10000);
    EXPECT_EQ(arbre[0], 20000u);
    EXPECT_EQ(arbre[9999], 29999u);
}

// The searches on sorted entries with duplicates: lower and upper bounds, and a predicate on the
// rank (the first entry whose value minus its rank exceeds a bound).
TEST(ArbreOrdonne, SearchesGiveTheBoundsOfASortedSequence) {
    std::mt19937 alea(5);
    std::vector<uint32_t> valeurs(30000);
    for (uint32_t& v : valeurs)
        v = alea() % 20000;
    std::sort(valeurs.begin(), valeurs.end());
    TArbreOrdonne<uint32_t> arbre;
    arbre.Construire(valeurs);
    ASSERT_TRUE(arbre.Coherent());
    for (uint32_t x : {0u, 1u, 7u, 9999u, 19999u, 20000u, 30000u}) {
        EXPECT_EQ(arbre.Premier([x](uint32_t e) { return e < x; }),
                  std::lower_bound(valeurs.begin(), valeurs.end(), x) - valeurs.begin());
        EXPECT_EQ(arbre.Premier([x](uint32_t e) { return e <= x; }),
                  std::upper_bound(valeurs.begin(), valeurs.end(), x) - valeurs.begin());
        EXPECT_EQ(arbre.PremierEnLigne([x](uint32_t e) { return e < x; }),
                  std::lower_bound(valeurs.begin(), valeurs.end(), x) - valeurs.begin());
    }
    std::vector<uint32_t> distincts(valeurs);
    distincts.erase(std::unique(distincts.begin(), distincts.end()), distincts.end());
    TArbreOrdonne<uint32_t> ensemble;
    ensemble.Construire(distincts);
    for (uint32_t borne : {0u, 3u, 500u, 5000u, 20000u}) {
        size_t attendu = 0;
        while (attendu < distincts.size() && distincts[attendu] - uint32_t(attendu) <= borne)
            ++attendu;
        EXPECT_EQ(ensemble.PremierAvecRang([borne](uint32_t e, int32_t r) { return e - uint32_t(r) <= borne; }),
                  int32_t(attendu));
    }
    TArbreOrdonne<uint32_t> vide;
    EXPECT_EQ(vide.Premier([](uint32_t) { return true; }), 0);
    EXPECT_EQ(vide.PremierEnLigne([](uint32_t) { return true; }), 0);
}

TEST(ArbreOrdonne, BuildsFromASequenceOfAnySize) {
    for (int32_t n : {0, 1, 127, 128, 129, 8191, 8192, 8193, 300000}) {
        std::vector<TEntree> entrees(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            entrees[size_t(i)] = {{uint32_t(i / 3), 7}, uint32_t(i)};
        TArbreOrdonne<TEntree> arbre;
        arbre.Ajouter({{1, 1}, 1});
        arbre.Construire(entrees);
        ASSERT_TRUE(arbre.Coherent()) << n;
        ASSERT_EQ(arbre.Count(), n);
        ASSERT_EQ(arbre.Elements(), entrees) << n;
        if (n > 1) {
            // Changes after a build (full leaves split at once).
            arbre.Inserer(n / 2, {{0, 0}, 0});
            arbre.Supprimer(0);
            ASSERT_TRUE(arbre.Coherent()) << n;
            EXPECT_EQ(arbre[n / 2 - 1].Numero, 0u);
        }
    }
}

TEST(ArbreOrdonne, WalksFollowTheLeavesFromAnyRankAndRanksReadBackwards) {
    TArbreOrdonne<uint32_t> arbre;
    std::vector<uint32_t> valeurs(5000);
    std::iota(valeurs.begin(), valeurs.end(), 0u);
    arbre.Construire(valeurs);
    std::vector<uint32_t> vus;
    arbre.Parcourir(4990, [&vus](uint32_t e) {
        vus.push_back(e);
        return true;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{4990, 4991, 4992, 4993, 4994, 4995, 4996, 4997, 4998, 4999}));
    vus.clear();
    arbre.Parcourir(100, [&vus](uint32_t e) {
        vus.push_back(e);
        return vus.size() < 3;
    });
    EXPECT_EQ(vus, (std::vector<uint32_t>{100, 101, 102}));
    // Reading by rank downwards and after a change uses the right leaf.
    for (int32_t r = 4999; r >= 0; --r)
        ASSERT_EQ(arbre[r], uint32_t(r));
    EXPECT_EQ(arbre[130], 130u);
    arbre.Supprimer(0);
    EXPECT_EQ(arbre[130], 131u);
}

TEST(ArbreOrdonne, MovesAndSwapsWholeTrees) {
    TArbreOrdonne<uint32_t> a, b;
    for (uint32_t i = 0; i < 1000; ++i)
        a.Ajouter(i);
    b.Ajouter(42);
    a.Echanger(b);
    EXPECT_EQ(a.Count(), 1);
    EXPECT_EQ(b.Count(), 1000);
    EXPECT_EQ(b[999], 999u);
    TArbreOrdonne<uint32_t> c(std::move(b));
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(c[500], 500u);
    c.Vider();
    EXPECT_TRUE(c.Coherent());
    c.Ajouter(3);
    EXPECT_EQ(Contenu(c), std::vector<uint32_t>{3});
}

} // namespace arbreordonne_test
} // namespace zv
