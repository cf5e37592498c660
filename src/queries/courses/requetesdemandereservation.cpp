#include "queries/courses/requetesdemandereservation.h"

namespace zv {

TRequetesDemandeReservation::TRequetesDemandeReservation(TXiRessource* AXiRessource, TRequetesCours* ARequetesCours,
                                                         TRequetesParametresTemps* ARequetesParametresTemps,
                                                         TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                                         TParametresTemps* AParametresTemps,
                                                         TXiRelationDemandeReservationSousFamille* AXiRelationDemandeReservationSousFamille,
                                                         TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                                         TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                         TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
                                                         TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                                         TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                                         TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                                         TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
                                                         TXiDemandeReservation* AXiDemandeReservation)
    : FXiRessource(AXiRessource), FRequetesCours(ARequetesCours), FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur), FParametresTemps(AParametresTemps),
      FXiRelationDemandeReservationSousFamille(AXiRelationDemandeReservationSousFamille),
      FXiRelationCours(AXiRelationCours), FXiCours(AXiCours), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
      FXiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
      FXiDemandeReservation(AXiDemandeReservation) {}

} // namespace zv
