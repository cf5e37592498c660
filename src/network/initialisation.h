#pragma once
// Registration of the network layer's classes in the meta-information registry and of its
// invocable interfaces, after those of the layers below. Called once at start-up by the
// program's main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserReseau();

} // namespace zv
