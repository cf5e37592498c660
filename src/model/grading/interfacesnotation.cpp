#include "model/grading/interfacesnotation.h"

namespace zv {

void DeclarerServicesNotation() {
    DeclarerServiceInvocable<IServicePeriodeNotation, TRelaisServicePeriodeNotation>();
    DeclarerServiceInvocable<IServiceDevoir, TRelaisServiceDevoir>();
}

} // namespace zv
