#include "model/parameters/interfaceslibellesheures.h"

namespace zv {

void DeclarerServicesLibellesHeures() {
    DeclarerServiceInvocable<IServiceLibelleHeure, TRelaisServiceLibelleHeure>();
    DeclarerServiceInvocable<IServiceLibelleSequence, TRelaisServiceLibelleSequence>();
    DeclarerServiceInvocable<INotifieurModificationParametreBaseLibelle, TRelaisNotifieurModificationParametreBaseLibelle>();
}

} // namespace zv
