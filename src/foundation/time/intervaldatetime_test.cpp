#include "foundation/time/intervaldatetime.h"

#include "foundation/domains/cardinalarrayoftinterval.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace intervaldatetime_test {
namespace {

TDateTime D(int a, int m, int j) {
    return EncodeDate(a, m, j);
}

// Day ANumero of September 2024, at AHeure hours.
TDateTime Sept(int ANumero, double AHeure = 0) {
    return D(2024, 9, ANumero) + AHeure / 24;
}

TypeIntervalDateTime I(TDateTime ADebut, TDateTime AFin) {
    return CreerIntervalle(ADebut, AFin);
}

TypeIntervalDateTime I(double ADebut, double AFin) {
    return CreerIntervalle(TDateTime(ADebut), TDateTime(AFin));
}

// Monday 2 September 2024.
const TDateTime Rentree2024 = Sept(2);

TEST(IntervalDateTimeTest, ComparisonAndContainment) {
    const TypeIntervalDateTime a = I(Sept(1), Sept(10));
    EXPECT_TRUE(a == I(Sept(1), Sept(10)));
    EXPECT_TRUE(a != I(Sept(1), Sept(10, 0.001)));
    EXPECT_TRUE(a < I(Sept(2), Sept(3)));
    EXPECT_FALSE(a < I(Sept(1), Sept(30))); // the start alone orders
    TypeIntervalDateTime v = a;
    v.Vider();
    EXPECT_EQ(v, I(0.0, 0.0));

    const std::pair<TDateTime, bool> dates[] = {
        {Sept(1), true}, {Sept(10), true}, {Sept(5, 12), true}, {Sept(10, 1), false}, {D(2024, 8, 31), false},
    };
    for (const auto& [date, attendu] : dates)
        EXPECT_EQ(DateDansIntervalle(Sept(1), Sept(10), date), attendu) << date.Valeur;

    EXPECT_TRUE(IntervalleDansIntervalle(Sept(1), Sept(10), Sept(1), Sept(10)));
    EXPECT_TRUE(IntervalleDansIntervalle(Sept(1), Sept(10), Sept(3), Sept(4)));
    EXPECT_FALSE(IntervalleDansIntervalle(Sept(1), Sept(10), Sept(3), Sept(11)));
    EXPECT_FALSE(IntervalleDansIntervalle(Sept(2), Sept(10), Sept(1), Sept(4)));

    const TIntervalDatetimeDynArray liste{I(Sept(1), Sept(3)), I(Sept(10), Sept(12))};
    EXPECT_TRUE(DateDansIntervalles(liste, Sept(11)));
    EXPECT_FALSE(DateDansIntervalles(liste, Sept(5)));
    EXPECT_FALSE(DateDansIntervalles({}, Sept(5)));

    EXPECT_TRUE(IntervallesEgaux(liste, liste));
    EXPECT_TRUE(IntervallesEgaux({}, {}));
    EXPECT_FALSE(IntervallesEgaux(liste, {liste.at(1), liste.at(0)}));
    EXPECT_FALSE(IntervallesEgaux(liste, {liste.at(0)}));
}

TEST(IntervalDateTimeTest, Intersection) {
    struct Cas {
        const char* Nom;
        TIntervalDatetimeDynArray A, B, Attendu;
    };
    const Cas cas[] = {
        {"each pair in order", {I(Sept(1), Sept(10))}, {I(Sept(5), Sept(20)), I(Sept(9), Sept(9))},
         {I(Sept(5), Sept(10)), I(Sept(9), Sept(9))}},
        {"touching", {I(Sept(1), Sept(4))}, {I(Sept(4), Sept(8))}, {I(Sept(4), Sept(4))}},
        {"disjoint", {I(Sept(1), Sept(3))}, {I(Sept(4), Sept(8))}, {}},
        {"A outer loop", {I(Sept(1), Sept(2)), I(Sept(10), Sept(12))}, {I(Sept(2), Sept(11))},
         {I(Sept(2), Sept(2)), I(Sept(10), Sept(11))}},
        {"empty", {}, {I(Sept(1), Sept(3))}, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(IntersectionIntervalles(c.A, c.B), c.Attendu) << c.Nom;
}

TEST(IntervalDateTimeTest, Bounds) {
    struct Cas {
        TIntervalDatetimeDynArray A;
        double Debut, Fin;
    };
    const Cas cas[] = {
        {{}, 0, 0},
        {{I(5.0, 6.0), I(2.0, 3.0)}, 2, 6},
        {{I(2.0, 9.0), I(3.0, 4.0)}, 2, 9},
        // Bounds around day 0 (30 December 1899) are dates like the others.
        {{I(-1.0, 1.0), I(3.0, 4.0)}, -1, 4},
        {{I(0.0, 0.0), I(5.0, 6.0)}, 0, 6},
    };
    for (const auto& c : cas) {
        TDateTime debut(99), fin(99);
        BornesIntervalles(c.A, debut, fin);
        EXPECT_EQ(debut.Valeur, c.Debut);
        EXPECT_EQ(fin.Valeur, c.Fin);
    }
}

TEST(IntervalDateTimeTest, WholeDays) {
    TypeEnsembleInteger jours;
    jours.Add(100);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    AjouterJoursIntervalles({I(1.5, 3.9), I(8.0, 7.0), I(2.0, 2.0), I(nan, 5.0), I(-2.5, -1.0)}, jours);
    EXPECT_EQ(jours.Items(), (TIntegerDynArray{-2, -1, 1, 2, 3, 100}));

    struct Cas {
        const char* Nom;
        TIntervalDatetimeDynArray A, B, Attendu;
    };
    const Cas cas[] = {
        {"joined runs", {I(Sept(1), Sept(3))}, {I(Sept(4), Sept(6)), I(Sept(10), Sept(10))},
         {I(Sept(1), Sept(6)), I(Sept(10), Sept(10))}},
        {"overlapping, unsorted, times of day dropped", {I(Sept(10, 9), Sept(12, 17))},
         {I(Sept(1, 8), Sept(2, 18)), I(Sept(11), Sept(15, 23))}, {I(Sept(1), Sept(2)), I(Sept(10), Sept(15))}},
        {"a single day", {I(Sept(5, 8), Sept(5, 9))}, {}, {I(Sept(5), Sept(5))}},
        // Two empty arrays cover no day: no interval, not one at day 0.
        {"both empty", {}, {}, {}},
        {"reversed interval", {I(Sept(9), Sept(1))}, {}, {}},
        // Day 0 and the days before it are days like the others.
        {"around day 0", {I(-5.0, -3.0), I(-1.0, 1.0)}, {I(3.0, 3.0)}, {I(-5.0, -3.0), I(-1.0, 1.0), I(3.0, 3.0)}},
        {"day 0 alone", {I(0.0, 0.0)}, {}, {I(0.0, 0.0)}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(UnionIntervallesEnJours(c.A, c.B), c.Attendu) << c.Nom;
        EXPECT_EQ(UnionIntervallesEnJours(c.B, c.A), c.Attendu) << c.Nom;
    }
}

TEST(IntervalDateTimeTest, Text) {
    const std::tuple<TypeIntervalDateTime, bool, const char*> cas[] = {
        {I(Sept(2), Sept(2)), true, "le 02/09/24"},
        {I(Sept(2), Sept(2)), false, "le 02/09"},
        {I(Sept(2), Sept(13)), true, "du 02/09/24 au 13/09/24"},
        {I(Sept(2), D(2025, 1, 3)), false, "du 02/09 au 03/01"},
    };
    for (const auto& [intervalle, avecAnnee, attendu] : cas)
        EXPECT_EQ(IntervalleEnChaine(intervalle, avecAnnee), QString::fromUtf8(attendu));
}

TEST(IntervalDateTimeTest, DomainsAndIntervals) {
    EXPECT_EQ(DomaineEnIntervalles({1, 2, 5}, 0, 4, Rentree2024),
              (TIntervalDatetimeDynArray{I(Sept(2), Sept(13)), I(Sept(30), D(2024, 10, 4))}));
    // Whole days, whatever the time of the first date.
    EXPECT_EQ(DomaineEnIntervalles({3}, 1, 6, Rentree2024 + 0.5),
              (TIntervalDatetimeDynArray{I(Sept(17), Sept(22))}));
    EXPECT_EQ(DomaineEnIntervalles({}, 0, 4, Rentree2024), TIntervalDatetimeDynArray());

    const TIntervalDatetimeDynArray intervalles{I(Sept(13), Sept(2)), I(Sept(30, 10), D(2024, 10, 1)),
                                                I(D(2025, 8, 30), D(2025, 9, 2))};
    // The reversed first interval counts; the last one ends after week 52 and adds nothing.
    EXPECT_EQ(IntervallesEnDomaine(intervalles, Rentree2024), (TypeDomaine{1, 2, 5}));
    EXPECT_EQ(IntervallesEnDomaine({}, Rentree2024), TypeDomaine());
}

TEST(IntervalDateTimeTest, ListsAndNumbers) {
    TypeListeIntervalDatetime liste;
    liste.Append(I(Sept(5), Sept(6)));
    liste.Append(TIntervalDatetimeDynArray{I(Sept(1), Sept(2)), I(Sept(3), Sept(4))});
    EXPECT_EQ(liste.Items(),
              (TIntervalDatetimeDynArray{I(Sept(5), Sept(6)), I(Sept(1), Sept(2)), I(Sept(3), Sept(4))}));
    liste.SortInPlace();
    EXPECT_EQ(liste.Items().first().DateDebut, Sept(1));
    liste.Assign(TIntervalDatetimeDynArray{I(Sept(8), Sept(9))});
    EXPECT_EQ(liste.Items(), TIntervalDatetimeDynArray{I(Sept(8), Sept(9))});
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);

    TIntervalDatetimeDynArray source{I(Sept(1), Sept(2))};
    TypeCardinalArrayOfTInterval e;
    e.Init(7, source);
    source[0] = I(Sept(3), Sept(4));
    EXPECT_EQ(e.Numero, 7u);
    EXPECT_EQ(e.Intervals, TIntervalDatetimeDynArray{I(Sept(1), Sept(2))});

    TypeListeCardinalArrayOfInterval elements;
    for (uint32_t n : {5u, 2u, 5u, 9u, 2u}) {
        TypeCardinalArrayOfTInterval x;
        x.Init(n, {});
        elements.Append(x);
    }
    EXPECT_EQ(NumerosDistincts(elements.Items()), (TCardinalDynArray{2, 5, 9}));
    EXPECT_EQ(NumerosDistincts({}), TCardinalDynArray());
}

} // namespace
} // namespace intervaldatetime_test
} // namespace zv
