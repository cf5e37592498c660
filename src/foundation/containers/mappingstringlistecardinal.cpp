#include "foundation/containers/mappingstringlistecardinal.h"

namespace zv {

template class TemplateMapping<QString, TypeListeCardinal>;

} // namespace zv
