#include "model/documents/interfacesmodificationtraduction.h"

namespace zv {

void DeclarerServicesModificationTraduction() {
    DeclarerServiceInvocable<IServiceModificationTraduction, TRelaisServiceModificationTraduction>();
    DeclarerServiceInvocable<INotifieurModificationTraduction, TRelaisNotifieurModificationTraduction>();
}

} // namespace zv
