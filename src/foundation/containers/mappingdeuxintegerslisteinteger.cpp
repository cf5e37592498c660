#include "foundation/containers/mappingdeuxintegerslisteinteger.h"

namespace zv {

template class TemplateMapping<TypeDeuxIntegers, TypeListeInteger>;

} // namespace zv
