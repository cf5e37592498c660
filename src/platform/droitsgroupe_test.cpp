#include "platform/droitsgroupe.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zv {
namespace droitsgroupe_test {
namespace {

mode_t Mode(const QString& AChemin) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(AChemin).constData(), &st), 0) << AChemin.toStdString();
    return st.st_mode & 07777;
}

void Creer(const QString& AChemin, mode_t AMode) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(AChemin).constData(), AMode), 0);
}

class DroitsGroupe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        FDossier = FTemp.filePath(QStringLiteral("partage"));
        FDehors = FTemp.filePath(QStringLiteral("dehors"));
        ASSERT_TRUE(QDir().mkpath(FDossier + QStringLiteral("/sous")));
        ASSERT_TRUE(QDir().mkpath(FDehors));
        Creer(FDossier + QStringLiteral("/f"), 0644);
        Creer(FDossier + QStringLiteral("/sous/programme"), 0755);
        Creer(FDehors + QStringLiteral("/o"), 0644);
        ::chmod(QFile::encodeName(FDehors).constData(), 0755);
        ASSERT_TRUE(QFile::link(FDehors, FDossier + QStringLiteral("/lienDossier")));
        ASSERT_TRUE(QFile::link(FDehors + QStringLiteral("/o"), FDossier + QStringLiteral("/lienFichier")));
    }
    void TearDown() override { DefinirGroupeProgramme(QString()); }
    QTemporaryDir FTemp;
    QString FDossier;
    QString FDehors;
};

TEST_F(DroitsGroupe, LeGroupeSeulRecoitLesDroitsSansSuivreLesLiens) {
    ASSERT_EQ(DonnerDroitsAuGroupe(FDossier, false), 0);
    EXPECT_EQ(Mode(FDossier), mode_t(02770));
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/sous")), mode_t(02770));
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/f")), mode_t(0660));
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/sous/programme")), mode_t(0770));
    // What the links point to, outside the folder, is untouched.
    EXPECT_EQ(Mode(FDehors), mode_t(0755));
    EXPECT_EQ(Mode(FDehors + QStringLiteral("/o")), mode_t(0644));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(FDossier + QStringLiteral("/f")).constData(), &st), 0);
    uint32_t gid = 0;
    ASSERT_TRUE(NumeroGroupeProgramme(gid));
    EXPECT_EQ(st.st_gid, gid);
    EXPECT_EQ(gid, uint32_t(::getegid()));
}

TEST_F(DroitsGroupe, UnDossierDejaPartageNEstRevuQuAvecForcer) {
    ASSERT_EQ(DonnerDroitsAuGroupe(FDossier, false), 0);
    ::chmod(QFile::encodeName(FDossier + QStringLiteral("/f")).constData(), 0604);
    ASSERT_EQ(DonnerDroitsAuGroupe(FDossier, false), 0);
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/f")), mode_t(0604));
    ASSERT_EQ(DonnerDroitsAuGroupe(FDossier, true), 0);
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/f")), mode_t(0660));
}

TEST_F(DroitsGroupe, Erreurs) {
    // A link given as the folder is refused, and its target keeps its rights.
    EXPECT_NE(DonnerDroitsAuGroupe(FDossier + QStringLiteral("/lienDossier"), true), 0);
    EXPECT_EQ(Mode(FDehors), mode_t(0755));
    EXPECT_EQ(DonnerDroitsAuGroupe(FTemp.filePath(QStringLiteral("absent")), true), ENOENT);
    DefinirGroupeProgramme(QStringLiteral("zorvane-groupe-inexistant"));
    EXPECT_EQ(GroupeProgramme(), QStringLiteral("zorvane-groupe-inexistant"));
    uint32_t gid = 0;
    EXPECT_FALSE(NumeroGroupeProgramme(gid));
    EXPECT_EQ(DonnerDroitsAuGroupe(FDossier, true), EINVAL);
    EXPECT_EQ(Mode(FDossier + QStringLiteral("/f")), mode_t(0644));
    DefinirGroupeProgramme(QString());
    EXPECT_FALSE(GroupeProgramme().isEmpty());
}

} // namespace
} // namespace droitsgroupe_test
} // namespace zv
