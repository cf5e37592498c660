#include "foundation/memory/mergesort.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace zv;

namespace mergesort_test {

namespace {

// A key and the element's original position: stability shows in the positions.
struct TElement {
    int32_t Cle;
    int32_t Origine;
    bool operator==(const TElement&) const = default;
};

int32_t ComparerCles(const TElement& A, const TElement& B) {
    return A.Cle < B.Cle ? -1 : A.Cle > B.Cle ? 1 : 0;
}

using TTri = TMergeSort<TElement>;

enum class TForme { Aleatoire, PeuDeCles, Croissante, Decroissante, DecroissanteAvecEgaux, Dents, Egaux };

std::vector<TElement> Construire(TForme AForme, int32_t n, uint32_t AGraine) {
    std::mt19937 alea(AGraine);
    std::vector<TElement> v(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        int32_t cle = 0;
        switch (AForme) {
        case TForme::Aleatoire: cle = static_cast<int32_t>(alea() % 1000000); break;
        case TForme::PeuDeCles: cle = static_cast<int32_t>(alea() % 5); break;
        case TForme::Croissante: cle = i; break;
        case TForme::Decroissante: cle = n - i; break;
        case TForme::DecroissanteAvecEgaux: cle = (n - i) / 2; break;
        // Ascending stretches of varying length, to make the merges gallop.
        case TForme::Dents: cle = (i * 7) % (1 + static_cast<int32_t>(alea() % 3) * 50 + 40); break;
        case TForme::Egaux: cle = 42; break;
        }
        v[static_cast<size_t>(i)] = {cle, i};
    }
    return v;
}

struct CasTri {
    const char* Nom;
    TForme Forme;
    int32_t Taille;
};

class TriCommeStableSort : public ::testing::TestWithParam<CasTri> {};

} // namespace

TEST_P(TriCommeStableSort, MemeOrdreQueStdStableSort) {
    const CasTri& cas = GetParam();
    for (uint32_t graine : {1u, 2u, 3u}) {
        std::vector<TElement> v = Construire(cas.Forme, cas.Taille, graine);
        std::vector<TElement> attendu = v;
        std::stable_sort(attendu.begin(), attendu.end(), [](const TElement& a, const TElement& b) { return a.Cle < b.Cle; });
        int64_t comparaisons = 0;
        TTri::SortRange(v, 0, cas.Taille, [&](const TElement& a, const TElement& b) {
            ++comparaisons;
            return ComparerCles(a, b);
        });
        ASSERT_EQ(v, attendu) << "graine " << graine;
        // At most n log n comparisons.
        if (cas.Taille > 1) {
            EXPECT_LE(comparaisons, int64_t(cas.Taille) * int64_t(std::ceil(std::log2(cas.Taille))) + cas.Taille);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tailles, TriCommeStableSort,
    ::testing::Values(CasTri{"vide", TForme::Aleatoire, 0}, CasTri{"un", TForme::Aleatoire, 1},
                      CasTri{"deux", TForme::Decroissante, 2}, CasTri{"deuxEgaux", TForme::Egaux, 2},
                      CasTri{"trois", TForme::Aleatoire, 3}, CasTri{"impair", TForme::PeuDeCles, 31},
                      CasTri{"insertionSeule", TForme::Aleatoire, 31}, CasTri{"premiereFusion", TForme::Aleatoire, 32},
                      CasTri{"premiereFusionEgaux", TForme::PeuDeCles, 33}, CasTri{"deuxRuns", TForme::Aleatoire, 65},
                      CasTri{"descendanteAvecEgaux", TForme::DecroissanteAvecEgaux, 1001},
                      CasTri{"descendante", TForme::Decroissante, 1000}, CasTri{"egaux", TForme::Egaux, 777},
                      CasTri{"dents", TForme::Dents, 5000}, CasTri{"tamponAuDelaDe256", TForme::Aleatoire, 3001},
                      CasTri{"peuDeClesGrand", TForme::PeuDeCles, 20000},
                      CasTri{"grand", TForme::Aleatoire, 100000}),
    [](const ::testing::TestParamInfo<CasTri>& AInfo) { return std::string(AInfo.param.Nom); });

// Inputs made of given ascending runs, for merge patterns random data does not reach: a run
// merged with the one below it rather than above, merges that trim down to one element per side.
TEST(MergeSort, RunsNaturels) {
    struct TRun {
        int32_t Debut, Longueur, Pas;
    };
    const std::vector<std::vector<TRun>> cas = {
        {{1000, 100, 1}, {500, 40, 1}, {0, 120, 1}},
        {{0, 15, 1}, {100, 1, 1}, {50, 1, 1}, {200, 15, 1}},
        {{0, 200, 2}, {1, 200, 2}, {0, 50, 8}, {3, 300, 1}},
        {{10, 64, 0}, {10, 64, 0}, {5, 64, 0}, {10, 64, 0}},
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        std::vector<TElement> v;
        for (const TRun& r : cas[i])
            for (int32_t k = 0; k < r.Longueur; ++k)
                v.push_back({r.Debut + k * r.Pas, int32_t(v.size())});
        std::vector<TElement> attendu = v;
        std::stable_sort(attendu.begin(), attendu.end(), [](const TElement& a, const TElement& b) { return a.Cle < b.Cle; });
        TTri::SortRange(v, 0, int32_t(v.size()), ComparerCles);
        EXPECT_EQ(v, attendu) << "cas " << i;
    }
}

TEST(MergeSort, PartieDuTableauSeulement) {
    std::vector<TElement> v = Construire(TForme::Aleatoire, 300, 7);
    const std::vector<TElement> avant = v;
    TTri::SortRange(v, 10, 250, ComparerCles);
    EXPECT_TRUE(std::equal(v.begin(), v.begin() + 10, avant.begin()));
    EXPECT_TRUE(std::equal(v.begin() + 250, v.end(), avant.begin() + 250));
    std::vector<TElement> attendu(avant.begin() + 10, avant.begin() + 250);
    std::stable_sort(attendu.begin(), attendu.end(), [](const TElement& a, const TElement& b) { return a.Cle < b.Cle; });
    EXPECT_TRUE(std::equal(v.begin() + 10, v.begin() + 250, attendu.begin()));
}

TEST(MergeSort, ZeroOuUnElementSansComparer) {
    std::vector<TElement> v = {{2, 0}, {1, 1}};
    int32_t appels = 0;
    auto compter = [&](const TElement&, const TElement&) { return ++appels, 0; };
    TTri::SortRange(v, 0, 0, compter);
    TTri::SortRange(v, 1, 2, compter);
    TTri::SortRange(v, 2, 2, compter);
    EXPECT_EQ(appels, 0);
    EXPECT_EQ(v, (std::vector<TElement>{{2, 0}, {1, 1}}));
}

TEST(MergeSort, DonneesDejaTrieesEnUnePasse) {
    // A run found whole: n − 1 comparisons, whether ascending or strictly descending.
    for (TForme forme : {TForme::Croissante, TForme::Decroissante}) {
        std::vector<TElement> v = Construire(forme, 1000, 1);
        int32_t appels = 0;
        TTri::SortRange(v, 0, 1000, [&](const TElement& a, const TElement& b) { return ++appels, ComparerCles(a, b); });
        EXPECT_EQ(appels, 999);
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](const TElement& a, const TElement& b) { return a.Cle < b.Cle; }));
    }
}

TEST(MergeSort, ComparaisonToujoursAvantInverseLaPlage) {
    for (int32_t n : {2, 5, 31, 32, 1000}) {
        std::vector<TElement> v = Construire(TForme::Aleatoire, n, 3);
        std::vector<TElement> attendu(v.rbegin(), v.rend());
        TTri::SortRange(v, 0, n, [](const TElement&, const TElement&) { return -1; });
        EXPECT_EQ(v, attendu) << n;
    }
}

TEST(MergeSort, IntervalleRefuse) {
    struct Cas {
        int32_t De, Vers;
        const char* Message;
    };
    const Cas cas[] = {
        {3, 2, "fromIndex > toIndex"},  {-1, 2, "fromIndex < 0"}, {0, 6, "toIndex > arrayLen"},
        {-1, -2, "fromIndex > toIndex"}, {6, 6, "toIndex > arrayLen"},
    };
    for (const Cas& c : cas) {
        std::vector<TElement> v = Construire(TForme::Aleatoire, 5, 1);
        const std::vector<TElement> avant = v;
        EXPECT_EQ(test::MessageDe([&] { TTri::SortRange(v, c.De, c.Vers, ComparerCles); }), QString::fromUtf8(c.Message))
            << c.De << ".." << c.Vers;
        EXPECT_EQ(v, avant);
    }
    EXPECT_EQ(test::MessageDe([] { VerifierIntervalle(5, 0, 5); }), QStringLiteral("(rien levé)"));
}

TEST(MergeSort, LongueurRunMinimale) {
    const std::pair<int32_t, int32_t> cas[] = {{0, 0}, {31, 31}, {32, 16}, {33, 17}, {64, 16}, {65, 17}, {1000, 32}, {100000, 25}};
    for (auto [n, attendu] : cas)
        EXPECT_EQ(LongueurRunMinimale(n), attendu) << n;
}

// A comparison that answers at random is not an order: the sort either finishes or raises the
// contract message, and in both cases the range still holds every element once.
TEST(MergeSort, ComparaisonIncoherenteNePerdRien) {
    int32_t levees = 0;
    for (uint32_t graine = 1; graine <= 20; ++graine) {
        std::vector<TElement> v = Construire(TForme::Aleatoire, 5000, graine);
        std::mt19937 alea(graine);
        const QString message = test::MessageDe([&] {
            TTri::SortRange(v, 0, 5000, [&](const TElement&, const TElement&) { return static_cast<int32_t>(alea() % 3) - 1; });
        });
        if (message != QStringLiteral("(rien levé)")) {
            EXPECT_EQ(message, QStringLiteral("Comparison method violates its general contract!"));
            ++levees;
        }
        std::sort(v.begin(), v.end(), [](const TElement& a, const TElement& b) { return a.Origine < b.Origine; });
        for (int32_t i = 0; i < 5000; ++i)
            ASSERT_EQ(v[static_cast<size_t>(i)].Origine, i) << "graine " << graine;
    }
    EXPECT_GT(levees, 0);
}

// A comparison that raises part way, at every stage of the sort (runs, merges, galloping): every
// element is still in the range exactly once.
TEST(MergeSort, ComparaisonQuiLeveNePerdRien) {
    for (TForme forme : {TForme::Aleatoire, TForme::Dents, TForme::PeuDeCles}) {
        bool termine = false;
        for (int32_t limite = 1; !termine; limite += 53) {
            std::vector<TElement> v = Construire(forme, 1500, 5);
            int32_t appels = 0;
            const QString message = test::MessageDe([&] {
                TTri::SortRange(v, 0, 1500, [&](const TElement& a, const TElement& b) {
                    if (++appels == limite)
                        throw Exception(QStringLiteral("interrompu"));
                    return ComparerCles(a, b);
                });
            });
            termine = appels < limite;
            EXPECT_EQ(message, termine ? QStringLiteral("(rien levé)") : QStringLiteral("interrompu"));
            std::sort(v.begin(), v.end(), [](const TElement& a, const TElement& b) { return a.Origine < b.Origine; });
            for (int32_t i = 0; i < 1500; ++i)
                ASSERT_EQ(v[static_cast<size_t>(i)].Origine, i) << "limite " << limite;
        }
    }
}

TEST(MergeSort, ElementsNonTriviauxEtTCmp) {
    // Strings moved around, compared through a TCmp bound to an object's method.
    struct TComparateur {
        int32_t Appels = 0;
        int32_t Comparer(const QString& a, const QString& b) {
            ++Appels;
            return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
        }
    } comparateur;
    auto methode = [&](const QString& a, const QString& b) { return comparateur.Comparer(a, b); };
    const TMergeSort<QString>::TCmp cmp(methode);

    std::vector<QString> v;
    std::mt19937 alea(9);
    for (int32_t i = 0; i < 2000; ++i)
        v.push_back(QString(static_cast<qsizetype>(alea() % 20), QLatin1Char('a')) + QString::number(i));
    std::vector<QString> attendu = v;
    std::stable_sort(attendu.begin(), attendu.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    TMergeSort<QString>::SortRange(v, 0, 2000, cmp);
    EXPECT_EQ(v, attendu);
    EXPECT_GT(comparateur.Appels, 0);

    // A plain function too.
    std::vector<TElement> e = Construire(TForme::PeuDeCles, 100, 4);
    std::vector<TElement> f = e;
    TTri::SortRange(e, 0, 100, TTri::TCmp(&ComparerCles));
    TTri::SortRange(f, 0, 100, ComparerCles);
    EXPECT_EQ(e, f);
}
} // namespace mergesort_test
