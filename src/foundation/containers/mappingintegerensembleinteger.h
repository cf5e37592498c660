#pragma once
// Mapping from Integer to a sorted set of Integer (AddTo adds to the set).

#include "foundation/containers/ensemble.h"
#include "foundation/containers/mapping.h"

namespace zv {

extern template class TemplateMapping<int32_t, TypeEnsembleInteger>;

using TMappingIntegerEnsembleInteger = TemplateMapping<int32_t, TypeEnsembleInteger>;

} // namespace zv
