#include "model/base/comptesanciensbasezv.h"

#include "model/base/basexizv.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/publication/publicationsurinternet.h"
#include "model/resources/ressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace comptesanciensbasezv_test {

class ComptesAnciensBase : public ::testing::Test {
protected:
    ComptesAnciensBase() {
        InitialiserModele();
        FBase = CreerBaseXi<TBaseXiZV>(0, Ref<IGestionUtilisateurConnecte>());
        FComptes = FBase->XiRessource->Tables().ComptesAnciens;
    }

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource ressource;
        FBase->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        return FBase->XiRessource->Ajouter(ressource);
    }
    uint32_t Salle(const QString& ANom) { return Ressource(TypeGenreRessource::Salle, ANom); }
    uint32_t Professeur(const QString& ANom) { return Ressource(TypeGenreRessource::Professeur, ANom); }

    uint32_t Noeud(uint32_t AIdentPere, const QString& ANom, TypeHttpVariable AType, const QString& AValeur) {
        TXiPublicationSurInternet& xi = *FBase->XiPublicationSurInternet;
        TypePublicationSurInternet noeud;
        xi.InitialiserArticle(noeud);
        noeud.IdentPere = AIdentPere;
        noeud.Nom = ANom;
        noeud.TypeVariable = AType;
        noeud.Valeur = AValeur;
        return xi.Donnees(xi.Ajouter(noeud))->Ident;
    }

    static TypeLoginChiffre Login(const QString& AEnClair) {
        TypeLoginChiffre login;
        login.SetLoginEnClair(AEnClair);
        return login;
    }

    std::unique_ptr<TBaseXiZV> FBase;
    IComptesAnciensRessource* FComptes = nullptr;
};

TEST_F(ComptesAnciensBase, TheResourceTableGetsTheDatabasesAdapter) {
    ASSERT_NE(FComptes, nullptr);
    EXPECT_NE(dynamic_cast<TComptesAnciensBaseZV*>(FComptes), nullptr);
}

TEST_F(ComptesAnciensBase, CreatesLoginsOfTheirKindWithThePasswordAsGiven) {
    const uint32_t salle = Salle(QStringLiteral("Amphi"));
    const uint32_t professeur = Professeur(QStringLiteral("Dupont"));
    const TypeMotDePasseChiffre motDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("s3cret"));
    const uint32_t web = FComptes->CreerAuthentifiant(TypeCompteAncien::caSalle, salle, false,
                                                      Login(QStringLiteral("Amphi")), motDePasse, true);
    const uint32_t cas = FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, professeur, true,
                                                      Login(QStringLiteral("jdupont")), TypeMotDePasseChiffre(), false);
    const TXiAuthentifiant& xi = *FBase->XiAuthentifiant;
    ASSERT_NE(web, 0u);
    ASSERT_NE(cas, 0u);
    const TypeAuthentifiant& a = *xi.Donnees(web);
    EXPECT_EQ(a.NumeroIndividu, salle);
    EXPECT_EQ(a.GenreConnexion, TypeGenreConnexion::GConnex_Salle);
    EXPECT_EQ(a.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_Net);
    EXPECT_EQ(a.Login.GetLoginEnClair(), QStringLiteral("Amphi"));
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(a.MotDePasse), QStringLiteral("s3cret"));
    EXPECT_TRUE(a.MasquerMDP);
    const TypeAuthentifiant& b = *xi.Donnees(cas);
    EXPECT_EQ(b.NumeroIndividu, professeur);
    EXPECT_EQ(b.GenreConnexion, TypeGenreConnexion::GConnex_Professeur);
    EXPECT_EQ(b.GenreAuthentifiant, TypeGenreAuthentifiant::GAut_CAS);
    EXPECT_FALSE(b.MasquerMDP);
}

TEST_F(ComptesAnciensBase, AUsedLoginIsFollowedByTheNextFreeNumber) {
    const uint32_t a = Professeur(QStringLiteral("Dupont"));
    const uint32_t b = Professeur(QStringLiteral("Dupond"));
    FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, a, false, Login(QStringLiteral("Dupont")),
                                 TypeMotDePasseChiffre(), true);
    FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, b, true, Login(QStringLiteral("dupont2")),
                                 TypeMotDePasseChiffre(), false);
    EXPECT_TRUE(FComptes->LoginUtilise(TypeCompteAncien::caProfesseur, QStringLiteral("DUPONT")));
    EXPECT_FALSE(FComptes->LoginUtilise(TypeCompteAncien::caSalle, QStringLiteral("Dupont")));
    EXPECT_EQ(LoginUnique(*FComptes, TypeCompteAncien::caProfesseur, QStringLiteral("Du pont")),
              QStringLiteral("Dupont3"));
    EXPECT_EQ(LoginUnique(*FComptes, TypeCompteAncien::caSalle, QStringLiteral("Du pont")), QStringLiteral("Dupont"));
    // The table itself refuses the same login twice for one kind.
    EXPECT_THROW(FComptes->CreerAuthentifiant(TypeCompteAncien::caProfesseur, b, false,
                                              Login(QStringLiteral("Dupont")), TypeMotDePasseChiffre(), true),
                 Exception);
    EXPECT_EQ(FBase->XiAuthentifiant->NbArticles(), 2);
}

TEST_F(ComptesAnciensBase, CreatesACaretakerAndLinksItToTheRoom) {
    const uint32_t salle = Salle(QStringLiteral("B12"));
    EXPECT_EQ(FComptes->PersonnelDeNom(QStringLiteral("martin")), 0u);
    const uint32_t personnel = FComptes->CreerPersonnel(QStringLiteral("martin"), QStringLiteral("martin@univ.fr"));
    ASSERT_NE(personnel, 0u);
    EXPECT_EQ(FComptes->PersonnelDeNom(QStringLiteral("Martin")), personnel);
    const TypePersonnel& p = *FBase->XiPersonnel->Donnees(personnel);
    EXPECT_EQ(p.Genre, TypeGenrePersonnel::GP_Appariteur);
    EXPECT_EQ(p.Email, QStringLiteral("martin@univ.fr"));
    EXPECT_TRUE(p.Prenoms.isEmpty());

    FComptes->AjouterLogisticienSalle(personnel, salle);
    const TXiRelationLogisticienSalle& liens = *FBase->XiRelationLogisticienSalle;
    EXPECT_NE(liens.RelationDeLogisticienEtSalle(personnel, salle), 0u);
    EXPECT_EQ(liens.LogisticiensDeSalle(salle).Count(), 1);
    EXPECT_THROW(FComptes->AjouterLogisticienSalle(personnel, salle), Exception);
    EXPECT_EQ(liens.NbArticles(), 1);
}

TEST_F(ComptesAnciensBase, GivesThePasswordLengthOfTheFirstSpace) {
    EXPECT_EQ(FComptes->LongueurMotDePasse(), 0);
    const uint32_t espace = Noeud(0, QStringLiteral("Espace"), TypeHttpVariable::TypeHttpCategorie, QString());
    Noeud(espace, QStringLiteral("LongueurMotDePasse"), TypeHttpVariable::TypeHttpCardinal, QStringLiteral("12"));
    EXPECT_EQ(FComptes->LongueurMotDePasse(), 12);
}

} // namespace comptesanciensbasezv_test
} // namespace zv
