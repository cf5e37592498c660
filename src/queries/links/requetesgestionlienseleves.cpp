#include "queries/links/requetesgestionlienseleves.h"

#include "model/base/basexizv.h"

namespace zv {

TRequetesGestionLiensEleves::TRequetesGestionLiensEleves(TBaseXiZV* ABaseXiZV, TCacheLiens* ACacheLiens)
    : FXiB(ABaseXiZV), FCacheLiens(ACacheLiens) {
    FXiB->AjouterObjet(this, true);
}

} // namespace zv
