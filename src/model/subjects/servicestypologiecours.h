#pragma once
// The course-typology service's interface, in slot order, and the least service the initial course
// typologies go through: a checked creation in a transaction of the table, the other operations
// refused until the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiTypologieCours;

class IServiceTypologieCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{40166A6B-C076-42A5-8035-B2D1FD8BA5E8}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroTypologieCours, const QString& ANom) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroTypologieCours, int32_t ACouleur) = 0;
    virtual void Supprimer(uint32_t ANumeroTypologieCours) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauTypologieCours, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceTypologieCours,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroTypologieCours", "ANom"),
    ZV_METHODE(ModifierCouleur, "ANumeroTypologieCours", "ACouleur"),
    ZV_METHODE(Supprimer, "ANumeroTypologieCours"),
    ZV_METHODE(SupprimerTableau, "ATableauTypologieCours", "AOption"))

class TRelaisServiceTypologieCours : public TRelaisServiceInvocable<IServiceTypologieCours> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroTypologieCours, const QString& ANom) override { Relayer<1>(ANumeroTypologieCours, ANom); }
    void ModifierCouleur(uint32_t ANumeroTypologieCours, int32_t ACouleur) override { Relayer<2>(ANumeroTypologieCours, ACouleur); }
    void Supprimer(uint32_t ANumeroTypologieCours) override { Relayer<3>(ANumeroTypologieCours); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauTypologieCours, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauTypologieCours, AOption); }
};

Ref<IServiceTypologieCours> CreerServiceTypologieCours(TXiTypologieCours* AXi);

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceTypologieCours();

} // namespace zv
