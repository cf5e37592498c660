#pragma once
// The creations the converters of the people tables go through. The service layer gives the full
// service; what stands here is the least it does: a checked change in a transaction of the table.

#include "foundation/core/objetinterfacable.h"
#include "model/people/authentifiants.h"

namespace zv {

class IServiceAuthentifiant : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5A0D3E71-96C4-4B28-A1F3-7C2E8B4D6F19}");
    // The new login's number in ANumero; raises when the table refuses it. The password is set by
    // the administration, now.
    virtual void Creer(uint32_t AIndividu, TypeGenreConnexion AGenreConnexion,
                       TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                       const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumero) = 0;
    virtual void ModifierMasquerMotDePasse(uint32_t ANumero, bool AMasquer) = 0;
};

Ref<IServiceAuthentifiant> CreerServiceAuthentifiant(TXiAuthentifiant_Base* AXi);

} // namespace zv
