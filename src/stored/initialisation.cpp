#include "stored/initialisation.h"

#include "storage/initialisation.h"

namespace zv {

// No class of this layer is created by name yet.
void InitialiserDeclarationsStockees() {
    InitialiserStockage();
}

} // namespace zv
