#include "foundation/containers/mappingintegerensembleinteger.h"

namespace zv {

template class TemplateMapping<int32_t, TypeEnsembleInteger>;

} // namespace zv
