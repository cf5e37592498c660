#include "foundation/containers/ensemble.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace zv {
namespace ensemble_test {
namespace {

using E = TypeEnsembleCardinal;
using L = TCardinalDynArray;

E Ens(const L& AValeurs) {
    E e;
    e.Assign(AValeurs);
    return e;
}

TEST(EnsembleTest, AddKeepsElementsAscendingAndUnique) {
    E e;
    for (uint32_t v : {5u, 1u, 9u, 5u, 3u, 9u, 0u})
        e.Add(v);
    EXPECT_EQ(e.Items(), (L{0, 1, 3, 5, 9}));

    E s = Ens({1, 5, 9});
    EXPECT_FALSE(s.Add(5));
    EXPECT_EQ(s.Items(), (L{1, 5, 9}));
    EXPECT_TRUE(s.Add(10));
    EXPECT_TRUE(s.Add(2));
    EXPECT_EQ(s.Items(), (L{1, 2, 5, 9, 10}));

    // Orders: unsigned for Cardinal, signed for Integer.
    EXPECT_EQ(Ens({4294967295u, 1}).Items(), (L{1, 4294967295u}));
    TypeEnsembleInteger i;
    i.Add(1);
    i.Add(-1);
    EXPECT_EQ(i.Items(), (TIntegerDynArray{-1, 1}));
}

TEST(EnsembleTest, CapacityFollowsTheGrowthRule) {
    E e;
    QList<int32_t> capacites;
    for (uint32_t v = 1; v <= 41; ++v) {
        e.Add(v);
        if (capacites.isEmpty() || capacites.last() != e.Capacite())
            capacites.append(e.Capacite());
    }
    EXPECT_EQ(capacites, (QList<int32_t>{8, 12, 18, 27, 40, 60}));
    e.Clear();
    EXPECT_EQ(e.Count(), 0);
    EXPECT_EQ(e.Capacite(), 60);

    // Assign sizes the storage to the array; the set operators to their operands.
    E a = Ens({3, 1, 3, 2});
    EXPECT_EQ(a.Capacite(), 4);
    EXPECT_EQ((Ens({1, 3}) + Ens({2, 3})).Capacite(), 4);
    EXPECT_EQ((Ens({1, 2, 3}) - Ens({2})).Capacite(), 3);
    EXPECT_EQ((Ens({1, 2}) * Ens({2, 3, 4})).Capacite(), 3);
    // AddNotSorted grows as single adds would.
    E b = Ens({1});
    b.AddNotSorted({9, 2, 9, 1, 5, 4, 3, 8, 7, 6});
    EXPECT_EQ(b.Items(), (L{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(b.Capacite(), 12);

    EXPECT_EQ(E().Items(), L{});
    EXPECT_EQ(a._ItemsByRef(), (L{1, 2, 3}));
    EXPECT_EQ(a.Capacite(), 3);
}

TEST(EnsembleTest, SetOperators) {
    struct Cas {
        L A, B, Union, Difference, Intersection;
    };
    const Cas cas[] = {
        {{1, 3}, {2, 3}, {1, 2, 3}, {1}, {3}},
        {{1, 2, 3}, {2}, {1, 2, 3}, {1, 3}, {2}},
        {{1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {1}, {2, 3}},
        {{}, {1}, {1}, {}, {}},
        {{1, 4294967295u}, {}, {1, 4294967295u}, {1, 4294967295u}, {}},
        {{2, 4, 6, 8}, {1, 3, 5, 7, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 4, 6, 8}, {}},
    };
    for (const Cas& c : cas) {
        const E a = Ens(c.A), b = Ens(c.B);
        EXPECT_EQ((a + b).Items(), c.Union);
        EXPECT_EQ((a - b).Items(), c.Difference);
        EXPECT_EQ((a * b).Items(), c.Intersection);

        // The same through the mutating forms, from sets and from arrays.
        E u = a, d = a, i = a;
        EXPECT_EQ(u.Add(b), c.Union.size() - c.A.size());
        EXPECT_EQ(d.Remove(b), c.A.size() - c.Difference.size());
        i.Intersect(b);
        EXPECT_EQ(u.Items(), c.Union);
        EXPECT_EQ(d.Items(), c.Difference);
        EXPECT_EQ(i.Items(), c.Intersection);
        u = a, d = a, i = a;
        L melange = c.B;
        std::reverse(melange.begin(), melange.end());
        melange += melange;
        u.Add(melange);
        d.Remove(melange);
        i.Intersect(melange);
        EXPECT_EQ(u.Items(), c.Union);
        EXPECT_EQ(d.Items(), c.Difference);
        EXPECT_EQ(i.Items(), c.Intersection);
        EXPECT_EQ(a.Intersects(b), !c.Intersection.isEmpty());
        EXPECT_EQ(a.Intersects(melange), !c.Intersection.isEmpty());
    }
}

TEST(EnsembleTest, EqualityAndInclusion) {
    struct Cas {
        L A, B;
        bool Egal, Inclus, Strict;
    };
    const Cas cas[] = {
        {{}, {}, true, true, false},
        {{}, {1}, false, true, true},
        {{1, 2}, {1, 2, 3}, false, true, true},
        {{1, 2, 3}, {1, 2}, false, false, false},
        {{1, 4}, {1, 2, 3}, false, false, false},
        {{2, 3}, {2, 3}, true, true, false},
        {{1, 3}, {1, 2}, false, false, false},
    };
    for (const Cas& c : cas) {
        const E a = Ens(c.A), b = Ens(c.B);
        EXPECT_EQ(a == b, c.Egal);
        EXPECT_EQ(a != b, !c.Egal);
        EXPECT_EQ(a <= b, c.Inclus);
        EXPECT_EQ(a < b, c.Strict);
        EXPECT_EQ(b > a, c.Strict);
        EXPECT_EQ(a.IsEqual(c.B), c.Egal);
    }
    // The array must itself be ascending and without duplicates.
    EXPECT_FALSE(Ens({1, 2}).IsEqual({2, 1}));
}

TEST(EnsembleTest, CompareTotal) {
    EXPECT_EQ(E::CompareTotal(Ens({1, 2}), Ens({1, 2, 3, 4, 5})), -3);
    EXPECT_EQ(E::CompareTotal(Ens({1, 4}), Ens({1, 3})), 1);
    EXPECT_EQ(E::CompareTotal(Ens({1, 3}), Ens({1, 4})), -1);
    EXPECT_EQ(E::CompareTotal(Ens({4294967295u}), Ens({1})), 1);
    EXPECT_EQ(E::CompareTotal(Ens({1, 2}), Ens({1, 2})), 0);
}

TEST(EnsembleTest, SearchAndPositions) {
    E e = Ens({10, 20, 30, 40});
    int32_t p = -1;
    EXPECT_TRUE(e.FindPos(30, p));
    EXPECT_EQ(p, 2);
    EXPECT_FALSE(e.FindPos(25, p));
    EXPECT_EQ(p, 2);
    EXPECT_FALSE(e.FindPos(50, p));
    EXPECT_EQ(p, 4);
    // From a lower bound: what lies before it is not seen.
    EXPECT_FALSE(e.Dichotomy(10, p, 1));
    EXPECT_EQ(p, 1);
    EXPECT_TRUE(e.Dichotomy(40, p, 3));
    EXPECT_TRUE(e.Contains(10));
    EXPECT_FALSE(e.Contains(11));
    EXPECT_FALSE(E().Contains(0));

    EXPECT_EQ(e.GetValAvecControle(-1), 40u);
    EXPECT_EQ(e.GetValAvecControle(0), 10u);
    for (int32_t n : {4, -5, 100})
        EXPECT_EQ(test::MessageDe<ERangeError>([&] { e.GetValAvecControle(n); }),
                  QStringLiteral("Erreur de vérification d'étendue"))
            << n;

    EXPECT_EQ(e.Delete(-1), 40u);
    EXPECT_EQ(e.Delete(0), 10u);
    EXPECT_EQ(e.Items(), (L{20, 30}));
    EXPECT_THROW(e.Delete(2), ERangeError);
    EXPECT_TRUE(e.Remove(20));
    EXPECT_FALSE(e.Remove(20));
    EXPECT_EQ(e.Items(), L{30});
}

TEST(EnsembleTest, CopiesShareUntilWritten) {
    const E original = Ens({1, 2, 3});
    E copie = original;
    copie.Add(4);
    copie.Remove(1);
    EXPECT_EQ(original.Items(), (L{1, 2, 3}));
    E autre = original;
    autre.Delete(0);
    autre.Clear();
    EXPECT_EQ(original.Items(), (L{1, 2, 3}));
    EXPECT_EQ(autre.Count(), 0);
}

TEST(EnsembleTest, Iteration) {
    E e = Ens({1, 2, 3, 4});
    auto it = e.GetEnumerator();
    L lus;
    while (it.MoveNext()) {
        lus.append(it.Current());
        it.Current(); // a second read in the same step skips an element
    }
    EXPECT_EQ(lus, (L{1, 3}));

    // The iterator keeps the elements there were when it was made.
    L vus;
    for (uint32_t v : e) {
        vus.append(v);
        e.Add(v + 100);
    }
    EXPECT_EQ(vus, (L{1, 2, 3, 4}));
    EXPECT_EQ(e.Count(), 8);
}

TEST(EnsembleTest, IntegerCardinal) {
    TypeEnsembleIntegerCardinal e;
    e.Assign(TableauIntegerCardinal(2, {5, 4294967295u, 1}));
    e.Add(TypeIntegerCardinal::Create(-1, 7));
    e.Add(TypeIntegerCardinal::Create(2, 1));
    const TIntegerCardinalDynArray attendu{{-1, 7}, {2, 1}, {2, 5}, {2, 4294967295u}};
    EXPECT_EQ(e.Items(), attendu);
    EXPECT_TRUE(e.Contains({2, 5}));
    EXPECT_FALSE(e.Contains({5, 2}));
}

TEST(EnsembleTest, StringsFollowTheLocaleCollation) {
    TypeEnsembleString e;
    e.Assign({QStringLiteral("z"), QStringLiteral("b"), QStringLiteral("é"), QStringLiteral("B"), QStringLiteral("a"),
              QStringLiteral("e"), QStringLiteral("b")});
    EXPECT_EQ(e.Items(), (TStringDynArray{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("e"),
                                          QStringLiteral("é"), QStringLiteral("z")}));
    EXPECT_FALSE(e.Add(QStringLiteral("B")));
    EXPECT_TRUE(e.Add(QStringLiteral("c")));
    EXPECT_EQ(e.GetValAvecControle(3), QStringLiteral("c"));
    TypeEnsembleString f;
    f.Add({QStringLiteral("ça"), QStringLiteral("a")});
    EXPECT_EQ((e + f).Count(), 8);

    // Two spellings the collation calls equal are one element: the first given stays.
    const QString compose = QStringLiteral("\u00e9t\u00e9"), decompose = QStringLiteral("e\u0301te\u0301");
    ASSERT_EQ(ComparerChainesLocale(compose, decompose), 0);
    TypeEnsembleString g;
    g.Assign({QStringLiteral("z"), decompose, QStringLiteral("a"), compose});
    EXPECT_EQ(g.Items(), (TStringDynArray{QStringLiteral("a"), decompose, QStringLiteral("z")}));
    EXPECT_FALSE(g.Add(compose));
    EXPECT_TRUE(g.Contains(compose));
}

TEST(EnsembleTest, BulkAndSingleAddsAgree) {
    std::mt19937 alea(7);
    L valeurs;
    for (int i = 0; i < 2000; ++i)
        valeurs.append(alea() % 1500);
    E un, bloc;
    for (uint32_t v : valeurs)
        un.Add(v);
    bloc.Assign(valeurs);
    EXPECT_EQ(un, bloc);
    const L items = bloc.Items();
    EXPECT_TRUE(std::is_sorted(items.cbegin(), items.cend()));
    EXPECT_EQ(std::adjacent_find(items.cbegin(), items.cend()), items.cend());
}

// Past a few thousand elements single additions wait to be placed: every read must see them, in
// order, with the capacity that adding them one by one gives.
TEST(EnsembleTest, LargeSetsPlaceWaitingAdditionsBeforeEveryRead) {
    std::mt19937 alea(3);
    E e;
    std::set<uint32_t> reference;
    for (int i = 0; i < 30000; ++i) {
        const uint32_t v = alea() % 40000;
        EXPECT_EQ(e.Add(v), reference.insert(v).second);
        if (i % 997 == 0) {
            ASSERT_EQ(e.Count(), int32_t(reference.size()));
            EXPECT_TRUE(e.Contains(v));
            EXPECT_FALSE(e.Contains(40001));
        }
        if (i % 4999 == 0) {
            // Positions, a copy and the iteration read the placed storage.
            EXPECT_EQ(e.Capacite(), CapacitePour(0, e.Count()));
            int32_t p = 0;
            ASSERT_TRUE(e.FindPos(v, p));
            EXPECT_EQ(p, int32_t(std::distance(reference.begin(), reference.find(v))));
            const E copie = e;
            EXPECT_TRUE(e.Add(40000 + uint32_t(i)));
            reference.insert(40000 + uint32_t(i));
            EXPECT_EQ(copie.Count() + 1, e.Count());
            L vus;
            for (uint32_t x : e)
                vus.append(x);
            EXPECT_EQ(vus, L(reference.begin(), reference.end()));
        }
    }
    EXPECT_EQ(e.Items(), L(reference.begin(), reference.end()));

    // Removals, set operators and comparisons see the additions that wait.
    E f = e;
    for (uint32_t v = 1; v < 60000; v += 3)
        f.Add(v);
    EXPECT_TRUE(e <= f);
    EXPECT_TRUE(f.Remove(1));
    EXPECT_EQ((f - e).Count(), f.Count() - e.Count() + (e - f).Count());
    EXPECT_EQ(f.GetValAvecControle(-1), e.GetValAvecControle(-1));
    E g;
    g.Add(f);
    EXPECT_EQ(g, f);
    EXPECT_EQ(E::CompareTotal(g, f), 0);
}

TEST(EnsembleTest, OperatorsAgreeWithTheStandardAlgorithms) {
    std::mt19937 alea(11);
    for (const auto& [tailleA, tailleB] : {std::pair{0, 50}, {3, 2000}, {2000, 3}, {500, 700}, {1500, 1500}}) {
        SCOPED_TRACE(testing::Message() << tailleA << " " << tailleB);
        L va, vb;
        for (int i = 0; i < tailleA; ++i)
            va.append(alea() % 3000);
        for (int i = 0; i < tailleB; ++i)
            vb.append(alea() % 3000);
        const E a = Ens(va), b = Ens(vb);
        const L ia = a.Items(), ib = b.Items();
        L u, d, i;
        std::set_union(ia.cbegin(), ia.cend(), ib.cbegin(), ib.cend(), std::back_inserter(u));
        std::set_difference(ia.cbegin(), ia.cend(), ib.cbegin(), ib.cend(), std::back_inserter(d));
        std::set_intersection(ia.cbegin(), ia.cend(), ib.cbegin(), ib.cend(), std::back_inserter(i));
        EXPECT_EQ((a + b).Items(), u);
        EXPECT_EQ((a - b).Items(), d);
        EXPECT_EQ((a * b).Items(), i);
        EXPECT_EQ(a <= b, std::includes(ib.cbegin(), ib.cend(), ia.cbegin(), ia.cend()));
        EXPECT_TRUE(a * b <= b);
        EXPECT_TRUE(a - b <= a);
        EXPECT_TRUE(a <= a + b);
        for (uint32_t v = 0; v < 3000; v += 7)
            EXPECT_EQ(a.Contains(v), std::binary_search(ia.cbegin(), ia.cend(), v));
    }
}

} // namespace
} // namespace ensemble_test
} // namespace zv
