#include "platform/administrateur.h"

#include <unistd.h>

namespace zv {

bool EstAdministrateur() { return geteuid() == 0; }

} // namespace zv
