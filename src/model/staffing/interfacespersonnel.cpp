#include "model/staffing/interfacespersonnel.h"

namespace zv {

void DeclarerServicePersonnel() {
    DeclarerServiceInvocable<IServicePersonnel, TRelaisServicePersonnel>();
}

} // namespace zv
