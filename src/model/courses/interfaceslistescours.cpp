#include "model/courses/interfaceslistescours.h"

namespace zv {

void DeclarerServicesListesCours() {
    DeclarerServiceInvocable<IServiceCoutHoraire, TRelaisServiceCoutHoraire>();
    DeclarerServiceInvocable<IServiceURL, TRelaisServiceURL>();
}

} // namespace zv
