#include "platform/cleregistre.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace cleregistre_test {
namespace {

class CleRegistre : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FTemp.isValid());
        FFichierUtilisateur = FTemp.filePath(QStringLiteral("config/zorvane/HKEY_CURRENT_USER.ini"));
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, FFichierUtilisateur);
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE,
                                     FTemp.filePath(QStringLiteral("etc/HKEY_LOCAL_MACHINE.ini")));
    }
    void TearDown() override {
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QString());
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, QString());
    }
    QTemporaryDir FTemp;
    QString FFichierUtilisateur;
};

TEST_F(CleRegistre, LesValeursReviennentTellesQuEcrites) {
    const QString valeurs[] = {
        QStringLiteral("a, b"), QStringLiteral("a;b"), QStringLiteral("@Variant(x)"), QStringLiteral(" devant"),
        QStringLiteral("derrière "), QStringLiteral("l1\nl2"), QStringLiteral("k=v"), QStringLiteral("a\\b"),
        QStringLiteral("\"q\""), QString(), QStringLiteral("#c"), QStringLiteral("[s]"), QString(16383, u'x'),
    };
    const QString noms[] = {QStringLiteral("Main Window"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                            QStringLiteral("%25"), QStringLiteral("%cle"), QString(), QStringLiteral("General")};
    {
        auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\Maravel\\Z"), true);
        ASSERT_TRUE(cle);
        for (size_t i = 0; i < std::size(valeurs); ++i)
            ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("v%1").arg(i), valeurs[i]));
        for (size_t i = 0; i < std::size(noms); ++i)
            ASSERT_TRUE(cle->EcrireChaine(noms[i], QString::number(i)));
    }
    // Read back through a new key on the same file.
    auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("\\Software\\\\Maravel\\Z\\"), false);
    ASSERT_TRUE(cle);
    EXPECT_EQ(cle->Chemin(), QStringLiteral("Software\\Maravel\\Z"));
    for (size_t i = 0; i < std::size(valeurs); ++i)
        EXPECT_EQ(cle->LireChaine(QStringLiteral("v%1").arg(i)), valeurs[i]) << i;
    for (size_t i = 0; i < std::size(noms); ++i)
        EXPECT_EQ(cle->LireChaine(noms[i]), QString::number(i)) << noms[i].toStdString();
    EXPECT_EQ(cle->LireChaine(QStringLiteral("absente")), std::nullopt);
    EXPECT_FALSE(cle->ExisteValeur(QStringLiteral("absente")));
    // "a/b" did not make a sub-key "a".
    EXPECT_FALSE(TCleRegistre::Existe(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\Maravel\\Z\\a")));
}

TEST_F(CleRegistre, ExistenceDesCles) {
    const TRacineRegistre u = TRacineRegistre::HKEY_CURRENT_USER;
    EXPECT_FALSE(TCleRegistre::Ouvrir(u, QStringLiteral("Software\\Vide"), false));
    EXPECT_FALSE(TCleRegistre::Existe(u, QStringLiteral("Software\\Vide")));
    // A key created without values exists, and so do its parents; no file was needed to read.
    ASSERT_TRUE(TCleRegistre::Ouvrir(u, QStringLiteral("Software\\Vide"), true));
    EXPECT_TRUE(TCleRegistre::Existe(u, QStringLiteral("Software\\Vide")));
    EXPECT_TRUE(TCleRegistre::Existe(u, QStringLiteral("Software")));
    EXPECT_TRUE(TCleRegistre::Ouvrir(u, QStringLiteral("Software\\Vide"), false));
    EXPECT_FALSE(TCleRegistre::Ouvrir(TRacineRegistre::Aucune, QStringLiteral("Software"), true));
    // The hives are separate files.
    EXPECT_FALSE(TCleRegistre::Existe(TRacineRegistre::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Vide")));
}

TEST_F(CleRegistre, LaRucheDeLUtilisateurLuiEstReservee) {
    auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\M"), true);
    ASSERT_TRUE(cle);
    ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("v"), QStringLiteral("secret")));
    const QFile::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions fichier = QFile::permissions(FFichierUtilisateur);
    EXPECT_EQ(fichier & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(fichier & autres, QFile::Permissions());
    EXPECT_EQ(QFile::permissions(QFileInfo(FFichierUtilisateur).absolutePath()) & autres, QFile::Permissions());
}

TEST_F(CleRegistre, UneRucheQuOnNePeutEcrireNeChangeRien) {
    // The hive's folder cannot be made: a file stands in its place.
    QFile bloc(FTemp.filePath(QStringLiteral("bloc")));
    ASSERT_TRUE(bloc.open(QIODevice::WriteOnly));
    bloc.close();
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, FTemp.filePath(QStringLiteral("bloc/r/u.ini")));
    EXPECT_FALSE(TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\M"), true));
    EXPECT_FALSE(TCleRegistre::Existe(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\M")));
}

TEST_F(CleRegistre, UneEcritureEchoueeNeLaissePasSaValeur) {
    auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software\\M"), true);
    ASSERT_TRUE(cle);
    ASSERT_TRUE(cle->EcrireChaine(QStringLiteral("v"), QStringLiteral("1")));
    // The file can no longer be replaced: a folder has taken its name.
    ASSERT_TRUE(QFile::remove(FFichierUtilisateur));
    ASSERT_TRUE(QDir().mkdir(FFichierUtilisateur));
    EXPECT_FALSE(cle->EcrireChaine(QStringLiteral("v"), QStringLiteral("2")));
    EXPECT_FALSE(cle->EcrireChaine(QStringLiteral("w"), QStringLiteral("3")));
    EXPECT_NE(cle->LireChaine(QStringLiteral("v")), QStringLiteral("2"));
    EXPECT_EQ(cle->LireChaine(QStringLiteral("w")), std::nullopt);
}

TEST_F(CleRegistre, EmplacementsParDefaut) {
    TearDown();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(FichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER),
              config + QStringLiteral("/zorvane/HKEY_CURRENT_USER.ini"));
    const QString machine = FichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(machine.endsWith(QStringLiteral("/zorvane/HKEY_LOCAL_MACHINE.ini")));
    EXPECT_FALSE(machine.startsWith(config + u'/'));
    EXPECT_EQ(FichierRacineRegistre(TRacineRegistre::Aucune), QString());
}

} // namespace
} // namespace cleregistre_test
} // namespace zv
