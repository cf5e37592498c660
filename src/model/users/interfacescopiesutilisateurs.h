#pragma once
// The services' interfaces of the base's copies of the users and user groups, and of their
// synchronisation with the users base, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/types/version.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceCopieUtilisateur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0C3EA7A0-D00A-45BA-92CC-E4CEFE52C2F0}");
    virtual void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const QString& ANom, const QString& APrenom) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCopieUtilisateur,
    ZV_METHODE(Creer, "AOriginal", "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierIdentite, "ANumeroCopieUtilisateur", "ANom", "APrenom"),
    ZV_METHODE(Supprimer, "ANumeroCopieUtilisateur"),
    ZV_METHODE(SupprimerTableau, "ATableauCopieUtilisateur", "AOption"),
    ZV_METHODE(TransfererLesDonneesProprietairesA, "ANumeroCopieUtilisateur", "ANumeroRemplacant"))

class TRelaisServiceCopieUtilisateur : public TRelaisServiceInvocable<IServiceCopieUtilisateur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(AOriginal, ANom, ANumeroCree); }
    void ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const QString& ANom, const QString& APrenom) override { Relayer<1>(ANumeroCopieUtilisateur, ANom, APrenom); }
    Ref<IResultat> Supprimer(uint32_t ANumeroCopieUtilisateur) override { return Relayer<2>(ANumeroCopieUtilisateur); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauCopieUtilisateur, AOption); }
    void TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) override { Relayer<4>(ANumeroCopieUtilisateur, ANumeroRemplacant); }
};

class IServiceCopieGroupeUtilisateur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{118478B5-5B4F-4B01-9CC3-575A827A8975}");
    virtual void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCopieGroupeUtilisateur,
    ZV_METHODE(Creer, "AOriginal", "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroCopieGroupeUtilisateur", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroCopieGroupeUtilisateur"),
    ZV_METHODE(SupprimerTableau, "ATableauCopieGroupeUtilisateur", "AOption"))

class TRelaisServiceCopieGroupeUtilisateur : public TRelaisServiceInvocable<IServiceCopieGroupeUtilisateur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(AOriginal, ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) override { Relayer<1>(ANumeroCopieGroupeUtilisateur, ANom); }
    Ref<IResultat> Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) override { return Relayer<2>(ANumeroCopieGroupeUtilisateur); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCopieGroupeUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauCopieGroupeUtilisateur, AOption); }
};

class IServiceAdministreUtilisateur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D63E0EBC-3B26-4041-AE0C-B083254C80B9}");
    virtual void SynchroniserGeneral(const TypeVersion& AVersionLue) = 0;
    virtual void SynchroniserCopieGroupeUtilisateur() = 0;
    virtual void SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) = 0;
    virtual void SynchroniserPersonnel(bool AAvecSuppression) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAdministreUtilisateur,
    ZV_METHODE(SynchroniserGeneral, "AVersionLue"),
    ZV_METHODE(SynchroniserCopieGroupeUtilisateur),
    ZV_METHODE(SynchroniserCopieUtilisateur, "AVersionLue"),
    ZV_METHODE(SynchroniserPersonnel, "AAvecSuppression"))

class TRelaisServiceAdministreUtilisateur : public TRelaisServiceInvocable<IServiceAdministreUtilisateur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void SynchroniserGeneral(const TypeVersion& AVersionLue) override { Relayer<0>(AVersionLue); }
    void SynchroniserCopieGroupeUtilisateur() override { Relayer<1>(); }
    void SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) override { Relayer<2>(AVersionLue); }
    void SynchroniserPersonnel(bool AAvecSuppression) override { Relayer<3>(AAvecSuppression); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesCopiesUtilisateurs();

} // namespace zv
