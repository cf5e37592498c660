#include "foundation/containers/mappingcardinalcardinal.h"

namespace zv {

template class TemplateMapping<uint32_t, uint32_t>;

} // namespace zv
