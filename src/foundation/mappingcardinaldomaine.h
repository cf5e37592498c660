#pragma once
// Mapping from Cardinal to a week domain.

#include "foundation/domaine.h"
#include "foundation/mapping.h"

namespace zv {

extern template class TemplateMapping<uint32_t, TypeDomaine>;

using TMappingCardinalDomaine = TemplateMapping<uint32_t, TypeDomaine>;

} // namespace zv
