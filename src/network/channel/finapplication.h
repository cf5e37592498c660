#pragma once
// Whether the application is terminating, as the waits of the channel see it, and the request
// that makes it so (the update service's stop). The application's main loop reads the same
// request: DemanderFinApplication also asks the running event loop to quit.

namespace zv {

bool ApplicationSeTermine();
void DemanderFinApplication();
// For a new run of the loop in the same process (tests).
void OublierFinApplication();

} // namespace zv
