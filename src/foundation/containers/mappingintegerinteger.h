#pragma once
// Mapping from Integer to Integer.

#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<int32_t, int32_t>;

using TMappingIntegerInteger = TemplateMapping<int32_t, int32_t>;

} // namespace zv
