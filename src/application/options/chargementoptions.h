#pragma once
// The option lists' start-up, run by the program before anything reads the switches: the
// debugging switches take their development or release values, then every list reads its saved
// file, when there is one.

namespace zv {

void ChargerOptionsAuDemarrage();

} // namespace zv
