#include "model/messages/interfacesmodelesmail.h"

namespace zv {

void DeclarerServicesModelesMail() {
    DeclarerServiceInvocable<IServiceMailTypeCP, TRelaisServiceMailTypeCP>();
    DeclarerServiceInvocable<IServiceMailType, TRelaisServiceMailType>();
}

} // namespace zv
