#pragma once
// Mapping from string (code units: case counts) to a list of Cardinal.

#include "foundation/containers/liste.h"
#include "foundation/containers/mapping.h"

#include <QtCore/QString>

namespace zv {

extern template class TemplateMapping<QString, TypeListeCardinal>;

using TMappingStringListeCardinal = TemplateMapping<QString, TypeListeCardinal>;

} // namespace zv
