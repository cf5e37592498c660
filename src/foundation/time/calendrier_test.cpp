#include "foundation/time/calendrier.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"

#include <QtCore/QTimeZone>

#include <limits>

#include <gtest/gtest.h>

namespace zv {
namespace calendrier_test {
namespace {

TDateTime D(int a, int m, int j) {
    return EncodeDate(a, m, j);
}

TDateTime DH(int a, int m, int j, int h, int n) {
    return EncodeDate(a, m, j) + EncodeTime(h, n, 0, 0).Valeur;
}

QString Texte(TDateTime t) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), t, TFormatSettings());
}

using J = TypeJourZV;

// Monday 2 September 2024.
const TDateTime Rentree2024 = D(2024, 9, 2);

TEST(CalendrierTest, WeeksCountFromTheFirstDate) {
    struct Cas {
        TDateTime Date;
        int Semaine, Jour;
    };
    const Cas cas[] = {
        {D(2024, 9, 2), 1, 0},
        {DH(2024, 9, 8, 23, 30), 1, 6},
        {D(2024, 9, 9), 2, 0},
        {D(2024, 9, 1), 0, 6},
        {D(2024, 8, 26), 0, 0},
        {D(2024, 8, 25), -1, 6},
        {D(2025, 8, 31), 52, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.Date).toStdString());
        int semaine = 99, jour = 99;
        TMethodesCalendrier::DateEnSemaineEtJour(c.Date, Rentree2024, semaine, jour);
        EXPECT_EQ(semaine, c.Semaine);
        EXPECT_EQ(jour, c.Jour);
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.Date, Rentree2024), c.Semaine);
    }
    // The time of day of the first date does not count.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(D(2024, 9, 9), Rentree2024 + 0.75), 2);
}

TEST(CalendrierTest, DatesOutOfRangeCountAsDayZero) {
    // NaN, infinities and values beyond the 64-bit range have no whole day: they count as
    // 30 December 1899, as the date-time conversions take them.
    const double horsLimites[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e19, -1e19, 1e300};
    const TDateTime zero(0.0);
    for (const double valeur : horsLimites) {
        SCOPED_TRACE(valeur);
        const TDateTime date(valeur);
        int semaine = 99, jour = 99, semaineZero = 0, jourZero = 0;
        TMethodesCalendrier::DateEnSemaineEtJour(Rentree2024, date, semaine, jour);
        TMethodesCalendrier::DateEnSemaineEtJour(Rentree2024, zero, semaineZero, jourZero);
        EXPECT_EQ(semaine, semaineZero);
        EXPECT_EQ(jour, jourZero);
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(date, Rentree2024), TMethodesCalendrier::NumeroSemaine(zero, Rentree2024));
        EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(date), D(1900, 1, 1));
        int debut = 0, fin = 0, debutZero = 0, finZero = 0;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(2, date, debut, fin, true);
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(2, zero, debutZero, finZero, true);
        EXPECT_EQ(debut, debutZero);
        EXPECT_EQ(fin, finZero);
    }
}

TEST(CalendrierTest, IsoWeekNumbers) {
    const std::pair<TDateTime, int> cas[] = {
        {D(2020, 12, 31), 53}, {D(2021, 1, 3), 53}, {D(2021, 1, 4), 1},
        {D(2024, 12, 29), 52}, {D(2024, 12, 30), 1}, {D(2026, 1, 1), 1},
    };
    for (const auto& [date, semaine] : cas)
        EXPECT_EQ(TMethodesCalendrier::NumeroSemaineCalendaire(date), semaine) << Texte(date).toStdString();

    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(5, Rentree2024, false), QStringLiteral("5"));
    // School week 5 starts on 30 September 2024, ISO week 40; week 18 on 30 December 2024, ISO week 1.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(5, Rentree2024, true), QStringLiteral("40"));
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, Rentree2024, true), QStringLiteral("1"));
}

TEST(CalendrierTest, NearestMondayAndDaysOfTheSameWeek) {
    const std::pair<TDateTime, TDateTime> cas[] = {
        {D(2024, 9, 2), D(2024, 9, 2)},       {D(2024, 9, 3), D(2024, 9, 2)},
        {DH(2024, 9, 5, 18, 0), D(2024, 9, 2)}, {D(2024, 9, 6), D(2024, 9, 9)},
        {D(2024, 9, 7), D(2024, 9, 9)},       {DH(2024, 9, 8, 23, 59), D(2024, 9, 9)},
    };
    for (const auto& [date, lundi] : cas)
        EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(date), lundi) << Texte(date).toStdString();

    // The result keeps the time of day of the date.
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(7, DH(2024, 9, 4, 10, 0)), DH(2024, 9, 8, 10, 0));
    EXPECT_EQ(TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(1, D(2024, 9, 8)), D(2024, 9, 2));
    EXPECT_EQ(TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(J::ZV_Samedi, D(2024, 9, 2)), D(2024, 9, 7));
}

TEST(CalendrierTest, DayOfAWeekNumberRefillsItsCache) {
    // The cache starts empty: a first date of 0.0 (Saturday 30 December 1899) is no cache hit.
    EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(TDateTime(0), J::ZV_Lundi, 1), D(1899, 12, 25));
    EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(Rentree2024, J::ZV_Mercredi, 3), D(2024, 9, 18));
    EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(Rentree2024, J::ZV_Dimanche, 0), D(2024, 9, 1));
    EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(D(2025, 9, 3), J::ZV_Lundi, 1), D(2025, 9, 1));
    EXPECT_EQ(TJourZV::DateDuJourZVEtDeLaSemaineNumero(Rentree2024, J::ZV_Lundi, 2), D(2024, 9, 9));
}

TEST(CalendrierTest, DaysInAMonth) {
    struct Cas {
        int Annee, Mois, Jours;
    };
    const Cas cas[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28}, {2023, 4, 30}, {2023, 12, 31}};
    for (const auto& c : cas)
        EXPECT_EQ(TMethodesCalendrier::NombreJours(uint16_t(c.Annee), c.Mois), c.Jours) << c.Annee << "-" << c.Mois;
    EXPECT_THROW(TMethodesCalendrier::NombreJours(2024, 13), ERangeError);
    EXPECT_THROW(TMethodesCalendrier::NombreJours(2024, 0), ERangeError);
}

TEST(CalendrierTest, MonthRanks) {
    struct Cas {
        uint32_t Rang;
        int Mois;
        TDateTime Premier, PremierLundi;
    };
    const Cas cas[] = {
        {1, 9, D(2024, 9, 1), D(2024, 8, 26)},
        {2, 10, D(2024, 10, 1), D(2024, 9, 30)},
        {4, 12, D(2024, 12, 1), D(2024, 11, 25)},
        {5, 1, D(2025, 1, 1), D(2024, 12, 30)},
        {13, 9, D(2025, 9, 1), D(2025, 9, 1)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Rang);
        EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree2024, c.Rang), c.Mois);
        EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2024, c.Rang, false), c.Premier);
        EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree2024, c.Rang, true), c.PremierLundi);
        EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(uint8_t(c.Rang), Rentree2024), c.Mois);
    }
    // A rank whose month cannot exist is the conversion error of the date.
    EXPECT_THROW(TMethodesCalendrier::PremierJourDuMois(D(2025, 1, 6), 0, false), EConvertError);
    EXPECT_THROW(TMethodesCalendrier::PremierJourDuMois(Rentree2024, 30, false), EConvertError);
}

TEST(CalendrierTest, MonthsOfTheSchoolYear) {
    struct Cas {
        uint8_t Rang;
        TDateTime PremiereDate;
        int Annee, Mois, PremierJour, DernierJour;
    };
    const Cas cas[] = {
        {1, Rentree2024, 2024, 9, 2, 30},
        {6, Rentree2024, 2025, 2, 1, 28},
        {13, Rentree2024, 2025, 9, 1, 1},
        // The year ends the day before the anniversary: nothing of the 13th month when that is the 1st.
        {13, D(2024, 9, 1), 2025, 9, 1, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Rang);
        uint16_t a = 0, m = 0, p = 0, d = 0;
        TMethodesCalendrier::AnalyserMois(c.Rang, c.PremiereDate, a, m, p, d);
        EXPECT_EQ(a, c.Annee);
        EXPECT_EQ(m, c.Mois);
        EXPECT_EQ(p, c.PremierJour);
        EXPECT_EQ(d, c.DernierJour);
    }
}

TEST(CalendrierTest, WeeksOfAMonth) {
    struct Cas {
        int Rang;
        bool Corriger;
        int Debut, Fin;
    };
    const Cas cas[] = {
        {1, true, 1, 5},   // 30 September lies in week 5
        {2, true, 5, 9},   // a week across two months belongs to both
        {12, true, 48, 52},
        {13, false, 53, 57},
        {13, true, 53, 52},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Rang);
        int debut = 0, fin = 0;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.Rang, Rentree2024, debut, fin, c.Corriger);
        EXPECT_EQ(debut, c.Debut);
        EXPECT_EQ(fin, c.Fin);
    }
}

TEST(CalendrierTest, MonthOfAWeek) {
    struct Cas {
        uint32_t Semaine;
        TDateTime PremiereDate;
        int Debut, Fin, Mois, NumeroMois;
    };
    const Cas cas[] = {
        // 7 to 13 December 2026.
        {52, D(2025, 12, 15), 51, 52, 12, 13},
        // 23 to 29 September: September ends on a Monday, so its last week goes to October.
        {4, Rentree2024, 1, 4, 9, 1},
        {5, Rentree2024, 5, 9, 10, 2},
        // 28 October to 3 November: three days in November only.
        {9, Rentree2024, 5, 9, 10, 2},
        // November starts on a Friday: the week of the 1st is October's.
        {10, Rentree2024, 10, 13, 11, 3},
        // 30 December to 5 January: January of the next year.
        {18, Rentree2024, 18, 22, 1, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Semaine);
        int debut = 0, fin = 0, mois = 0, numeroMois = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, c.PremiereDate, debut, fin, mois,
                                                                       numeroMois);
        EXPECT_EQ(debut, c.Debut);
        EXPECT_EQ(fin, c.Fin);
        EXPECT_EQ(mois, c.Mois);
        EXPECT_EQ(numeroMois, c.NumeroMois);
    }
}

TEST(CalendrierTest, NamesComeFromTheFrenchSettings) {
    EXPECT_EQ(TMethodesCalendrier::JourPlateformeToStr(1, true), QStringLiteral("dimanche"));
    EXPECT_EQ(TMethodesCalendrier::JourPlateformeToStr(2, false), QStringLiteral("lun."));
    EXPECT_EQ(TMethodesCalendrier::JourPlateformeToStr(7, true), QStringLiteral("samedi"));
    EXPECT_THROW(TMethodesCalendrier::JourPlateformeToStr(0, true), ERangeError);
    EXPECT_THROW(TMethodesCalendrier::JourPlateformeToStr(8, true), ERangeError);

    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(8, true, true), QStringLiteral("Août"));
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(12, true, true), QStringLiteral("Décembre"));
    EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, false), QStringLiteral("févr."));
    EXPECT_THROW(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, false), ERangeError);

    EXPECT_EQ(TJourZV::JourToStr(J::ZV_Dimanche, true, false, false), QStringLiteral("dimanche"));
    EXPECT_EQ(TJourZV::JourToStr(J::ZV_Lundi, false, true, false), QStringLiteral("LUN."));
    EXPECT_EQ(TJourZV::JourToStr(J::ZV_Mercredi, true, false, true), QStringLiteral("Mercredi"));
    EXPECT_EQ(TJourZV::JourToStr(J::ZV_Samedi, true, true, true), QStringLiteral("SAMEDI"));

    EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2024, 2), QStringLiteral("16/09/2024"));
    EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree2024, -1), QStringLiteral("26/08/2024"));
}

class FormatDateCourtTest : public ::testing::Test {
protected:
    void TearDown() override { FormatSettings().DateSeparator = FSeparateur; }
    const QChar FSeparateur = FormatSettings().DateSeparator;
};

TEST_F(FormatDateCourtTest, FollowsTheDateSeparator) {
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), QStringLiteral("dd/mm/yy"));
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), QStringLiteral("dd/mm"));
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), QStringLiteral("dd mmm yy"));
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), QStringLiteral("dd mmm"));
    FormatSettings().DateSeparator = u'.';
    EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), QStringLiteral("dd.mm.yy"));
}

TEST(JourZVTest, SetsOfDays) {
    struct Cas {
        TypeEnsembleJoursZV Jours;
        uint32_t Nombre;
        J Premier, Dernier;
    };
    const Cas cas[] = {
        {{}, 0, J::ZV_Lundi, J::ZV_Lundi},
        {{J::ZV_Mardi, J::ZV_Vendredi}, 2, J::ZV_Mardi, J::ZV_Vendredi},
        {{J::ZV_Dimanche}, 1, J::ZV_Dimanche, J::ZV_Dimanche},
        // Bit 0 is no day.
        {TJourZV::CardinalEnEnsembleJoursZV(1), 0, J::ZV_Lundi, J::ZV_Lundi},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Jours.Octet));
        EXPECT_EQ(TJourZV::CompterJours(c.Jours), c.Nombre);
        EXPECT_EQ(TJourZV::ChercherLePremierJour(c.Jours), c.Premier);
        EXPECT_EQ(TJourZV::ChercherLeDernierJour(c.Jours), c.Dernier);
    }
    const TypeEnsembleJoursZV lundiSamedi{J::ZV_Lundi, J::ZV_Mardi, J::ZV_Mercredi, J::ZV_Jeudi, J::ZV_Vendredi,
                                          J::ZV_Samedi};
    EXPECT_EQ(TJourZV::EnsembleJoursZVEnCardinal(lundiSamedi), 126u);
    EXPECT_EQ(TJourZV::CardinalEnEnsembleJoursZV(0x37E), lundiSamedi);

    EXPECT_EQ(TJourZV::JourZVDuJourDeDate(D(2024, 9, 8)), J::ZV_Dimanche);
    EXPECT_EQ(TJourZV::JourZVDuJourDeDate(DH(2024, 9, 2, 12, 0)), J::ZV_Lundi);
    EXPECT_EQ(TJourZV::IJourZVEnIJourOuvreDesLibrairies(Ord(J::ZV_Lundi)), 0);
}

TEST(JoursTest, HoldsASetOfDays) {
    TJours jours;
    EXPECT_EQ(jours.Count(), 0);
    EXPECT_EQ(jours.JoursEnChaine(), QString());
    jours.SetValeur({J::ZV_Dimanche, J::ZV_Lundi, J::ZV_Mercredi});
    EXPECT_EQ(jours.Count(), 3);
    EXPECT_EQ(jours.RecupererLePremierJour(), J::ZV_Lundi);
    EXPECT_EQ(jours.RecupererLeDernierJour(), J::ZV_Dimanche);
    EXPECT_TRUE(jours.Contient(D(2024, 9, 8)));
    EXPECT_FALSE(jours.Contient(D(2024, 9, 10)));
    EXPECT_TRUE(jours.Contient(J::ZV_Mercredi));
    EXPECT_EQ(jours.JoursEnChaine(), QStringLiteral("lundi, mercredi, dimanche"));
}

TEST(JoursOuvresTest, GridColumns) {
    TJoursOuvres ouvres;
    EXPECT_EQ(TJourZV::EnsembleJoursZVEnCardinal(ouvres.GetValeur()), 126u);
    EXPECT_TRUE(ouvres.EstUnJourOuvre(D(2024, 9, 7)));
    EXPECT_FALSE(ouvres.EstUnJourOuvre(D(2024, 9, 8)));
    EXPECT_FALSE(ouvres.EstUnJourOuvre(J::ZV_Dimanche));

    const std::pair<int, J> rangs[] = {{0, J::ZV_Lundi}, {5, J::ZV_Samedi}, {6, J::ZV_Lundi}, {-1, J::ZV_Lundi}};
    for (const auto& [rang, jour] : rangs)
        EXPECT_EQ(ouvres.IJourDansLaGrilleEnIJourZV(rang), jour) << rang;

    ouvres.SetValeur({J::ZV_Lundi, J::ZV_Mardi, J::ZV_Jeudi, J::ZV_Vendredi});
    EXPECT_EQ(ouvres.IJourDansLaGrilleEnIJourZV(2), J::ZV_Jeudi);
    struct Cas {
        J Jour, Premier;
        int Colonne;
    };
    const Cas cas[] = {
        {J::ZV_Jeudi, J::ZV_Lundi, 2},
        {J::ZV_Vendredi, J::ZV_Mardi, 2},
        {J::ZV_Lundi, J::ZV_Lundi, 0},
        // Before the grid's first day: no correction.
        {J::ZV_Lundi, J::ZV_Jeudi, -3},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ouvres.IJourZVEnIJourDansLaGrille(c.Jour, c.Premier), c.Colonne) << Ord(c.Jour) << " " << Ord(c.Premier);
}

class ParametresTempsTest : public ::testing::Test {
protected:
    void TearDown() override { DefinirHorloge(nullptr); }
};

TEST_F(ParametresTempsTest, DefaultsOfANewBase) {
    // Thursday 5 September 2024 in the afternoon: the nearest Monday is the 2nd.
    DefinirHorloge([] { return DH(2024, 9, 5, 15, 0); });
    TypeParametresTempsInitiaux p;
    InitialiserParametresTempsParDefaut(p);
    EXPECT_EQ(p.PremiereDate, D(2024, 9, 2));
    EXPECT_EQ(TJourZV::EnsembleJoursZVEnCardinal(p.JoursOuvres), 126u);
    EXPECT_EQ(p.PlacesParHeure, 2);
    EXPECT_EQ(p.HeuresParJour, 10);
}

TEST(FuseauHoraireTest, LocalTimeToUtc) {
    const QTimeZone paris("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    struct Cas {
        TDateTime Local, Utc;
    };
    const Cas cas[] = {
        {DH(2024, 3, 31, 1, 30), DH(2024, 3, 31, 0, 30)},
        {DH(2024, 3, 31, 3, 0), DH(2024, 3, 31, 1, 0)},
        {DH(2024, 7, 1, 12, 0), DH(2024, 7, 1, 10, 0)},
        {DH(2024, 12, 25, 0, 15), DH(2024, 12, 24, 23, 15)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Texte(c.Local).toStdString());
        TDateTime utc;
        EXPECT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(c.Local, paris, utc));
        EXPECT_EQ(Texte(utc), Texte(c.Utc));
        EXPECT_EQ(Texte(TMethodesFuseauHoraire::TempsEnTempsUtc(c.Local, paris)), Texte(c.Utc));
    }

    // The hour that is repeated when clocks go back exists: either of its instants will do.
    TDateTime utc;
    ASSERT_TRUE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(DH(2024, 10, 27, 2, 30), paris, utc));
    EXPECT_TRUE(Texte(utc) == QStringLiteral("2024-10-27 00:30") || Texte(utc) == QStringLiteral("2024-10-27 01:30"))
        << Texte(utc).toStdString();

    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(DH(2024, 7, 1, 12, 0), QTimeZone(), utc));
}

TEST(FuseauHoraireTest, TheSkippedHourIsRefused) {
    const QTimeZone paris("Europe/Paris");
    ASSERT_TRUE(paris.isValid());
    const TDateTime sautee = DH(2024, 3, 31, 2, 30);
    TDateTime utc(-7);
    EXPECT_FALSE(TMethodesFuseauHoraire::TryTempsEnTempsUtc(sautee, paris, utc));
    EXPECT_EQ(utc, TDateTime(-7));
    try {
        TMethodesFuseauHoraire::TempsEnTempsUtc(sautee, paris);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(&e.ClassType(), &Exception::Classe());
        EXPECT_EQ(e.Message(), QStringLiteral("L'heure 31/03/2024 02:30:00 n'est pas valide ou est ambigüe dans le "
                                              "fuseau horaire \"Europe/Paris\"."));
    }
}

} // namespace
} // namespace calendrier_test
} // namespace zv
