#include "foundation/time/duree.h"

#include "foundation/types/comparateurs.h"
#include "foundation/types/methodesmathematique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zv;

namespace duree_test {

namespace {

TEST(Duree, ComparaisonTolerante) {
    const double un = 1.0;
    const double suivant = std::nextafter(1.0, 2.0);
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double a, b;
        int attendu;
    };
    const Cas cas[] = {
        {un, suivant, 0},    {suivant, un, 0},   {1.0, 1.0 + 1e-14, -1}, {2.0, 1.0, 1},
        {0.0, 1e-16, 0},     {0.0, 1e-14, -1},   {inf, inf, 0},          {-inf, inf, -1},        {1e308, inf, -1},
        {1e6, 1e6 + 1e-10, 0},   // the tolerance grows with the magnitude
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TypeDuree(c.a).ComparerAvec(TypeDuree(c.b)), c.attendu) << c.a << " vs " << c.b;
        EXPECT_EQ(TypeDuree(c.a).ComparerAvec(c.b), c.attendu) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(TypeDuree(un) == TypeDuree(suivant));
    EXPECT_FALSE(TypeDuree(un) != TypeDuree(suivant));
    EXPECT_TRUE(TypeDuree(1) < TypeDuree(2));
    EXPECT_TRUE(TypeDuree(2) > 1.5);
    EXPECT_FALSE(TypeDuree(un) < suivant);
}

TEST(Duree, InfiniEtNan) {
    EXPECT_TRUE(TypeDuree(std::numeric_limits<double>::infinity()).EstInfinie());
    EXPECT_TRUE(TypeDuree(-std::numeric_limits<double>::infinity()).EstInfinie());
    EXPECT_FALSE(TypeDuree(1e300).EstInfinie());
    EXPECT_TRUE(TypeDuree(std::nan("")).EstNAN());
    EXPECT_FALSE(TypeDuree(0).EstNAN());
}

TEST(Duree, Arithmetique) {
    const TypeDuree heure = TypeDuree::DepuisUnites(1, 24);
    EXPECT_DOUBLE_EQ((heure * 3.0).FValeur, 3.0 / 24);
    EXPECT_DOUBLE_EQ((3.0 * heure).FValeur, 3.0 / 24);
    EXPECT_DOUBLE_EQ(TypeDuree(0.5) / heure, 12.0);
    EXPECT_DOUBLE_EQ((heure / 2.0).FValeur, 1.0 / 48);
    EXPECT_EQ(TDateTime(45000.0) + TypeDuree(0.25), TDateTime(45000.25));
    EXPECT_DOUBLE_EQ(TypeDuree::DepuisUnites(90, 1440).FValeur, 1.0 / 16);
    EXPECT_DOUBLE_EQ(TypeDuree::DepuisUnites(1.5, 24).FValeur, 1.0 / 16);
    EXPECT_DOUBLE_EQ(EnUnites(TypeDuree(1.0 / 16), 1440), 90.0);
    EXPECT_EQ(EnUnitesArrondies(TypeDuree::DepuisUnites(89.5, 1440), 1440), 90);
    EXPECT_EQ(EnUnitesArrondies(TypeDuree::DepuisUnites(89.4, 1440), 1440), 89);
    EXPECT_EQ(EnUnitesArrondies(TypeDuree::DepuisUnites(3600, 86400), 86400), 3600);
}

TEST(Duree, ComparateurDeclareParLeType) {
    const TComparateur_ comparer = TInfosGlobalesComparateurs::GetInfo(TypeInfo<TypeDuree>(), sizeof(TypeDuree));
    ASSERT_EQ(comparer, &TComparerDuree::ComparerDurees);
    const TypeDuree nan(std::nan(""));
    const TypeDuree un(1.0), suivant(std::nextafter(1.0, 2.0)), deux(2.0);
    EXPECT_EQ(comparer(&nan, &nan), 0); // identical bits
    EXPECT_EQ(comparer(&un, &suivant), 0);
    EXPECT_EQ(comparer(&un, &deux), -1);
    EXPECT_EQ(comparer(&deux, &un), 1);
}

TEST(Duree, CentiemesSurLaGrilleDesMinutes) {
    struct Cas {
        double centiemes, secondes;
    };
    const Cas cas[] = {
        {0, 0},     {1, 48},     {2, 60},       {3, 120},    {4, 132},   {5, 180},      {7, 240},
        {8, 300},   {100, 3600}, {750, 27000},  {-1, -48},   {-2, -60},  {-5, -180},    {2.5, 90},
    };
    for (const Cas& c : cas)
        EXPECT_NEAR(EnUnites(DepuisCentiemesHeure(c.centiemes), 86400), c.secondes, 1e-6) << c.centiemes;
    // 2 and 3 hundredths give the minutes CentihourToMinute gives.
    EXPECT_EQ(EnUnitesArrondies(DepuisCentiemesHeure(3), 1440), 2);

    const double inf = std::numeric_limits<double>::infinity();
    for (double hors : {300000.0, -300000.0, inf})
        EXPECT_EQ(AjusterCentiemesEnMinutes(TypeDuree(hors)).FValeur, hors);
    EXPECT_TRUE(AjusterCentiemesEnMinutes(TypeDuree(std::nan(""))).EstNAN());
}

TEST(Duree, ChaineEnHeuresMinutes) {
    struct Cas {
        const char* texte;
        int32_t heures, minutes;
    };
    const Cas cas[] = {{"7h30", 7, 30}, {" 7 h 5 ", 7, 5}, {"7h", 7, 0},  {"7", 7, 0},     {"xhy", 0, 0},
                       {"h30", 0, 30},  {"", 0, 0},        {"7h3h", 7, 0}, {"-2h15", -2, 15}};
    for (const Cas& c : cas) {
        int32_t h = -1, m = -1;
        ChaineEnHeuresMinutes(QString::fromUtf8(c.texte), h, m);
        EXPECT_EQ(h, c.heures) << c.texte;
        EXPECT_EQ(m, c.minutes) << c.texte;
    }
}

TEST(Duree, HeuresMinutesEnChaine) {
    struct Cas {
        int32_t heures, minutes;
        char remplissage;
        bool modulo24;
        const char* attendu;
    };
    const Cas cas[] = {
        {23, 75, '0', true, "00h15"},  {7, 5, '0', false, "07h05"},  {7, 5, ' ', false, "7h05"},
        {0, -5, '0', false, "23h55"},  {25, 0, '0', false, "25h00"}, {25, 0, '0', true, "01h00"},
        {12, 0, '0', true, "12h00"},   {-3, 0, '0', false, "21h00"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(HeuresMinutesEnChaineAvecRemplissage(c.heures, c.minutes, QLatin1Char(c.remplissage), c.modulo24),
                  QString::fromUtf8(c.attendu))
            << c.heures << ":" << c.minutes;
    EXPECT_EQ(HeuresMinutesEnChaine(23, 75, true), QStringLiteral("00h15"));
}

TEST(Duree, DureeDepuisTexte) {
    struct Cas {
        const char* texte;
        int32_t minutes;
    };
    const Cas cas[] = {
        {"2", 120},           {"1h03", 63},          {"1h3", 90},           {"1h75", 60},
        {"h30", 9999999},     {"12345678", 9999999}, {"1234567", 74074020}, {"1h", 60},
        {"1h123", 60},        {"1x", 9999999},       {"", 9999999},         {"-", 9999999},
        {"-h30", 9999999},    {"12345678h", 9999999}, {"1h3h", 60},         {"-1h30", -90},
        {"-2", -120},         {"0h59", 59},          {" 1h30", 9999999},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DureeDepuisTexte(QString::fromUtf8(c.texte)), c.minutes) << c.texte;
}

TEST(Duree, EstHoraireValide) {
    for (const char* bon : {"17h30", " 7h30", "00h00"})
        EXPECT_TRUE(EstHoraireValide(QString::fromUtf8(bon))) << bon;
    for (const char* faux : {"7h30", "17:30", "17h3a", "a7h30", "17h300", "", "1 h30"})
        EXPECT_FALSE(EstHoraireValide(QString::fromUtf8(faux))) << faux;
}

} // namespace
} // namespace duree_test
