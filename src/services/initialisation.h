#pragma once
// Registration of the service layer's classes and invocable interfaces, after the queries
// layer's, in one explicit function (no static initialiser): the results and exceptions of the
// services and of putting a base into service (so that a received one is rebuilt as its class),
// the serialisers of record parameters, the interfaces of the services, the factories of the
// composition root and the step that puts the layer's services on the local proxies of every base;
// it also sets the tool panel's height. Called once at start-up by the program's main and by the
// test fixtures; calling it again changes nothing.

#include <cstdint>

namespace zv {

// The height in pixels of the main window's tool panel, which the week bar's layout also takes
// off the main form's client height: 25 once InitialiserServices ran.
extern int32_t HauteurPanneauOutils;

void InitialiserServices();

} // namespace zv
