#include "model/messages/interfacessignatures.h"

namespace zv {

void DeclarerServicesSignatures() {
    DeclarerServiceInvocable<IServiceSignatureCP, TRelaisServiceSignatureCP>();
    DeclarerServiceInvocable<IServiceSignature, TRelaisServiceSignature>();
}

} // namespace zv
