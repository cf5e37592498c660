#include "model/parameters/interfacesdemipension.h"

namespace zv {

void DeclarerServiceDemiPension() { DeclarerServiceInvocable<IServiceDemiPension, TRelaisServiceDemiPension>(); }

} // namespace zv
