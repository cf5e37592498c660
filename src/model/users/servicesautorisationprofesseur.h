#pragma once
// The teacher-profile service's interface, in slot order, and the least service the stored
// declarations go through: checked whole-record changes in a transaction of the table, the other
// operations refused until the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "records/database/resultatoperationtableau.h"
#include "model/users/autorisationprofesseur.h"

#include <span>

namespace zv {

class IServiceAutorisationProfesseur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7B1F46D9-EC2E-4567-90E0-6CDF79EE14B2}");
    virtual void CreerSurModele(const TypeAutorisationProfesseur& AAppel, uint32_t& ANumeroCree) = 0;
    virtual void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur, const TypeAutorisationProfesseur& AAutorisationProfesseur) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroAutorisationProfesseur) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAutorisationProfesseur,
    ZV_METHODE(CreerSurModele, "AAppel", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierSurModele, "ANumeroAutorisationProfesseur", "AAutorisationProfesseur"),
    ZV_METHODE(ModifierLibelle, "ANumeroAutorisationProfesseur", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroAutorisationProfesseur"),
    ZV_METHODE(SupprimerTableau, "ATableauAutorisationsProfesseur", "AOption"))

class TRelaisServiceAutorisationProfesseur : public TRelaisServiceInvocable<IServiceAutorisationProfesseur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeAutorisationProfesseur& AAppel, uint32_t& ANumeroCree) override { Relayer<0>(AAppel, ANumeroCree); }
    void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur, const TypeAutorisationProfesseur& AAutorisationProfesseur) override { Relayer<1>(ANumeroAutorisationProfesseur, AAutorisationProfesseur); }
    void ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const QString& ALibelle) override { Relayer<2>(ANumeroAutorisationProfesseur, ALibelle); }
    void Supprimer(uint32_t ANumeroAutorisationProfesseur) override { Relayer<3>(ANumeroAutorisationProfesseur); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauAutorisationsProfesseur, AOption); }
};

Ref<IServiceAutorisationProfesseur> CreerServiceAutorisationProfesseur(TXiAutorisationProfesseur* AXi);

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceAutorisationProfesseur();

} // namespace zv
