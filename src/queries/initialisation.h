#pragma once
// Registration of the queries layer, after the model layer's (which it runs first): gives the
// database of a base its query and display-text steps. Called once at start-up by the program's
// main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserRequetes();

} // namespace zv
