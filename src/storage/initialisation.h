#pragma once
// Registration of the storage layer's classes in the meta-information registry, after the lower
// layers'. Called once at start-up by the program's main and by the test fixtures; calling it
// again changes nothing.

namespace zv {

void InitialiserStockage();

} // namespace zv
