#pragma once
// The changes the initial records and the converters of older files make to course models. The
// service layer gives the full service; what stands here is the least it does: checked changes,
// each in a transaction of the table.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TXiModeleCours;

class IServiceModeleCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A4C17E2B-5D90-4F38-9B6E-02D3F8A1C7E5}");
    // A new model of that name with the defaults of a new model; its number. Raises when the
    // table refuses it (a name already taken).
    virtual uint32_t Creer(const QString& ANom) = 0;
    virtual void ModifierDuree(uint32_t ANumero, int32_t ADuree) = 0;
    virtual void ModifierTypologieCours(uint32_t ANumero, uint32_t ATypologie) = 0;
    virtual void ModifierPresenceObligatoire(uint32_t ANumero, bool APresenceObligatoire) = 0;
};

Ref<IServiceModeleCours> CreerServiceModeleCours(TXiModeleCours* AXi);

} // namespace zv
