#include "platform/dossierssysteme.h"
#include "platform/volumes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace zv {
namespace volumes_test {
namespace {

TEST(Volumes, SerieDepuisUuid) {
    EXPECT_EQ(SerieDepuisUuid(QStringLiteral("ABCD-1234")), 0xABCD1234u);
    EXPECT_EQ(SerieDepuisUuid(QStringLiteral("0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0")), 0x0B1C2D3Eu);
    EXPECT_EQ(SerieDepuisUuid(QStringLiteral("ABC")), 0u);
    EXPECT_EQ(SerieDepuisUuid(QStringLiteral("ZZZZ-ZZZZ")), 0u);
}

TEST(Volumes, SonderDossier) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    bool entrees = true;
    EXPECT_EQ(SonderDossier(temp.path(), entrees), 0);
    EXPECT_FALSE(entrees);
    QFile f(temp.filePath(QStringLiteral(".cache")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(SonderDossier(temp.path(), entrees), 0);
    EXPECT_TRUE(entrees);
    EXPECT_EQ(SonderDossier(temp.filePath(QStringLiteral("absent")), entrees), ENOENT);
    EXPECT_EQ(SonderDossier(f.fileName(), entrees), ENOTDIR);
    EXPECT_EQ(SonderDossier(QString(), entrees), ENOENT);
}

TEST(Volumes, RacineEtNatureDuVolume) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString racine = RacineVolume(temp.path());
    ASSERT_FALSE(racine.isEmpty());
    EXPECT_TRUE(racine.endsWith(u'/'));
    EXPECT_TRUE(temp.path().startsWith(racine) || racine == QStringLiteral("/"));
    EXPECT_EQ(RacineVolume(temp.filePath(QStringLiteral("absent"))), QString());
    EXPECT_FALSE(EstVolumeLocal(temp.filePath(QStringLiteral("absent"))));
    EXPECT_EQ(NumeroSerieVolume(temp.filePath(QStringLiteral("absent"))), 0u);
}

TEST(DossiersSysteme, DossiersSpeciauxEtProgramme) {
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(CheminDossierSpecial(CSIDL_APPDATA), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_EQ(CheminDossierSpecial(CSIDL_LOCAL_APPDATA), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(CheminDossierSpecial(CSIDL_PERSONAL), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(CheminDossierSpecial(CSIDL_PROFILE), QDir::homePath());
    EXPECT_EQ(CheminDossierSpecial(0x0024), QString()); // the Windows folder
    EXPECT_EQ(CheminDossierSpecial(-1), QString());
    EXPECT_EQ(DossierTemporaire(), QDir::tempPath());
    const QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(DossierExecutable(), QFileInfo(programme).absolutePath());
}

} // namespace
} // namespace volumes_test
} // namespace zv
