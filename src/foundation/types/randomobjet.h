#pragma once
// Random numbers avoiding a list of forbidden ones.

#include "foundation/core/classefinalisable.h"

#include <cstdint>
#include <span>

namespace zv {

class TRandomObjet : public TClasseNonInstanciable {
public:
    // A number drawn uniformly in 1 .. AMaxElement that is not among AInterdits. Raises
    // ERangeError when every such number is forbidden (or AMaxElement is 0).
    static uint32_t GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits);
};

} // namespace zv
