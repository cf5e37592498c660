#include "foundation/containers/mappingcardinallistecardinal.h"

namespace zv {

template class TemplateMapping<uint32_t, TypeListeCardinal>;

} // namespace zv
