#pragma once
// The functional rights of the connected user, as services check them before a change. A right
// is read by its number (0 to 80); each number stands for one element of the set a users-base
// group stores for this program (the rights of client kind GCM_QRX, 32 bytes, element e being
// bit e mod 8 of byte e div 8).
//
// The connected user comes from the connected-user manager and the users base registered in the
// dictionary of extensions, on the users base's current data server. Nobody connected, a
// connection for consultation, a user without group on the server or a consultation group:
// every right is refused. A super user or an administration group: every right is granted.
// Otherwise the group's set, masked by its kind (modification: elements 1..74 and 150..154;
// restricted modification: 50..74 and 100..103), and completed when it was written by a version
// that did not know the rights of element 54 onwards.
//
// A resource protected by its access protection is reserved to its administrators: the copies of
// users and of groups its protection rows name, and the administrators of the data server.

#include <cstdint>

namespace zv {

class TBaseXiZV;

constexpr int32_t CNombreDroitsFonctionnels = 81;

// The element of the stored set that holds right ANumero; -1 outside 0..80.
int32_t ElementStockeDuDroit(int32_t ANumero);
// Whether the connected user has right ANumero.
bool DroitUtilisateurCourant(int32_t ANumero);

// Somebody is connected, and not for consultation, whatever his rights.
bool UtilisateurCourantPeutModifier();
// The connected user administers the base's data server: a super user, or a member of a group of
// the administration kind on the current server, connected otherwise than for consultation.
bool UtilisateurCourantAdministrateurServeur();

// True when the resource exists, is protected and the connected user is neither named by its
// protection rows (his user copy or his group's copy) nor an administrator; nobody connected
// counts as another user.
bool RessourceProtegeePourUtilisateurCourant(TBaseXiZV* ABase, uint32_t ARessource);

bool DroitCreerEnseignants();     // 15 "Créer des enseignants"
bool DroitSupprimerRessources();  // 16 "Supprimer des enseignants"
bool DroitModifierProfesseurs();  // 17 "Modifier des enseignants"
bool DroitCreerPromotions();      // 18 "Créer des promotions"
bool DroitSupprimerPromotions();  // 19 "Supprimer des promotions"
bool DroitModifierClasses();      // 20 "Modifier des promotions"
bool DroitCreerTDEtOptions();     // 21 "Créer des TD et options"
bool DroitSupprimerTDEtOptions(); // 22 "Supprimer des TD et options"
bool DroitModifierTD();           // 23 "Modifier des TD et options"
bool DroitCreerEleves();          // 24 "Créer des étudiants"
bool DroitSupprimerEleves();      // 25 "Supprimer des étudiants"
bool DroitModifierEleves();       // 26 "Modifier des étudiants"
bool DroitCreerSalles();          // 27 "Créer des salles"
bool DroitSupprimerSalles();      // 28 "Supprimer des salles"
bool DroitModifierSalles();       // 29 "Modifier des salles"
bool DroitCreerCalendriers();     // 48
bool DroitModifierCalendriers();  // 49
bool DroitSupprimerCalendriers(); // 50
bool DroitGererAbsences();        // 51 absences and roll calls
bool DroitCreerParents();         // 59 "Créer des parents"
bool DroitSupprimerParents();     // 60 "Supprimer des parents"
bool DroitModifierParents();      // 61 "Modifier des parents"
bool DroitCoutsProfesseurs();     // 63 teachers' hourly costs
bool DroitModifierPeriodes();     // 65 periods and grading calendars
bool DroitModifierServicesNotation();   // 66 grading modules and services
bool DroitModifierSousServices();       // 67 grading sub-services
bool DroitModifierDevoirs();            // 68 assignments
bool DroitSaisirNotes();                // 69 students' grades
bool DroitModifierParametresMoyennes(); // 70 how averages are computed
bool DroitModifierMaquettes();    // 72 report-card and transcript layouts
bool DroitSaisirAppreciations();  // 73 appraisals, general observations and decisions

} // namespace zv
