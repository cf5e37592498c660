#include "model/courses/servicecours.h"

namespace zv {

void DeclarerServiceCours() {
    DeclarerServiceInvocable<IServiceCours, TRelaisServiceCours>();
}

} // namespace zv
