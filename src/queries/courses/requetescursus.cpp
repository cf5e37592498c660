#include "queries/courses/requetescursus.h"

namespace zv {

TRequetesCursus::TRequetesCursus(TXiCursus* AXiCursus, TXiLibelleMatiereCursus* AXiLibelleMatiereCursus,
                                 TXiRessourceCursus* AXiRessourceCursus,
                                 TXiPersonnalisationCursus* AXiPersonnalisationCursus, TXiApportCursus* AXiApportCursus,
                                 TXiMatiereCursus* AXiMatiereCursus, TXiRelationCursusModule* AXiRelationCursusModule,
                                 TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FXiLibelleMatiereCursus(AXiLibelleMatiereCursus), FXiRessourceCursus(AXiRessourceCursus),
      FXiPersonnalisationCursus(AXiPersonnalisationCursus), FXiApportCursus(AXiApportCursus),
      FXiMatiereCursus(AXiMatiereCursus), FXiRelationCursusModule(AXiRelationCursusModule), FXiModule(AXiModule) {}

TRequetesCoursCursus::TRequetesCoursCursus(TXiCours* AXiCours, TRequetesCalendrier* ARequetesCalendrier,
                                           TRequetesCursus* ARequetesCursus, TRequetesCours* ARequetesCours,
                                           TRequetesMatieres* ARequetesMatieres, TXiMatiereCursus* AXiMatiereCursus,
                                           TXiRelationCursusModule* AXiRelationCursusModule,
                                           TXiRessourceCursus* AXiRessourceCursus,
                                           TXiRelationCoursCursus* AXiRelationCoursCursus,
                                           TXiRelationCours* AXiRelationCours, TXiPeriode* AXiPeriode,
                                           TXiRessource* AXiRessource)
    : FXiCours(AXiCours), FRequetesCalendrier(ARequetesCalendrier), FRequetesCursus(ARequetesCursus),
      FRequetesCours(ARequetesCours), FRequetesMatieres(ARequetesMatieres), FXiMatiereCursus(AXiMatiereCursus),
      FXiRelationCursusModule(AXiRelationCursusModule), FXiRessourceCursus(AXiRessourceCursus),
      FXiRelationCoursCursus(AXiRelationCoursCursus), FXiRelationCours(AXiRelationCours), FXiPeriode(AXiPeriode),
      FXiRessource(AXiRessource) {}

TRequetesMatieres::TRequetesMatieres(TXiMatiere* AXiMatiere, TRequetesAnnulationCours* ARequetesAnnulationCours,
                                     TRequetesCours* ARequetesCours, TRequetesEleves* ARequetesEleves,
                                     TXiMatiereCursus* AXiMatiereCursus,
                                     TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                     TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                                     TXiRessource* AXiRessource,
                                     TXiRelationRessourceMatiere* AXiRelationRessourceMatiere)
    : FXiMatiere(AXiMatiere), FRequetesAnnulationCours(ARequetesAnnulationCours), FRequetesCours(ARequetesCours),
      FRequetesEleves(ARequetesEleves), FXiMatiereCursus(AXiMatiereCursus),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiAnnulationCours(AXiAnnulationCours), FXiCours(AXiCours), FXiRessource(AXiRessource),
      FXiRelationRessourceMatiere(AXiRelationRessourceMatiere) {}

} // namespace zv
