#include "model/internships/interfacesstages.h"

namespace zv {

void DeclarerServicesStage() {
    DeclarerServiceInvocable<IServiceEntreprise, TRelaisServiceEntreprise>();
    DeclarerServiceInvocable<IServiceMaitreDeStage, TRelaisServiceMaitreDeStage>();
    DeclarerServiceInvocable<IServiceStage, TRelaisServiceStage>();
}

} // namespace zv
