#include "model/parameters/interfacesparametres.h"

namespace zv {

void DeclarerServicesParametres() {
    DeclarerServiceInvocable<IServiceParametresStatutProfesseur, TRelaisServiceParametresStatutProfesseur>();
    DeclarerServiceInvocable<IServiceParametresConfiguration, TRelaisServiceParametresConfiguration>();
    DeclarerServiceInvocable<IServiceParametresTemps, TRelaisServiceParametresTemps>();
    DeclarerServiceInvocable<IServiceParametresIndispoParDefaut, TRelaisServiceParametresIndispoParDefaut>();
    DeclarerServiceInvocable<IServiceParametresPropriete, TRelaisServiceParametresPropriete>();
    DeclarerServiceInvocable<IServiceParametresNotation, TRelaisServiceParametresNotation>();
}

} // namespace zv
