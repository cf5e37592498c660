#include "foundation/process/optionscommunproduits.h"

namespace zv {

TypeOptionsCommunProduits& OptionsCommunProduits() {
    static TypeOptionsCommunProduits options;
    return options;
}

} // namespace zv
