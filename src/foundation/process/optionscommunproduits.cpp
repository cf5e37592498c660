#include "foundation/process/optionscommunproduits.h"

namespace zv {

TypeOptionsCommunProduits& OptionsCommunProduits() {
    static TypeOptionsCommunProduits options = OptionsCommunProduitsParDefaut;
    return options;
}

} // namespace zv
