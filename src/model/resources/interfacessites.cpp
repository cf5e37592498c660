#include "model/resources/interfacessites.h"

namespace zv {

void DeclarerServiceSite() {
    DeclarerServiceInvocable<IServiceSite, TRelaisServiceSite>();
}

} // namespace zv
