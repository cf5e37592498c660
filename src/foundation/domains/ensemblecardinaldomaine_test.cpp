// Sorted sets of (record number, domain) pairs: order, duplicates and union.

#include "foundation/domains/ensemblecardinaldomaine.h"

#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

namespace zv {
namespace ensemblecardinaldomaine_test {
namespace {

using P = TypeCardinalDomaine;
using L = TypeCardinalDomaineDynArray;

TypeEnsembleCardinalDomaine Ensemble(const L& AElements) {
    TypeEnsembleCardinalDomaine e;
    e.Assign(AElements);
    return e;
}

TEST(EnsembleCardinalDomaine, OrdreParNumeroPuisValeurDuDomaine) {
    // Week 1 is the lowest value, week 52 the highest; bits outside weeks 1 to 52 do not count.
    const TypeDomaine parasite = TypeDomaine::DeValeur(TypeDomaine{1}.Valeur() | 1 | uint64_t(0xFF) << 56);
    struct Cas {
        P A, B;
        bool Inferieur, Egal;
    };
    const Cas cas[] = {
        {{5, {1}}, {5, {2}}, true, false},
        {{5, {52}}, {6, {1}}, true, false},
        {{5, {1, 2}}, {5, {3}}, true, false},
        {{5, {}}, {5, {1}}, true, false},
        {{0xFFFFFFFFu, {}}, {1, {}}, false, false}, // numbers unsigned
        {{5, {1}}, {5, parasite}, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.A.Numero);
        EXPECT_EQ(c.A < c.B, c.Inferieur);
        EXPECT_FALSE(c.B < c.A && c.Inferieur);
        EXPECT_EQ(c.A == c.B, c.Egal);
    }
    P p;
    p.Init(7, {3});
    EXPECT_EQ(p, P::Create(7, {3}));
}

TEST(EnsembleCardinalDomaine, AjouterGardeLOrdreEtRefuseLesDoublons) {
    TypeEnsembleCardinalDomaine e;
    EXPECT_TRUE(e.Add(P{5, {1}}));
    EXPECT_FALSE(e.Add(P{5, {1}}));
    EXPECT_TRUE(e.Add(P{5, {2}}));
    EXPECT_TRUE(e.Add(P{2, {40}}));
    EXPECT_EQ(e.Items(), (L{{2, {40}}, {5, {1}}, {5, {2}}}));

    int32_t position = -1;
    EXPECT_TRUE(e.Dichotomy(P{5, {2}}, position, 0));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(e.Dichotomy(P{5, {1, 2}}, position, 0)); // {1, 2} is above {2}
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(e.Dichotomy(P{3, {}}, position, 0));
    EXPECT_EQ(position, 1);

    L parcourus;
    auto it = e.GetEnumerator();
    while (it.MoveNext())
        parcourus.append(it.Current());
    EXPECT_EQ(parcourus, e.Items());

    e.AddNotSorted(L{{9, {}}, {1, {1}}, {5, {1}}});
    EXPECT_EQ(e.Items(), (L{{1, {1}}, {2, {40}}, {5, {1}}, {5, {2}}, {9, {}}}));
    e.Clear();
    EXPECT_EQ(e.Count(), 0);
}

TEST(EnsembleCardinalDomaine, UnionGardeUnElementDeChaquePaireEgale) {
    const TypeEnsembleCardinalDomaine a = Ensemble({{1, {1}}, {3, {1}}});
    const TypeEnsembleCardinalDomaine b = Ensemble({{2, {1}}, {3, {1}}});
    const TypeEnsembleCardinalDomaine u = a + b;
    EXPECT_EQ(u.Items(), (L{{1, {1}}, {2, {1}}, {3, {1}}}));
    EXPECT_TRUE(u == Ensemble({{3, {1}}, {2, {1}}, {1, {1}}}));
    EXPECT_FALSE(u == a);

    TypeEnsembleCardinalDomaine c = a;
    c.Add(L{{3, {1}}, {0, {52}}});
    EXPECT_EQ(c.Items(), (L{{0, {52}}, {1, {1}}, {3, {1}}}));
    EXPECT_EQ(a.Count(), 2); // the copy shared the storage until written
}

} // namespace
} // namespace ensemblecardinaldomaine_test
} // namespace zv
