#include "platform/chemins.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace chemins_test {
namespace {

class Chemins : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FTemp.isValid());
        FRacine = FTemp.filePath(QStringLiteral("base"));
        ASSERT_TRUE(QDir().mkpath(FRacine + QStringLiteral("/Photos")));
        ASSERT_TRUE(QDir().mkpath(FTemp.filePath(QStringLiteral("dehors"))));
    }
    QTemporaryDir FTemp;
    QString FRacine;
};

TEST_F(Chemins, ResoudreDansDossierConvertitEtRefuseCeQuiSort) {
    struct Cas {
        const char* chemin;
        bool accepte;
        const char* attendu; // relative to the folder
    };
    const Cas cas[] = {
        {"a.txt", true, "/a.txt"},
        {"Photos\\2024\\a.jpg", true, "/Photos/2024/a.jpg"},
        {"Photos/2024/a.jpg", true, "/Photos/2024/a.jpg"},
        {"a\\..\\b.txt", true, "/b.txt"},
        {".\\Photos\\.\\x", true, "/Photos/x"},
        {".", true, ""},
        {"..nom", true, "/..nom"},
        {"..", false, nullptr},
        {"..\\x", false, nullptr},
        {"a/../../x", false, nullptr},
        {"Photos\\..\\..\\base2\\f", false, nullptr}, // a sibling whose name begins like the folder's
        {"C:\\Data\\x.txt", false, nullptr},
        {"c:x.txt", false, nullptr},
        {"\\\\srv\\share\\x", false, nullptr},
        {"\\\\?\\C:\\x", false, nullptr},
        {"\\x", false, nullptr},
        {"/etc/passwd", false, nullptr},
        {"", false, nullptr},
    };
    for (const Cas& c : cas) {
        QString r = QStringLiteral("reste");
        EXPECT_EQ(ResoudreDansDossier(FRacine, QString::fromUtf8(c.chemin), r), c.accepte) << c.chemin;
        EXPECT_EQ(r, c.accepte ? FRacine + QString::fromUtf8(c.attendu) : QString()) << c.chemin;
    }
    QString r;
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("a") + QChar(0) + QStringLiteral("b"), r));
}

TEST_F(Chemins, UnLienNeMenePasHorsDuDossier) {
    ASSERT_TRUE(QFile::link(FTemp.filePath(QStringLiteral("dehors")), FRacine + QStringLiteral("/lien")));
    ASSERT_TRUE(QFile::link(FRacine + QStringLiteral("/Photos"), FRacine + QStringLiteral("/interne")));
    QString r;
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("lien"), r));
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("lien\\nouveau.txt"), r));
    EXPECT_TRUE(ResoudreDansDossier(FRacine, QStringLiteral("interne\\nouveau.txt"), r));
    EXPECT_EQ(r, FRacine + QStringLiteral("/interne/nouveau.txt"));
}

TEST_F(Chemins, UnLienPendantCompteLaOuIlMene) {
    // Links to names that do not exist yet: opening one for writing would create its target.
    const QString dehors = FTemp.filePath(QStringLiteral("dehors/cree.txt"));
    ASSERT_TRUE(QFile::link(dehors, FRacine + QStringLiteral("/pendant")));
    ASSERT_TRUE(QFile::link(FTemp.filePath(QStringLiteral("absent/x")), FRacine + QStringLiteral("/pendantDossier")));
    ASSERT_TRUE(QFile::link(FRacine + QStringLiteral("/Photos/futur.jpg"), FRacine + QStringLiteral("/pendantInterne")));
    ASSERT_TRUE(QFile::link(FRacine + QStringLiteral("/boucleB"), FRacine + QStringLiteral("/boucleA")));
    ASSERT_TRUE(QFile::link(FRacine + QStringLiteral("/boucleA"), FRacine + QStringLiteral("/boucleB")));
    ASSERT_FALSE(QFileInfo::exists(FRacine + QStringLiteral("/pendant")));
    QString r;
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("pendant"), r));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("pendantDossier\\y.txt"), r));
    EXPECT_FALSE(ResoudreDansDossier(FRacine, QStringLiteral("boucleA"), r));
    EXPECT_TRUE(ResoudreDansDossier(FRacine, QStringLiteral("pendantInterne"), r));
    EXPECT_EQ(r, FRacine + QStringLiteral("/pendantInterne"));
    EXPECT_FALSE(QFileInfo::exists(dehors));
}

TEST(CheminsWindows, ConversionEtCheminsAbsolus) {
    EXPECT_EQ(CheminWindowsVersNatif(QStringLiteral("Photos\\2024\\a.jpg")), QStringLiteral("Photos/2024/a.jpg"));
    EXPECT_EQ(CheminWindowsVersNatif(QStringLiteral("a/b")), QStringLiteral("a/b"));
    for (const char* absolu : {"C:\\x", "C:", "z:y", "\\\\srv\\s", "\\x", "/x"})
        EXPECT_TRUE(EstCheminAbsolu(QString::fromUtf8(absolu))) << absolu;
    for (const char* relatif : {"x", "x\\C:", "1:x", ".\\x", ""})
        EXPECT_FALSE(EstCheminAbsolu(QString::fromUtf8(relatif))) << relatif;
}

} // namespace
} // namespace chemins_test
} // namespace zv
