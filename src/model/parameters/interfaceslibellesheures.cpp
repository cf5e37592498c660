#include "model/parameters/interfaceslibellesheures.h"

namespace zv {

void DeclarerServicesLibellesHeures() {
    DeclarerServiceInvocable<IServiceLibelleHeure, TRelaisServiceLibelleHeure>();
}

} // namespace zv
