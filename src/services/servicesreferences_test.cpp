// The lookup-list services on a base opened by its instantiator: an insurance detached from its
// students in the deletion's transaction, a benefit in kind an internship holds, the country of a
// place, default records, and the rights (the connection for lookup lists, the parents' rights for
// parent links).

#include "services/servicesreferences.h"

#include "foundation/core/testsupport.h"
#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "preferences/base/testsupportbase.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace servicesreferences_test {
namespace {

class ServicesReferences : public ::testing::Test {
protected:
    ServicesReferences() {
        InitialiserServices();
        Connecter({26, 59, 60, 61});
        FBase = std::make_unique<test::TBaseUtilisateurEssai>();
    }
    void Connecter(std::initializer_list<int32_t> ADroits,
                   TypeStatutConnexion AStatut = TypeStatutConnexion::AutoriseModif) {
        FUtilisateurs.Connecter(
            FUtilisateurs.AjouterGroupe(QStringLiteral("Groupe %1").arg(++FGroupes), TypeGenreAutorisation::GA_Modif, ADroits), AStatut);
    }
    TBaseXiZV& Xi() { return *FBase->FBaseXi; }
    template <class I>
    Ref<I> Service() { return FBase->FBase->ProxiesPropres()->GetService<I>(); }
    uint32_t AjouterEleve(uint32_t AAssurance) {
        TypeEleve eleve;
        Xi().XiEleve->InitialiserArticle(eleve);
        eleve.Nom = QStringLiteral("Élève %1").arg(Xi().XiEleve->ProchainNumero());
        eleve.NumeroAssurance = AAssurance;
        return Xi().XiEleve->Ajouter(eleve);
    }
    uint32_t Assurance(uint32_t AEleve) { return Xi().XiEleve->ArticleExistant(AEleve).NumeroAssurance; }

    test::TUtilisateursEssai FUtilisateurs;
    std::unique_ptr<test::TBaseUtilisateurEssai> FBase;
    int FGroupes = 0;
};

} // namespace

TEST_F(ServicesReferences, AssuranceDetacheeDeSesElevesPuisSupprimee) {
    const Ref<IServiceAssurance> service = Service<IServiceAssurance>();
    uint32_t assurance = 0;
    uint32_t autre = 0;
    service->Creer(QStringLiteral("MAIF"), assurance);
    service->Creer(QStringLiteral("MACIF"), autre);
    const uint32_t a = AjouterEleve(assurance);
    const uint32_t b = AjouterEleve(assurance);
    const uint32_t c = AjouterEleve(autre);

    // Without the students' right 26 the first detachment fails: nothing changes.
    Connecter({});
    EXPECT_EQ(test::MessageDe([&] { service->Supprimer(assurance); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Xi().XiAssurance->Donnees(assurance));
    EXPECT_EQ(Assurance(a), assurance);
    EXPECT_EQ(Assurance(b), assurance);

    Connecter({26});
    service->Supprimer(assurance);
    EXPECT_FALSE(Xi().XiAssurance->Donnees(assurance));
    EXPECT_EQ(Assurance(a), 0u);
    EXPECT_EQ(Assurance(b), 0u);
    EXPECT_EQ(Assurance(c), autre);
}

// Over an array: every insurance that can go goes, a missing one is reported.
TEST_F(ServicesReferences, AssurancesEnTableau) {
    const Ref<IServiceAssurance> service = Service<IServiceAssurance>();
    uint32_t x = 0;
    uint32_t y = 0;
    service->Creer(QStringLiteral("X"), x);
    service->Creer(QStringLiteral("Y"), y);
    AjouterEleve(y);
    const std::vector<uint32_t> numeros{x, 999, y};
    const Ref<IResultat> resultat = service->SupprimerTableau(numeros, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_FALSE(Xi().XiAssurance->Donnees(x));
    EXPECT_FALSE(Xi().XiAssurance->Donnees(y));
}

TEST_F(ServicesReferences, AvantageEnNatureDUnStageNonSupprimable) {
    const Ref<IServiceAvantageEnNature> service = Service<IServiceAvantageEnNature>();
    uint32_t logement = 0;
    uint32_t repas = 0;
    service->Creer(QStringLiteral("Logement"), logement);
    service->Creer(QStringLiteral("Repas"), repas);
    TypeStage stage;
    Xi().XiStage->InitialiserArticle(stage);
    stage.NumeroEtudiant = AjouterEleve(0);
    TypeRelationStageAvantageEnNature relation;
    relation.NumeroStage = Xi().XiStage->Ajouter(stage);
    relation.NumeroAvantageEnNature = logement;
    Xi().XiRelationStageAvantageEnNature->Ajouter(relation);

    EXPECT_EQ(test::MessageDe([&] { service->Supprimer(logement); }),
              QStringLiteral("Erreur(s) lors de la suppression d'un article"));
    EXPECT_TRUE(Xi().XiAvantageEnNature->Donnees(logement));
    service->Supprimer(repas);
    EXPECT_FALSE(Xi().XiAvantageEnNature->Donnees(repas));
}

TEST_F(ServicesReferences, PaysDUnLieu) {
    const Ref<IServiceLieu> service = Service<IServiceLieu>();
    const uint32_t absent = Xi().XiPays->ProchainNumero() + 10;
    uint32_t lieu = 0;
    EXPECT_EQ(test::MessageDe([&] { service->Creer(QStringLiteral("Lyon"), absent, lieu); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(lieu, 0u);
    service->Creer(QStringLiteral("Lyon"), 0, lieu);
    ASSERT_NE(lieu, 0u);
    EXPECT_EQ(Xi().XiLieu->ArticleExistant(lieu).NumeroPays, 0u);
    TypePays pays;
    Xi().XiPays->InitialiserArticle(pays);
    pays.Nom = QStringLiteral("Suisse");
    pays.Code = QStringLiteral("CHX");
    const uint32_t suisse = Xi().XiPays->Ajouter(pays);
    service->ModifierPays(lieu, suisse);
    EXPECT_EQ(Xi().XiLieu->ArticleExistant(lieu).NumeroPays, suisse);
    EXPECT_EQ(test::MessageDe([&] { service->ModifierPays(lieu, absent); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(test::MessageDe([&] { service->ModifierLibelle(lieu + 50, QStringLiteral("?")); }), QStringLiteral("Article inexistant"));
    service->Supprimer(lieu);
    EXPECT_FALSE(Xi().XiLieu->Donnees(lieu));
}

TEST_F(ServicesReferences, LiensDeParenteSelonLesDroitsDesParents) {
    const Ref<IServiceLienParente> service = Service<IServiceLienParente>();
    uint32_t lien = 0;
    service->Creer(QStringLiteral("Tuteur"), lien);
    ASSERT_NE(lien, 0u);
    TypeLienParente modele;
    modele.Libelle = QStringLiteral("Tutrice");
    service->Modifier(lien, modele);
    EXPECT_EQ(Xi().XiLienParente->ArticleExistant(lien).Libelle, QStringLiteral("Tutrice"));

    // Without right 59 the creation is refused and nothing is created.
    Connecter({60, 61});
    const uint32_t prochain = Xi().XiLienParente->ProchainNumero();
    uint32_t refuse = 0;
    EXPECT_EQ(test::MessageDe([&] { service->Creer(QStringLiteral("Oncle"), refuse); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { service->CreerSurModele(modele, refuse); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(refuse, 0u);
    EXPECT_EQ(Xi().XiLienParente->ProchainNumero(), prochain);
    Connecter({59, 61});
    EXPECT_EQ(test::MessageDe([&] { service->Supprimer(lien); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Xi().XiLienParente->Donnees(lien));
    Connecter({60});
    service->Supprimer(lien);
    EXPECT_FALSE(Xi().XiLienParente->Donnees(lien));
}

// Lookup lists need a connection that may change the base; civilities and company activities
// follow the common shape.
TEST_F(ServicesReferences, ListesSimplesEtConnexionDeConsultation) {
    uint32_t civilite = 0;
    Service<IServiceCivilite>()->Creer(QStringLiteral("Dr"), civilite);
    Service<IServiceCivilite>()->ModifierNom(civilite, QStringLiteral("Pr"));
    EXPECT_EQ(Xi().XiCivilite->ArticleExistant(civilite).Nom, QStringLiteral("Pr"));
    uint32_t activite = 0;
    Service<IServiceActiviteEntreprise>()->Ajouter(QStringLiteral("Chimie"), activite);
    Service<IServiceActiviteEntreprise>()->Modifier(activite, QStringLiteral("Pharmacie"));
    EXPECT_EQ(Xi().XiActiviteEntreprise->ArticleExistant(activite).Nom, QStringLiteral("Pharmacie"));

    Connecter({26, 59, 60, 61}, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceCivilite>()->Supprimer(civilite); }), QStringLiteral("Droits insuffisants"));
    uint32_t assurance = 0;
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceAssurance>()->Creer(QStringLiteral("A"), assurance); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Xi().XiCivilite->Donnees(civilite));

    Connecter({});
    const std::vector<uint32_t> numeros{civilite};
    EXPECT_EQ(Service<IServiceCivilite>()->SupprimerTableau(numeros, TypeOptionOperationTableau::OOT_AnnulerSiErreur), nullptr);
    EXPECT_FALSE(Xi().XiCivilite->Donnees(civilite));
    Service<IServiceActiviteEntreprise>()->Supprimer(activite);
    EXPECT_FALSE(Xi().XiActiviteEntreprise->Donnees(activite));
}

} // namespace servicesreferences_test
} // namespace zv
