#pragma once
// The creation the initial course typologies go through. The service layer gives the full
// service; what stands here is the least it does: a checked creation in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiTypologieCours;

class IServiceTypologieCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{40166A6B-C076-42A5-8035-B2D1FD8BA5E8}");
    // The new typology's number, with the table's defaults; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ANom) = 0;
};

Ref<IServiceTypologieCours> CreerServiceTypologieCours(TXiTypologieCours* AXi);

} // namespace zv
