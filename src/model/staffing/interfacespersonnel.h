#pragma once
// The staff service's interface, in slot order: caretakers and the staff records of users, their
// web logins and passwords and the rooms a caretaker looks after.

#include "foundation/crypto/loginchiffre.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/staffing/netpersonnel.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServicePersonnel : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{62EA3BFF-9D29-4EB1-B5A2-1A6A8F9739B1}");
    virtual void Creer(const QString& ANom, const QString& APrenoms, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroPersonnel) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPersonnels, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) = 0;
    virtual void ModifierNom(uint32_t ANumeroPersonnel, const QString& ANom) = 0;
    virtual void ModifierPrenoms(uint32_t ANumeroPersonnel, const QString& APrenoms) = 0;
    virtual void ModifierEmail(uint32_t ANumeroPersonnel, const QString& AEmail) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroPersonnel, const QString& ATelephoneFixe) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel, const QString& ATelephonePortableIndicatif) = 0;
    virtual void ModifierTelephonePortableNumero(uint32_t ANumeroPersonnel, const QString& ATelephonePortableNumero) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) = 0;
    virtual Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauPersonnels, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEspacePNet(uint32_t ANumeroPersonnel, TypeEspacePointNet AEspacePNet) = 0;
    virtual Ref<IResultat> ModifierEspacePNetDuTableau(std::span<const uint32_t> ATableauPersonnels, TypeEspacePointNet AEspacePNet, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) = 0;
    virtual void AssocierLesSalles(uint32_t ANumeroPersonnel, std::span<const uint32_t> ATableauSalle) = 0;
    virtual void AssocierLesSallesPourTableau(std::span<const uint32_t> ATableauLogisticiens, std::span<const uint32_t> ATableauSalle, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverLesSallesAssociees(uint32_t ANumeroPersonnel, std::span<const uint32_t> ATableauSalle) = 0;
    virtual void EnleverLesSallesAssocieesPourTableau(std::span<const uint32_t> ATableauLogisticiens, std::span<const uint32_t> ATableauSalle, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS) = 0;
    virtual Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePersonnel,
    ZV_METHODE(Creer, "ANom", "APrenoms", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroPersonnel"),
    ZV_METHODE(SupprimerTableau, "ATableauPersonnels", "AOption"),
    ZV_METHODE(ModifierCivilite, "ANumeroPersonnel", "ANumeroCivilite"),
    ZV_METHODE(ModifierNom, "ANumeroPersonnel", "ANom"),
    ZV_METHODE(ModifierPrenoms, "ANumeroPersonnel", "APrenoms"),
    ZV_METHODE(ModifierEmail, "ANumeroPersonnel", "AEmail"),
    ZV_METHODE(ModifierTelephoneFixe, "ANumeroPersonnel", "ATelephoneFixe"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroPersonnel", "ATelephonePortableIndicatif"),
    ZV_METHODE(ModifierTelephonePortableNumero, "ANumeroPersonnel", "ATelephonePortableNumero"),
    ZV_METHODE(ModifierIdentifiantConnexion, "ANumeroPersonnel", "AIdentifiant"),
    ZV_METHODE(ModifierMotDePasse, "ANumeroPersonnel", "AMotDePasse", "AMasquerMDP"),
    ZV_METHODE(ModifierMotDePasseDuTableau, "ATableauPersonnels", "AMotDePasse", "AMasquerMDP", "AOption"),
    ZV_METHODE(ModifierEspacePNet, "ANumeroPersonnel", "AEspacePNet"),
    ZV_METHODE(ModifierEspacePNetDuTableau, "ATableauPersonnels", "AEspacePNet", "AOption"),
    ZV_METHODE(GenererAutomatiquementMotDePasseTableau, "ATableau", "ANbCaracteres", "AOption"),
    ZV_METHODE(AssocierLesSalles, "ANumeroPersonnel", "ATableauSalle"),
    ZV_METHODE(AssocierLesSallesPourTableau, "ATableauLogisticiens", "ATableauSalle", "AOption"),
    ZV_METHODE(EnleverLesSallesAssociees, "ANumeroPersonnel", "ATableauSalle"),
    ZV_METHODE(EnleverLesSallesAssocieesPourTableau, "ATableauLogisticiens", "ATableauSalle", "AOption"),
    ZV_METHODE(ModifierIdentifiantCAS, "ANumeroPersonnel", "AIdentifiantCAS"),
    ZV_METHODE(EffacerIdentifiantCASTableau, "ATableau", "AOption"))

class TRelaisServicePersonnel : public TRelaisServiceInvocable<IServicePersonnel> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, const QString& APrenoms, uint32_t& ANumeroCree) override { Relayer<0>(ANom, APrenoms, ANumeroCree); }
    void Supprimer(uint32_t ANumeroPersonnel) override { Relayer<1>(ANumeroPersonnel); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPersonnels, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauPersonnels, AOption); }
    void ModifierCivilite(uint32_t ANumeroPersonnel, uint32_t ANumeroCivilite) override { Relayer<3>(ANumeroPersonnel, ANumeroCivilite); }
    void ModifierNom(uint32_t ANumeroPersonnel, const QString& ANom) override { Relayer<4>(ANumeroPersonnel, ANom); }
    void ModifierPrenoms(uint32_t ANumeroPersonnel, const QString& APrenoms) override { Relayer<5>(ANumeroPersonnel, APrenoms); }
    void ModifierEmail(uint32_t ANumeroPersonnel, const QString& AEmail) override { Relayer<6>(ANumeroPersonnel, AEmail); }
    void ModifierTelephoneFixe(uint32_t ANumeroPersonnel, const QString& ATelephoneFixe) override { Relayer<7>(ANumeroPersonnel, ATelephoneFixe); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroPersonnel, const QString& ATelephonePortableIndicatif) override { Relayer<8>(ANumeroPersonnel, ATelephonePortableIndicatif); }
    void ModifierTelephonePortableNumero(uint32_t ANumeroPersonnel, const QString& ATelephonePortableNumero) override { Relayer<9>(ANumeroPersonnel, ATelephonePortableNumero); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiant) override { Relayer<10>(ANumeroPersonnel, AIdentifiant); }
    void ModifierMotDePasse(uint32_t ANumeroPersonnel, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { Relayer<11>(ANumeroPersonnel, AMotDePasse, AMasquerMDP); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauPersonnels, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauPersonnels, AMotDePasse, AMasquerMDP, AOption); }
    void ModifierEspacePNet(uint32_t ANumeroPersonnel, TypeEspacePointNet AEspacePNet) override { Relayer<13>(ANumeroPersonnel, AEspacePNet); }
    Ref<IResultat> ModifierEspacePNetDuTableau(std::span<const uint32_t> ATableauPersonnels, TypeEspacePointNet AEspacePNet, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauPersonnels, AEspacePNet, AOption); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableau, ANbCaracteres, AOption); }
    void AssocierLesSalles(uint32_t ANumeroPersonnel, std::span<const uint32_t> ATableauSalle) override { Relayer<16>(ANumeroPersonnel, ATableauSalle); }
    void AssocierLesSallesPourTableau(std::span<const uint32_t> ATableauLogisticiens, std::span<const uint32_t> ATableauSalle, TypeOptionOperationTableau AOption) override { Relayer<17>(ATableauLogisticiens, ATableauSalle, AOption); }
    void EnleverLesSallesAssociees(uint32_t ANumeroPersonnel, std::span<const uint32_t> ATableauSalle) override { Relayer<18>(ANumeroPersonnel, ATableauSalle); }
    void EnleverLesSallesAssocieesPourTableau(std::span<const uint32_t> ATableauLogisticiens, std::span<const uint32_t> ATableauSalle, TypeOptionOperationTableau AOption) override { Relayer<19>(ATableauLogisticiens, ATableauSalle, AOption); }
    void ModifierIdentifiantCAS(uint32_t ANumeroPersonnel, const TypeLoginChiffre& AIdentifiantCAS) override { Relayer<20>(ANumeroPersonnel, AIdentifiantCAS); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) override { return Relayer<21>(ATableau, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicePersonnel();

} // namespace zv
