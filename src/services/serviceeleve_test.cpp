// The student service: creation with its account, password and login rules, field setters and
// the identifiers refused when another student holds them.

#include "services/serviceeleve.h"

#include "foundation/core/testsupport.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/publication/publicationsurinternet.h"
#include "model/references/listesreference.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace serviceeleve_test {
namespace {

using test::MessageDe;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceEleve : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        RecenserServiceEleve(&FBase.FProxies, &Xi());
        FService = FBase.FProxies.GetService<IServiceEleve>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Creer(const QString& ANom) {
        uint32_t numero = 0;
        FService->Creer(ANom, QStringLiteral("Anne %1").arg(++FPrenoms), TDateTime(), false, numero);
        return numero;
    }
    const TypeEleve& Eleve(uint32_t ANumero) { return Xi().XiEleve->ArticleExistant(ANumero); }
    const TypeAuthentifiant& Compte(uint32_t AEleve, TypeGenreAuthentifiant AGenre = TypeGenreAuthentifiant::GAut_Net) {
        return Xi().XiAuthentifiant->ArticleExistant(
            Xi().XiAuthentifiant->AuthentifiantDeIndividu(AEleve, AGenre, TypeGenreConnexion::GConnex_Eleve));
    }
    static TypeLoginChiffre Login(const QString& AClair) {
        TypeLoginChiffre login;
        login.SetLoginEnClair(AClair);
        return login;
    }
    void LongueurMotDePasse(const QString& AValeur) {
        TXiPublicationSurInternet& xi = *Xi().XiPublicationSurInternet;
        TypePublicationSurInternet espace;
        espace.Nom = QStringLiteral("Espace");
        const uint32_t n = xi.Ajouter(espace);
        TypePublicationSurInternet longueur;
        longueur.IdentPere = xi.IdentDepuisNumero(n);
        longueur.Nom = QStringLiteral("LongueurMotDePasse");
        longueur.TypeVariable = TypeHttpVariable::TypeHttpCardinal;
        longueur.Valeur = AValeur;
        xi.Ajouter(longueur);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceEleve> FService;
    int32_t FPrenoms = 0;
};

TEST_F(ServiceEleve, CreationGivesAFreeLoginAndAPasswordOfTheLeastLength) {
    const char* attendus[] = {"LeGoff", "LeGoff2", "LeGoff3"};
    for (const char* attendu : attendus) {
        const uint32_t eleve = Creer(QStringLiteral("Le Goff"));
        EXPECT_EQ(Eleve(eleve).Nom, QStringLiteral("Le Goff"));
        EXPECT_EQ(Compte(eleve).Login.GetLoginEnClair(), QString::fromUtf8(attendu));
        EXPECT_EQ(TexteDepuisMotDePasseChiffre(Compte(eleve).MotDePasse).size(), 8);
    }
    // Without the creation right nothing is written.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("M"), TypeGenreAutorisation::GA_Modif, {26}));
    const int32_t eleves = Xi().XiEleve->NbArticles();
    EXPECT_EQ(MessageDe([&] { Creer(QStringLiteral("Roux")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Xi().XiEleve->NbArticles(), eleves);
}

TEST_F(ServiceEleve, PasswordsShorterThanTheSettingAreRefused) {
    const uint32_t eleve = Creer(QStringLiteral("Roux"));
    const auto Essayer = [&](int ALongueur) {
        return MessageDe([&] {
            FService->ModifierMotDePasse(eleve, MotDePasseChiffreDepuisTexte(QString(ALongueur, QLatin1Char('a'))), false);
        });
    };
    EXPECT_EQ(Essayer(7), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Essayer(8), QStringLiteral("(rien levé)"));
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(Compte(eleve).MotDePasse), QString(8, QLatin1Char('a')));
    LongueurMotDePasse(QStringLiteral("10"));
    EXPECT_EQ(Essayer(9), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Essayer(10), QStringLiteral("(rien levé)"));
    // Generated ones are never shorter than the setting.
    FService->GenererAutomatiquementMotDePasseTableau(std::vector<uint32_t>{eleve}, 4, Continuer);
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(Compte(eleve).MotDePasse).size(), 10);
}

TEST_F(ServiceEleve, LoginsLoseTheirBlanksAndAreUnique) {
    const uint32_t a = Creer(QStringLiteral("Roux"));
    const uint32_t b = Creer(QStringLiteral("Blanc"));
    FService->ModifierIdentifiantConnexion(a, Login(QStringLiteral("  an ne  ")));
    EXPECT_EQ(Compte(a).Login.GetLoginEnClair(), QStringLiteral("anne"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantConnexion(a, Login(QStringLiteral("   "))); }),
              QStringLiteral("Modification impossible"));
    const QString refus = MessageDe([&] { FService->ModifierIdentifiantConnexion(b, Login(QStringLiteral("Anne"))); });
    EXPECT_EQ(refus, QStringLiteral("Cet identifiant est déjà utilisé !"));
    EXPECT_FALSE(refus.contains(QStringLiteral("Anne"), Qt::CaseInsensitive)); // never the login itself
    EXPECT_EQ(Compte(a).Login.GetLoginEnClair(), QStringLiteral("anne"));
}

TEST_F(ServiceEleve, CasIdentifiers) {
    const uint32_t a = Creer(QStringLiteral("Roux"));
    const uint32_t b = Creer(QStringLiteral("Blanc"));
    const int32_t comptes = Xi().XiAuthentifiant->NbArticles();
    FService->ModifierIdentifiantCAS(a, TypeLoginChiffre()); // none to remove: nothing
    EXPECT_EQ(Xi().XiAuthentifiant->NbArticles(), comptes);
    FService->ModifierIdentifiantCAS(a, Login(QStringLiteral("cas a")));
    EXPECT_EQ(Compte(a, TypeGenreAuthentifiant::GAut_CAS).Login.GetLoginEnClair(), QStringLiteral("casa"));
    FService->ModifierIdentifiantCAS(a, Login(QStringLiteral("casa"))); // its own: nothing
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantCAS(b, Login(QStringLiteral("casa"))); }),
              QStringLiteral("Modification de l'identifiant CAS interdite car une valeur est déjà renseignée"));
    EXPECT_EQ(Xi().XiAuthentifiant->NbArticles(), comptes + 1);
    FService->EffacerIdentifiantCASTableau(std::vector<uint32_t>{a}, Continuer);
    EXPECT_EQ(Xi().XiAuthentifiant->NbArticles(), comptes);
}

TEST_F(ServiceEleve, IdentifiersAndNationalNumbersHeldByAnotherAreRefused) {
    const uint32_t a = Creer(QStringLiteral("Roux"));
    const uint32_t b = Creer(QStringLiteral("Blanc"));
    FService->ModifierIdentifiant(a, QStringLiteral("ID1"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiant(b, QStringLiteral("ID1")); }),
              TResultatBaseIdentifiantDejaAffecte().GetMessage());
    EXPECT_TRUE(Eleve(b).Identifiant.isEmpty());

    EXPECT_FALSE(FService->ModifierNumeroNational(a, QStringLiteral("N1")));
    EXPECT_FALSE(FService->ModifierNumeroNational(a, QStringLiteral("N1"))); // its own: nothing
    const Ref<IResultat> refus = FService->ModifierNumeroNational(b, QStringLiteral("N1"));
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->GetMessage(), QStringLiteral("Modification impossible"));
    EXPECT_TRUE(Eleve(b).NumeroNational.isEmpty());
    EXPECT_FALSE(FService->ModifierNumeroNational(a, QString()));
    EXPECT_TRUE(Eleve(a).NumeroNational.isEmpty());
}

TEST_F(ServiceEleve, FieldsAndTheirReferences) {
    const uint32_t a = Creer(QStringLiteral("Roux"));
    const Ref<IResultat> sms = FService->ModifierReceptionSMS(a, true);
    ASSERT_TRUE(sms);
    EXPECT_EQ(sms->GetMessage(), TResultatBaseSMSimpossibleEtudiantSansNoTelephone().GetMessage());
    EXPECT_FALSE(Eleve(a).AvecReceptionSMS);
    EXPECT_FALSE(FService->ModifierReceptionSMS(a, false));

    TypeLieu lieu;
    lieu.Libelle = QStringLiteral("Brest");
    const uint32_t brest = Xi().XiLieu->Ajouter(lieu);
    FService->ModifierVille(a, brest);
    EXPECT_EQ(Eleve(a).Adresse.Ville, brest);
    FService->ModifierVille(a, 0);
    EXPECT_EQ(Eleve(a).Adresse.Ville, 0u);
    EXPECT_EQ(MessageDe([&] { FService->ModifierVille(a, 999); }), QStringLiteral("Article inexistant"));

    const uint32_t c = Creer(QStringLiteral("Blanc"));
    const Ref<IResultat> tableau = FService->ModifierLieuTableau(std::vector<uint32_t>{a, 999, c}, brest, Continuer);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(Eleve(a).InfoNaissance.NumeroLieu, brest);
    EXPECT_EQ(Eleve(c).InfoNaissance.NumeroLieu, brest);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("C"), TypeGenreAutorisation::GA_Modif, {24}));
    EXPECT_EQ(MessageDe([&] { FService->ModifierNom(a, QStringLiteral("X")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Eleve(a).Nom, QStringLiteral("Roux"));
}

} // namespace
} // namespace serviceeleve_test
} // namespace zv
