#include "placement/contextes/sessionmoteur.h"

#include "records/database/basexi.h"

#include <memory>

namespace zv {

TSessionMoteur& SessionMoteur(TBaseXi& ABase) {
    if (TSessionMoteur* session = ABase.GetObjet<TSessionMoteur>())
        return *session;
    auto session = std::make_unique<TSessionMoteur>();
    ABase.AjouterObjet(session.get(), true);
    return *session.release();
}

} // namespace zv
