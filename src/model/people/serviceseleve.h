#pragma once
// The changes of students the stored declarations go through. The service layer gives the full
// service; what stands here is the least it does: a checked change in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <cstdint>

namespace zv {

class TXiEleve;

class IServiceEleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4B7E1C92-0D3A-4F58-96E2-A1C5D8F3B067}");
    // AFichierExterne: a record of the external files, 0 for none; raises when the student is
    // absent or the table refuses the change.
    virtual void AffecterPhoto(uint32_t AEleve, uint32_t AFichierExterne) = 0;
};

Ref<IServiceEleve> CreerServiceEleve(TXiEleve* AXi);

} // namespace zv
