#include "model/initialisation.h"

#include "stored/initialisation.h"

namespace zv {

// No class of this layer is created by name yet.
void InitialiserModele() {
    InitialiserDeclarationsStockees();
}

} // namespace zv
