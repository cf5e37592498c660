#include "foundation/domains/testsupportdomaines.h"
#include "foundation/domains/methodesdomaine.h"

#include "foundation/core/testsupport.h"
#include "foundation/text/formatsettings.h"

#include <gtest/gtest.h>

#include <array>

namespace zv {
namespace methodesdomaine_test {
namespace {

TDateTime D(int a, int m, int j) {
    return EncodeDate(a, m, j);
}

using test::Semaines;

// Monday 2 September 2024, ISO week 36.
const TDateTime Rentree2024 = D(2024, 9, 2);

using M = TMethodesDomaine;

TEST(MethodesDomaineTest, RunsRemovalAndFirstWeeks) {
    const std::pair<TypeDomaine, bool> continus[] = {
        {{}, false}, {{5}, true}, {{3, 4, 5}, true}, {{3, 5}, false}, {TypeDomaine::Complet(), true},
    };
    for (const auto& [domaine, attendu] : continus)
        EXPECT_EQ(M::EstContinu(domaine), attendu) << domaine.ToString().toStdString();

    struct CasSuppression {
        uint32_t Debut, Fin;
        TypeDomaine Domaine, Attendu;
    };
    const CasSuppression suppressions[] = {
        {3, 5, Semaines(1, 10), TypeDomaine{1, 2, 6, 7, 8, 9, 10}},
        {5, 3, Semaines(1, 10), Semaines(1, 10)},
        {50, 60, Semaines(49, 52), TypeDomaine{49}},
    };
    for (CasSuppression c : suppressions) {
        M::SupprimerLesSemaines(c.Debut, c.Fin, c.Domaine);
        EXPECT_EQ(c.Domaine, c.Attendu) << c.Debut << ".." << c.Fin;
    }

    const TypeDomaine d{3, 8, 9, 20};
    const std::pair<int, TypeDomaine> premieres[] = {
        {2, {3, 8}}, {0, {}}, {-1, {}}, {10, d},
    };
    for (const auto& [nombre, attendu] : premieres)
        EXPECT_EQ(M::PremieresSemaines(d, nombre), attendu) << nombre;
    EXPECT_EQ(M::PremieresSemaines({}, 3), TypeDomaine());
}

TEST(MethodesDomaineTest, DomainFromOneDate) {
    struct Cas {
        TDateTime Date;
        bool Remplit, Comprise;
        TypeDomaine Attendu;
    };
    const TDateTime mercrediSemaine3 = D(2024, 9, 18);
    const TDateTime semaine53 = D(2025, 9, 1);
    const Cas cas[] = {
        {Rentree2024, false, false, {1}},
        {Rentree2024, true, false, {}},
        {Rentree2024, true, true, {1}},
        {D(2024, 9, 1), false, false, {}},
        {D(2024, 9, 1), true, true, {}},
        {mercrediSemaine3, false, true, {3}},
        {mercrediSemaine3, true, true, {1, 2, 3}},
        {mercrediSemaine3, true, false, {1, 2}},
        {D(2025, 8, 31), false, false, {52}},
        {semaine53, false, true, {}},
        {semaine53, true, false, TypeDomaine::Complet()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::CreerDepuisDate(c.Date, Rentree2024, c.Remplit, c.Comprise), c.Attendu)
            << c.Date.Valeur << " " << c.Remplit << c.Comprise;
}

TEST(MethodesDomaineTest, DomainFromTwoDates) {
    struct Cas {
        TDateTime Debut, Fin;
        TypeDomaine Attendu;
    };
    const Cas cas[] = {
        {Rentree2024, D(2024, 9, 18), {1, 2, 3}},
        {D(2024, 9, 18), Rentree2024, {1, 2, 3}}, // reversed dates
        {D(2024, 9, 18), D(2024, 9, 18) + 0.75, {3}},
        {D(2024, 9, 1), D(2024, 9, 18), {}},        // starts in week 0
        {D(2024, 9, 18), D(2025, 9, 1), {}},        // ends in week 53
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::CreerDepuisDates(c.Debut, c.Fin, Rentree2024), c.Attendu) << c.Debut.Valeur << " " << c.Fin.Valeur;
}

TEST(MethodesDomaineTest, ListOfWeekNumbers) {
    struct Cas {
        const char* Texte;
        TCardinalDynArray Attendu;
    };
    const Cas cas[] = {
        {"[1..3,50..2]", {1, 2, 3, 50, 51, 52, 53, 1, 2}},
        {" [5, 7 ,9] ", {5, 7, 9}},
        {"[1.3]", {1, 2, 3}},
        {"[1...3]", {1, 2, 3}},
        {"[ 2 .. 4 ]", {2, 3, 4}},
        {"[1,]", {1}},
        {"[]", {}},
        {"[$A,0x0b]", {10, 11}},
        // Weeks outside 1 to 53 are refused, never wrapped.
        {"[300]", {}},
        {"[300,-1,0]", {}},
        {"[0,53,200]", {0, 53, 200}},  // kept as they are; the domain ignores what is no week
        {"[54..3]", {}},
        {"[257..3]", {}},
        {"[0..5]", {}},
        {"[5..5]", {5}},               // a range of one week is that week
        {"[5..]", {}},                 // a range never closed adds nothing
        // Malformed texts.
        {"[1,a]", {}},
        {"[1,,2]", {}},
        {"[ ]", {}},
        {"1,2", {}},
        {"[1]]", {}},
        {"[1]x", {}},
        {"[1", {}},
        {"[99999999999]", {}},
        // Ranges with an end outside 1 to 53 would never end: the text is refused.
        {"[0..5]", {}},
        {"[50..60]", {}},
        {"[1,60..70]", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ChaineEnListeSemaines(QString::fromUtf8(c.Texte)).Items(), c.Attendu) << c.Texte;
}

TEST(MethodesDomaineTest, DomainFromText) {
    struct Cas {
        const char* Texte;
        bool Calendaire;
        TDateTime PremiereDate;
        TypeDomaine Attendu;
    };
    TypeDomaine finEtDebut = Semaines(1, 3) + Semaines(50, 52);
    const Cas cas[] = {
        {"[1..3,50..2]", false, Rentree2024, finEtDebut},
        {"[0,53,52]", false, Rentree2024, {52}},
        {"[1,x]", false, Rentree2024, {}},
        // School year from ISO week 36 of 2024: weeks before 36 are those of 2025.
        {"[36]", true, Rentree2024, {1}},
        {"[36..40]", true, Rentree2024, Semaines(1, 5)},
        {"[1]", true, Rentree2024, {18}},
        {"[35]", true, Rentree2024, {52}},
        {"[53,0]", true, Rentree2024, {}},     // 2024 has 52 ISO weeks
        {"[1,x]", true, Rentree2024, {}},
        // 2020 has 53 ISO weeks: week 53 starts on 28 December 2020.
        {"[53,1]", true, D(2020, 8, 31), {18, 19}},
        // A Sunday first date: week 1 starts on Sunday 29 December 2024 (ISO week 52 of 2024),
        // week 2 on Sunday 5 January 2025 (ISO week 1), as ToStrDomaine writes them.
        {"[1,52]", true, D(2024, 12, 29), {1, 2}},
        {"[51]", true, D(2024, 12, 29), {52}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::CreerDepuisStrDomaine(QString::fromUtf8(c.Texte), c.Calendaire, c.PremiereDate), c.Attendu)
            << c.Texte << (c.Calendaire ? " calendaire" : "");
}

TEST(MethodesDomaineTest, TextWithWeekNumbers) {
    struct Cas {
        TypeDomaine Domaine;
        bool Calendaire;
        const char* Attendu;
    };
    const Cas cas[] = {
        {{}, false, "[]"},
        {{}, true, "[]"},
        {{1, 2, 3, 5}, false, "[1..3,5]"},
        {{1, 2, 3, 5}, true, "[36..38,40]"},
        {{17, 18}, true, "[52..1]"},
        {TypeDomaine::Complet(), false, "[1..52]"},
        {TypeDomaine::Complet(), true, "[36..35]"},
        // Stray bits of stored data name no week.
        {TypeDomaine::DeValeur((uint64_t(1) << 53) | 1 | (uint64_t(1) << 4)), false, "[4]"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::ToStrDomaine(c.Domaine, c.Calendaire, Rentree2024), QString::fromUtf8(c.Attendu));

    const std::pair<TypeDomaine, const char*> semaines[] = {
        {{7}, "semaine 7"}, {Semaines(5, 9), "semaine 5 - 9"}, {{5, 9}, "semaine 5 - 9"},
    };
    for (const auto& [domaine, attendu] : semaines)
        EXPECT_EQ(M::ToStrSemaineDomaine(domaine, Rentree2024, false), QString::fromUtf8(attendu));
    EXPECT_EQ(M::ToStrSemaineDomaine(Semaines(5, 9), Rentree2024, true), QStringLiteral("semaine 40 - 44"));
}

TEST(MethodesDomaineTest, TextInCalendarWeeksReadsBackTheSameWeeks) {
    // First dates on each day of the week, around the turn of years with 52 and 53 ISO weeks.
    const TDateTime premieresDates[] = {
        D(2024, 9, 2), D(2024, 9, 3), D(2024, 9, 4), D(2024, 9, 5), D(2024, 9, 6), D(2024, 9, 7), D(2024, 9, 8),
        D(2024, 12, 29), D(2025, 12, 31), D(2020, 12, 28), D(2026, 1, 3),
    };
    TypeDomaine alterne;
    for (uint32_t w = 1; w <= 52; w += 2)
        alterne.AjouterSemaine(w);
    const TypeDomaine domaines[] = {
        {}, {1}, {52}, {1, 52}, Semaines(1, 3), Semaines(17, 19) + Semaines(30, 31), alterne, TypeDomaine::Complet(),
    };
    for (const TDateTime premiere : premieresDates)
        for (const TypeDomaine& domaine : domaines) {
            const QString texte = M::ToStrDomaine(domaine, true, premiere);
            EXPECT_EQ(M::CreerDepuisStrDomaine(texte, true, premiere), domaine)
                << FormatDateTime(QStringLiteral("dd/mm/yyyy"), premiere, FormatSettings()).toStdString() << " "
                << texte.toStdString();
        }
}

TEST(MethodesDomaineTest, MonthsAsBitsAndWeeksOfAMonth) {
    const TypeDomaineMensuel premierEtDernier{1, 13};
    EXPECT_EQ(M::TypeDomaineMensuelToCardinal(premierEtDernier), 0x1001u);
    EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0x1001u), premierEtDernier);
    EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0xFFFFFFFFu), M::CardinalToTypeDomaineMensuel(0x1FFFu));
    EXPECT_EQ(M::TypeDomaineMensuelToCardinal(M::CardinalToTypeDomaineMensuel(0xFFFFFFFFu)), 0x1FFFu);
    // Bit 0 and ranks 14 and 15 of a stored word are no month.
    EXPECT_EQ(M::TypeDomaineMensuelToCardinal(DomaineMensuelDeMot(0xC001)), 0u);

    struct Cas {
        int Mois;
        TDateTime PremiereDate;
        TypeDomaine Attendu;
    };
    const Cas cas[] = {
        {1, Rentree2024, Semaines(1, 5)},
        {2, Rentree2024, Semaines(5, 9)},
        {12, Rentree2024, Semaines(48, 52)},
        {13, Rentree2024, {}},              // September 2025 starts in week 53
        {13, D(2024, 9, 16), {51, 52}},     // clipped to 52
        {0, Rentree2024, {}},
        {14, Rentree2024, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(M::SemainesDuMois(uint8_t(c.Mois), c.PremiereDate), c.Attendu) << c.Mois;
}

TEST(MethodesDomaineTest, WeeksAboveAThreshold) {
    TypeIntegerParSemaine valeurs;
    valeurs[3] = 5;
    valeurs[4] = 6;
    valeurs[5] = 4;
    valeurs[52] = 9;
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, 5, {3, 4, 5, 6}), TypeDomaine{4});
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, 3, TypeDomaine::Complet()),
              (TypeDomaine{3, 4, 5, 52}));
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, -1, {}), TypeDomaine());
}

TEST(MethodesDomaineTest, DateDescriptors) {
    EXPECT_EQ(CompterCaracteresEnTete(QStringLiteral("ddd mm"), u'd'), 3);
    EXPECT_EQ(CompterCaracteresEnTete(QStringLiteral("mdd"), u'd'), 0);
    EXPECT_EQ(CompterCaracteresEnTete(QString(), u'd'), 0);

    struct Cas {
        const char* Format;
        int J, D, M, Y;
        bool Fyy;
    };
    const Cas cas[] = {
        {"dd mmmm yyyy", 0, 2, 4, 4, false},
        {"  jjjj dd  mmm fyy ", 4, 2, 3, 0, true},
        {"d m yy", 0, 1, 1, 2, false},
        {"mmmm", 0, 0, 4, 0, false},
        {"", 0, 0, 0, 0, false},
    };
    for (const auto& c : cas) {
        int j = -1, d = -1, m = -1, y = -1;
        bool fyy = !c.Fyy;
        AnalyserFormatDate(QString::fromUtf8(c.Format), j, d, m, y, fyy);
        EXPECT_EQ((std::array{j, d, m, y}), (std::array{c.J, c.D, c.M, c.Y})) << c.Format;
        EXPECT_EQ(fyy, c.Fyy) << c.Format;
    }

    struct CasDate {
        int J, D, M, Y;
        const char* Attendu;
    };
    const CasDate dates[] = {
        {0, 2, 4, 4, "02 septembre 2024"},
        {4, 2, 4, 0, "lundi 02 septembre"},
        {3, 1, 3, 2, "lun. 2 sept. 24"},
        {0, 2, 2, 4, "02/09/2024"},
        {0, 2, 2, 0, "02/09"},
        {0, 2, 0, 0, "02"},
        {0, 0, 4, 4, "septembre 2024"},
    };
    for (const auto& c : dates)
        EXPECT_EQ(FormaterDateSelonDescripteur(c.J, c.D, c.M, c.Y, Rentree2024), QString::fromUtf8(c.Attendu))
            << c.J << c.D << c.M << c.Y;
}

TEST(MethodesDomaineTest, RangeOfDates) {
    const TDateTime loin = D(2030, 1, 1);
    struct Cas {
        TypeDomaine Domaine;
        int JourDebut, JourFin;
        const char* Format;
        const char* Attendu;
    };
    const Cas cas[] = {
        {{1, 2}, 0, 4, "duau dd mmmm yyyy", "du 02 au 13 septembre 2024"},
        {{1, 2}, 0, 4, " DUAU DD MMMM YYYY", "du 02 au 13 septembre 2024"},
        {{1}, 2, 2, "duau dd mmmm yyyy", "le 04 septembre 2024"},
        {{1}, 0, 4, "duau dd mmmm yyyy", "du 02 au 06 septembre 2024"},
        {{4, 5}, 0, 4, "duau dd mmmm yyyy", "du 23 septembre au 04 octobre 2024"},
        {{17, 18}, 0, 4, "duau dd mmmm yyyy", "du 23 décembre 2024 au 03 janvier 2025"},
        // The year only when the range spans two years.
        {{17, 18}, 0, 4, "duau dd mmm fyy", "du 23 déc. 24 au 03 janv. 25"},
        {{1, 2}, 0, 4, "duau dd mmm fyy", "du 02 au 13 sept."},
        {{1, 2}, 0, 4, "au dd mm", "02/09 au 13/09"},
        {{1}, 3, 3, "au dd mm", "05/09"},
        {{1, 2}, 0, 4, "entrele dd mmmm", "entre le 02 et le 13 septembre"},
        {{1}, 3, 3, "entrele dd mmmm", "le 05 septembre"},
        // Dash mode writes both dates in full.
        {{1, 2}, 0, 4, "tiret dd mmmm yyyy", "02 septembre 2024 - 13 septembre 2024"},
        {{1}, 3, 3, "tiret dd mmmm yyyy", "05 septembre 2024"},
        {{1}, 0, 4, "duau jjjj dd mmmm", "du lundi 02 au vendredi 06 septembre"},
        {{}, 0, 4, "duau dd mmmm yyyy", "?"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SequenceEnChaineDeDates(c.Domaine, c.JourDebut, c.JourFin, QString::fromUtf8(c.Format), loin,
                                          TDateTime(), Rentree2024),
                  QString::fromUtf8(c.Attendu))
            << c.Format;

    // Clipped to the whole days of the bounds.
    EXPECT_EQ(SequenceEnChaineDeDates({1, 2}, 0, 6, QStringLiteral("duau dd mmmm yyyy"), D(2024, 9, 10) + 0.6,
                                      D(2024, 9, 4) + 0.4, Rentree2024),
              QStringLiteral("du 04 au 10 septembre 2024"));
}

TEST(MethodesDomaineTest, FirstDateAndRuns) {
    const TypeDomaine d{3, 4};
    EXPECT_EQ(DateDebutDomaineEnChaine(d, 2, QStringLiteral("le dd mmmm yyyy"), TDateTime(), Rentree2024),
              QStringLiteral("le 18 septembre 2024"));
    EXPECT_EQ(DateDebutDomaineEnChaine(d, 2, QStringLiteral("dd mm"), TDateTime(), Rentree2024),
              QStringLiteral("18/09"));
    EXPECT_EQ(DateDebutDomaineEnChaine(d, 2, QStringLiteral("LE dd mmmm"), D(2024, 9, 20), Rentree2024),
              QStringLiteral("le 20 septembre"));
    EXPECT_EQ(DateDebutDomaineEnChaine({}, 2, QStringLiteral("le dd mmmm"), TDateTime(), Rentree2024),
              QStringLiteral("?"));

    const TDateTime loin = D(2030, 1, 1);
    const QString format = QStringLiteral("duau dd mmmm yyyy");
    EXPECT_EQ(DomaineEnChaineDeDates({1, 2, 5}, 0, 4, QStringLiteral("et"), format, loin, TDateTime(), Rentree2024),
              QStringLiteral("du 02 au 13 septembre 2024 et du 30 septembre au 04 octobre 2024"));
    EXPECT_EQ(DomaineEnChaineDeDates({1, 2, 5}, 0, 4, QString(), format, loin, TDateTime(), Rentree2024),
              QStringLiteral("du 02 au 13 septembre 2024 du 30 septembre au 04 octobre 2024"));
    EXPECT_EQ(DomaineEnChaineDeDates({7}, 1, 1, QStringLiteral("et"), format, loin, TDateTime(), Rentree2024),
              QStringLiteral("le 15 octobre 2024"));
    EXPECT_EQ(DomaineEnChaineDeDates({}, 0, 4, QStringLiteral("et"), format, loin, TDateTime(), Rentree2024), QString());
}

} // namespace
} // namespace methodesdomaine_test
} // namespace zv
