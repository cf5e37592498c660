#include "model/parameters/interfaceslibellessequences.h"

namespace zv {

void DeclarerServicesLibellesSequences() {
    DeclarerServiceInvocable<IServiceLibelleSequence, TRelaisServiceLibelleSequence>();
    DeclarerServiceInvocable<INotifieurModificationParametreBaseLibelle, TRelaisNotifieurModificationParametreBaseLibelle>();
}

} // namespace zv
