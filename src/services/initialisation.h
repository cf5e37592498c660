#pragma once
// Registration of the service layer's classes and invocable interfaces, after the queries
// layer's: the results and exceptions of the services (so that a received one is rebuilt as its
// class), the serialisers of record parameters, the interfaces of the services and the step that
// puts the layer's services on the local proxies of every base. Called once at start-up by the
// program's main and by the test fixtures; calling it again changes nothing.

namespace zv {

void InitialiserServices();

} // namespace zv
