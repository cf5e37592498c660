#include "application/chain/instanceunique.h"

#include "application/chain/applicationcommunemaravel.h"
#include "application/chain/testsupportchain.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <iostream>

using namespace zv;

namespace instanceunique_test {

namespace {

// The same executable, started again as a second start: it runs only the child test below, in
// the mode and with the name and folder the variables give.
constexpr char CVariableMode[] = "ZV_ESSAI_INSTANCE_MODE";
constexpr char CVariableNom[] = "ZV_ESSAI_INSTANCE_NOM";
constexpr char CVariableDossier[] = "ZV_ESSAI_INSTANCE_DOSSIER";

class TSecondLancement : public ::testing::Test {
public:
    void TestBody() override {
        TInstanceUnique::DefinirDossierVerrous(qEnvironmentVariable(CVariableDossier));
        const QString nom = qEnvironmentVariable(CVariableNom);
        if (qEnvironmentVariable(CVariableMode) == QLatin1String("detenir")) {
            // Holds the name, then dies without letting it go.
            std::cout << (TInstanceUnique::InstanceExisteDeja(nom) ? "occupé" : "détenu") << std::endl;
            ::_exit(0);
        }
        TApplicationCommuneMaravel application(nullptr, nullptr);
        std::cout << test::MessageDe([&] { application.VerifierNombreLancements(true, nom, 1, QString()); })
                         .toStdString()
                  << std::endl;
    }
};

[[maybe_unused]] const bool GSecondLancementRecense =
    qEnvironmentVariableIsSet(CVariableMode) &&
    (::testing::RegisterTest("InstanceUniqueSecondLancement", "Lancer", nullptr, nullptr, __FILE__, __LINE__,
                             []() -> ::testing::Test* { return new TSecondLancement; }),
     true);

class InstanceUnique : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        TInstanceUnique::DefinirDossierVerrous(FDossier.path());
        TInstanceUnique::DefinirDemandePremierPlan([this](const QString& ANom) { FDemandes.append(ANom); });
    }
    void TearDown() override { TInstanceUnique::Finaliser(); }

    // Runs the second start, serving this process's requests meanwhile; its output.
    QString SecondLancement(const char* AMode) {
        QProcess enfant;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(CVariableMode, AMode);
        environnement.insert(CVariableNom, FNom);
        environnement.insert(CVariableDossier, FDossier.path());
        enfant.setProcessEnvironment(environnement);
        QEventLoop boucle;
        QObject::connect(&enfant, &QProcess::finished, &boucle, &QEventLoop::quit);
        QObject::connect(&enfant, &QProcess::errorOccurred, &boucle, &QEventLoop::quit);
        enfant.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=InstanceUniqueSecondLancement.*")});
        boucle.exec();
        EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(enfant.exitCode(), 0);
        return QString::fromUtf8(enfant.readAllStandardOutput());
    }

    QTemporaryDir FDossier;
    QString FNom = QStringLiteral("Zorvane essai %1").arg(::getpid());
    QStringList FDemandes;
};

} // namespace

// A second start of the same name is refused with the message and the running copy is asked to
// come to the front.
TEST_F(InstanceUnique, SecondLancementRefuseEtPremierAuPremierPlan) {
    ASSERT_FALSE(TInstanceUnique::InstanceExisteDeja(FNom));
    EXPECT_TRUE(TInstanceUnique::EstDetenue(FNom));
    EXPECT_FALSE(TInstanceUnique::InstanceExisteDeja(FNom)); // already this process's
    EXPECT_TRUE(SecondLancement("refuser").contains(
        QStringLiteral("Cette application ne peut être lancée qu'une seule fois sur ce poste.")));
    EXPECT_EQ(FDemandes, QStringList{FNom});
}

// A holder that died frees the name, and its socket left behind does not stop the next holder
// from serving requests.
TEST_F(InstanceUnique, DetenteurMortLibereLeNom) {
    EXPECT_TRUE(SecondLancement("detenir").contains(QStringLiteral("détenu")));
    ASSERT_FALSE(TInstanceUnique::InstanceExisteDeja(FNom));
    EXPECT_TRUE(SecondLancement("refuser").contains(QStringLiteral("qu'une seule fois")));
    EXPECT_EQ(FDemandes, QStringList{FNom});
}

} // namespace instanceunique_test
