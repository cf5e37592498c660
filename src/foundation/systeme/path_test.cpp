#include "foundation/systeme/path.h"
#include "foundation/core/testsupport.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace path_test {
namespace {

TEST(Path, Make) {
    struct Cas {
        const char* dossier;
        const char* nom;
        const char* attendu;
    };
    const Cas cas[] = {
        {"/data", "x.txt", "/data/x.txt"},
        {"/data/", "x.txt", "/data/x.txt"},
        {"/data/", "/y.txt", "/y.txt"},
        {"", "x.txt", "x.txt"},
        {"data", "sous/x.txt", "data/sous/x.txt"},
        {"/data", "../x.txt", "/data/../x.txt"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPath::Make(QString::fromUtf8(c.dossier), QString::fromUtf8(c.nom), false), QString::fromUtf8(c.attendu))
            << c.dossier << " " << c.nom;

    // Expanded against the current folder, "." and ".." resolved, a folder keeping its separator.
    const QString courant = QDir::currentPath();
    EXPECT_EQ(TPath::Make(QString(), QStringLiteral("x.txt"), true), courant + QStringLiteral("/x.txt"));
    EXPECT_EQ(TPath::Make(QStringLiteral("/data/a/./b"), QStringLiteral("../x.txt"), true), QStringLiteral("/data/a/x.txt"));
    EXPECT_EQ(TPath::Make(QStringLiteral("rel"), QStringLiteral("d/"), true), courant + QStringLiteral("/rel/d/"));
}

TEST(Path, AjouterExtendedPrefixLaisseLeCheminTelQuel) {
    const QString longChemin = QStringLiteral("/srv/") + QString(300, u'a');
    EXPECT_EQ(TPath::AjouterExtendedPrefix(longChemin), longChemin);
}

TEST(Path, SubstituerVariablesDEnvironnement) {
    qputenv("ZV_ESSAI_DOSSIER", "/srv/zv");
    qunsetenv("ZV_ESSAI_ABSENTE");
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"%ZV_ESSAI_DOSSIER%/bases", "/srv/zv/bases"},
        {"%ZV_ESSAI_DOSSIER%%ZV_ESSAI_DOSSIER%", "/srv/zv/srv/zv"},
        {"%ZV_ESSAI_ABSENTE%/x", "%ZV_ESSAI_ABSENTE%/x"},
        {"%ZV_ESSAI_ABSENTE%%ZV_ESSAI_DOSSIER%", "%ZV_ESSAI_ABSENTE%/srv/zv"},
        {"%%ZV_ESSAI_DOSSIER%", "%%ZV_ESSAI_DOSSIER%"},
        {"100% sûr", "100% sûr"},
        {"", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(QString::fromUtf8(c.texte)), QString::fromUtf8(c.attendu)) << c.texte;
    qunsetenv("ZV_ESSAI_DOSSIER");
}

TEST(Path, ExistsEtDossiersDuProgramme) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    EXPECT_TRUE(TPath::Exists(temp.path()));
    EXPECT_FALSE(TPath::Exists(temp.filePath(QStringLiteral("absent"))));
    EXPECT_FALSE(TPath::Exists(QString()));
    EXPECT_EQ(RepertoireTemporaire(), QDir::tempPath() + u'/');
    const QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(RepertoireModule(true), QFileInfo(programme).absolutePath() + u'/');
    EXPECT_EQ(RepertoireModule(false), RepertoireModule(true));
}

} // namespace
} // namespace path_test
} // namespace zv
