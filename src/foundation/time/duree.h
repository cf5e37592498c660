#pragma once
// Durations: TypeDuree holds a number of days (1 hour is 1/24) and compares with the platform's
// tolerance; with it the reading and writing of durations typed as hours and minutes ("1h30").

#include "foundation/types/comparateurs.h"
#include "foundation/time/datetime.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeDuree {
    double FValeur = 0;

    constexpr TypeDuree() = default;
    constexpr explicit TypeDuree(double AJours) : FValeur(AJours) {}

    // ANombre units, AUnitesParJour of them in a day (1440 for minutes, 86400 for seconds, 24 for hours).
    static TypeDuree DepuisUnites(int32_t ANombre, int32_t AUnitesParJour);
    static TypeDuree DepuisUnites(double ANombre, int32_t AUnitesParJour);

    bool EstInfinie() const;
    bool EstNAN() const;
    // -1, 0 or 1; equal when the values are identical or, both finite, differ by at most 1e-15
    // times the smaller magnitude (at least 1e-15), so 1.0 and the next larger double are equal.
    int ComparerAvec(const TypeDuree& ADuree) const { return ComparerAvec(ADuree.FValeur); }
    int ComparerAvec(double ADuree) const;

    friend constexpr TypeDuree operator*(const TypeDuree& A, double R) { return TypeDuree(A.FValeur * R); }
    friend constexpr TypeDuree operator*(double R, const TypeDuree& A) { return TypeDuree(R * A.FValeur); }
    friend constexpr double operator/(const TypeDuree& A, const TypeDuree& B) { return A.FValeur / B.FValeur; }
    friend constexpr TypeDuree operator/(const TypeDuree& A, double R) { return TypeDuree(A.FValeur / R); }
    friend bool operator==(const TypeDuree& A, const TypeDuree& B) { return A.ComparerAvec(B) == 0; }
    friend bool operator>(const TypeDuree& A, const TypeDuree& B) { return A.ComparerAvec(B) > 0; }
    friend bool operator<(const TypeDuree& A, const TypeDuree& B) { return A.ComparerAvec(B) < 0; }
    friend bool operator>(const TypeDuree& A, double R) { return A.ComparerAvec(R) > 0; }
    friend bool operator<(const TypeDuree& A, double R) { return A.ComparerAvec(R) < 0; }
    friend constexpr TDateTime operator+(TDateTime D, const TypeDuree& A) { return D + A.FValeur; }
};
static_assert(sizeof(TypeDuree) == 8);

class TComparerDuree : public TComparerDecl {
public:
    // 0 for values identical bit for bit, otherwise as TypeDuree::ComparerAvec.
    static int32_t ComparerDurees(const void* A, const void* B);
    static constexpr TComparateur_ GetComparateur() { return &ComparerDurees; }
};

ZV_RECORD(TypeDuree, .FComparateur = DefaultComparer<TComparerDuree>())

// The duration in units, AUnitesParJour of them in a day.
double EnUnites(const TypeDuree& ADuree, int32_t AUnitesParJour);
// Rounded to the nearest unit, halves up.
int32_t EnUnitesArrondies(const TypeDuree& ADuree, int32_t AUnitesParJour);
// ACentiemes hundredths of an hour, moved onto the grid of minutes by AjusterCentiemesEnMinutes.
TypeDuree DepuisCentiemesHeure(double ACentiemes);
// Moves a duration from a grid of hundredths of an hour onto a grid of minutes, block of 3 minutes
// by block (5 hundredths): 2 and 3 hundredths become 1 and 2 minutes, as CentihourToMinute gives,
// 1 hundredth 48 seconds and 4 hundredths 132 seconds; the mapping is continuous. A NaN, or a value
// beyond 223696.21322916666 days either way, is returned unchanged.
TypeDuree AjusterCentiemesEnMinutes(const TypeDuree& ADuree);

// Durations typed as hours and minutes.

// Splits at the first "h": hours before, minutes after ("0" when empty); without the letter the
// whole text is the hours. Both parts are trimmed; an unreadable part is 0.
void ChaineEnHeuresMinutes(const QString& AChaine, int32_t& AHeures, int32_t& AMinutes);
// "07h05" with the fill "0", "7h05" with a space: minutes out of 0..59 carry one hour (once),
// negative hours gain 24 (once), the hours are reduced modulo 24 with AModulo24 and padded on the
// left with ARemplissage to two characters (trimmed afterwards), the minutes take two digits.
QString HeuresMinutesEnChaineAvecRemplissage(int32_t AHeures, int32_t AMinutes, QChar ARemplissage, bool AModulo24);
QString HeuresMinutesEnChaine(int32_t AHeures, int32_t AMinutes, bool AModulo24);
// The minutes of a duration text: digits, optionally "h" and up to two digits of minutes ("2" is
// 120, "1h03" is 63, "1h3" is 90, a minute value of 60 or more counts as 0), at most 7 characters
// of hours; a leading "-" negates the whole duration ("-1h30" is -90). 9999999 for a text that is
// not a duration.
int32_t DureeDepuisTexte(const QString& AChaine);
constexpr int32_t cDureeIncorrecte = 9999999;
// A time such as "17h30" or " 7h30": exactly 5 characters, "h" third, a digit or a space first and
// digits elsewhere.
bool EstHoraireValide(const QString& AChaine);

} // namespace zv
