#pragma once
// The stored declarations of what governs access to a base: the teachers' authorisation profiles
// (with the predefined "Profil 1" every base has), the logins of the individuals, and the local
// copies of the users and groups of the users base, which keep their source by its identifier there.

#include "model/people/authentifiants.h"
#include "model/users/autorisationprofesseur.h"
#include "model/users/copiesutilisateurs.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetAutorisationProfesseur {
    uint32_t Ident = 0;
    TypeOrigineCreationAutorisationProfesseur OrigineCreation =
        TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    QString Libelle;
    TypeModeAutorisationProfesseur Autorisations{};
};
ZV_ARTICLE(TypeNetAutorisationProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle),
           ZV_CHAMP(Autorisations))

struct TypeNetAutorisationProfesseurAvant12_0_1 {
    uint32_t Ident = 0;
    TypeOrigineCreationAutorisationProfesseur OrigineCreation =
        TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    QString Libelle;
    TypeModeAutorisationProfesseur_Avant12_0_1 Autorisations{};
};
ZV_ARTICLE(TypeNetAutorisationProfesseurAvant12_0_1, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle),
           ZV_CHAMP(Autorisations))

// The kind of connection stays a plain byte: a value the program does not know is read and
// reported, not refused by the reader.
struct TypeNetAuthentifiant {
    uint32_t Ident = 0;
    uint32_t IdentIndividu = 0;
    uint8_t GenreConnexion = 0;
    TypeGenreAuthentifiant GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Net;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
    TypeEmpreinteMD5 MD5MotDePasse{};
    bool MasquerMDP = false;
    TypeModificationMotDePasse GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
    TDateTime DateModifMDP;
};
ZV_ARTICLE(TypeNetAuthentifiant, ZV_CHAMP(Ident), ZV_CHAMP(IdentIndividu), ZV_CHAMP(GenreConnexion),
           ZV_CHAMP(GenreAuthentifiant), ZV_CHAMP(Login), ZV_CHAMP(MotDePasse), ZV_CHAMP(MD5MotDePasse),
           ZV_CHAMP(MasquerMDP), ZV_CHAMP(GenreModifMDP), ZV_CHAMP(DateModifMDP))

struct TypeNetCopieGroupeUtilisateur {
    uint32_t Ident = 0;
    uint32_t IdentOriginal = 0; // in the users base
    QString Nom;
};
ZV_ARTICLE(TypeNetCopieGroupeUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(IdentOriginal), ZV_CHAMP(Nom))

struct TypeNetCopieUtilisateur {
    uint32_t Ident = 0;
    uint32_t IdentOriginal = 0; // in the users base
    QString Nom;
    QString Prenom;
    uint32_t IdentCopieGroupe = 0;
};
ZV_ARTICLE(TypeNetCopieUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(IdentOriginal), ZV_CHAMP(Nom), ZV_CHAMP(Prenom),
           ZV_CHAMP(IdentCopieGroupe))

struct TypeNetCopieUtilisateurAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentOriginal = 0;
    QString Nom;
    uint32_t IdentCopieGroupe = 0;
};
ZV_ARTICLE(TypeNetCopieUtilisateurAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentOriginal), ZV_CHAMP(Nom),
           ZV_CHAMP(IdentCopieGroupe))

class TNetAutorisationProfesseur : public TNetXiZVType<TypeAutorisationProfesseur, TypeNetAutorisationProfesseur> {
    ZV_CLASSE(TNetAutorisationProfesseur, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetAutorisationProfesseur& AArticleNet, TypeAutorisationProfesseur& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeAutorisationProfesseur& AArticle, TypeNetAutorisationProfesseur& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

// Every profile of these files is granted the entries on absences entered by the secretariat.
class TNetAutorisationProfesseurAvant12_0_1
    : public TNetXiZVTypeAncien<TypeAutorisationProfesseur, TypeNetAutorisationProfesseurAvant12_0_1> {
    ZV_CLASSE(TNetAutorisationProfesseurAvant12_0_1, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetAutorisationProfesseurAvant12_0_1& AArticleNet,
                        TypeAutorisationProfesseur& AArticle, bool, Ref<IErreur>& AErreur) override;
};

// The individual is a record of the table the database associates with the kind of connection;
// an unknown kind reads (and writes) 0 with an error.
class TNetAuthentifiant : public TNetXiZVType<TypeAuthentifiant, TypeNetAuthentifiant> {
    ZV_CLASSE(TNetAuthentifiant, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetAuthentifiant& AArticleNet, TypeAuthentifiant& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;

private:
    TXiClientServeur_* TableIndividus(uint8_t AGenreConnexion) const;
};

// A copy keeps its source in the users base of the process only while the source's name is the
// copy's; a replayed modification keeps the link as it stands.
class TNetCopieGroupeUtilisateur : public TNetXiZVType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
    ZV_CLASSE(TNetCopieGroupeUtilisateur, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetCopieGroupeUtilisateur& AArticleNet, TypeCopieGroupeUtilisateur& AArticle,
                        bool AModification, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeCopieGroupeUtilisateur& AArticle, TypeNetCopieGroupeUtilisateur& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetCopieUtilisateur : public TNetXiZVType<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
    ZV_CLASSE(TNetCopieUtilisateur, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetCopieUtilisateur& AArticleNet, TypeCopieUtilisateur& AArticle, bool AModification,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// Files before 10.0.0 hold no first name.
class TNetCopieUtilisateurAvant10_0_0
    : public TNetXiZVTypeAncien<TypeCopieUtilisateur, TypeNetCopieUtilisateurAvant10_0_0> {
    ZV_CLASSE(TNetCopieUtilisateurAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetCopieUtilisateurAvant10_0_0& AArticleNet, TypeCopieUtilisateur& AArticle,
                        bool AModification, Ref<IErreur>& AErreur) override;
};

// The profile "Profil 1" of a new base: the table's defaults, predefined.
TypeAutorisationProfesseur ProfilPredefiniParDefaut(TXiAutorisationProfesseur& AXi);

const TDeclarationNetXi& DeclarationNetAutorisationProfesseur();
// After every table of individuals (students, staff, resources, guardians).
const TDeclarationNetXi& DeclarationNetAuthentifiant();
// The group copies before the user copies.
const TDeclarationNetXi& DeclarationNetCopieGroupeUtilisateur();
const TDeclarationNetXi& DeclarationNetCopieUtilisateur();

} // namespace zv
