#include "foundation/time/calendrier.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"

#include <QtCore/QTimeZone>

#include <cmath>

namespace zv {

namespace {

// Far beyond year 9999 either way; larger values, infinities and NaN count as day 0, as the
// date-time conversions take them.
constexpr double JoursMaximumCalendrier = 1e8;

// The whole-day part of a date, in days from 1899-12-30.
int64_t JourEntier(TDateTime ADate) {
    const double v = ADate.Valeur;
    if (!std::isfinite(v) || std::fabs(v) > JoursMaximumCalendrier)
        return 0;
    return static_cast<int64_t>(std::trunc(v));
}

// Division rounding towards minus infinity.
int64_t DivisionPlancher(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct TAnneeMoisJour {
    int Annee, Mois, Jour;
};

TAnneeMoisJour Decoder(TDateTime ADate) {
    uint16_t a, m, j;
    DecodeDate(ADate, a, m, j);
    return {a, m, j};
}

// Month AMois + M0 − 1 of the first date's year, carried into the next year above 12.
void MoisDeRang(TDateTime APremiereDate, int64_t ARang, int& AAnnee, int& AMois) {
    const TAnneeMoisJour p = Decoder(APremiereDate);
    int64_t m = ARang + p.Mois - 1;
    AAnnee = p.Annee;
    if (m > 12) {
        m -= 12;
        ++AAnnee;
    }
    // Out of range, the month stays invalid so that the date built from it is refused.
    AMois = m >= 1 && m <= 12 ? int(m) : 0;
}

// The last day of a calendar month: the day before the 1st of the next one.
TDateTime DernierJourDuMois(int AAnnee, int AMois) {
    return AMois == 12 ? EncodeDate(AAnnee + 1, 1, 1) - 1.0 : EncodeDate(AAnnee, AMois + 1, 1) - 1.0;
}

[[noreturn]] void HorsLimites(const QString& AQuoi, qint64 AValeur) {
    throw ERangeError(Format(QStringLiteral("%s hors limites : %d"), {AQuoi, AValeur}));
}

} // namespace

TypeNombreJours TMethodesCalendrier::NombreJours(uint16_t AAnnee, TypeNombreMois AMois) {
    static constexpr int Jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AMois < 1 || AMois > 12)
        HorsLimites(QStringLiteral("Mois"), AMois);
    const bool bissextile = (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0;
    return AMois == 2 && bissextile ? 29 : Jours[AMois - 1];
}

int TMethodesCalendrier::NumeroSemaineCalendaire(TDateTime ADate) {
    return DateTimeToQDate(ADate).weekNumber();
}

int TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1) {
    int semaine, jour;
    DateEnSemaineEtJour(ADate, ADatePremierJourSemaine1, semaine, jour);
    return semaine;
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1, int& ASemaine,
                                              int& AJour) {
    const int64_t n = JourEntier(ADate) - JourEntier(ADatePremierJourSemaine1);
    const int64_t semaines = DivisionPlancher(n, 7);
    ASemaine = int(semaines + 1);
    AJour = int(n - 7 * semaines);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
    const TDateTime jour(double(JourEntier(ADate)));
    static constexpr int Decalages[8] = {0, 0, -1, -2, -3, 3, 2, 1};
    return jour + Decalages[Ord(TJourZV::JourZVDuJourDeDate(jour))];
}

TDateTime TMethodesCalendrier::DateDuJourDeLaMemeSemaineQueDate(uint32_t AJour, TDateTime ALaDate) {
    const TypeJourZV jourDeDate = TJourZV::JourZVDuJourDeDate(TDateTime(double(JourEntier(ALaDate))));
    return ALaDate + (double(AJour) - Ord(jourDeDate));
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t ANumeroSemaine, TDateTime ADatePremierJourSemaine1,
                                                   bool ACalendaire) {
    if (!ACalendaire)
        return QString::number(ANumeroSemaine);
    return QString::number(NumeroSemaineCalendaire(ADatePremierJourSemaine1 + (7.0 * ANumeroSemaine - 7)));
}

QString TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines) {
    const TFormatSettings& fs = FormatSettings();
    return FormatDateTime(fs.ShortDateFormat, ADate + 7.0 * ANombreSemaines, fs);
}

TypeNombreMois TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, uint32_t ARangMois) {
    const int64_t m = Decoder(APremiereDate).Mois + int64_t(ARangMois) - 1;
    return TypeNombreMois(m > 12 ? m - 12 : m);
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, uint32_t ARangMois, bool AChercherLundi) {
    int annee, mois;
    MoisDeRang(APremiereDate, ARangMois, annee, mois);
    const TDateTime premier = EncodeDate(annee, mois, 1);
    if (!AChercherLundi)
        return premier;
    return premier - double(Ord(TJourZV::JourZVDuJourDeDate(premier)) - 1);
}

QString TMethodesCalendrier::JourPlateformeToStr(uint32_t AJourPlateforme, bool NomLong) {
    if (AJourPlateforme < 1 || AJourPlateforme > 7)
        HorsLimites(QStringLiteral("Jour"), AJourPlateforme);
    const TFormatSettings& fs = FormatSettings();
    return NomLong ? fs.LongDayNames[AJourPlateforme - 1] : fs.ShortDayNames[AJourPlateforme - 1];
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(TypeNombreMois ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule) {
    if (ANumeroDuMois < 1 || ANumeroDuMois > 12)
        HorsLimites(QStringLiteral("Mois"), ANumeroDuMois);
    const TFormatSettings& fs = FormatSettings();
    QString s = AvecMoisLong ? fs.LongMonthNames[ANumeroDuMois - 1] : fs.ShortMonthNames[ANumeroDuMois - 1];
    if (APremiereLettreMajuscule && !s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois AMois, TDateTime APremiereDate, int& ADebut,
                                                       int& AFin, bool ACorrigerHorsAnnee) {
    int annee, mois;
    MoisDeRang(APremiereDate, AMois, annee, mois);
    const TDateTime premier = EncodeDate(annee, mois, 1);
    const TDateTime dernier = DernierJourDuMois(annee, mois);
    const int64_t jour0 = JourEntier(APremiereDate);
    ADebut = int((JourEntier(premier) - jour0) / 7 + 1);
    if (ADebut <= 0)
        ADebut = 1;
    AFin = int((JourEntier(dernier) - jour0) / 7 + 1);
    if (ACorrigerHorsAnnee && AFin > 52)
        AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(uint32_t ANumeroSemaine, TDateTime APremiereDate,
                                                                    int& ADebut, int& AFin, TypeNombreMois& AMois,
                                                                    TypeNombreMois& ANumeroMois) {
    const TAnneeMoisJour p = Decoder(APremiereDate);
    const TDateTime debutSemaine = APremiereDate + 7.0 * (double(ANumeroSemaine) - 1);
    const TAnneeMoisJour s = Decoder(debutSemaine);
    const TAnneeMoisJour e = Decoder(debutSemaine + 6.0);
    // The month holding at least four of the week's days.
    const bool duMoisDuDebut = (s.Annee == e.Annee && s.Mois == e.Mois) || e.Jour < 4;
    const int annee = duMoisDuDebut ? s.Annee : e.Annee;
    const int mois = duMoisDuDebut ? s.Mois : e.Mois;
    const int n = annee != p.Annee ? mois + 12 : mois;

    const int c = DayOfWeek(EncodeDate(annee, mois, 1));
    const int f = DayOfWeek(DernierJourDuMois(annee, mois));

    ANumeroMois = n + 1 - p.Mois;
    CalculerSemainesDuMoisNumero(ANumeroMois, APremiereDate, ADebut, AFin, false);
    // Platform numbering: 2 = Monday, 5 = Thursday.
    if (ANumeroMois > 1 && !(c >= 2 && c <= 5))
        ++ADebut;
    if (ANumeroMois <= 12 && f >= 2 && f <= 4)
        --AFin;
    if (AFin > 52)
        AFin = 52;
    AMois = n;
    while (AMois > 12)
        AMois -= 12;
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois, uint16_t& APremierJour, uint16_t& ADernierJour) {
    const TAnneeMoisJour p = Decoder(APremiereDate);
    AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois);
    APremierJour = uint16_t(AMoisRelatif == 1 ? p.Jour : 1);
    ADernierJour = uint16_t(AMoisRelatif == 13 ? p.Jour - 1 : NombreJours(AAnnee, AMois));
}

void TMethodesCalendrier::AnalyserMois(uint8_t AMoisRelatif, TDateTime APremiereDate, uint16_t& AAnnee,
                                       uint16_t& AMois) {
    const TAnneeMoisJour p = Decoder(APremiereDate);
    int mois = p.Mois + AMoisRelatif - 1;
    int annee = p.Annee;
    if (mois > 12) {
        mois -= 12;
        ++annee;
    }
    AAnnee = uint16_t(annee);
    AMois = uint16_t(mois);
}

TypeNombreMois TMethodesCalendrier::GetNumeroMoisAbsolu(uint8_t AMoisRelatif, TDateTime APremiereDate) {
    uint16_t annee, mois;
    AnalyserMois(AMoisRelatif, APremiereDate, annee, mois);
    return mois;
}

QString TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
    const QChar separateur = FormatSettings().DateSeparator;
    QString s = AAvecChiffre ? QStringLiteral("dd") + separateur + QStringLiteral("mm") : QStringLiteral("dd mmm");
    if (AAvecAnnee)
        s += AAvecChiffre ? separateur + QStringLiteral("yy") : QStringLiteral(" yy");
    return s;
}

void InitialiserParametresTempsParDefaut(TypeParametresTempsInitiaux& AParametres) {
    AParametres.PremiereDate = TMethodesCalendrier::LundiLePlusProche(Now());
    AParametres.JoursOuvres = {TypeJourZV::ZV_Lundi,    TypeJourZV::ZV_Mardi,   TypeJourZV::ZV_Mercredi,
                               TypeJourZV::ZV_Jeudi,    TypeJourZV::ZV_Vendredi, TypeJourZV::ZV_Samedi};
    AParametres.PlacesParHeure = 2;
    AParametres.HeuresParJour = 10;
}

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATemps, const QTimeZone& AFuseauHoraire,
                                                TDateTime& ATempsUtc) {
    if (!AFuseauHoraire.isValid())
        return false;
    const QDate date = DateTimeToQDate(ATemps);
    const QTime heure = DateTimeToQTime(ATemps);
    const QDateTime local(date, heure, AFuseauHoraire);
    if (!local.isValid())
        return false;
    const QDateTime utc = local.toUTC();
    // A local time that does not exist comes back as another one.
    const QDateTime retour = utc.toTimeZone(AFuseauHoraire);
    if (!utc.isValid() || retour.date() != date || retour.time() != heure)
        return false;
    ATempsUtc = QDateTimeToDateTime(utc);
    return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATemps, const QTimeZone& AFuseauHoraire) {
    TDateTime utc;
    if (!TryTempsEnTempsUtc(ATemps, AFuseauHoraire, utc))
        throw Exception(Format(QStringLiteral("L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\"."),
                               {FormatDateTime(QStringLiteral("c"), ATemps, FormatSettings()),
                                QString::fromUtf8(AFuseauHoraire.id())}));
    return utc;
}

} // namespace zv
