#pragma once
// The creation the initial sub-families go through. The service layer gives the full service;
// what stands here is the least it does: a checked creation in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiSousFamille;

class IServiceSousFamille : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9F7F11D5-7F5D-4A9B-A236-7F170A4A39CB}");
    // The new sub-family's number; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ANom, uint32_t ANumeroFamille) = 0;
};

Ref<IServiceSousFamille> CreerServiceSousFamille(TXiSousFamille* AXi);

} // namespace zv
