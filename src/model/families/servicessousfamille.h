#pragma once
// The sub-family service's interface, in slot order, and the least service the initial sub-families
// go through: a checked creation in a transaction of the table, the other operations refused until
// the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiSousFamille;

class IServiceSousFamille : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{356D8E0B-A15E-4B5B-88DF-76707D440E9B}");
    virtual void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroSousFamille, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroSousFamille) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSousFamille,
    ZV_METHODE(Creer, "ANom", "ANumeroFamille", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroSousFamille", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroSousFamille"),
    ZV_METHODE(SupprimerTableau, "ATableauSousFamilles", "AOption"))

class TRelaisServiceSousFamille : public TRelaisServiceInvocable<IServiceSousFamille> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroFamille, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroSousFamille, const QString& ANom) override { Relayer<1>(ANumeroSousFamille, ANom); }
    void Supprimer(uint32_t ANumeroSousFamille) override { Relayer<2>(ANumeroSousFamille); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauSousFamilles, AOption); }
};

Ref<IServiceSousFamille> CreerServiceSousFamille(TXiSousFamille* AXi);

// Declares the interface invocable (model initialisation).
void DeclarerServiceSousFamille();

} // namespace zv
