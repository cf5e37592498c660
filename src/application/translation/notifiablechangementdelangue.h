#pragma once
// The two phases of a language change: every participant prepares for the new resource module and
// may refuse it; when none refused, every one switches to it.

#include "application/translation/moduleressources.h"
#include "foundation/core/interface.h"

namespace zv {

class INotifiableChangementDeLangue : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A839580-0498-4E00-B216-1882F1485993}");
    // False refuses the change; a later preparation replaces whatever this one kept.
    virtual bool PreparerChangementDeLangue(HMODULE AModule) = 0;
    virtual void ValiderChangementDeLangue(HMODULE AModule) = 0;
};

} // namespace zv
