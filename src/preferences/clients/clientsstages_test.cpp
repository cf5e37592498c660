#include "preferences/clients/clientsstages.h"

#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicesstage.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientsstages_test {

using TNumeros = QList<uint32_t>;
using TOption = TypeOptionOperationTableau;

// Changes the internship table itself; refuses the students and internships of FRefuses.
class TServiceStage : public test::TServiceStageEssai {
public:
    TServiceStage(TListeProxiesServicesInvocables* AListe, TXiStage* AXi) : TServiceStageEssai(AListe), FXi(AXi) {}

    void CreerStageEtudiant(uint32_t AEtudiant, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("CreerStageEtudiant"));
        if (FRefuses.contains(AEtudiant))
            throw Exception(QStringLiteral("refusé"));
        TypeStage stage;
        FXi->InitialiserArticle(stage);
        stage.NumeroEtudiant = AEtudiant;
        stage.NumeroEntreprise = FEntrepriseCreation;
        ANumeroCree = FXi->Ajouter(stage);
        ++FEntrepriseCreation;
    }
    void ModifierEntreprise(uint32_t AStage, uint32_t AEntreprise) override {
        FAppels.append(QStringLiteral("ModifierEntreprise"));
        if (FRefuses.contains(AStage))
            throw Exception(QStringLiteral("refusé"));
        Changer(AStage, [&](TypeStage& s) { s.NumeroEntreprise = AEntreprise; });
    }
    Ref<IResultat> ModifierEntrepriseTableau(std::span<const uint32_t> AStages, uint32_t AEntreprise, TOption) override {
        FAppels.append(QStringLiteral("ModifierEntrepriseTableau"));
        FStagesEntreprise = TNumeros(AStages.begin(), AStages.end());
        for (const uint32_t stage : AStages)
            Changer(stage, [&](TypeStage& s) { s.NumeroEntreprise = AEntreprise; });
        return {};
    }
    Ref<IResultat> ModifierMaitreDeStageTableau(std::span<const uint32_t> AStages, uint32_t AMaitre, TOption) override {
        FAppels.append(QStringLiteral("ModifierMaitreDeStageTableau"));
        for (const uint32_t stage : AStages)
            Changer(stage, [&](TypeStage& s) { s.NumeroMaitreDeStage = AMaitre; });
        return {};
    }

    template <class F>
    void Changer(uint32_t AStage, F AChangement) {
        TypeStage stage = FXi->ArticleExistant(AStage);
        AChangement(stage);
        FXi->ModifierArticle(AStage, stage);
    }

    TXiStage* FXi;
    TNumeros FRefuses;
    TNumeros FStagesEntreprise;
    uint32_t FEntrepriseCreation = 0;
};

class TServiceEntreprise : public test::TServiceEntrepriseEssai {
public:
    using TServiceEntrepriseEssai::TServiceEntrepriseEssai;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> AEntreprises, TOption) override {
        FSupprimees = TNumeros(AEntreprises.begin(), AEntreprises.end());
        return {};
    }
    TNumeros FSupprimees;
};

struct ClientsStages : ::testing::Test {
    test::TBaseOuverteEssai FBase;
    TBaseXiZV& Xi() { return FBase.Xi(); }
    Ref<TServiceStage> FStage = CreerService<TServiceStage>(FBase.Proxies(), FBase.Xi().XiStage);
    Ref<test::TServiceMaitreDeStageEssai> FMaitre = CreerService<test::TServiceMaitreDeStageEssai>(FBase.Proxies());
    Ref<TServiceEntreprise> FEntreprise = CreerService<TServiceEntreprise>(FBase.Proxies());

    uint32_t Etudiant(const QString& ANom) {
        TypeEleve eleve;
        Xi().XiEleve->InitialiserArticle(eleve);
        eleve.Nom = ANom;
        return Xi().XiEleve->Ajouter(eleve);
    }
    uint32_t Entreprise(const QString& ANom) {
        TypeEntreprise entreprise;
        Xi().XiEntreprise->InitialiserArticle(entreprise);
        entreprise.Nom = ANom;
        return Xi().XiEntreprise->Ajouter(entreprise);
    }
    uint32_t Maitre(uint32_t AEntreprise) {
        TypeMaitreDeStage maitre;
        Xi().XiMaitreDeStage->InitialiserArticle(maitre);
        maitre.Nom = QStringLiteral("Maître");
        maitre.NumeroEntreprise = AEntreprise;
        return Xi().XiMaitreDeStage->Ajouter(maitre);
    }
    uint32_t Stage(uint32_t AEtudiant, uint32_t AEntreprise, uint32_t AMaitre = 0) {
        TypeStage stage;
        Xi().XiStage->InitialiserArticle(stage);
        stage.NumeroEtudiant = AEtudiant;
        stage.NumeroEntreprise = AEntreprise;
        stage.NumeroMaitreDeStage = AMaitre;
        return Xi().XiStage->Ajouter(stage);
    }
    const TypeStage& Lu(uint32_t AStage) { return Xi().XiStage->ArticleExistant(AStage); }
};

TEST_F(ClientsStages, MovingInternshipsSkipsThoseAlreadyThereAndDropsTheirSupervisor) {
    const uint32_t a = Entreprise(QStringLiteral("A"));
    const uint32_t b = Entreprise(QStringLiteral("B"));
    const uint32_t maitre = Maitre(a);
    const uint32_t deja = Stage(Etudiant(QStringLiteral("Un")), b);
    const uint32_t aDeplacer = Stage(Etudiant(QStringLiteral("Deux")), a, maitre);
    EXPECT_TRUE(clientsstages::ModifierEntrepriseDesStages({aDeplacer, deja}, b));
    EXPECT_EQ(FStage->FStagesEntreprise, (TNumeros{aDeplacer}));
    EXPECT_EQ(Lu(aDeplacer).NumeroEntreprise, b);
    EXPECT_EQ(Lu(aDeplacer).NumeroMaitreDeStage, 0u);

    // The student already has an internship at the company without supervisor: nothing is called.
    const uint32_t etudiant = Etudiant(QStringLiteral("Trois"));
    Stage(etudiant, b);
    const uint32_t autre = Stage(etudiant, a, maitre);
    FStage->FAppels.clear();
    EXPECT_TRUE(clientsstages::ModifierEntrepriseDesStages({autre}, b));
    EXPECT_TRUE(FStage->FAppels.isEmpty());
    EXPECT_EQ(Lu(autre).NumeroEntreprise, a);
}

TEST_F(ClientsStages, SupervisorMoveStopsAtTheFirstFailure) {
    const uint32_t a = Entreprise(QStringLiteral("A"));
    const uint32_t b = Entreprise(QStringLiteral("B"));
    const uint32_t maitre = Maitre(a);
    const uint32_t s1 = Stage(Etudiant(QStringLiteral("Un")), a, maitre);
    const uint32_t s2 = Stage(Etudiant(QStringLiteral("Deux")), a, maitre);
    const uint32_t s3 = Stage(Etudiant(QStringLiteral("Trois")), a, maitre);
    FStage->FRefuses = {s2};
    EXPECT_FALSE(clientsstages::ModifierEntrepriseDuMaitreDeStage(maitre, b));
    EXPECT_EQ(FMaitre->FAppels, QStringList{QStringLiteral("ModifierEntreprise")});
    EXPECT_EQ(Lu(s1).NumeroEntreprise, b);
    EXPECT_EQ(Lu(s2).NumeroEntreprise, a);
    EXPECT_EQ(Lu(s3).NumeroEntreprise, a);
    FStage->FRefuses = {};
    EXPECT_TRUE(clientsstages::ModifierEntrepriseDuMaitreDeStage(maitre, b));
    EXPECT_EQ(Lu(s3).NumeroEntreprise, b);
}

TEST_F(ClientsStages, BulkCreationGoesOnAfterAFailure) {
    // The test service puts each new internship in the next company.
    const uint32_t a = Entreprise(QStringLiteral("A"));
    Entreprise(QStringLiteral("B"));
    Entreprise(QStringLiteral("C"));
    FStage->FEntrepriseCreation = a;
    const uint32_t douze = Etudiant(QStringLiteral("Douze"));
    const uint32_t cinq = Etudiant(QStringLiteral("Cinq"));
    TNumeros stages{99};
    EXPECT_TRUE(clientsstages::CreerStagesEtudiants({douze, cinq, douze}, stages));
    ASSERT_EQ(stages.size(), 3);
    EXPECT_TRUE(stages[0] < stages[1] && stages[1] < stages[2]);

    FStage->FEntrepriseCreation = a;
    const uint32_t trois = Etudiant(QStringLiteral("Trois"));
    FStage->FRefuses = {cinq};
    EXPECT_FALSE(clientsstages::CreerStagesEtudiants({trois, cinq, douze}, stages));
    ASSERT_EQ(stages.size(), 2);
    EXPECT_LT(stages[0], stages[1]);
    EXPECT_EQ(Lu(stages[0]).NumeroEtudiant, trois);
    EXPECT_EQ(Lu(stages[1]).NumeroEtudiant, douze);

    EXPECT_TRUE(clientsstages::CreerStagesEtudiants({}, stages));
    EXPECT_TRUE(stages.isEmpty());
}

TEST_F(ClientsStages, DeletingEveryInternshipDatumDeletesEveryCompany) {
    const uint32_t a = Entreprise(QStringLiteral("A"));
    const uint32_t b = Entreprise(QStringLiteral("B"));
    EXPECT_TRUE(clientsstages::SupprimerToutesLesDonneesDeStage());
    EXPECT_EQ(FEntreprise->FSupprimees, (TNumeros{a, b}));
    FBase.Proxies()->Vider();
    EXPECT_FALSE(clientsstages::SupprimerToutesLesDonneesDeStage());
    EXPECT_FALSE(clientsstages::ModifierEntrepriseDuMaitreDeStage(1, a));
}

} // namespace clientsstages_test
} // namespace zv
