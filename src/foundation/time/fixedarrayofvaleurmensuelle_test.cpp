#include "foundation/domains/testsupportdomaines.h"
#include "foundation/time/fixedarrayofvaleurmensuelle.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <array>

namespace zv {
namespace fixedarrayofvaleurmensuelle_test {
namespace {

TDateTime D(int a, int m, int j) {
    return EncodeDate(a, m, j);
}

// Monday 2 September 2024.
const TDateTime Rentree2024 = D(2024, 9, 2);

std::array<int32_t, 13> Valeurs(const TFixedArrayOfValeurMensuelle& ATableau) {
    std::array<int32_t, 13> v{};
    for (int m = 1; m <= 13; ++m)
        v[m - 1] = ATableau.GetValeurMensuelle(m);
    return v;
}

using test::Semaines;

TEST(FixedArrayOfValeurMensuelleTest, ValuesAndFilters) {
    TFixedArrayOfValeurMensuelle a;
    for (int m = 1; m <= 13; ++m)
        a.SetValeurMensuelle(m, m * 10);
    EXPECT_EQ(a.GetValeurMensuelle(13), 130);
    for (int mois : {0, 14, -1})
        EXPECT_THROW(a.SetValeurMensuelle(mois, 1), ERangeError) << mois;
    EXPECT_THROW(a.GetValeurMensuelle(0), ERangeError);

    const TypeDomaineMensuel filtre{1, 2, 13};
    EXPECT_EQ(a.Cumuler(filtre), 10 + 20 + 130);
    EXPECT_EQ(a.Cumuler({}), 0);

    TFixedArrayOfValeurMensuelle b;
    b.Copier(a);
    b.Ajouter(a, filtre);
    EXPECT_EQ(Valeurs(b), (std::array<int32_t, 13>{20, 40, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 260}));
    b.Vider();
    EXPECT_EQ(Valeurs(b), (std::array<int32_t, 13>{}));
}

TEST(FixedArrayOfValeurMensuelleTest, FilledFromADomain) {
    struct Cas {
        const char* Nom;
        TypeDomaine Domaine;
        int Jour;
        TDateTime PremiereDate;
        std::array<int32_t, 13> Attendu;
    };
    const Cas cas[] = {
        // The Mondays 2, 9, 16, 23 and 30 September.
        {"September", Semaines(1, 5), 0, Rentree2024, {15}},
        // Friday 4 October for week 5.
        {"Fridays", Semaines(1, 5), 4, Rentree2024, {12, 3}},
        {"whole year", TypeDomaine::Complet(), 0, Rentree2024, {15, 12, 12, 15, 12, 12, 15, 12, 12, 15, 12, 12, 0}},
        // Week 52 starts on 8 September 2025: month rank 13.
        {"rank 13", {52}, 0, D(2024, 9, 16), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
        // Rank 1 is the month of the first week's day AJour.
        {"ranks from the day", {1, 2}, 6, D(2024, 8, 26), {6}},
        {"ranks from the day, Monday", {1, 2}, 0, D(2024, 8, 26), {3, 3}},
        {"no day", Semaines(1, 5), -1, Rentree2024, {}},
        {"empty domain", {}, 0, Rentree2024, {}},
    };
    for (const auto& c : cas) {
        TFixedArrayOfValeurMensuelle t;
        t.SetValeurMensuelle(7, 99); // emptied first
        t.RemplirDepuisDomaine(3, c.Domaine, c.Jour, c.PremiereDate);
        EXPECT_EQ(Valeurs(t), c.Attendu) << c.Nom;
    }

    TFixedArrayOfValeurMensuelleZV zv;
    zv.RemplirZV(2, {5}, Rentree2024, TypeJourZV::ZV_Mercredi, false);
    EXPECT_EQ(zv.GetValeurMensuelle(2), 2); // Wednesday 2 October
    EXPECT_EQ(zv.Cumuler(TypeDomaineMensuel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), 2);
    zv.RemplirZV(2, Semaines(1, 52), Rentree2024, TypeJourZV::ZV_Lundi, true);
    EXPECT_EQ(Valeurs(zv), (std::array<int32_t, 13>{}));
}

} // namespace
} // namespace fixedarrayofvaleurmensuelle_test
} // namespace zv
