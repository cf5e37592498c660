#include "model/people/interfacesresponsables.h"

namespace zv {

void DeclarerServicesResponsables() {
    DeclarerServiceInvocable<IServiceResponsable, TRelaisServiceResponsable>();
    DeclarerServiceInvocable<IServiceRelationEleveResponsable, TRelaisServiceRelationEleveResponsable>();
}

} // namespace zv
