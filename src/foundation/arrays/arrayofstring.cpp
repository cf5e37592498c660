#include "foundation/arrays/arrayofstring.h"

namespace zv {

template class TArrayTypee<QString, TMethodesString, IParametreString>;

} // namespace zv
