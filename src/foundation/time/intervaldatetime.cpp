#include "foundation/time/intervaldatetime.h"

#include "foundation/time/calendrier.h"
#include "foundation/text/formatsettings.h"
#include "foundation/domains/methodesdomaine.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr QStringView Type_IntervalDateTime_RS_DuDate = u"du";
constexpr QStringView Type_IntervalDateTime_RS_AuDate = u"au";
constexpr QStringView Type_IntervalDateTime_RS_LeDate = u"le";

// Days of 0001-01-01 and 9999-12-31: a stored bound beyond them names no date.
constexpr double PremierJour = -693593;
constexpr double DernierJour = 2958465;

// The whole-day number of a date, kept within the dates that exist; false for a value that is not a
// number.
bool JourEntier(TDateTime ADate, int32_t& AJour) {
    if (std::isnan(ADate.Valeur))
        return false;
    AJour = int32_t(std::clamp(std::trunc(ADate.Valeur), PremierJour, DernierJour));
    return true;
}

TDateTime JourDeSemaine(TDateTime APremiereDate, uint32_t ASemaine, int AJour) {
    return TDateTime(std::trunc((APremiereDate + (7.0 * (double(ASemaine) - 1) + AJour)).Valeur));
}

} // namespace

TypeIntervalDateTime CreerIntervalle(TDateTime ADebut, TDateTime AFin) {
    return {ADebut, AFin};
}

bool DateDansIntervalle(TDateTime ADebut, TDateTime AFin, TDateTime ADate) {
    return ADebut <= ADate && ADate <= AFin;
}

bool IntervalleDansIntervalle(TDateTime ADebut, TDateTime AFin, TDateTime ADebutInterieur, TDateTime AFinInterieur) {
    return ADebutInterieur >= ADebut && AFinInterieur <= AFin;
}

bool DateDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate) {
    return std::any_of(AIntervalles.cbegin(), AIntervalles.cend(), [ADate](const TypeIntervalDateTime& i) {
        return DateDansIntervalle(i.DateDebut, i.DateFin, ADate);
    });
}

bool IntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
    return A == B;
}

TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B) {
    TIntervalDatetimeDynArray resultat;
    for (const TypeIntervalDateTime& a : A)
        for (const TypeIntervalDateTime& b : B)
            if (a.DateDebut <= b.DateFin && a.DateFin >= b.DateDebut)
                resultat.append({std::max(a.DateDebut, b.DateDebut), std::min(a.DateFin, b.DateFin)});
    return resultat;
}

void BornesIntervalles(const TIntervalDatetimeDynArray& A, TDateTime& ADebut, TDateTime& AFin) {
    ADebut = AFin = TDateTime();
    if (A.isEmpty())
        return;
    // The first interval sets the bounds, whatever their values (0 is a date like any other).
    ADebut = A.first().DateDebut;
    AFin = A.first().DateFin;
    for (const TypeIntervalDateTime& i : A) {
        ADebut = std::min(ADebut, i.DateDebut);
        AFin = std::max(AFin, i.DateFin);
    }
}

void AjouterJoursIntervalles(const TIntervalDatetimeDynArray& A, TypeEnsembleInteger& AJours) {
    TIntegerDynArray jours;
    for (const TypeIntervalDateTime& i : A) {
        int32_t debut = 0, fin = 0;
        if (!JourEntier(i.DateDebut, debut) || !JourEntier(i.DateFin, fin))
            continue;
        for (int32_t j = debut; j <= fin; ++j)
            jours.append(j);
    }
    // One sort and merge for all the days.
    AJours.Add(jours);
}

TIntervalDatetimeDynArray UnionIntervallesEnJours(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B) {
    TypeEnsembleInteger jours;
    AjouterJoursIntervalles(A, jours);
    AjouterJoursIntervalles(B, jours);
    TIntervalDatetimeDynArray resultat;
    // Day numbers may be 0 or negative: a flag, not a 0 day, tells that a run is open.
    bool enCours = false;
    int32_t debut = 0, precedent = 0;
    for (int32_t jour : jours) {
        if (!enCours) {
            debut = jour;
            enCours = true;
        } else if (precedent + 1 < jour) {
            resultat.append({TDateTime(debut), TDateTime(precedent)});
            debut = jour;
        }
        precedent = jour;
    }
    if (enCours)
        resultat.append({TDateTime(debut), TDateTime(precedent)});
    return resultat;
}

QString IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee) {
    const QString format = TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee);
    const auto date = [&format](TDateTime ADate) { return FormatDateTime(format, ADate, FormatSettings()); };
    if (AIntervalle.DateDebut == AIntervalle.DateFin)
        return Type_IntervalDateTime_RS_LeDate + u' ' + date(AIntervalle.DateDebut);
    return Type_IntervalDateTime_RS_DuDate + u' ' + date(AIntervalle.DateDebut) + u' ' +
           Type_IntervalDateTime_RS_AuDate + u' ' + date(AIntervalle.DateFin);
}

TIntervalDatetimeDynArray DomaineEnIntervalles(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin,
                                               TDateTime APremiereDate) {
    TDomaineDynArray sequences;
    DomaineEnSequences(ADomaine, sequences);
    TIntervalDatetimeDynArray resultat;
    resultat.reserve(sequences.size());
    for (const TypeDomaine& s : std::as_const(sequences))
        resultat.append({JourDeSemaine(APremiereDate, s.PremiereSemaine(), AJourDebut),
                         JourDeSemaine(APremiereDate, s.DerniereSemaine(), AJourFin)});
    return resultat;
}

TypeDomaine IntervallesEnDomaine(const TIntervalDatetimeDynArray& A, TDateTime APremiereDate) {
    TypeDomaine resultat;
    for (const TypeIntervalDateTime& i : A)
        resultat.AjouterDomaine(TMethodesDomaine::CreerDepuisDates(i.DateDebut, i.DateFin, APremiereDate));
    return resultat;
}

} // namespace zv
