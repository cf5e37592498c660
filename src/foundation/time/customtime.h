#pragma once
// Times and durations as the program writes and reads them: hours and minutes with the letter "h"
// between them (7h30), hundredths of an hour with the locale's decimal separator (7,50), or hours,
// minutes and seconds; conversions between minutes and hundredths of an hour.

#include "foundation/core/classefinalisable.h"
#include "foundation/time/datetime.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The process-wide values of the time texts, fixed when first asked.
// The hour letter "h": the default hour character and the separator of MinuteToString and
// StringToMinute.
QChar LettreHeure();
// The locale's decimal separator as it was when first asked.
QChar SeparateurCentiemes();
// "mn".
QString TexteMinutes();
// "s".
QChar LettreSecondes();

class TCustomTime : public TClasseNonInstanciable {
public:
    enum class TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

    // "." when the hour letter is "h", otherwise "h".
    static QChar SeparateurHeureEtranger();

    // ASecondes as hours, minutes and seconds (the seconds dropped, not rounded, without them), or
    // as hours and truncated hundredths, each number written with its mask (FormaterSelonMasque;
    // "0" for the hours and "00" otherwise when empty; the hundredths use AStrFormatM). An empty
    // separator is "," for hundredths. "-" in front of a negative value.
    static QString FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const QString& ASeparateur,
                                 const QString& AStrFormatH, const QString& AStrFormatM, const QString& AStrFormatS);
    // ASecondes rounded to the minute (31 seconds up, 30 down) as 7h30, 7h30mn00s (AvecMn) or 7,50
    // (EnCentiemes, truncated); Remplissage in front below 10 hours; "-" for a negative value, "+"
    // for another with AvecPlusValeurPositive. An empty CaracHeure is the hour letter.
    static void TempsEnChaine(int64_t ASecondes, const QString& Remplissage, bool EnCentiemes, bool AvecMn,
                              QString& Chaine, const QString& CaracHeure, bool AvecSepMilliers,
                              bool AvecPlusValeurPositive);
    // HeureCentieme hundredths of an hour as hours, a separator and two digits of hundredths
    // (EnCentiemes) or of minutes. Without Format no separator; otherwise the hundredths separator
    // for hundredths, else CarSepar, or the hour letter when CarSepar is empty.
    static QString HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format, const QString& CarSepar);
    // Minutes of "7h30" (450), of "7.30" when the hour letter is missing, or of a plain number of
    // minutes; the minutes have no limit (1h75 is 135); what follows a "-" is negated. Raises
    // EConvertError for a part that is empty or not an integer, or a total beyond an Integer.
    static int32_t StringToMinute(const QString& AChaine);
    // 125 gives 2h05, -30 gives -0h30.
    static QString MinuteToString(int32_t AMinutes, bool AAvecSepMilliers);
    // Rounded to the nearest minute, halves upwards.
    static int32_t CentihourToMinute(int32_t ACentihours);
    // Rounded to the nearest hundredth, halves upwards; saturated to +-2147483647.
    static int32_t MinuteToCentihour(int32_t AMinutes);
    // Hundredths of "7,50" or "7,5" (750), "7,05" (705), of a plain number of hundredths ("7" is
    // 7); the digits after the separator are a decimal fraction of the hour, rounded to the
    // hundredth. What follows a "-" is negated. Raises EConvertError for a part that is empty or
    // not a number.
    static int32_t StringToCentihour(const QString& AChaine);
    // 750 gives 7,50 (7,5 with Minimiser), 700 gives 7,00 (7), 705 gives 7,05.
    static QString CentihourToString(int32_t ACentihours, bool Minimiser);
    // The time of day AHeures:AMinutes; 1.0, the end of the day, when AHeures > 23. Raises
    // EConvertError for minutes above 59.
    static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
};

// AValeur written with a mask read from right to left:
//   "0" the last digit (0 when the value is exhausted), then the value is divided by 10;
//   "#" the same, or a space when the value is 0;
//   "*" the last digit while the value is not 0; when it is, reading goes on before the mask's
//       first "*" (and stops when that is the mask's start);
//   "[" nothing; "]" nothing while the value is not 0, otherwise the group back to its "[" is
//       skipped and reading goes on before that "[";
//   any other character is copied.
// When the mask is used up while the value is not 0, the remaining digits are written as by "*".
// A negative value is written as its magnitude with "-" in front.
QString FormaterSelonMasque(const QString& AMasque, int64_t AValeur);
// 1234567 gives "1 234 567" (one space between groups of three).
QString EntierAvecSeparateurMilliers(int64_t AValeur);

} // namespace zv
