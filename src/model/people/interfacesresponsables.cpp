#include "model/people/interfacesresponsables.h"

namespace zv {

void DeclarerServicesResponsables() {
    DeclarerServiceInvocable<IServiceResponsable, TRelaisServiceResponsable>();
}

} // namespace zv
