#pragma once
// The changes the initial records of the families go through. The service layer gives the full
// service, with the refusal of changes to the protected apprentice-centre records; what stands here
// is the least it does: checked changes, each in a transaction of the table. The initial records
// complete the family "CFA" through it while that family is protected.

#include "foundation/core/objetinterfacable.h"
#include "model/families/genrefamilles.h"

#include <QtCore/QString>

namespace zv {

class TXiFamille;

class IServiceFamille : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E3A95B20-7D14-4C6F-B8E2-5F09A1C3D7B8}");
    // The new family's number; raises when the table refuses it.
    virtual uint32_t Creer(const TypeGenresFamilles& AGenres, const QString& ANom) = 0;
    virtual void ModifierNom(uint32_t ANumeroFamille, const QString& ANom) = 0;
    virtual void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
};

Ref<IServiceFamille> CreerServiceFamille(TXiFamille* AXi);

} // namespace zv
