#include "foundation/arrayofstring.h"

namespace zv {

template class TArrayTypee<QString, TMethodesString, IParametreString>;

} // namespace zv
