#pragma once
// The creation the initial benefits in kind go through. The service layer gives the full service;
// what stands here is the least it does: a checked creation in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiAvantageEnNature;

class IServiceAvantageEnNature : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9D41C6A2-3B7E-4F05-A8D3-61E2B0C75F94}");
    // The new benefit's number; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ALibelle) = 0;
};

Ref<IServiceAvantageEnNature> CreerServiceAvantageEnNature(TXiAvantageEnNature* AXi);

} // namespace zv
