#include "model/curricula/interfacescursus.h"

namespace zv {

void DeclarerServicesCursus() {
    DeclarerServiceInvocable<IServiceCursus, TRelaisServiceCursus>();
    DeclarerServiceInvocable<IServiceModule, TRelaisServiceModule>();
    DeclarerServiceInvocable<IServiceRessourceCursus, TRelaisServiceRessourceCursus>();
    DeclarerServiceInvocable<IServiceMatiereCursus, TRelaisServiceMatiereCursus>();
}

} // namespace zv
