#pragma once
// The queries on grading, averages and the grading history.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "queries/grading/requetescpcalculmoyenne.h"
#include "records/database/requetesxi.h"

namespace zv {

class TParametresNotation;
class TParametresTemps;
class TRequetesAbsenceEleve;
class TRequetesCalculMoyenne;
class TRequetesClasses;
class TRequetesEleves;
class TRequetesRessources;
class TXiCalendrierNotation;
class TXiCalendrierNotationHistorique;
class TXiDevoir;
class TXiEleve;
class TXiEleveHistorique;
class TXiMaquetteBulletin;
class TXiModuleNotation;
class TXiModuleNotationHistorique;
class TXiMoyenneHistorique;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiPeriodeNotationHistorique;
class TXiRelationCoordinateurPromotion;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationEleveRessourcePeriodeNotation;
class TXiRelationEleveServiceNotation;
class TXiRelationHistoriquePeriodeNotationModuleNotation;
class TXiRelationHistoriquePeriodeNotationServiceNotation;
class TXiRelationHistoriqueRessourceEleve;
class TXiRelationHistoriqueRessourcePeriodeNotation;
class TXiRelationHistoriqueServiceNotationModuleNotation;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationServiceNotationGenreNotation;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRessource;
class TXiRessourceHistorique;
class TXiServiceNotation;
class TXiServiceNotationHistorique;

class TRequetesNotation : public TRequetesXi {
    ZV_CLASSE(TRequetesNotation, TRequetesXi)
public:
    TRequetesNotation(TRequetesCalculMoyenne* ARequetesCalculMoyenne, TXiRessource* AXiRessource,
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
                      TXiRelationServicesNotation* AXiRelationServicesNotation, TXiServiceNotation* AXiServiceNotation,
                      TXiCalendrierNotation* AXiCalendrierNotation, TXiPeriodeNotation* AXiPeriodeNotation,
                      TXiNoteDEleve* AXiNoteDEleve, TXiDevoir* AXiDevoir, TParametresNotation* AParametresNotation,
                      TParametresTemps* AParametresTemps, TRequetesAbsenceEleve* ARequetesAbsenceEleve,
                      TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                      TRequetesEleves* ARequetesEleves);

    TRequetesCalculMoyenne* RequetesCalculMoyenne() const noexcept { return FRequetesCalculMoyenne; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationCoordinateurPromotion* XiRelationCoordinateurPromotion() const noexcept { return FXiRelationCoordinateurPromotion; }
    TXiRelationDevoirRessourcePeriodeNotation* XiRelationDevoirRessourcePeriodeNotation() const noexcept { return FXiRelationDevoirRessourcePeriodeNotation; }
    TXiRelationEleveServiceNotation* XiRelationEleveServiceNotation() const noexcept { return FXiRelationEleveServiceNotation; }
    TXiRelationServiceNotationModuleNotation* XiRelationServiceNotationModuleNotation() const noexcept { return FXiRelationServiceNotationModuleNotation; }
    TXiRelationServiceNotationGenreNotation* XiRelationServiceNotationGenreNotation() const noexcept { return FXiRelationServiceNotationGenreNotation; }
    TXiRelationRessourceServiceNotation* XiRelationRessourceServiceNotation() const noexcept { return FXiRelationRessourceServiceNotation; }
    TXiRelationEleveRessourcePeriodeNotation* XiRelationEleveRessourcePeriodeNotation() const noexcept { return FXiRelationEleveRessourcePeriodeNotation; }
    TXiRelationRessourcePeriodeNotation* XiRelationRessourcePeriodeNotation() const noexcept { return FXiRelationRessourcePeriodeNotation; }
    TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation() const noexcept { return FXiRelationPeriodeNotationServiceNotation; }
    TXiRelationPeriodeNotationModuleNotation* XiRelationPeriodeNotationModuleNotation() const noexcept { return FXiRelationPeriodeNotationModuleNotation; }
    TXiMaquetteBulletin* XiMaquetteBulletin() const noexcept { return FXiMaquetteBulletin; }
    TXiModuleNotation* XiModuleNotation() const noexcept { return FXiModuleNotation; }
    TXiRelationServicesNotation* XiRelationServicesNotation() const noexcept { return FXiRelationServicesNotation; }
    TXiServiceNotation* XiServiceNotation() const noexcept { return FXiServiceNotation; }
    TXiCalendrierNotation* XiCalendrierNotation() const noexcept { return FXiCalendrierNotation; }
    TXiPeriodeNotation* XiPeriodeNotation() const noexcept { return FXiPeriodeNotation; }
    TXiNoteDEleve* XiNoteDEleve() const noexcept { return FXiNoteDEleve; }
    TXiDevoir* XiDevoir() const noexcept { return FXiDevoir; }
    TParametresNotation* ParametresNotation() const noexcept { return FParametresNotation; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesAbsenceEleve* RequetesAbsenceEleve() const noexcept { return FRequetesAbsenceEleve; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }

private:
    TRequetesCalculMoyenne* FRequetesCalculMoyenne;
    TXiRessource* FXiRessource;
    TXiRelationCoordinateurPromotion* FXiRelationCoordinateurPromotion;
    TXiRelationDevoirRessourcePeriodeNotation* FXiRelationDevoirRessourcePeriodeNotation;
    TXiRelationEleveServiceNotation* FXiRelationEleveServiceNotation;
    TXiRelationServiceNotationModuleNotation* FXiRelationServiceNotationModuleNotation;
    TXiRelationServiceNotationGenreNotation* FXiRelationServiceNotationGenreNotation;
    TXiRelationRessourceServiceNotation* FXiRelationRessourceServiceNotation;
    TXiRelationEleveRessourcePeriodeNotation* FXiRelationEleveRessourcePeriodeNotation;
    TXiRelationRessourcePeriodeNotation* FXiRelationRessourcePeriodeNotation;
    TXiRelationPeriodeNotationServiceNotation* FXiRelationPeriodeNotationServiceNotation;
    TXiRelationPeriodeNotationModuleNotation* FXiRelationPeriodeNotationModuleNotation;
    TXiMaquetteBulletin* FXiMaquetteBulletin;
    TXiModuleNotation* FXiModuleNotation;
    TXiRelationServicesNotation* FXiRelationServicesNotation;
    TXiServiceNotation* FXiServiceNotation;
    TXiCalendrierNotation* FXiCalendrierNotation;
    TXiPeriodeNotation* FXiPeriodeNotation;
    TXiNoteDEleve* FXiNoteDEleve;
    TXiDevoir* FXiDevoir;
    TParametresNotation* FParametresNotation;
    TParametresTemps* FParametresTemps;
    TRequetesAbsenceEleve* FRequetesAbsenceEleve;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TRequetesEleves* FRequetesEleves;
};

// The default scale is the base's grading setting, read at each call.
class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
    ZV_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
public:
    explicit TRequetesCalculMoyenne(TParametresNotation* AParametresNotation);

    TypeNote BaremeParDefaut() const override;

    TParametresNotation* ParametresNotation() const noexcept { return FParametresNotation; }

private:
    TParametresNotation* FParametresNotation;
};

class TRequetesNotationHistorique : public TRequetesXi {
    ZV_CLASSE(TRequetesNotationHistorique, TRequetesXi)
public:
    TRequetesNotationHistorique(TRequetesCalculMoyenne* ARequetesCalculMoyenne,
                                TXiServiceNotationHistorique* AXiServiceNotationHistorique,
                                TXiRessourceHistorique* AXiRessourceHistorique, TXiRessource* AXiRessource,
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
                                TXiCalendrierNotationHistorique* AXiCalendrierNotationHistorique);

    TRequetesCalculMoyenne* RequetesCalculMoyenne() const noexcept { return FRequetesCalculMoyenne; }
    TXiServiceNotationHistorique* XiServiceNotationHistorique() const noexcept { return FXiServiceNotationHistorique; }
    TXiRessourceHistorique* XiRessourceHistorique() const noexcept { return FXiRessourceHistorique; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationHistoriqueRessourceEleve* XiRelationHistoriqueRessourceEleve() const noexcept { return FXiRelationHistoriqueRessourceEleve; }
    TXiRelationHistoriqueServiceNotationModuleNotation* XiRelationHistoriqueServiceNotationModuleNotation() const noexcept { return FXiRelationHistoriqueServiceNotationModuleNotation; }
    TXiRelationHistoriqueRessourcePeriodeNotation* XiRelationHistoriqueRessourcePeriodeNotation() const noexcept { return FXiRelationHistoriqueRessourcePeriodeNotation; }
    TXiRelationHistoriquePeriodeNotationServiceNotation* XiRelationHistoriquePeriodeNotationServiceNotation() const noexcept { return FXiRelationHistoriquePeriodeNotationServiceNotation; }
    TXiRelationHistoriquePeriodeNotationModuleNotation* XiRelationHistoriquePeriodeNotationModuleNotation() const noexcept { return FXiRelationHistoriquePeriodeNotationModuleNotation; }
    TXiPeriodeNotationHistorique* XiPeriodeNotationHistorique() const noexcept { return FXiPeriodeNotationHistorique; }
    TXiMoyenneHistorique* XiMoyenneHistorique() const noexcept { return FXiMoyenneHistorique; }
    TXiModuleNotationHistorique* XiModuleNotationHistorique() const noexcept { return FXiModuleNotationHistorique; }
    TXiEleveHistorique* XiEleveHistorique() const noexcept { return FXiEleveHistorique; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiCalendrierNotationHistorique* XiCalendrierNotationHistorique() const noexcept { return FXiCalendrierNotationHistorique; }

private:
    TRequetesCalculMoyenne* FRequetesCalculMoyenne;
    TXiServiceNotationHistorique* FXiServiceNotationHistorique;
    TXiRessourceHistorique* FXiRessourceHistorique;
    TXiRessource* FXiRessource;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationHistoriqueRessourceEleve* FXiRelationHistoriqueRessourceEleve;
    TXiRelationHistoriqueServiceNotationModuleNotation* FXiRelationHistoriqueServiceNotationModuleNotation;
    TXiRelationHistoriqueRessourcePeriodeNotation* FXiRelationHistoriqueRessourcePeriodeNotation;
    TXiRelationHistoriquePeriodeNotationServiceNotation* FXiRelationHistoriquePeriodeNotationServiceNotation;
    TXiRelationHistoriquePeriodeNotationModuleNotation* FXiRelationHistoriquePeriodeNotationModuleNotation;
    TXiPeriodeNotationHistorique* FXiPeriodeNotationHistorique;
    TXiMoyenneHistorique* FXiMoyenneHistorique;
    TXiModuleNotationHistorique* FXiModuleNotationHistorique;
    TXiEleveHistorique* FXiEleveHistorique;
    TXiEleve* FXiEleve;
    TXiCalendrierNotationHistorique* FXiCalendrierNotationHistorique;
};

} // namespace zv
