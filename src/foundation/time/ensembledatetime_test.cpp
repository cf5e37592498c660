#include "foundation/time/ensembledatetime.h"

#include <gtest/gtest.h>

namespace zv {
namespace ensembledatetime_test {
namespace {

using D = TDateTime;
using L = TypeEnsembleDateTime::TTableau;

TypeEnsembleDateTime Ens(std::initializer_list<double> AJours) {
    TypeEnsembleDateTime e;
    for (double j : AJours)
        e.Add(D(j));
    return e;
}

TEST(EnsembleDateTimeTest, SortedWithoutRepeats) {
    TypeEnsembleDateTime e;
    EXPECT_TRUE(e.Add(D(45600.0)));
    EXPECT_TRUE(e.Add(D(45500.0)));
    EXPECT_FALSE(e.Add(D(45600.0)));
    EXPECT_EQ(e.Items(), (L{D(45500.0), D(45600.0)}));
    EXPECT_TRUE(e.Contains(D(45500.0)));
    // A date is its whole value: the same day at another time is another element.
    EXPECT_FALSE(e.Contains(D(45500.5)));

    TypeEnsembleDateTime vide;
    int32_t ou = -1;
    EXPECT_FALSE(vide.Dichotomy(D(1.0), ou, 3));
    EXPECT_EQ(ou, 3);
    EXPECT_FALSE(vide.Contains(D(1.0)));
}

TEST(EnsembleDateTimeTest, UnionCapacityAndCopies) {
    const TypeEnsembleDateTime u = Ens({1, 3}) + Ens({2, 3});
    EXPECT_EQ(u.Items(), (L{D(1), D(2), D(3)}));
    EXPECT_EQ(u.Capacite(), 4);

    TypeEnsembleDateTime a = Ens({1, 2});
    a.Add(L{D(5), D(0), D(2)});
    EXPECT_EQ(a.Items(), (L{D(0), D(1), D(2), D(5)}));

    // Writing into a copy leaves the original.
    TypeEnsembleDateTime copie = a;
    copie.Add(D(4));
    copie.Clear();
    EXPECT_EQ(a.Items(), (L{D(0), D(1), D(2), D(5)}));
    EXPECT_EQ(copie.Count(), 0);

    // The ninth date grows a capacity of 8 to 12.
    TypeEnsembleDateTime e = Ens({8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_EQ(e.Capacite(), 8);
    e.Add(D(0.5));
    EXPECT_EQ(e.Capacite(), 12);
    EXPECT_EQ(e.Count(), 9);
    double precedente = -1;
    for (const D d : e) {
        EXPECT_LT(precedente, d.Valeur);
        precedente = d.Valeur;
    }
}

} // namespace
} // namespace ensembledatetime_test
} // namespace zv
