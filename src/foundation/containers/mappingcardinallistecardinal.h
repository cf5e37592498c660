#pragma once
// Mapping from Cardinal to a list of Cardinal (AddTo appends to the list).

#include "foundation/containers/liste.h"
#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<uint32_t, TypeListeCardinal>;

using TMappingCardinalListeCardinal = TemplateMapping<uint32_t, TypeListeCardinal>;

} // namespace zv
