#include "foundation/time/datetime.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <tuple>

namespace zv {
namespace datetime_test {
namespace {

struct CasConversion {
    double Valeur;
    int Annee, Mois, Jour, Heure, Minute, Seconde, MSeconde;
    int JourSemaine;   // 1 = Sunday
};

TEST(DateTimeTest, DecodesStoredValues) {
    const CasConversion cas[] = {
        {0.0, 1899, 12, 30, 0, 0, 0, 0, 7},
        {2.75, 1900, 1, 1, 18, 0, 0, 0, 2},
        {45537.5, 2024, 9, 2, 12, 0, 0, 0, 2},
        // Before day 0 the integer part is the day and the fraction is still the time of day.
        {-1.25, 1899, 12, 29, 6, 0, 0, 0, 6},
        {-0.5, 1899, 12, 30, 12, 0, 0, 0, 7},
        {-693593.0, 1, 1, 1, 0, 0, 0, 0, 2},
        // Rounded to the millisecond before splitting: the carry reaches the next day.
        {0.99999999999, 1899, 12, 31, 0, 0, 0, 0, 1},
        {1.0 + (13 * 3600000.0 + 14 * 60000 + 15 * 1000 + 16) / 86400000.0, 1899, 12, 31, 13, 14, 15, 16, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Valeur);
        const TDateTime t(c.Valeur);
        uint16_t a, m, j, h, n, s, ms;
        DecodeDate(t, a, m, j);
        DecodeTime(t, h, n, s, ms);
        EXPECT_EQ(a, c.Annee);
        EXPECT_EQ(m, c.Mois);
        EXPECT_EQ(j, c.Jour);
        EXPECT_EQ(h, c.Heure);
        EXPECT_EQ(n, c.Minute);
        EXPECT_EQ(s, c.Seconde);
        EXPECT_EQ(ms, c.MSeconde);
        EXPECT_EQ(DayOfWeek(t), c.JourSemaine);

        const QDateTime q = DateTimeToQDateTime(t);
        EXPECT_EQ(q.date(), QDate(c.Annee, c.Mois, c.Jour));
        EXPECT_EQ(q.time(), QTime(c.Heure, c.Minute, c.Seconde, c.MSeconde));
        // Back from Qt gives the value of the decoded date and time.
        const TDateTime retour = QDateTimeToDateTime(q);
        uint16_t a2, m2, j2, h2, n2, s2, ms2;
        DecodeDate(retour, a2, m2, j2);
        DecodeTime(retour, h2, n2, s2, ms2);
        EXPECT_EQ(std::tie(a2, m2, j2, h2, n2, s2, ms2), std::tie(a, m, j, h, n, s, ms));
    }
}

TEST(DateTimeTest, EncodesDatesAndTimes) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), TDateTime(0));
    EXPECT_EQ(EncodeDate(2024, 9, 2), TDateTime(45537));
    EXPECT_EQ(EncodeDate(1899, 12, 29), TDateTime(-1));
    EXPECT_EQ(EncodeDate(1900, 1, 1) + EncodeTime(18, 0, 0, 0).Valeur, TDateTime(2.75));
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0).Valeur, 0.25);
    EXPECT_EQ(QDateTimeToDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), TDateTime(-1.25));
    EXPECT_EQ(QDateToDateTime(QDate()), TDateTime(0));
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), TDateTime(0));

    const int datesRefusees[][3] = {{2023, 2, 29}, {1900, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2024, 13, 1}, {2024, 4, 31}};
    for (const auto& d : datesRefusees) {
        TDateTime t(-7);
        EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], t));
        EXPECT_EQ(t, TDateTime(-7));
        EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError);
    }
    TDateTime bissextile;
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, bissextile));
    EXPECT_EQ(bissextile, TDateTime(36585));
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DateTimeTest, ComparesAndAddsDays) {
    const TDateTime lundi = EncodeDate(2024, 9, 2);
    EXPECT_EQ(lundi + 7.0, EncodeDate(2024, 9, 9));
    EXPECT_EQ(lundi - 2.0, EncodeDate(2024, 8, 31));
    EXPECT_DOUBLE_EQ(EncodeDate(2024, 9, 9) - lundi, 7.0);
    EXPECT_LT(lundi, lundi + 0.5);
    EXPECT_GT(lundi, lundi - 0.5);
    EXPECT_NE(lundi, lundi + 1.0);
}

class HorlogeTest : public ::testing::Test {
protected:
    void TearDown() override { DefinirHorloge(nullptr); }
};

TEST_F(HorlogeTest, NowAndDateFollowTheClockSet) {
    DefinirHorloge([] { return TDateTime(45537.75); });
    EXPECT_EQ(Now(), TDateTime(45537.75));
    EXPECT_EQ(Date(), TDateTime(45537));

    DefinirHorloge(nullptr);
    const TDateTime avant = QDateTimeToDateTime(QDateTime::currentDateTime());
    const TDateTime maintenant = Now();
    EXPECT_GE(maintenant, avant);
    EXPECT_LT(maintenant - avant, 1.0 / 24);
}

struct CasFormat {
    const char* Format;
    const char* Attendu;
};

TEST(FormatDateTimeTest, WritesTheProgramsNotation) {
    const TFormatSettings fs;
    // Monday 5 February 2024, 14:07:09.045.
    const TDateTime t = EncodeDate(2024, 2, 5) + EncodeTime(14, 7, 9, 45).Valeur;
    const CasFormat cas[] = {
        {"dd/mm/yyyy hh:nn:ss:zzz", "05/02/2024 14:07:09:045"},
        {"mmmm", "février"},
        {"MMMM", "février"},
        {"yyyy-mm", "2024-02"},
        {"yyyy-mm-dd", "2024-02-05"},
        {"dd mmm yy", "05 févr. 24"},
        {"d/m/y", "5/2/24"},
        {"yyy", "2024"},
        {"ddd dddd", "lun. lundi"},
        {"aaa aaaa", "lun. lundi"},
        {"ddddd", "05/02/2024"},
        {"dddddd", "lundi 5 février 2024"},
        {"c", "05/02/2024 14:07:09"},
        {"", "05/02/2024 14:07:09"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"z zzz zzzz", "45 045 045"},
        {"h:n:s", "14:7:9"},
        {"hhh", "14"},
        // m after h or hh is minutes, also across a separator or a literal, not after another letter.
        {"hh:mm", "14:07"},
        {"hh'h'mm", "14h07"},
        {"h m", "14 7"},
        {"dd/mm hh:mm", "05/02 14:07"},
        {"hh dd mm", "14 05 02"},
        {"hh:mm:mm", "14:07:02"},
        // Literals.
        {"'le' dd", "le 05"},
        {"\"semaine\" d", "semaine 5"},
        {"'dd \"mm\"' d", "dd \"mm\" 5"},
        {"'non fermé", "non fermé"},
        {"dd.mm-x", "05.02-x"},
        // 12-hour clock.
        {"h:nn am/pm", "2:07 pm"},
        {"hh:nn AM/PM", "02:07 PM"},
        {"h a/p", "2 p"},
        {"h ampm", "2 PM"},
        {"h 'am/pm'", "14 am/pm"},
        // Letters are tokens: the m after a lone a is the month.
        {"am", "a2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.Format), t, fs), QString::fromUtf8(c.Attendu));
    }
}

TEST(FormatDateTimeTest, EdgesOfTheDayAndOfTheCalendar) {
    const TFormatSettings fs;
    const TDateTime minuit = EncodeDate(2024, 12, 31);
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), minuit, fs), QStringLiteral("31/12/2024"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn am/pm"), minuit, fs), QStringLiteral("12:00 am"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("h:nn am/pm"), minuit + 0.5, fs), QStringLiteral("12:00 pm"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), TDateTime(-1.25), fs),
              QStringLiteral("1899-12-29 06:00"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy yy"), EncodeDate(5, 8, 1), fs), QStringLiteral("0005 05"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dddd d mmmm"), EncodeDate(2024, 8, 25), fs),
              QStringLiteral("dimanche 25 août"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("mmm mmmm"), EncodeDate(2024, 12, 1), fs),
              QStringLiteral("déc. décembre"));
}

TEST(FormatDateTimeTest, TakesSeparatorsAndFormatsFromTheSettings) {
    const TDateTime t = EncodeDate(2024, 2, 5) + EncodeTime(14, 7, 9, 0).Valeur;
    TFormatSettings fs;
    fs.DateSeparator = u'-';
    fs.TimeSeparator = u'.';
    fs.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), t, fs), QStringLiteral("05-02-2024 14.07"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), t, fs), QStringLiteral("2024-02-05 14.07.09"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("'/' \":\""), t, fs), QStringLiteral("/ :"));

    fs.DateSeparator = QChar();
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm"), t, fs), QStringLiteral("0502"));

    // A format that names itself expands one level only instead of looping.
    fs.ShortDateFormat = QStringLiteral("<ddddd>");
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), t, fs), QStringLiteral("<>"));
}

} // namespace
} // namespace datetime_test
} // namespace zv
