#include "storage/sessions/modecommit.h"

#include "application/chain/instanceunique.h"
#include "application/chain/modecommit.h"
#include "foundation/core/dictionnaireextensions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace zv {
namespace modecommit_test {

// A commit mode the test switches.
class TModeCommitEssai : public TImplemente<TObjetInterfacable, IModeCommit> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeCommitEssai() : TImplemente(true) {}
    bool EcritureCommandesSuspendue() override { return FSuspendue; }
    bool FSuspendue = true;
};

TEST(ModeCommit, LeModeInstalleDecide) {
    EXPECT_FALSE(EcritureCommandesSuspendue());
    Ref<TModeCommitEssai> mode = Creer<TModeCommitEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension<IModeCommit>(IModeCommit::IID, mode.get());
    EXPECT_TRUE(EcritureCommandesSuspendue());
    mode->FSuspendue = false;
    EXPECT_FALSE(EcritureCommandesSuspendue());
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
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

// The instance test is the program's single-instance guard (its second-process cases are the
// guard's own tests): the name is held from then on, the application's file name when none is given.
TEST(ModeCommit, InstanceParLeVerrouDuProgramme) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    TInstanceUnique::DefinirDossierVerrous(dossier.path());
    const QString nom = QStringLiteral("zorvane-essai-%1").arg(::getpid());
    EXPECT_FALSE(InstanceExisteDeja(nom, QString()));
    EXPECT_TRUE(TInstanceUnique::EstDetenue(nom));
    EXPECT_FALSE(InstanceExisteDeja(QString(), QStringLiteral("TFenetrePrincipale")));
    EXPECT_TRUE(TInstanceUnique::EstDetenue(QCoreApplication::instance()
                                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                : QStringLiteral("zorvane")));
    TInstanceUnique::Finaliser();
}

} // namespace modecommit_test
} // namespace zv
