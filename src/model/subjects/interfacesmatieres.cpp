#include "model/subjects/interfacesmatieres.h"

namespace zv {

void DeclarerServicesMatieres() {
    DeclarerServiceInvocable<IServiceMatiere, TRelaisServiceMatiere>();
    DeclarerServiceInvocable<IServiceRegroupementCours, TRelaisServiceRegroupementCours>();
    DeclarerServiceInvocable<IServiceIncompatibiliteMatieres, TRelaisServiceIncompatibiliteMatieres>();
}

} // namespace zv
