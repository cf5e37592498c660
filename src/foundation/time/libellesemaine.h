#pragma once
// Texts of a school week with its dates, for lists and prints. They take the first date and the
// working days of the time parameters of the base shown.

#include "foundation/time/datetime.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace zv {

class TJoursOuvres;
struct TypeDomaine;

// Reads the label of calendar ANumero; false when there is no such calendar.
using TLecteurLibelleCalendrier = std::function<bool(uint32_t ANumero, QString& ALibelle)>;

// The label of calendar ANumero; empty when there is none (or no reader).
QString LibelleCalendrier(uint32_t ANumero, const TLecteurLibelleCalendrier& ALire);
// "Semaine 3 (du 16/09/2024 au 21/09/2024)": the week number (as a calendar week number with
// ACalendaire) and the short dates of the first and last working days of the week.
QString LibelleSemaineAvecDates(int32_t ANumeroSemaine, TDateTime APremiereDate, const TJoursOuvres& AJoursOuvres,
                                bool ACalendaire);
// "du <first working day> au <last working day>", each formatted with AFormat.
QString DatesDeLaSemaineEnChaine(int32_t ANoSemaine, const QString& AFormat, TDateTime APremiereDate,
                                 const TJoursOuvres& AJoursOuvres);
// The short date of the last working day of the week; empty outside weeks 1 to 52.
QString DernierJourOuvreDeLaSemaineEnChaine(uint32_t ANoSemaine, TDateTime APremiereDate,
                                            const TJoursOuvres& AJoursOuvres);
// The same for the last week of the domain; empty for an empty domain.
QString DernierJourOuvreDuDomaineEnChaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                          const TJoursOuvres& AJoursOuvres);

} // namespace zv
