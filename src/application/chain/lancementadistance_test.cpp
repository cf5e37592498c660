#include "application/chain/lancementadistance.h"

#include "foundation/core/testsupport.h"
#include "foundation/process/lignedecommande.h"
#include "records/tables/optionslibrairies.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>

using namespace zv;

namespace lancementadistance_test {

namespace {

class LancementADistance : public ::testing::Test {
protected:
    void TearDown() override {
        TLigneDeCommande::Initialiser({});
        OptionsLibrairies().LancementADistance.Simuler = false;
        TSingletonLancementADistance::Finaliser();
    }
    static void Ligne(const QStringList& AArguments) {
        TLigneDeCommande::Initialiser(QStringList{QStringLiteral("/opt/zv/zorvane")} + AArguments);
    }
};

} // namespace

TEST_F(LancementADistance, LigneDeCommandeOriginale) {
    Ligne({"-CopieLocale", "-ExeOriginal", "/mnt/partage/zorvane", "-Contexte", "x", "-u", "SPR"});
    TLancementADistance lancement;
    EXPECT_TRUE(lancement.EstInitialementLanceSurDisqueDistant());
    EXPECT_EQ(lancement.ExeOriginalDistant(), "/mnt/partage/zorvane");
    EXPECT_EQ(lancement.LigneDeCommandeOriginale(), "/mnt/partage/zorvane -u SPR ");

    Ligne({"a", "b"});
    TLancementADistance sansCopie;
    EXPECT_FALSE(sansCopie.EstInitialementLanceSurDisqueDistant());
    EXPECT_EQ(sansCopie.LigneDeCommandeOriginale(), " a b ");
}

// A base path with spaces and a quote survive being read back as a command; an empty argument
// stays one.
TEST_F(LancementADistance, ArgumentsAvecBlancsCites) {
    const QStringList arguments{"/mnt/Mes Bases/Planning 2026.zvn", "dit \"oui\"", "-u", "SPR"};
    Ligne(QStringList{"-ExeOriginal", "/mnt/Le Partage/zorvane"} + arguments);
    const QString ligne = TLancementADistance().LigneDeCommandeOriginale();
    EXPECT_EQ(QProcess::splitCommand(ligne), QStringList{"/mnt/Le Partage/zorvane"} + arguments);

    Ligne({"a", "", "b"});
    EXPECT_EQ(TLancementADistance().LigneDeCommandeOriginale(), " a \"\" b ");
}

TEST_F(LancementADistance, SimulerFaitUnLancementDistant) {
    Ligne({});
    EXPECT_FALSE(TLancementADistance().EstLanceSurDisqueDistant());
    OptionsLibrairies().LancementADistance.Simuler = true;
    EXPECT_TRUE(TSingletonLancementADistance::EstLanceSurDisqueDistant());
}

TEST_F(LancementADistance, ModeService) {
    struct TCas {
        const char* FArgument;
        bool FService;
    };
    const TCas cas[] = {{"-svc", true}, {"/svc", true}, {"-SVC", true}, {"/Svc", true},
                        {"svc", false}, {"-svcx", false}, {"--svc", false}};
    for (const TCas& c : cas) {
        Ligne({"base.zvn", c.FArgument});
        EXPECT_EQ(TSingletonServiceNTMaravel::EstLance(), c.FService) << c.FArgument;
    }
    EXPECT_EQ(CodeSortieRaisonArret(TypeRaisonArretServiceNT::RA_NonSpecifiee), 0u);
    EXPECT_EQ(CodeSortieRaisonArret(TypeRaisonArretServiceNT::RA_TropInstancesLancees), 1001u);
    EXPECT_EQ(CodeSortieRaisonArret(TypeRaisonArretServiceNT::RA_FichierControleIncorrect), 1003u);
}

} // namespace lancementadistance_test
