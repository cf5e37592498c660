#include "model/base/proxiesserviceslocauxzv.h"

#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierserviceentete.h"

#include <QtCore/QList>

namespace zv {

namespace proxiesserviceslocauxzv {

using TypeEtape = void (*)(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi);

// Given by the registration functions at start-up, on the user-interface thread.
QList<TypeEtape>& Etapes() {
    static QList<TypeEtape> etapes;
    return etapes;
}

} // namespace proxiesserviceslocauxzv

TProxiesServicesLocauxZV::TProxiesServicesLocauxZV(TBaseXiZV* ABaseXi) {
    if (ABaseXi && ABaseXi->XiEntete)
        RecenserServiceEnteteCP(this, ABaseXi->XiEntete, ABaseXi);
    if (ABaseXi)
        for (const proxiesserviceslocauxzv::TypeEtape etape : proxiesserviceslocauxzv::Etapes())
            etape(*this, *ABaseXi);
}

void RecenserEtapeServicesLocauxZV(proxiesserviceslocauxzv::TypeEtape AEtape) {
    if (AEtape && !proxiesserviceslocauxzv::Etapes().contains(AEtape))
        proxiesserviceslocauxzv::Etapes().append(AEtape);
}

} // namespace zv
