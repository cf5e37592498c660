// The TD-group service: creation in one partition and in each of several.

#include "services/servicetd.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "records/database/testsupportbasexi.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicetd_test {
namespace {

using O = TypeOptionOperationTableau;

class ServiceTD : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        FTransactions = Creer<test::TBaseTransMemoire>(Xi());
        TSetupBaseXi::SetTransactionBase(Xi(), FTransactions.get());
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps());
        TypeCalendrier calendrier;
        calendrier.EstParDefaut = true;
        Xi().XiCalendrier->Ajouter(calendrier);
        FObjet = CreerService<TServiceTD>(&FBase.FProxies, nullptr, &Xi());
        FService = FBase.FProxies.GetService<IServiceTD>();
        FService->CreerRessource(TypeGenreRessource::Classe, QString(), QStringLiteral("L1"), QString(), 0, 0, false, 0, 0, false, FClasse);
        for (const char* nom : {"A", "B", "C"})
            FPartitions.append(Xi().XiPartition->Ajouter(TypePartition{0, QString::fromLatin1(nom), FClasse, 0}));
        // The second partition already has a TD group of that identity.
        uint32_t existant = 0;
        FService->Creer(QStringLiteral("G"), QStringLiteral("G1"), 0, FPartitions[1], false, 0, existant);
        FTDs = TDs();
    }
    void TearDown() override { TSetupBaseXi::SetTransactionBase(Xi(), nullptr); }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    int TDs() { return int(Xi().XiRessource->NumerosParGenre(TypeGenreRessource::TD).size()); }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<test::TBaseTransMemoire> FTransactions;
    Ref<TServiceTD> FObjet;
    Ref<IServiceTD> FService;
    uint32_t FClasse = 0;
    TCardinalDynArray FPartitions;
    int FTDs = 0;
};

TEST_F(ServiceTD, OneTDGroupPerPartitionAllOrNoneWhenAsked) {
    TCardinalDynArray crees{99};
    EXPECT_THROW(FService->CreerPourTableauPartition(QStringLiteral("G"), QStringLiteral("G1"), 0, FPartitions, false, 0,
                                                     O::OOT_AnnulerSiErreur, crees),
                 Exception);
    EXPECT_EQ(TDs(), FTDs);

    const Ref<IResultat> resultat = FService->CreerPourTableauPartition(QStringLiteral("G"), QStringLiteral("G1"), 0, FPartitions,
                                                                        false, 0, O::OOT_ContinuerSiErreur, crees);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    ASSERT_EQ(crees.size(), 2);
    EXPECT_EQ(Xi().XiRelationRessourcePartition->PartitionDeRessource(crees[0]), FPartitions[0]);
    EXPECT_EQ(Xi().XiRelationRessourcePartition->PartitionDeRessource(crees[1]), FPartitions[2]);
    EXPECT_EQ(TDs(), FTDs + 2);
}

TEST_F(ServiceTD, AnEmptyArrayAndPartitionZero) {
    TCardinalDynArray crees{99};
    EXPECT_FALSE(FService->CreerPourTableauPartition(QStringLiteral("X"), QStringLiteral("X"), 0, {}, false, 0,
                                                     O::OOT_ContinuerSiErreur, crees));
    EXPECT_TRUE(crees.isEmpty());
    const Ref<IResultat> vide = FService->CreerPourTableauPartition(QStringLiteral("X"), QStringLiteral("X"), 0, {}, false, 0,
                                                                    O::OOT_ContinuerSiErreurRetourSucces, crees);
    ASSERT_TRUE(vide);
    EXPECT_FALSE(vide->EstErreur());

    uint32_t numero = 0;
    EXPECT_THROW(FService->Creer(QStringLiteral("X"), QStringLiteral("X"), 0, 0, false, 0, numero), Exception);
    EXPECT_EQ(numero, 0u);
    EXPECT_EQ(TDs(), FTDs);
    // Registered under its own interface only.
    EXPECT_FALSE(FBase.FProxies.ProxyRecense(IServiceRessource::IID));
}

} // namespace
} // namespace servicetd_test
} // namespace zv
