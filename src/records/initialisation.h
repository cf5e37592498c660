#pragma once
// Registration of the records layer's classes in the meta-information registry, after the
// foundation's. Called once at start-up by the program's main and by the test fixtures; calling it
// again changes nothing.

namespace zv {

void InitialiserEnregistrements();

} // namespace zv
