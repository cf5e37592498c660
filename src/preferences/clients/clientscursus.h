#pragma once
// The selection and the columns of the list of curricula: which curricula to show according to
// the user's extraction and eye marks, which columns the list shows, and its sort column. Read-only
// on the base; they work on the open base and its user's preferences.

#include "preferences/blocks/colonnesliste.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {
namespace clientscursus {

// The visible curricula, ascending: AMode 0 those in the user's extraction, 1 those outside it,
// 2 every one. Empty without an open base or its preferences.
QList<uint32_t> CursusSelonExtraction(int32_t AMode);
// The name of a column of the curricula list ("ColCursusLibelle", "ColCursusFamille/12" for the
// column of the family whose identifier is 12).
QString NomColonneCursus(const TypeColonneAffichageCursus& AColonne);
// The columns the curricula list shows, in the order of the column kinds; at the family column,
// one column per visible curriculum family whose own column is shown, then the plain family column
// when shown.
QList<TypeColonneAffichageCursus> ColonnesAffichageCursus();
// The sort column of the curricula list: the stored one, or, when the list does not show it, the
// label column, which then becomes the stored one.
TypeColonneAffichageCursus ColonneTriListeCursus();

} // namespace clientscursus
} // namespace zv
