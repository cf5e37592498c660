#pragma once
// The factories of the composition root of a base's local services (model/base/
// proxiesserviceslocauxzv.h): RecenserFabriquesServicesLocauxZV gives each service of this layer
// to its row of the table, one line per service, in the table's order. InitialiserServices calls
// it once at start-up; calling it again changes nothing.
//
// A service built on the standard arguments (the list, the stored base, the in-memory base) uses
// FabriqueServiceZV<T>; one given more writes its own factory beside it.

#include "model/base/proxiesserviceslocauxzv.h"
#include "proxies/serviceinvocable.h"

namespace zv {

template <class T>
void FabriqueServiceZV(const TypeContexteServiceLocalZV& AContexte) {
    CreerService<T>(&AContexte.Liste, AContexte.NetBase, &AContexte.BaseXi);
}

void RecenserFabriquesServicesLocauxZV();

} // namespace zv
