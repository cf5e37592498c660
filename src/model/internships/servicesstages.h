#pragma once
// The benefit-in-kind service's interface, in slot order, and the least service the initial
// benefits go through: a checked creation in a transaction of the table, the other operations
// refused until the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiAvantageEnNature;

class IServiceAvantageEnNature : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6266D89B-6729-4731-94D3-FD8F417BCA8B}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroAvantageEnNature, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroAvantageEnNature) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAvantagesEnNature, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAvantageEnNature,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroAvantageEnNature", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroAvantageEnNature"),
    ZV_METHODE(SupprimerTableau, "ATableauAvantagesEnNature", "AOption"))

class TRelaisServiceAvantageEnNature : public TRelaisServiceInvocable<IServiceAvantageEnNature> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroAvantageEnNature, const QString& ALibelle) override { Relayer<1>(ANumeroAvantageEnNature, ALibelle); }
    void Supprimer(uint32_t ANumeroAvantageEnNature) override { Relayer<2>(ANumeroAvantageEnNature); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAvantagesEnNature, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauAvantagesEnNature, AOption); }
};

Ref<IServiceAvantageEnNature> CreerServiceAvantageEnNature(TXiAvantageEnNature* AXi);

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceAvantageEnNature();

} // namespace zv
