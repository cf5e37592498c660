#include "storage/sessions/modecommit.h"

#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/verrouinstance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zv {
namespace modecommit_test {

using namespace testsupportprocessus;

TEST(ModeCommit, LeModeInstalleDecide) {
    EXPECT_FALSE(EcritureCommandesSuspendue());
    bool suspendue = true;
    DefinirModeCommit([&] { return suspendue; });
    EXPECT_TRUE(EcritureCommandesSuspendue());
    suspendue = false;
    EXPECT_FALSE(EcritureCommandesSuspendue());
    DefinirModeCommit({});
    EXPECT_FALSE(EcritureCommandesSuspendue());
}

TEST(ModeCommit, LeCrochetApresSuitMemeUneException) {
    QStringList suite;
    SetCrochetsTraiterMessages([&] { suite << "avant"; }, [&] { suite << "après"; });
    TraiterMessagesApplication();
    EXPECT_EQ(suite, (QStringList{"avant", "après"}));
    suite.clear();
    SetCrochetsTraiterMessages([&] { throw std::runtime_error("non"); }, [&] { suite << "après"; });
    EXPECT_THROW(TraiterMessagesApplication(), std::runtime_error);
    EXPECT_TRUE(suite.isEmpty()); // the before-hook raised: processing never started
    SetCrochetsTraiterMessages({}, {});
    TraiterMessagesApplication();
}

// In the child: 0 when another copy holds the name, 1 when this one got it.
TEST(VerrouInstance, DISABLED_DemarrerUneSecondeCopie) {
    std::_Exit(InstanceExisteDeja(QString::fromUtf8(VariableEnfant("ZV_INSTANCE_NOM")), QString()) ? 0 : 1);
}

// A second process finds the first, which is asked to come forward; once the first is gone, the
// name is free again.
TEST(VerrouInstance, UneSecondeCopieResteDehorsEtAppelleLaPremiere) {
    const QByteArray nom = "zorvane-test-" + QByteArray::number(qint64(::getpid()));
    auto lancer = [&] {
        return LancerEnfant("VerrouInstance.DISABLED_DemarrerUneSecondeCopie", {{"ZV_INSTANCE_NOM", nom}}).Code;
    };
    int activations = 0;
    {
        TVerrouInstance premiere(QLatin1String("Global\\") + QString::fromUtf8(nom));
        premiere.SetActivation([&] { ++activations; });
        ASSERT_FALSE(premiere.AutreInstance());
        EXPECT_FALSE(premiere.AutreInstance()); // held already
        EXPECT_EQ(lancer(), 0);
        premiere.TraiterDemandes();
        EXPECT_EQ(activations, 1);
        EXPECT_EQ(lancer(), 0);
        premiere.TraiterDemandes();
        EXPECT_EQ(activations, 2);
    }
    EXPECT_EQ(lancer(), 1);
    EXPECT_FALSE(QFile::exists(TVerrouInstance(QString::fromUtf8(nom)).NomSocket()));
}

} // namespace modecommit_test
} // namespace zv
