#include "foundation/arrays/arrayofinteger.h"

namespace zv {

template class TArrayTypee<int32_t, TMethodesInteger, IParametreInteger>;

} // namespace zv
