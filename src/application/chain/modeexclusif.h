#pragma once
// The service holding the exclusive mode, when an edition has one; the application object only
// asks it questions (TApplicationCommuneMaravel::IsModeExclusifInfo).

#include "foundation/core/interface.h"

namespace zv {

class IConsultationEtatModeExclusif : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{70BB2F20-69C4-4A45-AF3E-CE3DCEF7BED5}");
    virtual bool EstModeExclusif() = 0;
    virtual bool EstConsultationTemporaire() = 0;
};

} // namespace zv
