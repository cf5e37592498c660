#include "storage/sessions/modecommit.h"

#include "foundation/core/dictionnaireextensions.h"
#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/instanceunique.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zv {
namespace modecommit_test {

using namespace testsupportprocessus;

struct TModeSuspendu : TImplemente<TObjetInterfacable, IModeCommit> {
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeSuspendu() : TImplemente(true) {}
    bool EcritureCommandesSuspendue() override { return true; }
};

TEST(ModeCommit, LeModeEnregistreDecide) {
    EXPECT_FALSE(EcritureCommandesSuspendue());
    const Ref<IModeCommit> suspendu = Creer<TModeSuspendu>();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, suspendu.get());
    EXPECT_TRUE(EcritureCommandesSuspendue());
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
    const Ref<IModeCommit> application = Creer<TModeCommitApplication>();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, application.get());
    EXPECT_FALSE(EcritureCommandesSuspendue());
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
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
TEST(InstanceUnique, DISABLED_DemarrerUneSecondeCopie) {
    std::_Exit(InstanceExisteDeja(QString::fromUtf8(VariableEnfant("ZV_INSTANCE_NOM")), QString()) ? 0 : 1);
}

// A second process finds the first, which is asked to come forward; once the first is gone, the
// name is free again.
TEST(InstanceUnique, UneSecondeCopieResteDehorsEtAppelleLaPremiere) {
    const QByteArray nom = "zorvane-test-" + QByteArray::number(qint64(::getpid()));
    auto lancer = [&] {
        return LancerEnfant("InstanceUnique.DISABLED_DemarrerUneSecondeCopie", {{"ZV_INSTANCE_NOM", nom}}).Code;
    };
    int activations = 0;
    {
        TInstanceUnique premiere(QLatin1String("Global\\") + QString::fromUtf8(nom));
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
    EXPECT_FALSE(QFile::exists(TInstanceUnique(QString::fromUtf8(nom)).NomSocket()));
}

} // namespace modecommit_test
} // namespace zv
