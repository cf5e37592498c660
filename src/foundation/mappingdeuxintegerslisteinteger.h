#pragma once
// Mapping from a pair of integers to a list of Integer (AddTo appends to the list).

#include "foundation/deuxintegers.h"
#include "foundation/liste.h"
#include "foundation/mapping.h"

namespace zv {

extern template class TemplateMapping<TypeDeuxIntegers, TypeListeInteger>;

using TMappingDeuxIntegersListeInteger = TemplateMapping<TypeDeuxIntegers, TypeListeInteger>;

} // namespace zv
