#pragma once
// The changes of the teachers' profiles the stored declarations go through. The service layer gives
// the full service; what stands here is the least it does: a checked change in a transaction of
// the table.

#include "foundation/core/objetinterfacable.h"
#include "model/users/autorisationprofesseur.h"

namespace zv {

class IServiceAutorisationProfesseur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E2B4D60-3A1F-4C97-B5E8-0D6C2F7A9B41}");
    // The whole record as given; the new number, or a raise when the table refuses it.
    virtual uint32_t CreerSurModele(const TypeAutorisationProfesseur& AModele) = 0;
    // The whole record replaced, the predefined profile included; raises when the table refuses it.
    virtual void ModifierSurModele(uint32_t ANumero, const TypeAutorisationProfesseur& AModele) = 0;
};

Ref<IServiceAutorisationProfesseur> CreerServiceAutorisationProfesseur(TXiAutorisationProfesseur* AXi);

} // namespace zv
