#include "queries/grading/requetesnotation.h"

#include "model/parameters/parametresbase.h"

namespace zv {

TRequetesNotation::TRequetesNotation(TRequetesCalculMoyenne* ARequetesCalculMoyenne, TXiRessource* AXiRessource,
                                     TXiRelationCoordinateurPromotion* AXiRelationCoordinateurPromotion,
                                     TXiRelationDevoirRessourcePeriodeNotation* AXiRelationDevoirRessourcePeriodeNotation,
                                     TXiRelationEleveServiceNotation* AXiRelationEleveServiceNotation,
                                     TXiRelationServiceNotationModuleNotation* AXiRelationServiceNotationModuleNotation,
                                     TXiRelationServiceNotationGenreNotation* AXiRelationServiceNotationGenreNotation,
                                     TXiRelationRessourceServiceNotation* AXiRelationRessourceServiceNotation,
                                     TXiRelationEleveRessourcePeriodeNotation* AXiRelationEleveRessourcePeriodeNotation,
                                     TXiRelationRessourcePeriodeNotation* AXiRelationRessourcePeriodeNotation,
                                     TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation,
                                     TXiRelationPeriodeNotationModuleNotation* AXiRelationPeriodeNotationModuleNotation,
                                     TXiMaquetteBulletin* AXiMaquetteBulletin, TXiModuleNotation* AXiModuleNotation,
                                     TXiRelationServicesNotation* AXiRelationServicesNotation,
                                     TXiServiceNotation* AXiServiceNotation,
                                     TXiCalendrierNotation* AXiCalendrierNotation,
                                     TXiPeriodeNotation* AXiPeriodeNotation, TXiNoteDEleve* AXiNoteDEleve,
                                     TXiDevoir* AXiDevoir, TParametresNotation* AParametresNotation,
                                     TParametresTemps* AParametresTemps, TRequetesAbsenceEleve* ARequetesAbsenceEleve,
                                     TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                                     TRequetesEleves* ARequetesEleves)
    : FRequetesCalculMoyenne(ARequetesCalculMoyenne), FXiRessource(AXiRessource),
      FXiRelationCoordinateurPromotion(AXiRelationCoordinateurPromotion),
      FXiRelationDevoirRessourcePeriodeNotation(AXiRelationDevoirRessourcePeriodeNotation),
      FXiRelationEleveServiceNotation(AXiRelationEleveServiceNotation),
      FXiRelationServiceNotationModuleNotation(AXiRelationServiceNotationModuleNotation),
      FXiRelationServiceNotationGenreNotation(AXiRelationServiceNotationGenreNotation),
      FXiRelationRessourceServiceNotation(AXiRelationRessourceServiceNotation),
      FXiRelationEleveRessourcePeriodeNotation(AXiRelationEleveRessourcePeriodeNotation),
      FXiRelationRessourcePeriodeNotation(AXiRelationRessourcePeriodeNotation),
      FXiRelationPeriodeNotationServiceNotation(AXiRelationPeriodeNotationServiceNotation),
      FXiRelationPeriodeNotationModuleNotation(AXiRelationPeriodeNotationModuleNotation),
      FXiMaquetteBulletin(AXiMaquetteBulletin), FXiModuleNotation(AXiModuleNotation),
      FXiRelationServicesNotation(AXiRelationServicesNotation), FXiServiceNotation(AXiServiceNotation),
      FXiCalendrierNotation(AXiCalendrierNotation), FXiPeriodeNotation(AXiPeriodeNotation),
      FXiNoteDEleve(AXiNoteDEleve), FXiDevoir(AXiDevoir), FParametresNotation(AParametresNotation),
      FParametresTemps(AParametresTemps), FRequetesAbsenceEleve(ARequetesAbsenceEleve),
      FRequetesClasses(ARequetesClasses), FRequetesRessources(ARequetesRessources), FRequetesEleves(ARequetesEleves) {}

TRequetesCalculMoyenne::TRequetesCalculMoyenne(TParametresNotation* AParametresNotation)
    : FParametresNotation(AParametresNotation) {}

TypeNote TRequetesCalculMoyenne::BaremeParDefaut() const {
    return ComposerNote(static_cast<uint32_t>(FParametresNotation->GetBaremeNotation()), 0);
}

TRequetesNotationHistorique::TRequetesNotationHistorique(TRequetesCalculMoyenne* ARequetesCalculMoyenne,
                                                         TXiServiceNotationHistorique* AXiServiceNotationHistorique,
                                                         TXiRessourceHistorique* AXiRessourceHistorique,
                                                         TXiRessource* AXiRessource,
                                                         TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                                         TXiRelationHistoriqueRessourceEleve* AXiRelationHistoriqueRessourceEleve,
                                                         TXiRelationHistoriqueServiceNotationModuleNotation* AXiRelationHistoriqueServiceNotationModuleNotation,
                                                         TXiRelationHistoriqueRessourcePeriodeNotation* AXiRelationHistoriqueRessourcePeriodeNotation,
                                                         TXiRelationHistoriquePeriodeNotationServiceNotation* AXiRelationHistoriquePeriodeNotationServiceNotation,
                                                         TXiRelationHistoriquePeriodeNotationModuleNotation* AXiRelationHistoriquePeriodeNotationModuleNotation,
                                                         TXiPeriodeNotationHistorique* AXiPeriodeNotationHistorique,
                                                         TXiMoyenneHistorique* AXiMoyenneHistorique,
                                                         TXiModuleNotationHistorique* AXiModuleNotationHistorique,
                                                         TXiEleveHistorique* AXiEleveHistorique, TXiEleve* AXiEleve,
                                                         TXiCalendrierNotationHistorique* AXiCalendrierNotationHistorique)
    : FRequetesCalculMoyenne(ARequetesCalculMoyenne), FXiServiceNotationHistorique(AXiServiceNotationHistorique),
      FXiRessourceHistorique(AXiRessourceHistorique), FXiRessource(AXiRessource),
      FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationHistoriqueRessourceEleve(AXiRelationHistoriqueRessourceEleve),
      FXiRelationHistoriqueServiceNotationModuleNotation(AXiRelationHistoriqueServiceNotationModuleNotation),
      FXiRelationHistoriqueRessourcePeriodeNotation(AXiRelationHistoriqueRessourcePeriodeNotation),
      FXiRelationHistoriquePeriodeNotationServiceNotation(AXiRelationHistoriquePeriodeNotationServiceNotation),
      FXiRelationHistoriquePeriodeNotationModuleNotation(AXiRelationHistoriquePeriodeNotationModuleNotation),
      FXiPeriodeNotationHistorique(AXiPeriodeNotationHistorique), FXiMoyenneHistorique(AXiMoyenneHistorique),
      FXiModuleNotationHistorique(AXiModuleNotationHistorique), FXiEleveHistorique(AXiEleveHistorique),
      FXiEleve(AXiEleve), FXiCalendrierNotationHistorique(AXiCalendrierNotationHistorique) {}

} // namespace zv
