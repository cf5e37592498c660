#pragma once
// Test helpers (header only; tests include it, the program never): a week domain of one run of
// weeks, and a date from its year, month and day.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"

#include <cstdint>

namespace zv::test {

// Weeks ADebut to AFin, both included.
inline TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

inline TDateTime D(int AAnnee, int AMois, int AJour) {
    return EncodeDate(AAnnee, AMois, AJour);
}

} // namespace zv::test
