#pragma once
// Week domains and the calendar: domains built from dates or from a user's list of week numbers,
// domains written with calendar week numbers, the weeks of a month, and domains written as dates
// ("du 02 au 13 septembre 2024").
//
// Week n of the school year starts on the first date plus 7 × (n − 1) days.

#include "foundation/core/classefinalisable.h"
#include "foundation/time/datetime.h"
#include "foundation/domains/domaine.h"
#include "foundation/containers/liste.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// Algorithms on domains that involve the calendar. Other layers derive their own static classes
// from it.
class TMethodesDomaine : public TClasseNonInstanciable {
public:
    // One run of consecutive weeks; false for the empty domain.
    static bool EstContinu(const TypeDomaine& ADomaine);
    // Removes weeks ADebut to AFin; nothing when AFin < ADebut.
    static void SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine);
    // The first ANombreSemaines weeks of the domain (all of them when it has fewer).
    static TypeDomaine PremieresSemaines(const TypeDomaine& ADomaine, int ANombreSemaines);
    // The week of ADate alone, or with AOnRemplit every week up to it (up to the week before it
    // unless ADateComprise). A date after week 52 fills the year with AOnRemplit, else gives nothing.
    static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
    // The weeks from the earlier date's to the later one's; empty when either lies outside weeks 1 to 52.
    static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
    // A user's list of week numbers ("[1..3,50..2]", see ChaineEnListeSemaines): school-year ranks,
    // or with ACalendaire the calendar numbers ToStrDomaine writes (the ISO week of each week's
    // first day), so that a written domain reads back the same. Numbers that name no week of the
    // year are skipped; a malformed text gives the empty domain.
    static TypeDomaine CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire, TDateTime APremiereDate);
    // The text form of TypeDomaine::ToString with each number written by NumeroSemaineEnChaine.
    static QString ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate);
    // Month rank m (1 to 13) as bit m − 1, and back (higher bits ignored).
    static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& ADomaine);
    static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);
    // The weeks holding a day of month rank AMois (1 to 13), clipped to 52; empty for another rank.
    static TypeDomaine SemainesDuMois(uint8_t AMois, TDateTime APremiereDate);
    // "semaine 5 - 9": the first week, and the last when it differs.
    static QString ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                       bool AAvecSemainesCalendaires);
};

class TMethodesIntegerParSemaine : public TClasseNonInstanciable {
public:
    // The weeks of ADomaine whose value is strictly greater than ASeuil.
    static TypeDomaine DomaineDepassantSeuil(const TypeIntegerParSemaine& AValeurs, int ASeuil,
                                             const TypeDomaine& ADomaine);
};

int CompterCaracteresEnTete(const QString& AText, QChar ACaractere);

// The numbers of a bracketed list: "[1,3..5]" gives 1, 3, 4, 5. "a..b" (or "a.b") lists a to b,
// wrapping from 53 to 1, so "50..2" gives 50, 51, 52, 53, 1, 2; "a..a" is a alone. A text that is
// not such a list, holds a number outside 0 to 255 or a range end outside 1 to 53, gives the
// empty list.
TypeListeCardinal ChaineEnListeSemaines(const QString& AValeur);

// A date descriptor such as "dd mmmm yyyy": the numbers of leading "j" (3 short day name, 4 long),
// "d", "m" (1 or 2 digits, 3 short name, 4 long) and "y"; AFyy when the year is "fyy" (written only
// when the two dates of a range lie in different years).
void AnalyserFormatDate(const QString& AFormat, int& J, int& D, int& M, int& Y, bool& AFyy);
// ADate written by the descriptor's values, with French day and month names.
QString FormaterDateSelonDescripteur(int J, int D, int M, int Y, TDateTime ADate);

// Date texts of a domain. AFormat is a descriptor, preceded by the connectors to write: "le"
// (DateDebutDomaineEnChaine), "duau", "au", "entrele" or "tiret" (the others). Days count from 0,
// the first day of the week; dates are kept between ADateMin and ADateMax. An empty domain gives "?".

// "le 02 septembre 2024": day AJour of the first week.
QString DateDebutDomaineEnChaine(const TypeDomaine& ADomaine, int AJour, const QString& AFormat, TDateTime ADateMin,
                                 TDateTime APremiereDate);
// "du 02 au 13 septembre 2024": day AJourDebut of the first week to day AJourFin of the last.
QString SequenceEnChaineDeDates(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin, const QString& AFormat,
                                TDateTime ADateMax, TDateTime ADateMin, TDateTime APremiereDate);
// One SequenceEnChaineDeDates per run, joined by ASeparateur between spaces.
QString DomaineEnChaineDeDates(const TypeDomaine& ADomaine, int AJourDebut, int AJourFin, const QString& ASeparateur,
                               const QString& AFormat, TDateTime ADateMax, TDateTime ADateMin,
                               TDateTime APremiereDate);

} // namespace zv
