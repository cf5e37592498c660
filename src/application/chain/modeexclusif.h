#pragma once
// The service holding the exclusive mode, when an edition has one; the application object only
// asks it questions (TApplicationCommuneMaravel::IsModeExclusifInfo). Its changes are an event of
// the application's event manager.

#include "foundation/core/interface.h"
#include "foundation/invocation/methode.h"

namespace zv {

class IConsultationEtatModeExclusif : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{70BB2F20-69C4-4A45-AF3E-CE3DCEF7BED5}");
    virtual bool EstModeExclusif() = 0;
    virtual bool EstConsultationTemporaire() = 0;
};

// The exclusive mode was taken or given back: fired on the application's event manager
// (TApplicationMaravel::MulticastEventsManager) with the service that holds it.
using TEvenementChangementModeExclusif = TMethode<void(IConsultationEtatModeExclusif* AEtat)>;

} // namespace zv
