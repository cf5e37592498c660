#pragma once
// The weeks of a domain in which a public holiday falls, with the holiday days of each week, and
// the walk over the placed courses that lie on a holiday (the extraction of the courses on
// public holidays is built on them).
//
// Week w (from 1) covers the 7 days from the first date of the year + 7 × (w − 1); the day of a
// date is its distance to the first date, modulo 7.

#include "foundation/domains/domaine.h"

#include <array>
#include <cstdint>
#include <functional>

namespace zv {

class TBaseXiZV;

// Byte w − 1: the days (bit j for day j, 0 to 6) of week w on which a holiday falls.
using TypeJoursFeriesParSemaine = std::array<uint8_t, 52>;

// The days of the week of the base's grid (places of the week / places of the day).
int32_t NombreJoursGrille(const TBaseXiZV& ABase);

// The weeks of ADomaine holding a holiday on day AJour (0 to 6; NombreJoursGrille: any day), and
// in AJours (when given) the holiday days of each of those weeks, whatever AJour. A holiday that
// began before the first week of ADomaine counts for its days inside the domain's weeks.
void SemainesAvecJoursFeries(const TBaseXiZV& ABase, int32_t AJour, const TypeDomaine& ADomaine, TypeDomaine& ASemaines,
                             TypeJoursFeriesParSemaine* AJours = nullptr);

// Called with the base, the course table on the course found, and the data; true stops the walk.
using TypeRappelCoursFerie = std::function<bool(TBaseXiZV& ABase, void* ADonnees)>;

// The placed courses (not father courses) accepted by AFiltre (none: all) that, in a week of
// ADomaine, lie on a holiday day with a resource other than a room present that week; each course
// once. The course table's current record is put back afterwards. The callback's last answer,
// false when no course was found or the base has no holiday table.
bool ParcourirCoursSurJoursFeriesSelon(TBaseXiZV& ABase, const TypeRappelCoursFerie& ARappel, void* ADonnees,
                                  const std::function<bool(uint32_t ACours)>& AFiltre, const TypeDomaine& ADomaine);

} // namespace zv
