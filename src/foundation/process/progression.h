#pragma once
// The progress of a long operation, as the wait and progress windows show it.

#include "foundation/core/interface.h"

#include <cstdint>

namespace zv {

class IProgression : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A84B5A8-95AB-41F7-AB21-DC49E11069BC}");
    // Moves the progress on by ANombrePas steps.
    virtual void Avancer(int32_t ANombrePas) = 0;
};

} // namespace zv
