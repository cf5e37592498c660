#pragma once
// The selection and the columns of the list of curricula: which curricula to show according to
// the user's extraction and eye marks, which columns the list shows, and its sort column. Read-only
// on the base; they work on the open base and its user's preferences. Then the client routines of
// the curriculum and module services: each asks the open base for the service at each call and
// answers a Boolean, showing nothing.

#include "model/curricula/interfacescursus.h"
#include "preferences/blocks/colonnesliste.h"
#include "preferences/clients/routinesclients.h"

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

// The new curriculum becomes the current record of the curricula.
bool Creer(const QString& ALibelle, const QString& ACode);
bool ModifierLibelle(uint32_t ACursus, const QString& ALibelle);
bool ModifierCode(uint32_t ACursus, const QString& ACode);
bool ModifierProprioTableau(const QList<uint32_t>& ACursus, uint32_t ACopieUtilisateur);

} // namespace clientscursus

namespace clientsmodules {

// The new module becomes the current record of the modules.
bool CreerAvecCode(const QString& ALibelle, const QString& ACode);
bool ModifierLibelle(uint32_t AModule, const QString& ALibelle);
bool ModifierCode(uint32_t AModule, const QString& ACode);
bool ModifierProprioTableau(const QList<uint32_t>& AModules, uint32_t ACopieUtilisateur);

} // namespace clientsmodules

Ref<IServiceCursus> ServiceCursusDeBase(const TBaseXiZV* ABase);
Ref<IServiceModule> ServiceModuleDeBase(const TBaseXiZV* ABase);

} // namespace zv
