#pragma once
// Registration of the network layer's classes and invocable interfaces, after the proxies
// layer's. Called once at start-up by the program's main and by the test fixtures; calling it
// again changes nothing.

namespace zv {

void InitialiserReseau();

} // namespace zv
