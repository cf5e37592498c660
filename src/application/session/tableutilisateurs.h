#pragma once
// What the connected-user manager asks of the users table of the users base. The users base
// implements it; the manager only looks records up.

#include "foundation/core/interface.h"
#include "foundation/crypto/loginchiffre.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace zv {

// The kind of a user and what the members of a group may do on a data server: the enumerations of
// the users base, declared here so that the connection and the users base share them.
enum class TypeGenreUtilisateur : uint8_t { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
enum class TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
ZV_ENUMERATION_NOMS(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)
ZV_ENUMERATION_NOMS(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

// The fields of a user record the connection uses (the users base's record has them all).
struct TypeUtilisateurConnectable {
    uint32_t Ident = 0;
    TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    QString Nom;
    QString Prenom;
    TypeLoginChiffre LoginUtilisateur;
    std::vector<uint8_t> MotDePasse; // enciphered
};

class ITableUtilisateurs : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{93A339F5-2117-4DE8-8A20-805635B5364A}");
    // The number of the record whose login is ALogin; 0 when none.
    virtual uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) = 0;
    // False when no record has that number.
    virtual bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurConnectable& AUtilisateur) = 0;
    // The number of the record whose Ident is AIdent; 0 when none.
    virtual uint32_t NumeroDIdent(uint32_t AIdent) = 0;
    // The record of the table's super user; 0 when none.
    virtual uint32_t NumeroSuperUtilisateur() = 0;
    // Whether user ANumero administers the data server AServeur.
    virtual bool EstAdministrateurSurServeur(uint32_t ANumero, uint32_t AServeur) = 0;
    // The authorisation of the group of user ANumero on AServeur; false when the user has no
    // group there.
    virtual bool AutorisationSurServeur(uint32_t ANumero, uint32_t AServeur, TypeGenreAutorisation& AAutorisation) = 0;
    // Whether the enciphered password of AUtilisateur is the typed AMotDePasse.
    virtual bool ComparerMotDePasse(const TypeUtilisateurConnectable& AUtilisateur, const QString& AMotDePasse) = 0;
};

} // namespace zv
