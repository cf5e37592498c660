#include "model/base/comptesanciensbasezv.h"

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/encodage.h"
#include "model/base/basexizv.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/publication/publicationsurinternet.h"
#include "model/resources/ressources.h"
#include "records/formatters/binaryformatter.h"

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

// A teacher of a 10.x file with its web login "jdupont", password "secret" and no CAS login.
QByteArray ProfesseurAvant11() {
    test::TOctets o;
    o.Ligne().Valeur(uint32_t(9)).Chaine("jdupont").Chaine("JD").Chaine("").Chaine("Dupont").Chaine("DP")
        .Valeur(int32_t(80)).Valeur(int32_t(0)).Octet(1).Octet(0).Valeur(int32_t(0)).Valeur(int32_t(0))
        .Valeur(uint64_t(0x0E)).Valeur(uint32_t(0)).Valeur(uint32_t(0));
    for (int32_t quota : {3000, 1850, 0, 0, 0, 0, 10, 150})
        o.Valeur(quota);
    o.Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Chaine("secret").Chaine("Jean").Chaine("")
        .Chaine("");
    o.Chaine("1 rue Haute").Chaine("").Chaine("").Chaine("").Chaine("69000").Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0));
    o.Chaine("").Chaine("33").Chaine("0611").Double(0).Valeur(uint32_t(0)).Octet(0).Valeur(uint32_t(0))
        .Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Valeur(int32_t(0)).Octet(0)
        .Octet(0).Octet(0).Valeur(uint32_t(0x0000FF)).Valeur(uint32_t(0));
    return o.Octets;
}

TEST(ComptesAnciensBaseStockee, ATeacherOfAFileBelow11KeepsItsLoginInTheWholeBase) {
    test::TNetBaseZVEssai essai;
    essai.Base().SetVersionFichier(TypeVersion::Create({10, 5, 1}), true);
    TNetXi* table = essai.Base().GetNetTableParNom(QStringLiteral("RESSOURCE"));
    ASSERT_NE(table, nullptr);
    TMemoryStream flux(ProfesseurAvant11());
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    TXiRessource& ressources = *essai.Xi().XiRessource;
    const uint32_t professeur = ressources.ProchainNumero();
    Ref<IErreur> erreur;
    table->LireArticle(formateur, erreur);
    ASSERT_TRUE(ressources.Existe(professeur));

    const TXiAuthentifiant& xi = *essai.Xi().XiAuthentifiant;
    const uint32_t numero = xi.AuthentifiantNetDeIndividu(professeur, TypeGenreConnexion::GConnex_Professeur);
    ASSERT_NE(numero, 0u);
    const TypeAuthentifiant& a = *xi.Donnees(numero);
    EXPECT_EQ(a.Login.GetLoginEnClair(), QStringLiteral("jdupont"));
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(a.MotDePasse), QStringLiteral("secret"));
    EXPECT_TRUE(a.MasquerMDP);
    EXPECT_EQ(xi.AuthentifiantDeIndividu(professeur, TypeGenreAuthentifiant::GAut_CAS,
                                         TypeGenreConnexion::GConnex_Professeur), 0u);
}

} // namespace comptesanciensbasezv_test
} // namespace zv
