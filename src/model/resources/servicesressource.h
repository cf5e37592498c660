#pragma once
// The change of a resource that the converters of older files make. The service layer gives the
// full resource services; what stands here is the least they do: a checked change in a
// transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiRessource;

class IServiceRessource : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5A0C7E21-93B4-4D8F-A6E1-2F7B9C3D4E58}");
    // Raises when the resource does not exist or the table refuses the change.
    virtual void ModifierLibelleLong(uint32_t ANumero, const QString& ALibelleLong) = 0;
};

Ref<IServiceRessource> CreerServiceRessource(TXiRessource* AXi);

} // namespace zv
