#pragma once
// Where the tests and benchmarks find the files they need (tests include it, the program never).
// Defined in tests/cheminstests.cpp, the one compiled file that holds the checkout's path.

#include <QtCore/QString>

namespace zv::test {

// The checkout's tests/ folder: fixtures in "data/", the local peers' scripts.
QString DossierTests();
// The folder of the running executable, beside which the build puts the helpers it starts.
QString DossierExecutable();

} // namespace zv::test
