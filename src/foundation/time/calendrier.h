#pragma once
// The school-year calendar: week 1 starts on the base's first date and week n 7 × (n − 1) days
// later; month ranks count from the month of the first date (1) to the same month a year later (13).

#include "foundation/time/datetime.h"
#include "foundation/time/jours.h"

#include <QtCore/QString>

#include <cstdint>

class QTimeZone;

namespace zv {

// A month rank or calendar month: 1 to 13.
using TypeNombreMois = int;
// A day of the month: 1 to 31.
using TypeNombreJours = int;

class TMethodesCalendrier : public TClasseNonInstanciable {
public:
    // Days of month AMois (1 to 12) of AAnnee; raises ERangeError for another month.
    static TypeNombreJours NombreJours(uint16_t AAnnee, TypeNombreMois AMois);
    // The ISO 8601 week number.
    static int NumeroSemaineCalendaire(TDateTime ADate);
    static int NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1);
    // Week (from 1 at the first date; 0 the week before) and day in the week (0 to 6).
    static void DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1, int& ASemaine, int& AJour);
    // The Monday nearest to the date, whole day: back for Tuesday to Thursday, forward for Friday to Sunday.
    static TDateTime LundiLePlusProche(TDateTime ADate);
    // Day AJour (Monday = 1) of the Monday-to-Sunday week of ALaDate, at ALaDate's time of day.
    static TDateTime DateDuJourDeLaMemeSemaineQueDate(uint32_t AJour, TDateTime ALaDate);
    static QString NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime ADatePremierJourSemaine1, bool ACalendaire);
    static QString PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines);
    static TypeNombreMois NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois);
    // The 1st of the month of rank ARangMois; with AChercherLundi the Monday on or before it.
    static TDateTime PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi);
    // Day names for 1 = Sunday to 7 = Saturday; raises ERangeError for another number.
    static QString JourPlateformeToStr(uint32_t AJourPlateforme, bool NomLong);
    // Month names for 1 to 12; raises ERangeError for another month.
    static QString StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
    // The school weeks that hold at least one day of month rank AMois.
    static void CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                             bool ACorrigerHorsAnnee);
    // The month a week belongs to (the one holding at least four of its days) and that month's weeks.
    static void CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine, TDateTime APremiereDate, int& ADebut,
                                                          int& AFin, TypeNombreMois& AMois, TypeNombreMois& ANumeroMois);
    // Year, calendar month and first and last day of month rank AMoisRelatif of the school year.
    static void AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee, uint16_t& AMois,
                             uint16_t& APremierJour, uint16_t& ADernierJour);
    static void AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee, uint16_t& AMois);
    static TypeNombreMois GetNumeroMoisAbsolu(uint8_t AMoisRelatif, TDateTime APremiereDate);
};

class TUtilitaireDate : public TClasseNonInstanciable {
public:
    // "dd/mm" or "dd mmm", with the year ("dd/mm/yy", "dd mmm yy") when AAvecAnnee.
    static QString GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
};

// Defaults of the time parameters of a new base.
struct TypeParametresTempsInitiaux {
    TDateTime PremiereDate;
    TypeEnsembleJoursZV JoursOuvres;
    int PlacesParHeure = 0;
    int HeuresParJour = 0;
};

// The Monday nearest to today, Monday to Saturday, 2 places per hour, 10 hours per day.
void InitialiserParametresTempsParDefaut(TypeParametresTempsInitiaux& AParametres);

// Local times of a time zone.
class TMethodesFuseauHoraire : public TClasseNonInstanciable {
public:
    // False for a local time that does not exist in the zone (the hour skipped when clocks go
    // forward) or that cannot be converted.
    static bool TryTempsEnTempsUtc(TDateTime ATemps, const QTimeZone& AFuseauHoraire, TDateTime& ATempsUtc);
    // Raises Exception when TryTempsEnTempsUtc fails.
    static TDateTime TempsEnTempsUtc(TDateTime ATemps, const QTimeZone& AFuseauHoraire);
};

} // namespace zv
