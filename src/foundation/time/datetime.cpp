#include "foundation/time/datetime.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <cmath>
#include <cstdlib>

namespace zv {

namespace {

constexpr int64_t MSecsPerDay = 24 * 60 * 60 * 1000;
// Julian day of 1899-12-30, day 0 of TDateTime.
constexpr int64_t JourJulienZero = 2415019;
// Far beyond year 9999 either way; larger values decode as day 0.
constexpr double JoursMaximum = 1e8;

struct TJourEtHeure {
    int64_t Jour;    // days from 1899-12-30, towards zero
    int64_t MSecs;   // time of day, 0 to MSecsPerDay - 1
};

// Rounds to the millisecond, then splits into day and time of day; the time of a negative value
// is its fraction's absolute value.
TJourEtHeure Decomposer(TDateTime ADateTemps) {
    const double v = ADateTemps.Valeur;
    if (!std::isfinite(v) || std::fabs(v) > JoursMaximum)
        return {0, 0};
    const auto ms = static_cast<int64_t>(std::nearbyint(v * MSecsPerDay));
    return {ms / MSecsPerDay, std::llabs(ms % MSecsPerDay)};
}

QDate JourEnQDate(int64_t AJour) {
    return QDate::fromJulianDay(JourJulienZero + AJour);
}

// A date and a time of day joined: the time counts away from zero for days before 1899-12-30.
TDateTime Composer(double AJour, double AHeure) {
    return TDateTime(AJour < 0 ? AJour - AHeure : AJour + AHeure);
}

THorloge& Horloge() {
    static THorloge h;
    return h;
}

} // namespace

bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& ADate) {
    if (AAnnee < 1 || AAnnee > 9999)
        return false;
    const QDate d(AAnnee, AMois, AJour);
    if (!d.isValid())
        return false;
    ADate = TDateTime(double(d.toJulianDay() - JourJulienZero));
    return true;
}

TDateTime EncodeDate(int AAnnee, int AMois, int AJour) {
    TDateTime d;
    if (!TryEncodeDate(AAnnee, AMois, AJour, d))
        throw EConvertError(QStringLiteral("Argument incorrect pour le codage de la date"));
    return d;
}

bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliSeconde, TDateTime& ATemps) {
    if (AHeure < 0 || AHeure >= 24 || AMinute < 0 || AMinute >= 60 || ASeconde < 0 || ASeconde >= 60
        || AMilliSeconde < 0 || AMilliSeconde >= 1000)
        return false;
    const int64_t ms = ((int64_t(AHeure) * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilliSeconde;
    ATemps = TDateTime(double(ms) / MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliSeconde) {
    TDateTime t;
    if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilliSeconde, t))
        throw EConvertError(QStringLiteral("Argument incorrect pour le codage de l'heure"));
    return t;
}

void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour) {
    const QDate d = JourEnQDate(Decomposer(ADate).Jour);
    AAnnee = uint16_t(d.year());
    AMois = uint16_t(d.month());
    AJour = uint16_t(d.day());
}

void DecodeTime(TDateTime ATemps, uint16_t& AHeure, uint16_t& AMinute, uint16_t& ASeconde,
                uint16_t& AMilliSeconde) {
    int64_t ms = Decomposer(ATemps).MSecs;
    AMilliSeconde = uint16_t(ms % 1000);
    ms /= 1000;
    ASeconde = uint16_t(ms % 60);
    ms /= 60;
    AMinute = uint16_t(ms % 60);
    AHeure = uint16_t(ms / 60);
}

int DayOfWeek(TDateTime ADate) {
    return JourEnQDate(Decomposer(ADate).Jour).dayOfWeek() % 7 + 1;
}

QDate DateTimeToQDate(TDateTime ADate) {
    return JourEnQDate(Decomposer(ADate).Jour);
}

QTime DateTimeToQTime(TDateTime ATemps) {
    return QTime::fromMSecsSinceStartOfDay(int(Decomposer(ATemps).MSecs));
}

QDateTime DateTimeToQDateTime(TDateTime ADateTemps) {
    return QDateTime(DateTimeToQDate(ADateTemps), DateTimeToQTime(ADateTemps));
}

QDateTime DateTimeToQDateTime(TDateTime ADateTemps, const QTimeZone& AZone) {
    return QDateTime(DateTimeToQDate(ADateTemps), DateTimeToQTime(ADateTemps), AZone);
}

TDateTime QDateToDateTime(QDate ADate) {
    if (!ADate.isValid())
        return TDateTime();
    return TDateTime(double(ADate.toJulianDay() - JourJulienZero));
}

TDateTime QTimeToDateTime(QTime ATemps) {
    if (!ATemps.isValid())
        return TDateTime();
    return TDateTime(double(ATemps.msecsSinceStartOfDay()) / MSecsPerDay);
}

TDateTime QDateTimeToDateTime(const QDateTime& ADateTemps) {
    if (!ADateTemps.isValid())
        return TDateTime();
    return Composer(QDateToDateTime(ADateTemps.date()).Valeur, QTimeToDateTime(ADateTemps.time()).Valeur);
}

void DefinirHorloge(THorloge AHorloge) {
    Horloge() = std::move(AHorloge);
}

TDateTime Now() {
    if (const THorloge& h = Horloge())
        return h();
    return QDateTimeToDateTime(QDateTime::currentDateTime());
}

TDateTime Date() {
    return TDateTime(std::trunc(Now().Valeur));
}

namespace {

class TFormateurDate {
public:
    TFormateurDate(TDateTime ADateTemps, const TFormatSettings& AFormatSettings)
        : FFormatSettings(AFormatSettings) {
        const TJourEtHeure jh = Decomposer(ADateTemps);
        const QDate d = JourEnQDate(jh.Jour);
        FAnnee = d.year();
        FMois = d.month();
        FJour = d.day();
        FJourSemaine = d.dayOfWeek() % 7;   // 0 = Sunday
        int64_t ms = jh.MSecs;
        FMSec = int(ms % 1000);
        ms /= 1000;
        FSec = int(ms % 60);
        ms /= 60;
        FMin = int(ms % 60);
        FHeure = int(ms / 60);
    }

    void Ajouter(QStringView AFormat);

    QString FResultat;

private:
    void AjouterNombre(int ANombre, int AChiffres) {
        FResultat += QString::number(ANombre).rightJustified(AChiffres, u'0');
    }
    QString NomMois(const QString (&ANoms)[12]) const {
        return FMois >= 1 && FMois <= 12 ? ANoms[FMois - 1] : QString();
    }

    const TFormatSettings& FFormatSettings;
    int FNiveau = 0;
    int FAnnee, FMois, FJour, FJourSemaine;
    int FHeure, FMin, FSec, FMSec;
};

// Nested formats (ddddd, c, t...) are expanded one level deep only.
void TFormateurDate::Ajouter(QStringView AFormat) {
    if (FNiveau >= 2)
        return;
    ++FNiveau;
    const TFormatSettings& fs = FFormatSettings;
    const qsizetype n = AFormat.size();
    qsizetype i = 0;
    char16_t dernierJeton = u' ';
    bool horloge12 = false;
    while (i < n) {
        const QChar debut = AFormat[i++];
        char16_t jeton = debut.unicode();
        if (jeton >= u'a' && jeton <= u'z')
            jeton -= 32;
        if (jeton >= u'A' && jeton <= u'Z') {
            if (jeton == u'M' && dernierJeton == u'H')
                jeton = u'N';
            dernierJeton = jeton;
        }
        auto compter = [&] {
            const qsizetype p = i;
            while (i < n && AFormat[i] == debut)
                ++i;
            return int(i - p + 1);
        };
        auto suiteCommencePar = [&](qsizetype APosition, QStringView ATexte) {
            return AFormat.mid(APosition).startsWith(ATexte, Qt::CaseInsensitive);
        };
        switch (jeton) {
        case u'Y':
            if (compter() <= 2)
                AjouterNombre(FAnnee % 100, 2);
            else
                AjouterNombre(FAnnee, 4);
            break;
        case u'M': {
            const int c = compter();
            if (c <= 2)
                AjouterNombre(FMois, c);
            else if (c == 3)
                FResultat += NomMois(fs.ShortMonthNames);
            else
                FResultat += NomMois(fs.LongMonthNames);
            break;
        }
        case u'D': {
            const int c = compter();
            if (c <= 2)
                AjouterNombre(FJour, c);
            else if (c == 3)
                FResultat += fs.ShortDayNames[FJourSemaine];
            else if (c == 4)
                FResultat += fs.LongDayNames[FJourSemaine];
            else if (c == 5)
                Ajouter(fs.ShortDateFormat);
            else
                Ajouter(fs.LongDateFormat);
            break;
        }
        case u'H': {
            const int c = compter();
            // The 12-hour clock applies when an am/pm marker comes before the next hour.
            bool entreGuillemets = false;
            for (qsizetype p = i; p < n; ++p) {
                const QChar ch = AFormat[p];
                if ((ch == u'A' || ch == u'a') && !entreGuillemets) {
                    if (suiteCommencePar(p, u"AM/PM") || suiteCommencePar(p, u"A/P") || suiteCommencePar(p, u"AMPM"))
                        horloge12 = true;
                    break;
                }
                if (ch == u'H' || ch == u'h')
                    break;
                if (ch == u'\'' || ch == u'"')
                    entreGuillemets = !entreGuillemets;
            }
            int h = FHeure;
            if (horloge12) {
                if (h == 0)
                    h = 12;
                else if (h > 12)
                    h -= 12;
            }
            AjouterNombre(h, qMin(c, 2));
            break;
        }
        case u'N':
            AjouterNombre(FMin, qMin(compter(), 2));
            break;
        case u'S':
            AjouterNombre(FSec, qMin(compter(), 2));
            break;
        case u'Z':
            AjouterNombre(FMSec, qMin(compter(), 3));
            break;
        case u'T':
            if (compter() == 1)
                Ajouter(fs.ShortTimeFormat);
            else
                Ajouter(fs.LongTimeFormat);
            break;
        case u'A': {
            const qsizetype p = i - 1;
            if (suiteCommencePar(p, u"AM/PM")) {
                FResultat += AFormat.mid(FHeure >= 12 ? p + 3 : p, 2);
                i += 4;
                horloge12 = true;
            } else if (suiteCommencePar(p, u"A/P")) {
                FResultat += AFormat.mid(FHeure >= 12 ? p + 2 : p, 1);
                i += 2;
                horloge12 = true;
            } else if (suiteCommencePar(p, u"AMPM")) {
                FResultat += FHeure < 12 ? fs.TimeAMString : fs.TimePMString;
                i += 3;
                horloge12 = true;
            } else if (suiteCommencePar(p, u"AAAA")) {
                FResultat += fs.LongDayNames[FJourSemaine];
                i += 3;
            } else if (suiteCommencePar(p, u"AAA")) {
                FResultat += fs.ShortDayNames[FJourSemaine];
                i += 2;
            } else {
                FResultat += debut;
            }
            break;
        }
        case u'C':
            compter();
            Ajouter(fs.ShortDateFormat);
            if (FHeure != 0 || FMin != 0 || FSec != 0 || FMSec != 0) {
                FResultat += u' ';
                Ajouter(fs.LongTimeFormat);
            }
            break;
        case u'/':
            if (!fs.DateSeparator.isNull())
                FResultat += fs.DateSeparator;
            break;
        case u':':
            if (!fs.TimeSeparator.isNull())
                FResultat += fs.TimeSeparator;
            break;
        case u'\'':
        case u'"': {
            const qsizetype p = i;
            while (i < n && AFormat[i] != debut)
                ++i;
            FResultat += AFormat.mid(p, i - p);
            if (i < n)
                ++i;
            break;
        }
        default:
            FResultat += debut;
        }
    }
    --FNiveau;
}

} // namespace

QString FormatDateTime(const QString& AFormat, TDateTime ADateTemps, const TFormatSettings& AFormatSettings) {
    TFormateurDate f(ADateTemps, AFormatSettings);
    f.Ajouter(AFormat.isEmpty() ? QStringView(u"C") : QStringView(AFormat));
    return f.FResultat;
}

} // namespace zv
