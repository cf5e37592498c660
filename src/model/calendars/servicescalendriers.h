#pragma once
// The creations the initial records and converters of the calendars go through. The service layer
// gives the full services; what stands here is the least they do: checked changes, each in a
// transaction of its table.

#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"

#include <QtCore/QString>

namespace zv {

class TXiCalendrier;
class TXiPeriode;

class IServiceCalendrier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4D8A1F63-9C2E-4B75-A0D3-6E1F8B2C7A94}");
    // The new calendar's number; raises when the table refuses it.
    virtual uint32_t Creer(const QString& ALibelle, bool AEstParDefaut) = 0;
};

class IServicePeriode : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B7E24C19-3F6A-4D82-9E05-C1A7D3F84B26}");
    // The new period's number; raises when the table refuses it (a name or a rank already used in
    // the calendar).
    virtual uint32_t Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                           uint32_t AOrdre) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroPeriode, uint32_t ACouleur) = 0;
};

Ref<IServiceCalendrier> CreerServiceCalendrier(TXiCalendrier* AXi);
Ref<IServicePeriode> CreerServicePeriode(TXiPeriode* AXi);

} // namespace zv
