#include "foundation/time/customtime.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zv;

namespace customtime_test {

namespace {

using T = TCustomTime;
using F = TCustomTime::TypeFormatHeure;

TEST(CustomTime, ValeursDuProcessus) {
    EXPECT_EQ(LettreHeure(), QLatin1Char('h'));
    EXPECT_EQ(SeparateurCentiemes(), QLatin1Char(','));
    EXPECT_EQ(TexteMinutes(), QStringLiteral("mn"));
    EXPECT_EQ(LettreSecondes(), QLatin1Char('s'));
    EXPECT_EQ(T::SeparateurHeureEtranger(), QLatin1Char('.'));
}

TEST(CustomTime, FormaterHeure) {
    struct Cas {
        int64_t secondes;
        F format;
        const char *separateur, *masqueH, *masqueM, *masqueS, *attendu;
    };
    const Cas cas[] = {
        {27000, F::FH_HeuresMinutes, "h", "#0", "00", "", " 7h30"},
        {27000, F::FH_HeuresMinutes, "h", "", "", "", "7h30"},
        {27000, F::FH_CentiemesHeures, "", "", "", "", "7,50"},
        {27059, F::FH_HeuresMinutes, "h", "", "", "", "7h30"},          // seconds dropped, not rounded
        {27059, F::FH_CentiemesHeures, ",", "", "", "", "7,51"},        // 1859 s of the hour: 51.6 hundredths
        {3661, F::FH_HeuresMinutesSecondes, ":", "", "", "", "1:01:01"},
        {-27000, F::FH_HeuresMinutes, "h", "", "", "", "-7h30"},
        {0, F::FH_HeuresMinutesSecondes, ":", "00", "00", "00", "00:00:00"},
        {360000, F::FH_HeuresMinutes, "h", "0", "00", "", "100h00"},    // the mask never loses a digit
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T::FormaterHeure(c.secondes, c.format, QString::fromUtf8(c.separateur), QString::fromUtf8(c.masqueH),
                                   QString::fromUtf8(c.masqueM), QString::fromUtf8(c.masqueS)),
                  QString::fromUtf8(c.attendu))
            << c.secondes << " " << c.attendu;
}

TEST(CustomTime, FormaterSelonMasque) {
    struct Cas {
        const char* masque;
        int64_t valeur;
        const char* attendu;
    };
    const Cas cas[] = {
        {"0", 0, "0"},          {"00", 7, "07"},         {"#0", 7, " 7"},          {"##0", 0, "  0"},
        {"0", 1234, "1234"},    {"", 42, "42"},          {"", 0, ""},              {"*", 0, ""},
        {"*", 120, "120"},      {"x*", 120, "x120"},     {"0x*", 5, "0x5"},          {"# ##0", 1234567, "1234 567"},
        {"x[0]", 5, "x5"},      {"x[0]", 0, "x"},        {"[a[0]b]0", 3, "3"},     {"[a[0]b]0", 45, "a4b5"},
        {"00", -5, "-05"},      {"(0)", 9, "(9)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormaterSelonMasque(QString::fromUtf8(c.masque), c.valeur), QString::fromUtf8(c.attendu))
            << "'" << c.masque << "' " << c.valeur;
}

TEST(CustomTime, EntierAvecSeparateurMilliers) {
    EXPECT_EQ(EntierAvecSeparateurMilliers(1234567), QStringLiteral("1 234 567"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(0), QStringLiteral("0"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(999), QStringLiteral("999"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(1000), QStringLiteral("1 000"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(-1234), QStringLiteral("-1 234"));
    EXPECT_EQ(EntierAvecSeparateurMilliers(std::numeric_limits<int64_t>::min()),
              QStringLiteral("-9 223 372 036 854 775 808"));
}

TEST(CustomTime, TempsEnChaine) {
    struct Cas {
        int64_t secondes;
        const char* remplissage;
        bool centiemes, avecMn;
        const char* carac;
        bool milliers, plus;
        const char* attendu;
    };
    const Cas cas[] = {
        {5430, "", false, false, "", false, false, "1h30"},          // 30 seconds round down
        {5431, "", false, false, "", false, false, "1h31"},          // 31 round up
        {5431, "", false, true, "", false, false, "1h31mn00s"},
        {5431, "", true, false, "", false, false, "1,51"},           // 31 × 10 div 6
        {5431, "", true, true, "", false, false, "1,51"},            // hundredths win over minutes
        {27000, "0", false, false, "", false, false, "07h30"},
        {27000, " ", false, false, ":", false, false, " 7:30"},
        {36000, "0", false, false, "", false, false, "10h00"},       // no fill from 10 hours
        {-27000, "0", false, false, "", false, true, "-07h30"},
        {0, "", false, false, "", false, true, "+0h00"},
        {3600 * 1234, "", false, false, "", true, false, "1 234h00"},
        {59, "", true, false, "", false, false, "0,01"},
    };
    for (const Cas& c : cas) {
        QString chaine = QStringLiteral("ancien");
        T::TempsEnChaine(c.secondes, QString::fromUtf8(c.remplissage), c.centiemes, c.avecMn, chaine,
                         QString::fromUtf8(c.carac), c.milliers, c.plus);
        EXPECT_EQ(chaine, QString::fromUtf8(c.attendu)) << c.secondes << " " << c.attendu;
    }
}

TEST(CustomTime, HeureEnChaine) {
    EXPECT_EQ(T::HeureEnChaine(750, false, true, QString()), QStringLiteral("7h30"));
    EXPECT_EQ(T::HeureEnChaine(750, true, true, QString()), QStringLiteral("7,50"));
    EXPECT_EQ(T::HeureEnChaine(750, false, false, QString()), QStringLiteral("730"));
    EXPECT_EQ(T::HeureEnChaine(-125, false, true, QStringLiteral(":")), QStringLiteral("-1:15"));
    EXPECT_EQ(T::HeureEnChaine(705, true, true, QStringLiteral(":")), QStringLiteral("7,05"));
    EXPECT_EQ(T::HeureEnChaine(799, false, true, QString()), QStringLiteral("7h59"));
    EXPECT_EQ(T::HeureEnChaine(1, false, true, QString()), QStringLiteral("0h01"));
}

TEST(CustomTime, StringToMinute) {
    struct Cas {
        const char* texte;
        int32_t minutes;
    };
    const Cas cas[] = {{"7h30", 450}, {"7.30", 450}, {"1h75", 135}, {"90", 90},       {"h30", 30},
                       {"-1h30", -90}, {"0h00", 0},  {"12h5", 725},  {"+2h+1", 121}, {" 7h 30", 450}};
    for (const Cas& c : cas)
        EXPECT_EQ(T::StringToMinute(QString::fromUtf8(c.texte)), c.minutes) << c.texte;
    for (const char* faux : {"1h", "", "abc", "7h3x", "-", "h", "99999999h0"})
        EXPECT_THROW(T::StringToMinute(QString::fromUtf8(faux)), EConvertError) << faux;
    EXPECT_EQ(test::MessageDe<EConvertError>([] { T::StringToMinute(QStringLiteral("1h")); }),
              QStringLiteral("'' n'est pas une valeur entière correcte"));
}

TEST(CustomTime, MinutesEtCentiemes) {
    EXPECT_EQ(T::MinuteToString(0, false), QStringLiteral("0h00"));
    EXPECT_EQ(T::MinuteToString(125, false), QStringLiteral("2h05"));
    EXPECT_EQ(T::MinuteToString(-30, false), QStringLiteral("-0h30"));
    EXPECT_EQ(T::MinuteToString(1234 * 60 + 7, true), QStringLiteral("1 234h07"));
    EXPECT_EQ(T::MinuteToString(std::numeric_limits<int32_t>::min(), false), QStringLiteral("-35791394h08"));

    struct Cas {
        int32_t entree, sortie;
    };
    const Cas versMinutes[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {50, 30}, {750, 450}, {-3, -2}, {0, 0}};
    for (const Cas& c : versMinutes)
        EXPECT_EQ(T::CentihourToMinute(c.entree), c.sortie) << c.entree;
    const Cas versCentiemes[] = {{1, 2}, {2, 3}, {30, 50}, {450, 750}, {-1, -2}, {0, 0},
                                 {std::numeric_limits<int32_t>::max(), 2147483647}};
    for (const Cas& c : versCentiemes)
        EXPECT_EQ(T::MinuteToCentihour(c.entree), c.sortie) << c.entree;
}

TEST(CustomTime, StringToCentihourLitUneFractionDecimale) {
    struct Cas {
        const char* texte;
        int32_t centiemes;
    };
    const Cas cas[] = {
        {"7,50", 750}, {"7,5", 750}, // seven and a half hours, not 7.05
        {"7,05", 705}, {"7", 7},     {",5", 50},   {"-7,5", -750}, {"7,999", 800}, {"0,01", 1}, {"12,25", 1225},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(T::StringToCentihour(QString::fromUtf8(c.texte)), c.centiemes) << c.texte;
    for (const char* faux : {"7,", "x,5", "7,5x", "7,5,0", "", "7.5"})
        EXPECT_THROW(T::StringToCentihour(QString::fromUtf8(faux)), EConvertError) << faux;
}

TEST(CustomTime, CentihourToString) {
    struct Cas {
        int32_t centiemes;
        bool minimiser;
        const char* attendu;
    };
    const Cas cas[] = {{750, false, "7,50"}, {750, true, "7,5"}, {700, false, "7,00"}, {700, true, "7"},
                       {705, false, "7,05"}, {705, true, "7,05"}, {-750, true, "-7,5"}, {0, true, "0"},
                       {15, false, "0,15"}};
    for (const Cas& c : cas)
        EXPECT_EQ(T::CentihourToString(c.centiemes, c.minimiser), QString::fromUtf8(c.attendu)) << c.centiemes;
    // What is written reads back, except that a minimised whole hour reads as hundredths.
    for (int32_t v : {750, 705, 1, 1225})
        EXPECT_EQ(T::StringToCentihour(T::CentihourToString(v, true)), v);
    EXPECT_EQ(T::StringToCentihour(T::CentihourToString(700, false)), 700);
}

TEST(CustomTime, EncoderHeures) {
    EXPECT_EQ(T::EncoderHeures(7, 30), EncodeTime(7, 30, 0, 0));
    EXPECT_EQ(T::EncoderHeures(24, 0), TDateTime(1.0));
    EXPECT_EQ(T::EncoderHeures(25, 99), TDateTime(1.0));
    EXPECT_THROW(T::EncoderHeures(7, 60), EConvertError);
}

} // namespace
} // namespace customtime_test
