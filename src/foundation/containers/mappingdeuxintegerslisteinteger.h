#pragma once
// Mapping from a pair of integers to a list of Integer (AddTo appends to the list).

#include "foundation/types/deuxintegers.h"
#include "foundation/containers/liste.h"
#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<TypeDeuxIntegers, TypeListeInteger>;

using TMappingDeuxIntegersListeInteger = TemplateMapping<TypeDeuxIntegers, TypeListeInteger>;

} // namespace zv
