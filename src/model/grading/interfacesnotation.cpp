#include "model/grading/interfacesnotation.h"

namespace zv {

void DeclarerServicesNotation() {
    DeclarerServiceInvocable<IServicePeriodeNotation, TRelaisServicePeriodeNotation>();
    DeclarerServiceInvocable<IServiceDevoir, TRelaisServiceDevoir>();
    DeclarerServiceInvocable<IServiceModuleNotation, TRelaisServiceModuleNotation>();
    DeclarerServiceInvocable<IServiceServiceNotation, TRelaisServiceServiceNotation>();
}

} // namespace zv
