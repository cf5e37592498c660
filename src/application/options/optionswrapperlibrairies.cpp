#include "application/options/optionswrapperlibrairies.h"

namespace zv {

TOptionsWrapperLibrairies::TOptionsWrapperLibrairies() {
    Installer(OptionsLibrairies(), OptionsLibrairiesParDefaut);
}

TOptionsWrapperCommunProduits::TOptionsWrapperCommunProduits() {
    Installer(OptionsCommunProduits(), OptionsCommunProduitsParDefaut);
}

} // namespace zv
