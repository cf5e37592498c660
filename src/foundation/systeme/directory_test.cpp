#include "foundation/systeme/directory.h"

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/progression.h"
#include "foundation/core/testsupport.h"
#include "platform/dossierssysteme.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zv {
namespace directory_test {
namespace {

class TProgressionComptee : public TImplemente<TObjetInterfacable, IProgression> {
    ZV_CLASSE(TProgressionComptee, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TProgressionComptee() : TImplemente(true) {}
    void Avancer(int32_t ANombrePas) override { FPas += ANombrePas; }
    int32_t FPas = 0;
};

class Directory : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FTemp.isValid()); }
    QString Chemin(const QString& ARelatif) const { return FTemp.filePath(ARelatif); }
    void Ecrire(const QString& ARelatif, const QByteArray& AContenu = "x") {
        const QString chemin = Chemin(ARelatif);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    QByteArray Lire(const QString& ARelatif) const {
        QFile f(Chemin(ARelatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    QTemporaryDir FTemp;
};

TEST_F(Directory, CreateDirectoryEtExists) {
    EXPECT_FALSE(TDirectory::CreateDirectory(QString()));
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(TDirectory::Exists(Chemin(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(TDirectory::CreateDirectory(Chemin(QStringLiteral("a/b/c"))));
    Ecrire(QStringLiteral("f"));
    EXPECT_FALSE(TDirectory::CreateDirectory(Chemin(QStringLiteral("f/d"))));
    EXPECT_FALSE(TDirectory::Exists(Chemin(QStringLiteral("f"))));
}

TEST_F(Directory, CopyDirectory) {
    Ecrire(QStringLiteral("src/a.txt"), "nouveau");
    Ecrire(QStringLiteral("src/.cache"), "point");
    Ecrire(QStringLiteral("src/sous/b.txt"), "b");
    Ecrire(QStringLiteral("src/.svn/entries"), "svn");
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("src/vide/plus-vide"))));
    Ecrire(QStringLiteral("dst/a.txt"), "ancien");

    Ref<TProgressionComptee> progression = Creer<TProgressionComptee>();
    const QStringList echecs =
        TDirectory::CopyDirectory(Chemin(QStringLiteral("src")), Chemin(QStringLiteral("dst")), false, progression.get());
    EXPECT_TRUE(echecs.isEmpty()) << echecs.join(u' ').toStdString();
    EXPECT_EQ(Lire(QStringLiteral("dst/a.txt")), "ancien"); // never overwritten
    EXPECT_EQ(Lire(QStringLiteral("dst/.cache")), "point");
    EXPECT_EQ(Lire(QStringLiteral("dst/sous/b.txt")), "b");
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("dst/.svn"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("dst/vide")))); // empty folders only on demand
    EXPECT_EQ(progression->FPas, 3);
}

TEST_F(Directory, CopyDirectoryRecopieLesDossiersVidesJusquAuBout) {
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("src/vide/plus-vide"))));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("src/.git/objets"))));
    EXPECT_TRUE(TDirectory::CopyDirectory(Chemin(QStringLiteral("src")), Chemin(QStringLiteral("dst")), true, nullptr).isEmpty());
    EXPECT_TRUE(QFileInfo(Chemin(QStringLiteral("dst/vide/plus-vide"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("dst/.git"))));
}

TEST_F(Directory, CopyDirectoryDitCeQuIlNAPasCopie) {
    Ecrire(QStringLiteral("src/a.txt"));
    Ecrire(QStringLiteral("src/bloque.txt"));
    Ecrire(QStringLiteral("src/sous/b.txt"));
    Ecrire(QStringLiteral("dehors/secret"));
    ASSERT_TRUE(QFile::link(Chemin(QStringLiteral("nulle-part")), Chemin(QStringLiteral("src/casse"))));
    ASSERT_TRUE(QFile::link(Chemin(QStringLiteral("dehors")), Chemin(QStringLiteral("src/lien"))));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("dst/bloque.txt")))); // a folder in the way
    Ecrire(QStringLiteral("dst/sous"));                                      // a file in the way

    const QStringList echecs =
        TDirectory::CopyDirectory(Chemin(QStringLiteral("src")), Chemin(QStringLiteral("dst")), false, nullptr);
    const QStringList attendus = {Chemin(QStringLiteral("src/bloque.txt")), Chemin(QStringLiteral("src/casse")),
                                  Chemin(QStringLiteral("src/lien")), Chemin(QStringLiteral("src/sous/b.txt"))};
    EXPECT_EQ(echecs, attendus);
    EXPECT_EQ(Lire(QStringLiteral("dst/a.txt")), "x");
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("dst/lien"))));

    EXPECT_EQ(TDirectory::CopyDirectory(Chemin(QStringLiteral("absent")), Chemin(QStringLiteral("d2")), true, nullptr),
              QStringList{Chemin(QStringLiteral("absent"))});
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("d2"))));
}

TEST_F(Directory, DeleteContentEtDelete) {
    Ecrire(QStringLiteral("d/a.txt"));
    Ecrire(QStringLiteral("d/B.TXT"));
    Ecrire(QStringLiteral("d/c.doc"));
    Ecrire(QStringLiteral("d/s.txt/x"));
    Ecrire(QStringLiteral("dehors/garde"));
    ASSERT_TRUE(QFile::link(Chemin(QStringLiteral("dehors")), Chemin(QStringLiteral("d/lien"))));

    EXPECT_TRUE(TDirectory::DeleteContent(Chemin(QStringLiteral("d")), QStringLiteral("*.txt")));
    EXPECT_EQ(QDir(Chemin(QStringLiteral("d"))).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("c.doc"), QStringLiteral("lien")}));
    EXPECT_TRUE(TDirectory::DeleteContent(Chemin(QStringLiteral("d")), QStringLiteral("*.pdf")));

    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("d")), false));
    // The link is removed, never what it points to.
    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("d/lien")), true));
    EXPECT_FALSE(TDirectory::DeleteContent(Chemin(QStringLiteral("d/lien")), QStringLiteral("*.*")));
    EXPECT_TRUE(TDirectory::Delete(Chemin(QStringLiteral("d")), true));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("d"))));
    EXPECT_EQ(Lire(QStringLiteral("dehors/garde")), "x");
    EXPECT_FALSE(TDirectory::Delete(Chemin(QStringLiteral("d")), true));
    ASSERT_TRUE(QDir().mkpath(Chemin(QStringLiteral("vide"))));
    EXPECT_TRUE(TDirectory::Delete(Chemin(QStringLiteral("vide")), false));
}

TEST_F(Directory, GetFilesEtComptes) {
    Ecrire(QStringLiteral("d/b.txt"));
    Ecrire(QStringLiteral("d/A.TXT"));
    Ecrire(QStringLiteral("d/sans-extension"));
    Ecrire(QStringLiteral("d/.cache"));
    Ecrire(QStringLiteral("d/s1.txt/x.txt"));
    Ecrire(QStringLiteral("d/s1.txt/y.doc"));
    Ecrire(QStringLiteral("d/s1.txt/t.txt/z.txt"));
    Ecrire(QStringLiteral("d/s2/w.txt"));
    Ecrire(QStringLiteral("d/.s3.txt/v.txt"));
    const QString d = Chemin(QStringLiteral("d"));

    EXPECT_EQ(TDirectory::GetFiles(d, QStringLiteral("*.txt"), true), (QStringList{QStringLiteral("A.TXT"), QStringLiteral("b.txt")}));
    EXPECT_EQ(TDirectory::GetFiles(d, QStringLiteral("*.txt"), false),
              (QStringList{QStringLiteral(".s3.txt"), QStringLiteral("A.TXT"), QStringLiteral("b.txt"), QStringLiteral("s1.txt")}));
    EXPECT_EQ(TDirectory::GetFiles(d, QStringLiteral("*.*"), true).size(), 4); // "*.*" takes names without a dot too
    EXPECT_EQ(TDirectory::GetFiles(Chemin(QStringLiteral("absent")), QStringLiteral("*.*"), false), QStringList());

    EXPECT_EQ(TDirectory::FilesCount(d), 4);
    EXPECT_EQ(TDirectory::AllFilesCount(d, QStringLiteral("*.txt"), false), 2);
    // s1.txt matches and is counted (x.txt, and t.txt/z.txt); s2 does not match; .s3.txt begins with a dot.
    EXPECT_EQ(TDirectory::AllFilesCount(d, QStringLiteral("*.txt"), true), 4);
    EXPECT_EQ(TDirectory::AllFilesCount(d, QStringLiteral("*.*"), true), 8);
}

TEST_F(Directory, SearchFile) {
    Ecrire(QStringLiteral("r/a/x.txt"));
    Ecrire(QStringLiteral("r/m/x.txt"));
    Ecrire(QStringLiteral("r/m/X.TXT"));
    Ecrire(QStringLiteral("r/x.txt"));
    Ecrire(QStringLiteral("r/z/x.txt")); // after the folder's own x.txt: not searched
    Ecrire(QStringLiteral("dehors/x.txt"));
    ASSERT_TRUE(QFile::link(Chemin(QStringLiteral("dehors")), Chemin(QStringLiteral("r/b-lien"))));
    const QString r = Chemin(QStringLiteral("r"));
    EXPECT_EQ(TDirectory::SearchFile(r, QStringLiteral("x.txt")),
              (QStringList{r + QStringLiteral("/a/x.txt"), r + QStringLiteral("/m/x.txt"), r + QStringLiteral("/x.txt")}));
    EXPECT_EQ(TDirectory::SearchFile(r + u'/', QStringLiteral("X.TXT")), QStringList{r + QStringLiteral("/m/X.TXT")});
    EXPECT_EQ(TDirectory::SearchFile(r, QStringLiteral("absent")), QStringList());
}

TEST_F(Directory, SpecialFolderEtDroits) {
    QStandardPaths::setTestModeEnabled(true);
    EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_APPDATA), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_EQ(TDirectory::SpecialFolder(0x0023), QString()); // machine-wide data

    Ecrire(QStringLiteral("partage/f"));
    ASSERT_EQ(DonnerControleTotalAuxUtilisateurs(Chemin(QStringLiteral("partage")), false), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Chemin(QStringLiteral("partage"))).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode_t(02770));
    EXPECT_NE(DonnerControleTotalAuxUtilisateurs(Chemin(QStringLiteral("absent")), false), 0u);
}

} // namespace
} // namespace directory_test
} // namespace zv
