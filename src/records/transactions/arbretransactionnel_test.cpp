#include "records/transactions/arbretransactionnel.h"
#include "records/tables/numeroslibres.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace zv {
namespace arbretransactionnel_test {

// Random changes inside randomly nested transactions, some of them replacing the whole content:
// each rollback gives back exactly the content at the opening, each commit keeps the changes for
// the enclosing transaction to undo.
TEST(ArbreTransactionnel, RollbackRestoresEveryNestingLevel) {
    std::mt19937 alea(3);
    TArbreTransactionnel<uint32_t> arbre;
    std::vector<uint32_t> modele;
    std::vector<std::vector<uint32_t>> ouvertures;
    for (int etape = 0; etape < 20000; ++etape) {
        const uint32_t choix = alea() % 100;
        const auto taille = uint32_t(modele.size());
        if (choix < 3 && ouvertures.size() < 6) {
            arbre.InitTrans();
            ouvertures.push_back(modele);
        } else if (choix < 5 && !ouvertures.empty()) {
            arbre.Rollback();
            modele = ouvertures.back();
            ouvertures.pop_back();
            ASSERT_EQ(arbre.Arbre().Elements(), modele) << etape;
            ASSERT_TRUE(arbre.Arbre().Coherent());
        } else if (choix < 7 && !ouvertures.empty()) {
            arbre.Commit();
            ouvertures.pop_back();
        } else if (choix < 8) {
            std::vector<uint32_t> nouveau(alea() % 300);
            for (uint32_t& v : nouveau)
                v = alea();
            if (choix % 2)
                nouveau.clear();
            if (nouveau.empty())
                arbre.Vider();
            else
                arbre.Reconstruire(nouveau);
            modele = nouveau;
        } else if (choix < 50 || taille == 0) {
            const auto rang = int32_t(alea() % (taille + 1));
            arbre.Inserer(rang, uint32_t(etape));
            modele.insert(modele.begin() + rang, uint32_t(etape));
        } else if (choix < 75) {
            const auto rang = int32_t(alea() % taille);
            ASSERT_EQ(arbre.Supprimer(rang), modele[size_t(rang)]);
            modele.erase(modele.begin() + rang);
        } else if (choix < 88) {
            const auto rang = int32_t(alea() % taille);
            arbre.Remplacer(rang, uint32_t(etape));
            modele[size_t(rang)] = uint32_t(etape);
        } else {
            const auto de = int32_t(alea() % taille);
            const auto vers = int32_t(alea() % taille);
            arbre.Deplacer(de, vers);
            const uint32_t v = modele[size_t(de)];
            modele.erase(modele.begin() + de);
            modele.insert(modele.begin() + vers, v);
        }
        ASSERT_EQ(arbre.NbTransactions(), int32_t(ouvertures.size()));
    }
    while (!ouvertures.empty()) {
        arbre.Rollback();
        modele = ouvertures.back();
        ouvertures.pop_back();
    }
    EXPECT_EQ(arbre.Arbre().Elements(), modele);
}

TEST(NumerosLibres, KeepsAscendingNumbersAndFindsTheNumbersInUseByRank) {
    std::mt19937 alea(9);
    TNumerosLibres libres;
    std::set<uint32_t> modele;
    for (int i = 0; i < 3000; ++i) {
        const uint32_t n = 1 + alea() % 5000;
        EXPECT_EQ(libres.Add(n), modele.insert(n).second);
    }
    libres.InitTrans();
    libres.Delete(0);
    libres.Delete(libres.Count() - 1);
    EXPECT_EQ(libres.Count(), int32_t(modele.size()) - 2);
    libres.Rollback();
    const QList<uint32_t> items = libres.Items();
    ASSERT_EQ(std::vector<uint32_t>(items.cbegin(), items.cend()), std::vector<uint32_t>(modele.cbegin(), modele.cend()));
    // The rank-th number that is not free, against counting.
    uint32_t rang = 0;
    for (uint32_t n = 1; n <= 5100; ++n) {
        if (modele.count(n))
            continue;
        ++rang;
        ASSERT_EQ(libres.NumeroNonLibre(rang), n) << rang;
    }
    int32_t position = 0;
    EXPECT_TRUE(libres.Dichotomy(*modele.begin(), position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(libres.Dichotomy(6000, position));
    EXPECT_EQ(position, libres.Count());
}

} // namespace arbretransactionnel_test
} // namespace zv
