#pragma once
// The progress of a long operation, as the wait and progress windows show it, and the maker of
// such windows that long computations below the screens are handed.

#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IProgression : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A84B5A8-95AB-41F7-AB21-DC49E11069BC}");
    // Moves the progress on by ANombrePas steps.
    virtual void Avancer(int32_t ANombrePas) = 0;
};

// Opens a progress indicator: it shows from its making until its last reference goes, so a
// caller that keeps it in a local closes it on every way out. AStyle: the window's kind
// (options_progression of the displayed base: plain, endless or percentage gauge).
class IInstanciateurProgression : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B4E1D0C7-3F6A-4E2B-9D58-71C2A6E90F13}");
    virtual Ref<IProgression> CreerProgression(const QString& ATitre, uint32_t AStyle) = 0;
};

} // namespace zv
