#include "model/base/proxiesserviceslocauxzv.h"

#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierserviceentete.h"

namespace zv {

TProxiesServicesLocauxZV::TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi) {
    if (ABaseXi && ABaseXi->XiEntete)
        RecenserServiceEnteteCP(this, ABaseXi->XiEntete, ABaseXi);
}

} // namespace zv
