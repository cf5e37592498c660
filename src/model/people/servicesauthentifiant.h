#pragma once
// The credential service's interface, in slot order, and the least service the converters of the
// people tables go through: checked changes in a transaction of the table, the other operations
// refused until the service layer's own service takes the interface over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "records/database/resultatoperationtableau.h"
#include "model/people/authentifiants.h"

#include <span>

namespace zv {

class IServiceAuthentifiant : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1159119B-235C-44B1-9089-8697D7037947}");
    virtual void Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, bool AActualiserDate) = 0;
    virtual void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) = 0;
    virtual void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) = 0;
    virtual void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) = 0;
    virtual void FaireSurChangement(uint32_t ANumeroOldAuthentifiant, uint32_t ANumeroNewAuthentifiant) = 0;
    virtual void Supprimer(uint32_t ANumeroAuthentifiant) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAuthentifiant,
    ZV_METHODE(Creer, "ANumeroIndividu", "AGenreConnexion", "AGenreAuthentifiant", "ALogin", "AMotDePasse", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroAuthentifiant", "ANumeroIndividu", "AGenreConnexion", "AGenreAuthentifiant", "ALogin", "AMotDePasse", "AActualiserDate"),
    ZV_METHODE(ModifierLogin, "ANumeroAuthentifiant", "ALogin"),
    ZV_METHODE(ModifierMotDePasse, "ANumeroAuthentifiant", "AMotDePasse", "AMasquerMDP"),
    ZV_METHODE(ModifierMasquerMotDePasse, "ANumeroAuthentifiant", "AMasquerMotDePasse"),
    ZV_METHODE(ModifierDateModifMDP, "ANumeroAuthentifiant", "ADate"),
    ZV_METHODE(FaireSurChangement, "ANumeroOldAuthentifiant", "ANumeroNewAuthentifiant"),
    ZV_METHODE(Supprimer, "ANumeroAuthentifiant"),
    ZV_METHODE(SupprimerTableau, "ATableauAuthentifiant", "AOption"))

class TRelaisServiceAuthentifiant : public TRelaisServiceInvocable<IServiceAuthentifiant> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, ALogin, AMotDePasse, ANumeroCree); }
    void Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, bool AActualiserDate) override { Relayer<1>(ANumeroAuthentifiant, ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, ALogin, AMotDePasse, AActualiserDate); }
    void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) override { Relayer<2>(ANumeroAuthentifiant, ALogin); }
    void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { Relayer<3>(ANumeroAuthentifiant, AMotDePasse, AMasquerMDP); }
    void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override { Relayer<4>(ANumeroAuthentifiant, AMasquerMotDePasse); }
    void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override { Relayer<5>(ANumeroAuthentifiant, ADate); }
    void FaireSurChangement(uint32_t ANumeroOldAuthentifiant, uint32_t ANumeroNewAuthentifiant) override { Relayer<6>(ANumeroOldAuthentifiant, ANumeroNewAuthentifiant); }
    void Supprimer(uint32_t ANumeroAuthentifiant) override { Relayer<7>(ANumeroAuthentifiant); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauAuthentifiant, AOption); }
};

Ref<IServiceAuthentifiant> CreerServiceAuthentifiant(TXiAuthentifiant_Base* AXi);

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceAuthentifiant();

} // namespace zv
