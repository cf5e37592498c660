#include "foundation/containers/mappingintegerinteger.h"

namespace zv {

template class TemplateMapping<int32_t, int32_t>;

} // namespace zv
