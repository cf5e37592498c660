// Week domains as dates of the school year that starts on Monday 31 August 2026.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/time/methodesdomainezv.h"

#include <gtest/gtest.h>

namespace zv {
namespace methodesdomainezv_test {

using J = TypeJourZV;

const TDateTime Rentree = EncodeDate(2026, 8, 31);

using test::D;

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

TEST(MethodesDomaineZV, TextesDeDates) {
    const QString duau = QStringLiteral("duau dd mmmm yyyy");
    EXPECT_EQ(TMethodesDomaineZV::ToStrDateZV(Semaines({1, 2}), Rentree, J::ZV_Lundi, J::ZV_Vendredi, duau),
              QStringLiteral("du 31 août au 11 septembre 2026"));
    EXPECT_EQ(TMethodesDomaineZV::ToStrDatesZV(Semaines({1, 2, 5}), Rentree, J::ZV_Lundi, J::ZV_Vendredi, duau),
              QStringLiteral("du 31 août au 11 septembre 2026 - du 28 septembre au 02 octobre 2026"));
    EXPECT_EQ(TMethodesDomaineZV::ToStrDatePremiereSemaineZV(Semaines({3, 4}), Rentree, J::ZV_Mercredi,
                                                             QStringLiteral("le dd mmmm yyyy")),
              QStringLiteral("le 16 septembre 2026"));
    EXPECT_EQ(TMethodesDomaineZV::ToStrDateZV(TypeDomaine(), Rentree, J::ZV_Lundi, J::ZV_Vendredi, duau),
              QStringLiteral("?"));
    EXPECT_EQ(TMethodesDomaineZV::ToStrDatePremiereSemaineZV(TypeDomaine(), Rentree, J::ZV_Lundi, duau),
              QStringLiteral("?"));
    EXPECT_EQ(TMethodesDomaineZV::ToStrDatesZV(TypeDomaine(), Rentree, J::ZV_Lundi, J::ZV_Vendredi, duau), QString());
}

TEST(MethodesDomaineZV, IntervallesDeDates) {
    EXPECT_EQ(TMethodesDomaineZV::DomaineEnIntervallesDeDates(Rentree, Semaines({1, 2, 3, 7})),
              TIntervalDatetimeDynArray({CreerIntervalle(D(2026, 8, 31), D(2026, 9, 20)),
                                         CreerIntervalle(D(2026, 10, 12), D(2026, 10, 18))}));
    EXPECT_TRUE(TMethodesDomaineZV::DomaineEnIntervallesDeDates(Rentree, TypeDomaine()).isEmpty());

    EXPECT_EQ(TMethodesDomaineZV::IntervallesDeDatesEnDomaine(Rentree, {}), TypeDomaine());
    EXPECT_EQ(TMethodesDomaineZV::IntervallesDeDatesEnDomaine(
                  Rentree, {CreerIntervalle(D(2026, 9, 2), D(2026, 9, 16)), CreerIntervalle(D(2026, 10, 14), D(2026, 10, 14))}),
              Semaines({1, 2, 3, 7}));

    const TIntervalDatetimeDynArray periodes{CreerIntervalle(D(2026, 8, 31), D(2026, 9, 11)),
                                             CreerIntervalle(D(2026, 10, 12), D(2026, 10, 31))};
    const struct {
        TypeDomaine Domaine;
        J Fin;
        bool Inclus;
    } cas[] = {
        {Semaines({1, 2}), J::ZV_Vendredi, true},
        {Semaines({1, 2}), J::ZV_Samedi, false},   // Saturday 12 September is outside
        {Semaines({1, 2, 7}), J::ZV_Vendredi, true}, // each run in one period
        {Semaines({2, 3}), J::ZV_Lundi, false},
        {TypeDomaine(), J::ZV_Vendredi, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesDomaineZV::LeDomaineEstIncluDansLIntervalDateTime(c.Domaine, periodes, Rentree, J::ZV_Lundi,
                                                                             c.Fin),
                  c.Inclus)
            << c.Domaine.ToString().toStdString();
}

} // namespace methodesdomainezv_test
} // namespace zv
