// The course cancellation service: weeks withdrawn from a cancellation and its relation rows, the
// locked weeks kept, the whole cancellation deleted, and who may withdraw it.

#include "services/serviceannulationcours.h"

#include "foundation/core/testsupport.h"
#include "model/absences/annulationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace serviceannulationcours_test {
namespace {

using test::MessageDe;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(ADebut, AFin);
    return domaine;
}

class ServiceAnnulationCours : public ::testing::Test {
protected:
    ServiceAnnulationCours() : FBase(FUtilisateurs.FConnecte) {
        InitialiserServices();
        Xi().SetProxies(&FProxies);
        CreerService<TServiceAnnulationCours>(&FProxies, nullptr, &Xi());
        FService = FProxies.GetService<IServiceAnnulationCours>();
        const uint32_t groupe = FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {});
        FAuteur = Copie(FUtilisateurs.Connecter(groupe), 1);
        const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
        FAnnulation = FBase.AjouterAnnulation(cours, Semaines(10, 12));
        TypeAnnulationCours annulation = Table().ArticleExistant(FAnnulation);
        annulation.Modifiant = {TypeGenreModifiant::dmUtilisateur, FAuteur};
        Table().ModifierArticle(FAnnulation, annulation);
        const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Prof"));
        const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("Salle"));
        Xi().XiRelationAnnulationCoursRessource->Ajouter(TypeRelationAnnulationCoursRessource{0, FAnnulation, prof, 1, Semaines(10, 12)});
        Xi().XiRelationAnnulationCoursRessource->Ajouter(TypeRelationAnnulationCoursRessource{0, FAnnulation, salle, 2, Semaines(11, 12)});
    }
    ~ServiceAnnulationCours() override {
        FService = nullptr;
        FProxies.Vider();
        Xi().SetProxies(nullptr);
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    TXiAnnulationCours& Table() { return *Xi().XiAnnulationCours; }
    uint32_t Copie(uint32_t AUtilisateur, uint32_t AGroupe) {
        return Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, AUtilisateur, QStringLiteral("U%1").arg(AUtilisateur), QString(), AGroupe});
    }
    QList<TypeDomaine> DomainesRelations() {
        QList<TypeDomaine> domaines;
        for (const uint32_t r : Xi().XiRelationAnnulationCoursRessource->RelationsDeAnnulation(FAnnulation))
            domaines << Xi().XiRelationAnnulationCoursRessource->ArticleExistant(r).DomaineRelation;
        return domaines;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseRequetesEssai FBase;
    TListeProxiesServicesInvocables FProxies;
    Ref<IServiceAnnulationCours> FService;
    uint32_t FAuteur = 0;
    uint32_t FAnnulation = 0;
};

TEST_F(ServiceAnnulationCours, WithdrawingSomeWeeksReducesTheCancellationAndEveryRow) {
    FService->Supprimer(FAnnulation, TypeDomaine({11, 20}));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, TypeDomaine({10, 12}));
    EXPECT_EQ(DomainesRelations(), (QList<TypeDomaine>{TypeDomaine({10, 12}), TypeDomaine({12})}));

    // Weeks it does not hold: refused, nothing changed.
    EXPECT_EQ(MessageDe([&] { FService->Supprimer(FAnnulation, Semaines(30, 40)); }),
              QStringLiteral("Erreur(s) lors de la suppression d'un article"));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, TypeDomaine({10, 12}));
}

TEST_F(ServiceAnnulationCours, LockedWeeksStayAndAllWeeksWithdrawnDeleteTheRows) {
    Xi().ParametresTemps->SetDomaineVerrouillage(TypeDomaine({11}));
    FService->Supprimer(FAnnulation, Semaines(10, 12));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, TypeDomaine({11}));
    EXPECT_EQ(DomainesRelations(), (QList<TypeDomaine>{TypeDomaine({11}), TypeDomaine({11})}));

    Xi().ParametresTemps->SetDomaineVerrouillage(TypeDomaine());
    EXPECT_FALSE(FService->SupprimerTableau(std::vector<uint32_t>{FAnnulation}, Semaines(1, 52), Continuer));
    EXPECT_FALSE(Table().Existe(FAnnulation));
    EXPECT_EQ(Xi().XiRelationAnnulationCoursRessource->NbArticles(), 0);
}

TEST_F(ServiceAnnulationCours, OnlyTheAuthorsGroupOrAnAdministratorWithdraws) {
    const uint32_t autre = FUtilisateurs.AjouterGroupe(QStringLiteral("Autre"), TypeGenreAutorisation::GA_Modif, {});
    Copie(FUtilisateurs.Connecter(autre), 2);
    EXPECT_EQ(MessageDe([&] { FService->Supprimer(FAnnulation, Semaines(10, 12)); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, Semaines(10, 12));
    // A colleague of the author's group.
    Copie(FUtilisateurs.Connecter(autre), 1);
    FService->Supprimer(FAnnulation, TypeDomaine({10}));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, TypeDomaine({11, 12}));
    const uint32_t admin = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
    Copie(FUtilisateurs.Connecter(admin), 3);
    FService->Supprimer(FAnnulation, TypeDomaine({11}));
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).DomaineAnnulation, TypeDomaine({12}));
}

TEST_F(ServiceAnnulationCours, TheReasonIsWrittenOnlyWhenItChanges) {
    TypeMotifAnnulation motif;
    Xi().XiMotifAnnulation->InitialiserArticle(motif);
    motif.Libelle = QStringLiteral("Grève");
    const uint32_t m = Xi().XiMotifAnnulation->Ajouter(motif);
    FService->ModifierMotif(FAnnulation, m);
    const uint64_t generation = Table().Generation();
    FService->ModifierMotif(FAnnulation, m);
    EXPECT_EQ(Table().Generation(), generation);
    // A missing number among others: the others change, nothing is reported.
    const uint32_t seconde = FBase.AjouterAnnulation(0, TypeDomaine({3}));
    EXPECT_FALSE(FService->ModifierMotifTableau(std::vector<uint32_t>{999, seconde}, m, Continuer));
    EXPECT_EQ(Table().ArticleExistant(seconde).NumeroMotifAnnulation, m);
    FService->SupprimerLienCours(FAnnulation);
    EXPECT_EQ(Table().ArticleExistant(FAnnulation).NumeroCours, 0u);
}

} // namespace
} // namespace serviceannulationcours_test
} // namespace zv
