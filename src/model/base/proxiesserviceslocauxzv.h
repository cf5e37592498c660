#pragma once
// The local service proxies of a base: a list of its own holding the services of the base that
// answer inside the process, made over the base's database. The base instantiator adds the
// services it gives the base itself (the external files' on the base's switches) and hands the
// list to the stored base, which owns it and plugs it into the database
// (TNetBase::SetProxiesPropres).
//
// The layers above the model (the service layer) give the list the services they hold through
// RecenserEtapeServicesLocauxZV, in their registration functions; each list runs every step given
// at its construction, after its own services, in the order the steps were given.

#include "records/database/listeproxiesservicesinvocables.h"

namespace zv {

class TBaseXiZV;

class TProxiesServicesLocauxZV : public TListeProxiesServicesInvocables {
    ZV_CLASSE(TProxiesServicesLocauxZV, TListeProxiesServicesInvocables)
public:
    // The services over the tables of ABaseXi (not owned; it outlives the list): the letterheads'.
    explicit TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi);
};

// Adds a step run by every list made from then on; the same step given again is kept once.
void RecenserEtapeServicesLocauxZV(void (*AEtape)(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi));

} // namespace zv
