#pragma once
// Mapping from Cardinal to Integer.

#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<uint32_t, int32_t>;

using TMappingCardinalInteger = TemplateMapping<uint32_t, int32_t>;

} // namespace zv
