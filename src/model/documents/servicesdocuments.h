#pragma once
// The creations and changes the initial records of the layout tables go through. The service
// layer gives the full services; what stands here is the least they do: a checked change in a
// transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiMaquetteBulletin;
class TXiMaquetteReleve;

// The least of the layout services, the same for both layout tables: what the initial layout of a
// base needs (the service layer's report-card and transcript services answer the full interfaces).
class IServiceMaquette : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BCF0147D-DA7B-4945-AC84-C8BD82BE533E}");
    // A new layout with the table's defaults and that label; its number.
    virtual uint32_t Creer(const QString& ALibelle) = 0;
    // Layout ANumero becomes the one default layout.
    virtual void ModifierEstParDefaut(uint32_t ANumero) = 0;
};

Ref<IServiceMaquette> CreerServiceMaquetteBulletin(TXiMaquetteBulletin* AXi);
Ref<IServiceMaquette> CreerServiceMaquetteReleve(TXiMaquetteReleve* AXi);

} // namespace zv
