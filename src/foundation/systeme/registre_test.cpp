#include "foundation/systeme/registre.h"

#include "foundation/process/testsupportprocess.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/core/testsupport.h"
#include "platform/cleregistre.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace registre_test {
namespace {


class Registre : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FTemp.isValid());
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, FTemp.filePath(QStringLiteral("u/u.ini")));
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, FTemp.filePath(QStringLiteral("m/m.ini")));
    }
    void TearDown() override {
        TSingletonRegistre::Finaliser();
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QString());
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, QString());
    }
    static void Initialiser(const QString& ANom, std::vector<uint8_t> AVersion) {
        Ref<IInformationApplication> info = Creer<test::TInformationApplicationEssai>(ANom, TypeVersion::Create(std::move(AVersion)));
        InitialiserRegistre(info.get());
    }
    QTemporaryDir FTemp;
};

TEST_F(Registre, LectureEcritureEtDerniereErreur) {
    TRegistre r;
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), QString());
    const QString chemin = QStringLiteral("Software\\Maravel\\Essai\\Session");

    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("Base")), QString());
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("OpenKey failed for path \"Software\\Maravel\\Essai\\Session\""));

    r.EcrireUserClef(chemin, QStringLiteral("Base"), QStringLiteral("/srv/bases/lycée.zv"));
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("Base")), QStringLiteral("/srv/bases/lycée.zv"));

    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("Absente")), QString());
    EXPECT_TRUE(r.WasError());
    const QString nonTrouvee =
        QStringLiteral("Key \"Absente\" not found in path \"Software\\Maravel\\Essai\\Session\"");
    EXPECT_EQ(r.ErrorMessage(), nonTrouvee);
    // A success clears the flag, not the message.
    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("Base")), QStringLiteral("/srv/bases/lycée.zv"));
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), nonTrouvee);
    // The machine's hive is another one.
    EXPECT_EQ(r.LireClef(chemin, QStringLiteral("Base")), QString());
    EXPECT_TRUE(r.WasError());
}

TEST_F(Registre, LongueurDesValeursEtCaractereNul) {
    TRegistre r;
    const QString chemin = QStringLiteral("Software\\Maravel\\Essai");
    r.EcrireUserClef(chemin, QStringLiteral("long"), QString(8191, u'x'));
    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("long")), QString(8191, u'x'));
    r.EcrireUserClef(chemin, QStringLiteral("trop"), QString(8192, u'x'));
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("trop")), QString());
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("Key \"trop\" not found in path \"Software\\Maravel\\Essai\""));
    r.EcrireUserClef(chemin, QStringLiteral("nul"), QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    EXPECT_EQ(r.LireUserClef(chemin, QStringLiteral("nul")), QStringLiteral("ab"));
}

TEST_F(Registre, LaRucheDeLaMachine) {
    auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Maravel"), true);
    ASSERT_TRUE(cle);
    ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("Poste"), QStringLiteral("A12")));
    TRegistre r;
    EXPECT_EQ(r.LireClef(QStringLiteral("Software\\Maravel"), QStringLiteral("Poste")), QStringLiteral("A12"));
    EXPECT_FALSE(r.WasError());
    EXPECT_EQ(r.LireUserClef(QStringLiteral("Software\\Maravel"), QStringLiteral("Poste")), QString());
}

TEST_F(Registre, UneCleImpossibleACreer) {
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("/proc/zorvane/u.ini"));
    TRegistre r;
    r.EcrireUserClef(QStringLiteral("Software\\X"), QStringLiteral("v"), QStringLiteral("1"));
    EXPECT_TRUE(r.WasError());
    EXPECT_EQ(r.ErrorMessage(), QStringLiteral("CreateKey failed for path \"Software\\X\""));
}

TEST_F(Registre, RacineEtValeursDeSession) {
    // Before the registry is initialised nothing is written or read.
    EXPECT_EQ(TSingletonRegistre::Instance(), nullptr);
    EcrireValeurSession(QStringLiteral("Base"), QStringLiteral("x"));
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base")), QString());
    EXPECT_FALSE(TCleRegistre::Existe(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software")));

    Initialiser(QStringLiteral("Zorvane"), {12, 0, 3});
    EXPECT_EQ(TSingletonRegistre::Racine(), QStringLiteral("Software\\Maravel\\Zorvane\\12.0\\"));
    ASSERT_NE(TSingletonRegistre::Instance(), nullptr);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base")), QString());
    EcrireValeurSession(QStringLiteral("Base"), QStringLiteral("/srv/a.zv"));
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base")), QStringLiteral("/srv/a.zv"));
    TRegistre r;
    EXPECT_EQ(r.LireUserClef(QStringLiteral("Software\\Maravel\\Zorvane\\12.0\\Session"), QStringLiteral("Base")),
              QStringLiteral("/srv/a.zv"));

    Initialiser(QStringLiteral("Zorvane"), {7});
    EXPECT_EQ(TSingletonRegistre::Racine(), QStringLiteral("Software\\Maravel\\Zorvane\\7.0\\"));
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base")), QString());
}

} // namespace
} // namespace registre_test
} // namespace zv
