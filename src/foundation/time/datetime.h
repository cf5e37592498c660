#pragma once
// TDateTime: a date and time as the program stores it in its files, a double counting days from
// 1899-12-30 00:00 whose fraction is the time of day. A negative value keeps the time of day
// positive: its integer part (towards zero) is the day, its fraction's absolute value the time,
// so -1.25 is 1899-12-29 06:00.
//
// Every conversion between TDateTime and Qt's QDate, QTime and QDateTime lives here, together with
// the formatter of the program's date notation ("dd/mm/yyyy hh:nn:ss:zzz").

#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <compare>
#include <cstdint>
#include <functional>

// Qt's date types are only named here (their header costs every includer a second): callers of the
// conversions include <QtCore/QDateTime> themselves.
class QDate;
class QDateTime;
class QTime;
class QTimeZone;

namespace zv {

struct TFormatSettings;

struct TDateTime {
    double Valeur = 0.0;

    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double AValeur) : Valeur(AValeur) {}

    friend constexpr bool operator==(TDateTime, TDateTime) = default;
    friend constexpr std::partial_ordering operator<=>(TDateTime a, TDateTime b) { return a.Valeur <=> b.Valeur; }

    // Day arithmetic on the stored value, as the files hold it.
    friend constexpr TDateTime operator+(TDateTime a, double AJours) { return TDateTime(a.Valeur + AJours); }
    friend constexpr TDateTime operator-(TDateTime a, double AJours) { return TDateTime(a.Valeur - AJours); }
    friend constexpr double operator-(TDateTime a, TDateTime b) { return a.Valeur - b.Valeur; }
    constexpr TDateTime& operator+=(double AJours) { Valeur += AJours; return *this; }
    constexpr TDateTime& operator-=(double AJours) { Valeur -= AJours; return *this; }
};

// A double to the formatters, told apart from Double by the registries of comparers and serialisers.
[[maybe_unused]] constexpr TTypeInfo InfoTypeZv(TDateTime*) {
    return {.FKind = TTypeKind::tkFloat, .FNom = "TDateTime", .FFloatType = TFloatType::ftDouble,
            .FTaille = sizeof(TDateTime)};
}

// Encoding raises EConvertError for a date or time that does not exist (years 1 to 9999).
bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& ADate);
TDateTime EncodeDate(int AAnnee, int AMois, int AJour);
bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliSeconde, TDateTime& ATemps);
TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilliSeconde);

// Decoding rounds to the millisecond first, so 23:59:59.9996 is the next day at 00:00.
void DecodeDate(TDateTime ADate, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour);
void DecodeTime(TDateTime ATemps, uint16_t& AHeure, uint16_t& AMinute, uint16_t& ASeconde,
                uint16_t& AMilliSeconde);
// 1 = Sunday to 7 = Saturday.
int DayOfWeek(TDateTime ADate);

QDate DateTimeToQDate(TDateTime ADate);
QTime DateTimeToQTime(TDateTime ATemps);
// The date and time as they stand, in the time zone AZone (local time by default).
QDateTime DateTimeToQDateTime(TDateTime ADateTemps);
QDateTime DateTimeToQDateTime(TDateTime ADateTemps, const QTimeZone& AZone);
// An invalid QDate or QTime gives 0.
TDateTime QDateToDateTime(QDate ADate);
TDateTime QTimeToDateTime(QTime ATemps);
// The date and time of ADateTemps as shown in its own time zone.
TDateTime QDateTimeToDateTime(const QDateTime& ADateTemps);

// The clock: Now() asks the function set here, the machine's local time when none is.
using THorloge = std::function<TDateTime()>;
void DefinirHorloge(THorloge AHorloge);
TDateTime Now();
// Today at 00:00.
TDateTime Date();

// The program's date notation, case-insensitive:
//   c          short date, then " " and the long time unless the time is 00:00:00.000
//   d dd       day of the month, dd on two digits
//   ddd dddd   short and long day name
//   ddddd      short date; dddddd long date
//   m mm       month (minutes right after h or hh); mmm mmmm short and long month name
//   yy yyyy    year on two and four digits
//   h hh       hour (12-hour clock when am/pm, a/p or ampm follows); n nn minutes; s ss seconds
//   z zzz      milliseconds
//   t tt       short and long time
//   am/pm a/p  "am"/"pm" or "a"/"p" in the case written; ampm the settings' TimeAMString/TimePMString
//   aaa aaaa   short and long day name
//   / :        the settings' date and time separators
//   '...' "..." literal text
// Other characters are copied. An empty format is "c".
QString FormatDateTime(const QString& AFormat, TDateTime ADateTemps, const TFormatSettings& AFormatSettings);

} // namespace zv
