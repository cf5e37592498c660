#pragma once
// The creations and changes the initial records of the layout tables go through. The service
// layer gives the full services; what stands here is the least they do: a checked change in a
// transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiMaquetteBulletin;
class TXiMaquetteReleve;

// The same for both layout tables.
class IServiceMaquette : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BCF0147D-DA7B-4945-AC84-C8BD82BE533E}");
    // A new layout with the table's defaults and that label; its number.
    virtual uint32_t Creer(const QString& ALibelle) = 0;
    // Layout ANumero becomes the one default layout.
    virtual void ModifierEstParDefaut(uint32_t ANumero) = 0;
};

class IServiceMaquetteBulletin : public virtual IServiceMaquette {
public:
    static constexpr TGUID IID = Guid("{E255D413-C982-4721-96A2-18EF839BAC09}");
};

class IServiceMaquetteReleve : public virtual IServiceMaquette {
public:
    static constexpr TGUID IID = Guid("{39E2F2C1-6FDE-403E-9E29-14C2883B0075}");
};

Ref<IServiceMaquetteBulletin> CreerServiceMaquetteBulletin(TXiMaquetteBulletin* AXi);
Ref<IServiceMaquetteReleve> CreerServiceMaquetteReleve(TXiMaquetteReleve* AXi);

} // namespace zv
