#pragma once
// The categories of the symptoms of a place, from free (0) to not forcible (4), the set of those
// that never forbid a place, their buckets in course diagnostics and their names. The symptoms a
// caller accepts to override (TypeParametresDiagnostic) come with the course service's interface.

#include "model/courses/parametresdiagnostic.h"
#include "placement/grilles/parplace.h"
#include "preferences/blocks/parametrescontraintes.h"

#include <QtCore/QString>

namespace zv {

inline constexpr TypeCategorieSymptome cCategorieLibre = 0;
inline constexpr TypeCategorieSymptome cCategorieNonForcable = 4;
inline constexpr TypeCategorieSymptome cCategorieNonCalculee = 255;

// Wishes never forbid a place.
inline constexpr TypeSymptomes cSymptomesPossibles{TypeSymptome::_DAucune, TypeSymptome::_DVoeuCours,
                                                    TypeSymptome::_DVoeuRessource};

// The highest category that applies; a soft-locked occupation is not forcible by hand only.
TypeCategorieSymptome CategorieDesSymptomes(const TypeSymptomes& ASymptomes, bool APourPlacementManuel) noexcept;

enum class TypeCompartimentSymptome : uint8_t { Aucun, Bloquant, Tolere, Ferie };
TypeCompartimentSymptome CompartimentSymptome(TypeSymptome ASymptome) noexcept;

// "_DOccupe"...; "[_DOccupe,_DJourFerie]" for a set, in symptom order.
QString NomSymptomeMoteur(TypeSymptome ASymptome);
QString TexteSymptomes(const TypeSymptomes& ASymptomes);


} // namespace zv
