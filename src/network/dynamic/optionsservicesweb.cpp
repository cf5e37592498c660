#include "network/dynamic/optionsservicesweb.h"

namespace zv {

TypeOptionsServicesWeb& OptionsServicesWeb() {
    static TypeOptionsServicesWeb options;
    return options;
}

} // namespace zv
