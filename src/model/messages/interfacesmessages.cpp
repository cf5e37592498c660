#include "model/messages/interfacesmessages.h"

namespace zv {

void DeclarerServicesMessages() {
    DeclarerServiceInvocable<IServiceLettreEnvoyeeCP, TRelaisServiceLettreEnvoyeeCP>();
    DeclarerServiceInvocable<IServiceLettreEnvoyeeServeur, TRelaisServiceLettreEnvoyeeServeur>();
    DeclarerServiceInvocable<IServiceLettreTypeCP, TRelaisServiceLettreTypeCP>();
    DeclarerServiceInvocable<IServiceLettreTypeServeur, TRelaisServiceLettreTypeServeur>();
    DeclarerServiceInvocable<IServiceSMSEnvoyeCP, TRelaisServiceSMSEnvoyeCP>();
    DeclarerServiceInvocable<IServiceSMSTypeCP, TRelaisServiceSMSTypeCP>();
}

} // namespace zv
