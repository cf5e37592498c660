#pragma once
// Whether the application is terminating, as the waits of the channel see it, and the request
// that makes it so (the update service's stop). The declared application object owns the quit
// (its Terminer and EstTermine); without one, a flag, and the request asks Qt's running loop to
// exit after the current message. Hooks installed with DefinirFinApplication come first.

#include <functional>

namespace zv {

bool ApplicationSeTermine();
void DemanderFinApplication();
// AEstTerminee and ATerminer replace the flag and Qt's exit; empty ones restore them.
void DefinirFinApplication(std::function<bool()> AEstTerminee, std::function<void()> ATerminer);
// Forgets a request made through the flag (tests run several loops in one process).
void OublierFinApplication();

} // namespace zv
