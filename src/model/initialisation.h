#pragma once
// Registration of the model layer, after the lower layers'. Called once at start-up by the
// program's main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserModele();

} // namespace zv
