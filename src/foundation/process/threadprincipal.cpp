#include "foundation/process/threadprincipal.h"

#include <thread>

namespace zv {

namespace {
// Initialised before main runs, hence on the thread that started the program. This unit is
// always linked in when EstThreadPrincipal is used, so the initialisation cannot be dropped.
const std::thread::id GThreadPrincipal = std::this_thread::get_id();
} // namespace

bool EstThreadPrincipal() {
    return std::this_thread::get_id() == GThreadPrincipal;
}

} // namespace zv
