#pragma once
// The local service proxies of a base: a list of its own holding the services of the base that
// answer inside the process, made over the base's database. The base instantiator adds the
// services it gives the base itself (the external files' on the base's switches) and hands the
// list to the stored base, which owns it and plugs it into the database
// (TNetBase::SetProxiesPropres).

#include "records/database/listeproxiesservicesinvocables.h"

namespace zv {

class TBaseXiZV;

class TProxiesServicesLocauxZV : public TListeProxiesServicesInvocables {
    ZV_CLASSE(TProxiesServicesLocauxZV, TListeProxiesServicesInvocables)
public:
    // The services over the tables of ABaseXi (not owned; it outlives the list): the letterheads'.
    explicit TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi);
};

} // namespace zv
