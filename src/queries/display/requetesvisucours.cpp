#include "queries/display/requetesvisucours.h"

namespace zv {

TRequetesVisuCours::TRequetesVisuCours(TXiCours* AXiCours, TRequetesVisuMatiere* ARequetesVisuMatiere,
                                       TRequetesVisuCursus* ARequetesVisuCursus,
                                       TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                                       TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                       TRequetesParametresTemps* ARequetesParametresTemps,
                                       TParametresLibelleHeure* AParametresLibelleHeure,
                                       TParametresTemps* AParametresTemps,
                                       TXiRelationCoursCursus* AXiRelationCoursCursus,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur)
    : FXiCours(AXiCours), FRequetesVisuMatiere(ARequetesVisuMatiere), FRequetesVisuCursus(ARequetesVisuCursus),
      FRequetesVisuTypologieCours(ARequetesVisuTypologieCours), FRequetesVisuProfesseur(ARequetesVisuProfesseur),
      FRequetesVisuParametresTemps(ARequetesVisuParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresLibelleHeure(AParametresLibelleHeure), FParametresTemps(AParametresTemps),
      FXiRelationCoursCursus(AXiRelationCoursCursus), FXiCopieUtilisateur(AXiCopieUtilisateur) {}

TRequetesVisuMatiere::TRequetesVisuMatiere(TXiMatiere* AXiMatiere)
    : FXiMatiere(AXiMatiere) {}

TRequetesVisuCursus::TRequetesVisuCursus(TXiCursus* AXiCursus, TRequetesVisuCalendrier* ARequetesVisuCalendrier,
                                         TXiPeriode* AXiPeriode, TXiCalendrier* AXiCalendrier,
                                         TXiRessource* AXiRessource, TXiRessourceCursus* AXiRessourceCursus,
                                         TXiModule* AXiModule)
    : FXiCursus(AXiCursus), FRequetesVisuCalendrier(ARequetesVisuCalendrier), FXiPeriode(AXiPeriode),
      FXiCalendrier(AXiCalendrier), FXiRessource(AXiRessource), FXiRessourceCursus(AXiRessourceCursus),
      FXiModule(AXiModule) {}

TRequetesVisuCalendrier::TRequetesVisuCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
    : FXiCalendrier(AXiCalendrier), FXiPeriode(AXiPeriode) {}

TRequetesVisuTypologieCours::TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours)
    : FXiTypologieCours(AXiTypologieCours) {}

TRequetesVisuParametresTemps::TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps)
    : FParametresTemps(AParametresTemps) {}

TRequetesVisuLibelleHeure::TRequetesVisuLibelleHeure(TParametresTemps* AParametresTemps,
                                                     TRequetesParametresTemps* ARequetesParametresTemps,
                                                     TParametresLibelleHeure* AParametresLibelleHeure)
    : FParametresTemps(AParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresLibelleHeure(AParametresLibelleHeure) {}

TRequetesVisuAnnulationCours::TRequetesVisuAnnulationCours(TXiAnnulationCours* AXiAnnulationCours,
                                                           TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                                                           TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                                           TRequetesParametresTemps* ARequetesParametresTemps,
                                                           TRequetesAnnulationCours* ARequetesAnnulationCours,
                                                           TParametresLibelleHeure* AParametresLibelleHeure,
                                                           TParametresTemps* AParametresTemps,
                                                           TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                                                           TXiMotifAnnulation* AXiMotifAnnulation)
    : FXiAnnulationCours(AXiAnnulationCours), FRequetesVisuTypologieCours(ARequetesVisuTypologieCours),
      FRequetesVisuParametresTemps(ARequetesVisuParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesAnnulationCours(ARequetesAnnulationCours), FParametresLibelleHeure(AParametresLibelleHeure),
      FParametresTemps(AParametresTemps), FXiRelationAnnulationCoursRessource(AXiRelationAnnulationCoursRessource),
      FXiMotifAnnulation(AXiMotifAnnulation) {}

TRequetesVisuAbsenceEleve::TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve,
                                                     TParametresTemps* AParametresTemps,
                                                     TRequetesVisuMatiere* ARequetesVisuMatiere,
                                                     TRequetesSeance* ARequetesSeance,
                                                     TRequetesElevesCours* ARequetesElevesCours, TXiCours* AXiCours)
    : FXiAbsenceEleve(AXiAbsenceEleve), FParametresTemps(AParametresTemps), FRequetesVisuMatiere(ARequetesVisuMatiere),
      FRequetesSeance(ARequetesSeance), FRequetesElevesCours(ARequetesElevesCours), FXiCours(AXiCours) {}

TRequetesVisuOral::TRequetesVisuOral(TParametresLibelleHeure* AParametresLibelleHeure, TRequetesOral* ARequetesOral,
                                     TXiCours* AXiCours, TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral,
                                     TParametresTemps* AParametresTemps)
    : FParametresLibelleHeure(AParametresLibelleHeure), FRequetesOral(ARequetesOral), FXiCours(AXiCours),
      FXiRelationOralEleve(AXiRelationOralEleve), FXiOral(AXiOral), FParametresTemps(AParametresTemps) {}

TRequetesVisuDemandeReservation::TRequetesVisuDemandeReservation(TXiDemandeReservation* AXiDemandeReservation,
                                                                 TRequetesVisuFamille* ARequetesVisuFamille,
                                                                 TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                                                 TRequetesVisuSalle* ARequetesVisuSalle,
                                                                 TRequetesVisuClasse* ARequetesVisuClasse,
                                                                 TRequetesVisuGroupe* ARequetesVisuGroupe,
                                                                 TRequetesFamille* ARequetesFamille,
                                                                 TRequetesDemandeReservation* ARequetesDemandeReservation,
                                                                 TRequetesCours* ARequetesCours,
                                                                 TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                                                 TRequetesParametresTemps* ARequetesParametresTemps,
                                                                 TParametresLibelleHeure* AParametresLibelleHeure,
                                                                 TParametresTemps* AParametresTemps,
                                                                 TXiRessource* AXiRessource, TXiPeriode* AXiPeriode,
                                                                 TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                                                 TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                                                 TXiRelationCours* AXiRelationCours,
                                                                 TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                                 TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                                                 TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire)
    : FXiDemandeReservation(AXiDemandeReservation), FRequetesVisuFamille(ARequetesVisuFamille),
      FRequetesVisuProfesseur(ARequetesVisuProfesseur), FRequetesVisuSalle(ARequetesVisuSalle),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesFamille(ARequetesFamille), FRequetesDemandeReservation(ARequetesDemandeReservation),
      FRequetesCours(ARequetesCours), FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesParametresTemps(ARequetesParametresTemps), FParametresLibelleHeure(AParametresLibelleHeure),
      FParametresTemps(AParametresTemps), FXiRessource(AXiRessource), FXiPeriode(AXiPeriode),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours), FXiRelationCours(AXiRelationCours),
      FXiCopieUtilisateur(AXiCopieUtilisateur), FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire) {}

TRequetesVisuFamille::TRequetesVisuFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille)
    : FXiFamille(AXiFamille), FXiSousFamille(AXiSousFamille) {}

} // namespace zv
