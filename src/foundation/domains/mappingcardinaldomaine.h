#pragma once
// Mapping from Cardinal to a week domain.

#include "foundation/domains/domaine.h"
#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<uint32_t, TypeDomaine>;

using TMappingCardinalDomaine = TemplateMapping<uint32_t, TypeDomaine>;

} // namespace zv
