#include "foundation/arrays/arrayofcardinal.h"

namespace zv {

template class TArrayTypee<uint32_t, TMethodesCardinal, IParametreCardinal>;

} // namespace zv
