#include "foundation/domains/mappingcardinaldomaine.h"

namespace zv {

template class TemplateMapping<uint32_t, TypeDomaine>;

} // namespace zv
