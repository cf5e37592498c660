#include "foundation/containers/mappingstringobject.h"

namespace zv {

template class TemplateMapping<QString, TObject*>;

} // namespace zv
