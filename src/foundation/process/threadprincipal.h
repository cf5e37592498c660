#pragma once
// The main thread: the thread that started the program (the user-interface thread).

namespace zv {

// True on the thread that started the program.
bool EstThreadPrincipal();

} // namespace zv
