#include "model/users/copiesutilisateurs.h"
#include "model/users/protectionacces.h"

#include "records/database/basexi.h"

#include <gtest/gtest.h>

#include <climits>

namespace zv {
namespace copiesutilisateurs_test {
namespace {

struct TypeFamilleEssai {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeFamilleEssai, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Proprietaire))

// An owned table as the pattern writes one: owner indexed, referring to the user copies with 0
// allowed, a new record owned by the connected user's copy.
class TXiFamilleEssai : public TXiClientServeur<TypeFamilleEssai> {
    ZV_CLASSE(TXiFamilleEssai, TXiClientServeur<TypeFamilleEssai>)
public:
    explicit TXiFamilleEssai(TXiCopieUtilisateur* ACopies) : FCopies(ACopies) {
        CreerIndex(false, {QStringLiteral("Proprietaire")});
    }
    void DeclarerReferences() override { DeclarerReference(QStringLiteral("Proprietaire"), FCopies, true); }
    void InitialiserArticle(TypeFamilleEssai& AArticle) override {
        TXiClientServeur::InitialiserArticle(AArticle);
        AArticle.Proprietaire = FCopies->NumeroCopieUtilisateurCourant();
    }
    TXiCopieUtilisateur* FCopies;
};

class TBaseCopiesEssai : public TBaseXi {
    ZV_CLASSE(TBaseCopiesEssai, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    uint32_t FConnecte = 0;
    TXiCopieGroupeUtilisateur* Groupes = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiFamilleEssai* Familles = nullptr;

protected:
    void DeclarerTables() override {
        Groupes = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        Copies = AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return FConnecte; }));
        Familles = AjouterTable(CreerObjet<TXiFamilleEssai>(Copies));
    }
};

TEST(CopiesUtilisateurs, ProprietaireEtGroupes) {
    auto base = CreerBaseXi<TBaseCopiesEssai>(0);
    TypeCopieGroupeUtilisateur g;
    g.NoOriginal = 0;
    g.Nom = QStringLiteral("Sans original");
    const uint32_t groupeZero = base->Groupes->Ajouter(g);
    g.NoOriginal = 7;
    g.Nom = QStringLiteral("Secrétariat");
    const uint32_t secretariat = base->Groupes->Ajouter(g);
    EXPECT_EQ(base->Groupes->NumeroCopieDeGroupe(7), secretariat);
    EXPECT_EQ(base->Groupes->NumeroCopieDeGroupe(0), groupeZero);
    EXPECT_EQ(base->Groupes->CopieGroupeParNom(QStringLiteral("SECRÉTARIAT")), secretariat);
    EXPECT_EQ(base->Groupes->CopieGroupeParNom(QString()), 0u);

    TypeCopieUtilisateur c;
    c.NoOriginal = 12;
    c.Nom = QStringLiteral("Martin");
    c.Prenom = QStringLiteral("Léa");
    c.NoCopieGroupe = secretariat;
    const uint32_t lea = base->Copies->Ajouter(c);
    c.NoOriginal = 13;
    c.Prenom = QStringLiteral("Paul");
    const uint32_t paul = base->Copies->Ajouter(c);
    EXPECT_EQ(base->Copies->NumeroCopieDeUtilisateur(0), 0u);
    EXPECT_EQ(base->Copies->CopieParNomPrenom(QStringLiteral("martin"), QStringLiteral("paul")), paul);
    EXPECT_EQ(base->Copies->CopiesDeGroupe(secretariat), (TCardinalDynArray{lea, paul}));
    EXPECT_EQ(base->Copies->NumeroCopieUtilisateurCourant(), 0u);
    base->FConnecte = 12;
    EXPECT_EQ(base->Copies->ModifiantCourant(), (TypeModifiant{TypeGenreModifiant::dmUtilisateur, lea}));

    TypeFamilleEssai f;
    base->Familles->InitialiserDonnees(&f);
    EXPECT_EQ(f.Proprietaire, lea);
    f.Nom = QStringLiteral("de Léa");
    const uint32_t deLea = base->Familles->Ajouter(f);
    f.Nom = QStringLiteral("de Paul");
    f.Proprietaire = paul;
    const uint32_t dePaul = base->Familles->Ajouter(f);
    f.Nom = QStringLiteral("de personne");
    f.Proprietaire = 0;
    base->Familles->Ajouter(f);
    f.Proprietaire = 99;
    EXPECT_THROW(base->Familles->Ajouter(f), EExceptionReferencementInvalide);

    EXPECT_EQ(NumerosDeCopieGroupe(*base->Familles, &TypeFamilleEssai::Proprietaire, *base->Copies, secretariat),
              (TCardinalDynArray{deLea, dePaul}));
    // The copy goes (locally: the reference checks would keep it), its records leave the group.
    static_cast<TCustomXi*>(base->Copies)->Supprimer(paul);
    EXPECT_EQ(NumerosDeCopieGroupe(*base->Familles, &TypeFamilleEssai::Proprietaire, *base->Copies, secretariat),
              TCardinalDynArray{deLea});
    EXPECT_TRUE(NumerosDeCopieGroupe(*base->Familles, &TypeFamilleEssai::Proprietaire, *base->Copies, 0).isEmpty());
}

TEST(ProtectionAcces, TextesEtOrdreDesAdministres) {
    EXPECT_EQ(TexteProtectionAcces(TypeProtectionAcces::AccesProtege), QStringLiteral("AccesProtege"));
    EXPECT_EQ(TexteProtectionAcces(TypeProtectionAcces(2)), QString());
    QString texte = QStringLiteral("avant");
    EXPECT_FALSE(LibelleGenreAdministre(TypeGenreAdministre(2), texte));
    EXPECT_EQ(texte, QStringLiteral("avant"));
    EXPECT_TRUE(LibelleGenreAdministre(TypeGenreAdministre::Grp, texte));
    EXPECT_EQ(texte, QStringLiteral("Groupe utilisateur"));

    const TypeAdministre groupeMax{TypeGenreAdministre::Grp, UINT_MAX};
    const TypeAdministre user1{TypeGenreAdministre::User, 1};
    const TypeAdministre userMax{TypeGenreAdministre::User, UINT_MAX};
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&groupeMax, &user1), -1);
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&userMax, &user1), 1);
    EXPECT_EQ(TComparerAdministre::ComparerAdministre(&user1, &user1), 0);
}

} // namespace
} // namespace copiesutilisateurs_test
} // namespace zv
