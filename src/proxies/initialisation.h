#pragma once
// Registration of the proxies layer's classes and invocable interfaces, after the records
// layer's. Called once at start-up by the program's main and by the test fixtures; calling it
// again changes nothing.

namespace zv {

void InitialiserProxies();

} // namespace zv
