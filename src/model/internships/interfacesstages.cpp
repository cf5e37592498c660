#include "model/internships/interfacesstages.h"

namespace zv {

void DeclarerServicesStage() {
    DeclarerServiceInvocable<IServiceEntreprise, TRelaisServiceEntreprise>();
    DeclarerServiceInvocable<IServiceMaitreDeStage, TRelaisServiceMaitreDeStage>();
    DeclarerServiceInvocable<IServiceStage, TRelaisServiceStage>();
    DeclarerServiceInvocable<IServiceFonctionDansEntreprise, TRelaisServiceFonctionDansEntreprise>();
    DeclarerServiceInvocable<IServiceDocumentDeStageServeur, TRelaisServiceDocumentDeStageServeur>();
    DeclarerServiceInvocable<IServiceDocumentDeStage, TRelaisServiceDocumentDeStage>();
}

} // namespace zv
