#include "model/panels/interfacespanneaux.h"

namespace zv {

void DeclarerServicePanneauLumineux() {
    DeclarerServiceInvocable<IServicePanneauLumineux, TRelaisServicePanneauLumineux>();
}

} // namespace zv
