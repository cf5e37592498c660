#pragma once
// A sorted set of date-times without repeats: Clear, Add, Contains, Items (ascending) and a
// forward walk in ascending order.

#include "foundation/containers/ensemble.h"
#include "foundation/time/datetime.h"

namespace zv {

using TypeEnsembleDateTime = TypeEnsemble<TDateTime, TOrdreNaturel<TDateTime>>;

} // namespace zv
