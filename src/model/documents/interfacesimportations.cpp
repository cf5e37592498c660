#include "model/documents/interfacesimportations.h"

namespace zv {

void DeclarerServicesImportations() {
    DeclarerServiceInvocable<IServiceRapportDImport, TRelaisServiceRapportDImport>();
    DeclarerServiceInvocable<IServiceSourceImportAuto, TRelaisServiceSourceImportAuto>();
    DeclarerServiceInvocable<IServiceFichierParametreUtilisateur, TRelaisServiceFichierParametreUtilisateur>();
}

} // namespace zv
