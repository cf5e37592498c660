#include "records/tables/hookxi.h"

namespace zv {

bool THookXi::AvantAjout(uint32_t, const void*) {
    return true;
}

void THookXi::ApresAjout(uint32_t) {}

bool THookXi::AvantModification(uint32_t, const void*, const void*) {
    return true;
}

void THookXi::ApresModification(uint32_t) {}

bool THookXi::AvantSuppression(uint32_t, const void*) {
    return true;
}

void THookXi::ApresSuppression(uint32_t) {}

void THookXi::Vider() {}

QString THookXi::ToString() const {
    return ClassName();
}

} // namespace zv
