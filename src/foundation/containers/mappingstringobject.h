#pragma once
// Mapping from string (code units: case counts) to an object reference (not owned).

#include "foundation/core/classe.h"
#include "foundation/containers/mapping.h"

#include <QtCore/QString>

namespace zv {

extern template class TemplateMapping<QString, TObject*>;

using TMappingStringObject = TemplateMapping<QString, TObject*>;

} // namespace zv
