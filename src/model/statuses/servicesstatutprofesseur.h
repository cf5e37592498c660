#pragma once
// The changes the initial teacher statuses go through. The service layer gives the full service;
// what stands here is the least it does: checked changes, each in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiStatutProfesseur;

class IServiceStatutProfesseur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7150B62A-F516-472E-9B17-F07EEEBA4DAD}");
    // A new status with the table's defaults and these durations (minutes); its number. Raises
    // when the table refuses it.
    virtual uint32_t Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) = 0;
    virtual void ModifierDefaut(uint32_t ANumero, bool ADefaut) = 0;
};

Ref<IServiceStatutProfesseur> CreerServiceStatutProfesseur(TXiStatutProfesseur* AXi);

} // namespace zv
