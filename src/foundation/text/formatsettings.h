#pragma once
// The process-wide settings that Format (and the date formatting) read: separators and currency.

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    // A null character means no grouping.
    QChar ThousandSeparator = QChar(0x00A0);
    QString CurrencyString = QStringLiteral("€");
    // Place of the currency string around a positive amount: 0 "€1", 1 "1€", 2 "€ 1", 3 "1 €".
    uint8_t CurrencyFormat = 3;
    // Form of a negative amount, 0 to 15: "(€1)", "-€1", "€-1", "€1-", "(1€)", "-1€", "1-€", "1€-",
    // "-1 €", "-€ 1", "1 €-", "€ 1-", "€ -1", "1- €", "(€ 1)", "(1 €)".
    uint8_t NegCurrFormat = 8;
    uint8_t CurrencyDecimals = 2;

    // Dates and times (FormatDateTime). A null separator writes nothing.
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    // Index 0 = January.
    QString ShortMonthNames[12] = {
        QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"), QStringLiteral("avr."),
        QStringLiteral("mai"),   QStringLiteral("juin"),  QStringLiteral("juil."), QStringLiteral("août"),
        QStringLiteral("sept."), QStringLiteral("oct."),  QStringLiteral("nov."), QStringLiteral("déc."),
    };
    QString LongMonthNames[12] = {
        QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),     QStringLiteral("avril"),
        QStringLiteral("mai"),     QStringLiteral("juin"),     QStringLiteral("juillet"),  QStringLiteral("août"),
        QStringLiteral("septembre"), QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre"),
    };
    // Index 0 = Sunday.
    QString ShortDayNames[7] = {
        QStringLiteral("dim."), QStringLiteral("lun."), QStringLiteral("mar."), QStringLiteral("mer."),
        QStringLiteral("jeu."), QStringLiteral("ven."), QStringLiteral("sam."),
    };
    QString LongDayNames[7] = {
        QStringLiteral("dimanche"), QStringLiteral("lundi"),    QStringLiteral("mardi"), QStringLiteral("mercredi"),
        QStringLiteral("jeudi"),    QStringLiteral("vendredi"), QStringLiteral("samedi"),
    };
};

// The settings of the process; French by default.
TFormatSettings& FormatSettings();

} // namespace zv
