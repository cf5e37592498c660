#include "foundation/containers/mappingcardinalinteger.h"

namespace zv {

template class TemplateMapping<uint32_t, int32_t>;

} // namespace zv
