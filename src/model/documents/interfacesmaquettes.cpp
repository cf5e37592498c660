#include "model/documents/interfacesmaquettes.h"

namespace zv {

void DeclarerServicesMaquettes() {
    DeclarerServiceInvocable<IServiceMaquetteBulletin, TRelaisServiceMaquetteBulletin>();
    DeclarerServiceInvocable<IServiceMaquetteReleve, TRelaisServiceMaquetteReleve>();
}

} // namespace zv
