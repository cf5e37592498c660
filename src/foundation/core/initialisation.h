#pragma once
// Registration of the foundation's classes and interfaces in the meta-information registry, so
// that readers can re-create them by name. Called once at start-up, before anything is read, by
// the program's main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserFondation();

} // namespace zv
