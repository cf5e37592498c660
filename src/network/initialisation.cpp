#include "network/initialisation.h"

#include "network/update/evenementssvcmaj.h"
#include "network/update/protocolesvcmaj.h"
#include "proxies/initialisation.h"

namespace zv {

void InitialiserReseau() {
    InitialiserProxies();
    // The error classes first, then the journal events.
    RecenserProtocoleSvcMaj();
    RecenserEvenementsSvcMaj();
}

} // namespace zv
