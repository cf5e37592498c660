#include "model/orals/interfacesoraux.h"

namespace zv {

void DeclarerServiceOral() {
    DeclarerServiceInvocable<IServiceOral, TRelaisServiceOral>();
}

} // namespace zv
