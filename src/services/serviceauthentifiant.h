#pragma once
// The credentials with which a student, staff member, teacher, room, information panel or parent
// connects (login and password kept in their enciphered form, as received), and the teachers'
// authorisation profiles.
//
// Rights: a credential is changed with the modification right of its owner's kind (students 26,
// teachers 17, rooms 29, parents 61; created also with the kind's creation right), staff and
// panels by an administrator of the data server; profiles by an administrator of the data server.
// A call from another service of the base passes. Every change runs in a transaction of its own,
// and every password change clears the stored fingerprint.

#include "model/people/servicesauthentifiant.h"
#include "model/users/servicesautorisationprofesseur.h"
#include "services/servicebase.h"

namespace zv {

class TServiceAuthentifiant : public TImplemente<TServiceZV, IServiceAuthentifiant> {
    ZV_CLASSE(TServiceAuthentifiant, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAuthentifiant(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenreAuthentifiant,
               const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) override;
    // The five fields and a cleared fingerprint; the hidden flag and the kind and date of the
    // last password change stay as they are.
    void Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                  TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                  bool AActualiserDate) override;
    void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) override;
    void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override;
    void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
    void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
    // Nothing to do.
    void FaireSurChangement(uint32_t ANumeroOldAuthentifiant, uint32_t ANumeroNewAuthentifiant) override;
    void Supprimer(uint32_t ANumeroAuthentifiant) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    // "Droits insuffisants" unless the connected user may change a credential of AGenre.
    void VerifierDroitConnexion(TypeGenreConnexion AGenre, bool ACreation) const;
    // The stored credential, after its right and the may-modify test.
    TypeAuthentifiant AuthentifiantModifiable(uint32_t ANumeroAuthentifiant) const;
    void Ecrire(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant);
};

class TServiceAutorisationProfesseur : public TImplemente<TServiceZV, IServiceAutorisationProfesseur> {
    ZV_CLASSE(TServiceAutorisationProfesseur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void CreerSurModele(const TypeAutorisationProfesseur& AAppel, uint32_t& ANumeroCree) override;
    // Every field but the identifier, the default profile included.
    void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur, const TypeAutorisationProfesseur& AAutorisationProfesseur) override;
    // The default profile is refused.
    void ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const QString& ALibelle) override;
    // The default profile is refused; the teachers of the profile go to the default one.
    void Supprimer(uint32_t ANumeroAutorisationProfesseur) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
