#include "model/references/interfacesetablissements.h"

namespace zv {

void DeclarerServicesEtablissements() {
    DeclarerServiceInvocable<IServiceEtablissement, TRelaisServiceEtablissement>();
    DeclarerServiceInvocable<IServiceFormatImpression, TRelaisServiceFormatImpression>();
}

} // namespace zv
