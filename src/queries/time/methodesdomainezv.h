#pragma once
// Week domains as dates of the school year: the date texts of a domain, its date intervals, and
// the weeks of date intervals. Days are the product's days of the week (Monday = 1); week n starts
// on the first date of the year plus 7 × (n − 1) days, and texts keep within the year's 365 days.

#include "foundation/domains/methodesdomaine.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/jours.h"

#include <QtCore/QString>

namespace zv {

class TMethodesDomaineZV : public TMethodesDomaine {
public:
    // The date of AJourZVDeb in the first week, not before the first date; "?" for an empty domain.
    static QString ToStrDatePremiereSemaineZV(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                              TypeJourZV AJourZVDeb, const QString& AFormatDate);
    // From AJourZVDeb of the first week to AJourZVFin of the last; "?" for an empty domain.
    static QString ToStrDateZV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                               TypeJourZV AJourZVFin, const QString& AFormatDate);
    // One ToStrDateZV per run of weeks, joined by " - "; empty for an empty domain.
    static QString ToStrDatesZV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                                TypeJourZV AJourZVFin, const QString& AFormatDate);
    // Every run, from AJourZVDeb of its first week to AJourZVFin of its last, lies within one of
    // the intervals; false for an empty domain.
    static bool LeDomaineEstIncluDansLIntervalDateTime(const TypeDomaine& ADomaine,
                                                       const TIntervalDatetimeDynArray& AIntervallesDates,
                                                       TDateTime APremiereDate, TypeJourZV AJourZVDeb,
                                                       TypeJourZV AJourZVFin);
    // One interval per run, from the Monday of its first week to the Sunday of its last.
    static TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine);
    // The weeks holding the dates of the intervals.
    static TypeDomaine IntervallesDeDatesEnDomaine(TDateTime APremiereDate,
                                                   const TIntervalDatetimeDynArray& AIntervallesDate);
};

} // namespace zv
