#pragma once
// The routines that keep exactly one teacher status as the default of a base, tell whether a
// status may be deleted and find a status by name. They act on the given in-memory base (usually
// the open one) and change statuses only through its teacher-status service (ModifierDefaut);
// none raises. The current record of the statuses is saved and restored around each routine.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXiZV;

namespace clientsstatutsprofesseur {

// Positions the statuses' current record on the default status; false when there is none (or no
// base, or no status table).
bool RechercherStatutParDefaut(TBaseXiZV* ABase);
// Clears the present default, then sets AStatut; false for 0 and when the service refuses or is
// missing (after the old default was cleared, no status is the default then).
bool DefinirStatutParDefaut(TBaseXiZV* ABase, uint32_t AStatut);
// The status whose ratio x 10000 is nearest AValeur, strictly nearer than every status of a
// smaller number and than AValeur itself, becomes the default; none qualifying changes nothing.
void DefinirStatutParDefautSelonRatio(TBaseXiZV* ABase, double AValeur);
// The default status, a status the table reserves and a status a teacher has may not be deleted.
bool StatutProtegeDeLaSuppression(TBaseXiZV* ABase, uint32_t AStatut);
// The number of the status of that name, letter case ignored; 0 when none.
uint32_t StatutDeNom(TBaseXiZV* ABase, const QString& ANom);

} // namespace clientsstatutsprofesseur
} // namespace zv
