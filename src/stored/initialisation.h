#pragma once
// Registration of the stored declarations layer, after the lower layers'. Called once at start-up
// by the program's main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserDeclarationsStockees();

} // namespace zv
