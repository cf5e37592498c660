#pragma once
// The logins by which individuals (students, staff, teachers, rooms, information panels,
// guardians) are known to the web spaces and to a central authentication service. Logins and
// passwords are held scrambled; logins compare without regard to case or accents.

#include "foundation/crypto/loginchiffre.h"
#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

// Who logs in; the database associates each value with the table of the individual.
enum class TypeGenreConnexion : uint8_t {
    GConnex_Eleve, GConnex_Personnel, GConnex_Professeur, GConnex_Salle, GConnex_PanneauLumineux, GConnex_Responsable
};
ZV_ENUMERATION(TypeGenreConnexion, GConnex_Eleve, GConnex_Responsable)

// A login and password of the web spaces, or an identifier given by a central authentication service.
enum class TypeGenreAuthentifiant : uint8_t { GAut_Net, GAut_CAS };
ZV_ENUMERATION(TypeGenreAuthentifiant, GAut_Net, GAut_CAS)

// Who set the password last: the administration, or the user.
enum class TypeModificationMotDePasse : uint8_t { TMMDP_Initialisation, TMMDP_Utilisateur };
ZV_ENUMERATION(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_Utilisateur)

// The MD5 digest of a password: 16 bytes in a GUID-shaped value.
using TypeEmpreinteMD5 = TGUID;

struct TypeAuthentifiant {
    uint32_t Ident = 0;
    uint32_t NumeroIndividu = 0; // in the table GenreConnexion names
    TypeGenreConnexion GenreConnexion = TypeGenreConnexion::GConnex_Eleve;
    TypeGenreAuthentifiant GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Net;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeEmpreinteMD5 MD5MotDePasse{};
    bool MasquerMDP = false;
    TypeModificationMotDePasse GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
    TDateTime DateModifMDP;
};
ZV_ARTICLE(TypeAuthentifiant, ZV_CHAMP(Ident), ZV_CHAMP(NumeroIndividu), ZV_CHAMP(GenreConnexion),
           ZV_CHAMP(GenreAuthentifiant), ZV_CHAMP(Login), ZV_CHAMP(MotDePasse), ZV_CHAMP(MD5MotDePasse),
           ZV_CHAMP(MasquerMDP), ZV_CHAMP(GenreModifMDP), ZV_CHAMP(DateModifMDP))

// An individual has at most one login of each kind, and a login of a kind is unique per kind of
// individual. The individual is a reference by kind: the database associates the values of
// TypeGenreConnexion with their tables.
class TXiAuthentifiant_Base : public TXiClientServeur<TypeAuthentifiant> {
    ZV_CLASSE(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>)
public:
    TXiAuthentifiant_Base();
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t AuthentifiantDeLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                  TypeGenreConnexion AGenreConnexion) const;
    uint32_t AuthentifiantDeIndividu(uint32_t AIndividu, TypeGenreAuthentifiant AGenreAuthentifiant,
                                     TypeGenreConnexion AGenreConnexion) const;
    uint32_t AuthentifiantNetDeIndividu(uint32_t AIndividu, TypeGenreConnexion AGenreConnexion) const {
        return AuthentifiantDeIndividu(AIndividu, TypeGenreAuthentifiant::GAut_Net, AGenreConnexion);
    }
    TCardinalDynArray AuthentifiantsDeIndividu(uint32_t AIndividu, TypeGenreConnexion AGenreConnexion) const;
    // The individual whose web-space login of that kind is ALogin, blanks around it, case and
    // accents aside; 0 when none.
    uint32_t IndividuDeLogin(const QString& ALogin, TypeGenreConnexion AGenreConnexion) const;
    // ABase without its blanks, followed by 2, 3... until no web-space login of that kind of
    // individual is the same.
    QString LoginLibre(const QString& ABase, TypeGenreConnexion AGenreConnexion) const;

private:
    TIndexComparaison_* FIndexLogin;
    TIndexComparaison_* FIndexIndividu;
    TIndexComparaison_* FIndexIndividuConnexion;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
    ZV_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)
public:
    using TXiAuthentifiant_Base::TXiAuthentifiant_Base;
};

// A password of ALongueur characters (8 when not above 0) drawn among digits and lower- and
// upper-case letters from the cryptographic generator.
QString MotDePasseAleatoire(int32_t ALongueur);

} // namespace zv
