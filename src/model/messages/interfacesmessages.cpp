#include "model/messages/interfacesmessages.h"

namespace zv {

void DeclarerServicesMessages() {
    DeclarerServiceInvocable<IServiceLettreEnvoyeeCP, TRelaisServiceLettreEnvoyeeCP>();
    DeclarerServiceInvocable<IServiceLettreEnvoyee, TRelaisServiceLettreEnvoyee>();
    DeclarerServiceInvocable<IServiceLettreEnvoyeeServeur, TRelaisServiceLettreEnvoyeeServeur>();
    DeclarerServiceInvocable<IServiceLettreTypeCP, TRelaisServiceLettreTypeCP>();
    DeclarerServiceInvocable<IServiceLettreTypeServeur, TRelaisServiceLettreTypeServeur>();
    DeclarerServiceInvocable<IServiceSMSEnvoyeCP, TRelaisServiceSMSEnvoyeCP>();
    DeclarerServiceInvocable<IServiceSMSEnvoye, TRelaisServiceSMSEnvoye>();
    DeclarerServiceInvocable<IServiceSMSTypeCP, TRelaisServiceSMSTypeCP>();
}

} // namespace zv
