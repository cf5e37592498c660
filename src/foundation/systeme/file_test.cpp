#include "foundation/systeme/file.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace file_test {
namespace {

class File : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FTemp.isValid()); }
    QString Ecrire(const QString& ANom, const QByteArray& AContenu) {
        QFile f(FTemp.filePath(ANom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
        return f.fileName();
    }
    QTemporaryDir FTemp;
};

TEST(FileTaille, TailleEnChaine) {
    struct Cas {
        int64_t taille;
        const char* attendu;
    };
    const Cas cas[] = {
        {0, "0,00o."},
        {9, "9,00o."},
        {99, "99,0o."},
        {512, "512o."},
        {1023, "1023o."},
        {1024, "1,00 Ko"},
        {1536, "1,50 Ko"},
        {10485760, "10,0 Mo"},
        {int64_t(1) << 30, "1,00 Go"},
        {int64_t(1) << 40, "1,00 To"},
        {int64_t(1) << 50, "1024 To"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TFile::TailleEnChaine(c.taille), QString::fromUtf8(c.attendu)) << c.taille;
}

TEST_F(File, ExistsDeleteEtTaille) {
    const QString f = Ecrire(QStringLiteral("a.txt"), "12345");
    Ecrire(QStringLiteral("b.txt"), "123");
    ASSERT_TRUE(QDir(FTemp.path()).mkdir(QStringLiteral("dossier")));
    const QString dossier = FTemp.filePath(QStringLiteral("dossier"));

    EXPECT_TRUE(TFile::Exists(f));
    EXPECT_FALSE(TFile::Exists(dossier));
    EXPECT_EQ(TFile::GetSize(f), 5);
    // The first entry matching the mask, in name order; a folder has no size.
    EXPECT_EQ(TFile::GetSize(FTemp.filePath(QStringLiteral("*.TXT"))), 5);
    EXPECT_EQ(TFile::GetSize(FTemp.filePath(QStringLiteral("b*"))), 3);
    EXPECT_EQ(TFile::GetSize(dossier), 0);
    EXPECT_EQ(TFile::GetSize(FTemp.filePath(QStringLiteral("*.doc"))), 0);

    EXPECT_FALSE(TFile::Delete(dossier));
    EXPECT_TRUE(QFileInfo(dossier).isDir());
    EXPECT_TRUE(TFile::Delete(f));
    EXPECT_FALSE(TFile::Exists(f));
    EXPECT_FALSE(TFile::Delete(f));
}

TEST_F(File, DatesDuPremierFichierCorrespondant) {
    const QString f = Ecrire(QStringLiteral("a.txt"), "x");
    {
        QFile h(f);
        ASSERT_TRUE(h.open(QIODevice::ReadWrite));
        ASSERT_TRUE(h.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    }
    const TDateTime attendue = EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0).Valeur;
    EXPECT_DOUBLE_EQ(TFile::LastWriteTime(f).Valeur, attendue.Valeur);
    EXPECT_DOUBLE_EQ(TFile::LastWriteTime(FTemp.filePath(QStringLiteral("?.txt"))).Valeur, attendue.Valeur);
    EXPECT_GT(TFile::CreationTime(FTemp.filePath(QStringLiteral("*.*"))).Valeur, 0);
    EXPECT_EQ(TFile::CreationTime(FTemp.filePath(QStringLiteral("*.doc"))).Valeur, 0);
    EXPECT_EQ(TFile::LastWriteTime(FTemp.filePath(QStringLiteral("absent"))).Valeur, 0);
}

TEST_F(File, ExpandName) {
    EXPECT_EQ(TFile::ExpandName(QStringLiteral("x.txt")), QDir::currentPath() + QStringLiteral("/x.txt"));
    EXPECT_EQ(TFile::ExpandName(QStringLiteral("d/x.txt")), QStringLiteral("d/x.txt"));
    EXPECT_EQ(TFile::ExpandName(QStringLiteral("/d/x.txt")), QStringLiteral("/d/x.txt"));
}

TEST_F(File, ModifierDateDeCreationDuFichierDitQuandIlNeLePeutPas) {
    EXPECT_FALSE(TFile::ModifierDateDeCreationDuFichier(FTemp.filePath(QStringLiteral("absent")), EncodeDate(2020, 1, 1)));
    // Linux file systems keep the creation time to themselves: the failure is told, the file kept.
    const QString f = Ecrire(QStringLiteral("a.txt"), "x");
    EXPECT_FALSE(TFile::ModifierDateDeCreationDuFichier(f, EncodeDate(2020, 1, 1)));
    EXPECT_EQ(QFileInfo(f).size(), 1);
}

TEST_F(File, DroitReelDEcrireDansRepertoire) {
    EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(FTemp.path()));
    EXPECT_TRUE(QDir(FTemp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(FTemp.filePath(QStringLiteral("absent"))));
}

TEST_F(File, NomFichierTemporaire) {
    const QString nom = TFile::NomFichierTemporaire(FTemp.path(), QStringLiteral("zvtest"), QString());
    ASSERT_FALSE(nom.isEmpty());
    const QFileInfo info(nom);
    EXPECT_EQ(info.absolutePath(), QDir(FTemp.path()).absolutePath());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("zvt")));
    EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".tmp")));
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    EXPECT_NE(TFile::NomFichierTemporaire(FTemp.path(), QStringLiteral("zvtest"), QString()), nom);

    // With an extension: nothing is left under either name.
    const QString xml = TFile::NomFichierTemporaire(FTemp.path(), QStringLiteral("ab"), QStringLiteral(".xml"));
    EXPECT_TRUE(QFileInfo(xml).fileName().startsWith(QStringLiteral("ab")));
    EXPECT_TRUE(xml.endsWith(QStringLiteral(".xml")));
    EXPECT_FALSE(QFileInfo::exists(xml));
    EXPECT_EQ(QDir(FTemp.path()).entryList(QDir::Files).size(), 2);

    // A prefix cannot lead out of the folder.
    const QString dehors = TFile::NomFichierTemporaire(FTemp.path(), QStringLiteral("../x"), QString());
    EXPECT_EQ(QFileInfo(dehors).absolutePath(), QDir(FTemp.path()).absolutePath());

    EXPECT_EQ(TFile::NomFichierTemporaire(FTemp.filePath(QStringLiteral("absent")), QStringLiteral("a"), QString()), QString());
    const QString temporaire = TFile::NomFichierTemporaire(QString(), QStringLiteral("zvt"), QString());
    EXPECT_EQ(QFileInfo(temporaire).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    QFile::remove(temporaire);
}

} // namespace
} // namespace file_test
} // namespace zv
