#pragma once
// Intervals of dates (an internship, the dates a course covers, the periods of a calendar), both
// bounds included, with containment, intersection, union by whole days, text, and conversion to and
// from week domains.

#include "foundation/time/datetime.h"
#include "foundation/domains/domaine.h"
#include "foundation/containers/ensemble.h"
#include "foundation/containers/liste.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

struct TypeIntervalDateTime {
    TDateTime DateDebut;
    TDateTime DateFin;

    void Vider() { *this = TypeIntervalDateTime(); }

    // Both bounds exactly equal.
    friend bool operator==(const TypeIntervalDateTime&, const TypeIntervalDateTime&) = default;
    // By the start only.
    friend bool operator<(const TypeIntervalDateTime& X, const TypeIntervalDateTime& Y) {
        return X.DateDebut < Y.DateDebut;
    }
};

using TIntervalDatetimeDynArray = QList<TypeIntervalDateTime>;
using TypeListeIntervalDatetime = TypeListe<TypeIntervalDateTime>;

TypeIntervalDateTime CreerIntervalle(TDateTime ADebut, TDateTime AFin);
bool DateDansIntervalle(TDateTime ADebut, TDateTime AFin, TDateTime ADate);
// [ADebutInterieur, AFinInterieur] lies within [ADebut, AFin].
bool IntervalleDansIntervalle(TDateTime ADebut, TDateTime AFin, TDateTime ADebutInterieur, TDateTime AFinInterieur);
bool DateDansIntervalles(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate);
// Same length and equal intervals position by position.
bool IntervallesEgaux(const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B);
// For each interval of A in order and each of B in order that meets it, their common part.
TIntervalDatetimeDynArray IntersectionIntervalles(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B);
// The earliest start and the latest end; 0 and 0 for an empty array.
void BornesIntervalles(const TIntervalDatetimeDynArray& A, TDateTime& ADebut, TDateTime& AFin);
// Adds the whole-day numbers from each start's day to its end's day (none for a reversed interval).
void AjouterJoursIntervalles(const TIntervalDatetimeDynArray& A, TypeEnsembleInteger& AJours);
// The whole days covered by A or B as runs of consecutive days, each from midnight of its first
// day to midnight of its last day; empty when neither covers a day.
TIntervalDatetimeDynArray UnionIntervallesEnJours(const TIntervalDatetimeDynArray& A,
                                                  const TIntervalDatetimeDynArray& B);
// "du 02/09/24 au 13/09/24", or "le 02/09/24" when both dates are equal; the year only with
// AAvecAnnee.
QString IntervalleEnChaine(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee);
// One interval per run of the domain: from day AJourDebut (0 = the first day of the week) of its
// first week to day AJourFin of its last, whole days.
TIntervalDatetimeDynArray DomaineEnIntervalles(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin,
                                               TDateTime APremiereDate);
// The union of TMethodesDomaine::CreerDepuisDates over the intervals.
TypeDomaine IntervallesEnDomaine(const TIntervalDatetimeDynArray& A, TDateTime APremiereDate);

} // namespace zv
