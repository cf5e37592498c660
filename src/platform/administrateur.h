#pragma once
// Whether the process runs with the machine's administration rights.

namespace zv {

// True when the process runs as root (effective user 0).
bool EstAdministrateur();

} // namespace zv
