// Roll calls and appraisals: two roll calls of a course and week, appraisals refused once the
// grading period is closed for the promotion of one of the grading service's TD groups.

#include "services/serviceappel.h"

#include "foundation/core/testsupport.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/links/partitions.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace serviceappel_test {
namespace {

using test::MessageDe;
using G = TypeGenreRessource;

class ServicesAppel : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        RecenserServiceAppel(&FBase.FProxies, &Xi());
        RecenserServiceAppreciation(&FBase.FProxies, &Xi());
        FAppels = FBase.FProxies.GetService<IServiceAppel>();
        FAppreciations = FBase.FProxies.GetService<IServiceAppreciation>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    void ConnecterAvecDroits(std::initializer_list<int32_t> ADroits) {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Groupe %1").arg(++FGroupes),
                                                            TypeGenreAutorisation::GA_Modif, ADroits));
    }
    // A grading service of a TD group of promotion L1 and of promotion L2, in a period closed for
    // L1 only; the link of the service and the period.
    uint32_t LienClosPourUnePromotion() {
        TBaseXiZV& b = Xi();
        const uint32_t l1 = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
        const uint32_t l2 = FBase.AjouterRessource(G::Classe, QStringLiteral("L2"));
        const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("G1"));
        const uint32_t partition = b.XiPartition->Ajouter(TypePartition{0, QStringLiteral("P"), l1, 0});
        b.XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, partition});
        TypePeriodeNotation periode;
        b.XiPeriodeNotation->InitialiserArticle(periode);
        periode.Libelle = QStringLiteral("S1");
        const uint32_t p = b.XiPeriodeNotation->Ajouter(periode);
        TypeServiceNotation service;
        b.XiServiceNotation->InitialiserArticle(service);
        service.NumeroMatiere = FBase.FMatiere;
        const uint32_t s = b.XiServiceNotation->Ajouter(service);
        for (const uint32_t r : {td, l2})
            b.XiRelationRessourceServiceNotation->Ajouter(TypeRelationRessourceServiceNotation{0, s, r});
        for (const uint32_t r : {l1, l2}) {
            TypeRelationRessourcePeriodeNotation relation;
            b.XiRelationRessourcePeriodeNotation->InitialiserArticle(relation);
            relation.NumeroRessource = r;
            relation.NumeroPeriodeNotation = p;
            relation.EstCloture = r == l1;
            b.XiRelationRessourcePeriodeNotation->Ajouter(relation);
        }
        TypeRelationPeriodeNotationServiceNotation lien;
        b.XiRelationPeriodeNotationServiceNotation->InitialiserArticle(lien);
        lien.NumeroServiceNotation = s;
        lien.NumeroPeriodeNotation = p;
        return b.XiRelationPeriodeNotationServiceNotation->Ajouter(lien);
    }
    uint32_t AppreciationDirecte(uint32_t ALien, uint32_t AEleve = 0) {
        TypeAppreciation a;
        Xi().XiAppreciation->InitialiserArticle(a);
        a.NumeroEleve = AEleve ? AEleve : FEleve;
        a.NumeroRelationPeriodeNotationServiceNotation = ALien;
        a.Intitule = QStringLiteral("Bien");
        return Xi().XiAppreciation->Ajouter(a);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceAppel> FAppels;
    Ref<IServiceAppreciation> FAppreciations;
    uint32_t FEleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    int32_t FGroupes = 0;
};

TEST_F(ServicesAppel, RollCallsOfACourse) {
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    uint32_t a = 0, b = 0;
    FAppels->Creer(cours, 12, a);
    // The roll-call table holds one roll call per course and week: a second one is refused.
    EXPECT_ANY_THROW(FAppels->Creer(cours, 12, b));
    FAppels->Creer(cours, 13, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(Xi().XiAppel->AppelsDeCours(cours).size(), 2);
    EXPECT_EQ(MessageDe([&] { FAppels->Creer(999, 12, a); }), QStringLiteral("Article inexistant"));
    ConnecterAvecDroits({73});
    EXPECT_EQ(MessageDe([&] { FAppels->Supprimer(b); }), QStringLiteral("Droits insuffisants"));
    ConnecterAvecDroits({51});
    FAppels->Supprimer(b);
    EXPECT_EQ(Xi().XiAppel->AppelsDeCours(cours).size(), 1);
}

TEST_F(ServicesAppel, AClosedPeriodRefusesAppraisals) {
    const uint32_t lien = LienClosPourUnePromotion();
    uint32_t numero = 0;
    const int32_t avant = Xi().XiAppreciation->NbArticles();
    EXPECT_EQ(MessageDe([&] { FAppreciations->Creer(FEleve, lien, QStringLiteral("Bien"), numero); }),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(Xi().XiAppreciation->NbArticles(), avant);

    const uint32_t a = AppreciationDirecte(lien);
    const uint32_t b = AppreciationDirecte(lien, FBase.AjouterEleve(QStringLiteral("Roux")));
    EXPECT_EQ(MessageDe([&] { FAppreciations->ModifierIntitule(a, QStringLiteral("Très bien")); }),
              QStringLiteral("Modification impossible"));
    const Ref<IResultat> tableau =
        FAppreciations->SupprimerTableau(std::vector<uint32_t>{a}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_TRUE(tableau);
    EXPECT_TRUE(Xi().XiAppreciation->Existe(a));
    FAppreciations->Supprimer(b, false);
    EXPECT_FALSE(Xi().XiAppreciation->Existe(b));
}

TEST_F(ServicesAppel, AppraisalsNeedTheirRight) {
    TypeRelationPeriodeNotationServiceNotation ouvert;
    Xi().XiRelationPeriodeNotationServiceNotation->InitialiserArticle(ouvert);
    const uint32_t lien = LienClosPourUnePromotion();
    ouvert.NumeroServiceNotation = Xi().XiRelationPeriodeNotationServiceNotation->ArticleExistant(lien).NumeroServiceNotation;
    TypePeriodeNotation periode;
    Xi().XiPeriodeNotation->InitialiserArticle(periode);
    periode.Libelle = QStringLiteral("S2");
    ouvert.NumeroPeriodeNotation = Xi().XiPeriodeNotation->Ajouter(periode); // closed for nobody
    const uint32_t lienOuvert = Xi().XiRelationPeriodeNotationServiceNotation->Ajouter(ouvert);
    const uint32_t a = AppreciationDirecte(lienOuvert);
    ConnecterAvecDroits({51, 26});
    uint32_t numero = 0;
    EXPECT_EQ(MessageDe([&] { FAppreciations->Creer(FEleve, lienOuvert, QStringLiteral("X"), numero); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(MessageDe([&] { FAppreciations->Supprimer(a, false); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Xi().XiAppreciation->Existe(a));
    ConnecterAvecDroits({73});
    FAppreciations->ModifierIntitule(a, QStringLiteral("Assez bien"));
    EXPECT_EQ(Xi().XiAppreciation->ArticleExistant(a).Intitule, QStringLiteral("Assez bien"));
}

} // namespace
} // namespace serviceappel_test
} // namespace zv
