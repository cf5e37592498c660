#include "model/grading/interfaceshistorique.h"

namespace zv {

void DeclarerServicesHistorique() {
    DeclarerServiceInvocable<IServiceEleveHistorique, TRelaisServiceEleveHistorique>();
    DeclarerServiceInvocable<IServiceRessourceHistorique, TRelaisServiceRessourceHistorique>();
    DeclarerServiceInvocable<IServiceMoyenneHistorique, TRelaisServiceMoyenneHistorique>();
    DeclarerServiceInvocable<IServiceRelationHistoriqueRessourceEleve, TRelaisServiceRelationHistoriqueRessourceEleve>();
    DeclarerServiceInvocable<IServiceRelationHistoriqueRessourcePeriodeNotation, TRelaisServiceRelationHistoriqueRessourcePeriodeNotation>();
    DeclarerServiceInvocable<IServiceRelationHistoriquePeriodeNotationModuleNotation, TRelaisServiceRelationHistoriquePeriodeNotationModuleNotation>();
    DeclarerServiceInvocable<IServiceRelationHistoriquePeriodeNotationServiceNotation, TRelaisServiceRelationHistoriquePeriodeNotationServiceNotation>();
    DeclarerServiceInvocable<IServiceRelationHistoriqueServiceNotationModuleNotation, TRelaisServiceRelationHistoriqueServiceNotationModuleNotation>();
    DeclarerServiceInvocable<IServiceServiceNotationHistorique, TRelaisServiceServiceNotationHistorique>();
    DeclarerServiceInvocable<IServiceModuleNotationHistorique, TRelaisServiceModuleNotationHistorique>();
    DeclarerServiceInvocable<IServicePeriodeNotationHistorique, TRelaisServicePeriodeNotationHistorique>();
    DeclarerServiceInvocable<IServiceCalendrierNotationHistorique, TRelaisServiceCalendrierNotationHistorique>();
}

} // namespace zv
