#pragma once
// Mapping from Cardinal to Cardinal.

#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<uint32_t, uint32_t>;

using TMappingCardinalCardinal = TemplateMapping<uint32_t, uint32_t>;

} // namespace zv
