#pragma once
// Sorted sets of (record number, week domain) pairs: by number, then by the domain's value; a
// number may appear with several domains.

#include "foundation/domains/cardinaldomaine.h"
#include "foundation/containers/ensemble.h"

namespace zv {

using TypeEnsembleCardinalDomaine = TypeEnsemble<TypeCardinalDomaine, TOrdreNaturel<TypeCardinalDomaine>>;

} // namespace zv
