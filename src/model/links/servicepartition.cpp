#include "model/links/servicepartition.h"

namespace zv {

void DeclarerServicePartition() {
    DeclarerServiceInvocable<IServicePartition, TRelaisServicePartition>();
}

} // namespace zv
