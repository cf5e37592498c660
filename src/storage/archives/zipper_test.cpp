#include "storage/archives/zipper.h"

#include "foundation/serialisation/flux.h"
#include "storage/archives/compresseurabzipper.h"
#include "storage/archives/emplacementarchiver.h"
#include "storage/archives/testsupportarchives.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace zipper_test {

TEST(Zipper, NomsDesEntreesEtMasques) {
    EXPECT_EQ(NomEntreeZip(QStringLiteral("/d/base/N.zvn"), QStringLiteral("/d/base")), QStringLiteral("N.zvn"));
    EXPECT_EQ(NomEntreeZip(QStringLiteral("/d/base/N/PHOTO/a.jpg"), QStringLiteral("/d/base/")), QStringLiteral("N/PHOTO/a.jpg"));
    EXPECT_EQ(NomEntreeZip(QStringLiteral("C:\\x\\.\\N.zvn"), QString()), QStringLiteral("x/N.zvn"));
    EXPECT_EQ(NomEntreeZip(QStringLiteral("/ailleurs/N.zvn"), QStringLiteral("/d")), QStringLiteral("ailleurs/N.zvn"));
    struct TCas {
        const char* Nom;
        const char* Masque;
        bool Correspond;
    };
    const TCas cas[] = {
        {"Old.zvn", "Old*.*", true},
        {"old.ZVN", "Old*.*", true},
        {"Old/UTILISATEURS/u.util", "Old*.*", false},
        {"Old/UTILISATEURS/u.util", "Old\\UTILISATEURS\\*.*", true},
        {"Old/UTILISATEURS/sans", "Old\\UTILISATEURS\\*.*", true},
        {"Old/PHOTO/a.jpg", "Old\\PHOTO\\*\\*.*", false},
        {"Old/PHOTO/2024/a.jpg", "Old\\PHOTO\\*\\*.*", true},
        {"Old/PHOTO/a.jpg", "Old\\PHOTO\\*.*", true},
        {"journal.htm", "journal.htm", true},
        {"journal.html", "journal.htm", false},
        {"a.zvn", "*.zvn", true},
        {"d/a.zvn", "*.zvn", false},
        {"ab.zvn", "a?.zvn", true},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(CorrespondMasqueZip(QString::fromUtf8(c.Nom), QString::fromUtf8(c.Masque)), c.Correspond)
            << c.Nom << " " << c.Masque;
}

TEST(Zipper, RegleDuNomDeLArchive) {
    EXPECT_EQ(TCompresseurAbZipper::NomFichierZip(QStringLiteral("/d/X.arch"), false), QStringLiteral("/d/X.arch"));
    EXPECT_EQ(TCompresseurAbZipper::NomFichierZip(QStringLiteral("/d/X.arch"), true), QStringLiteral("/d/X.arch.zip"));
    EXPECT_EQ(TCompresseurAbZipper::NomFichierZip(QStringLiteral("/d/X"), false), QStringLiteral("/d/X.zip"));
    EXPECT_EQ(TCompresseurAbZipper::NomFichierZip(QStringLiteral("/d/X.ZIP"), true), QStringLiteral("/d/X.ZIP"));
}

// An archive written into a stream reads back from it; extracting into memory takes the first
// entry tagged only; an empty stream is refused.
TEST(Zipper, ArchiveEnMemoireEtExtractionDansUnFlux) {
    TMemoryStream flux;
    {
        TMVAbZipper zipper;
        zipper.ChargerDepuisStream(&flux);
        TCompresseurAbZipper compresseur(&zipper);
        TMemoryStream a(QByteArray("premier")), b(QByteArray("second"));
        compresseur.AjouterFichierDepuisStream(QStringLiteral("N/PHOTO/a.jpg"), &a, false);
        compresseur.AjouterFichierDepuisStream(QStringLiteral("N/PHOTO/b.jpg"), &b, false);
        zipper.Save();
        EXPECT_EQ(compresseur.NombreFichiersArchives(), 2);
    }
    ASSERT_GT(flux.GetSize(), 0);
    TMVAbUnZipper lecteur;
    lecteur.ChargerDepuisStream(&flux);
    ASSERT_EQ(lecteur.Elements().size(), 2);

    class TPhotos : public TEmplacementAArchiver_Photos {
    public:
        TPhotos() : TEmplacementAArchiver_Photos(QStringLiteral("/d/N"), true) {}
    } photos;
    photos.SetDestinationExtraction(KDestinationStream);
    photos.Extraire(lecteur, QStringLiteral("N\\PHOTO"));
    EXPECT_EQ(photos.GetNomFichierExtrait(), QStringLiteral("N/PHOTO/a.jpg"));
    ASSERT_TRUE(photos.GetStreamExtrait());
    EXPECT_EQ(photos.GetStreamExtrait()->Octets(), QByteArray("premier"));

    TMemoryStream vide;
    EXPECT_THROW(lecteur.ChargerDepuisStream(&vide), EExceptionZip);
    EXPECT_THROW(lecteur.ChargerDepuisStream(&flux, 4), EExceptionZip);
}

// The simulation creates the folders it needs, and never empties a file that is already there.
TEST(Zipper, LaSimulationGardeLesFichiersExistants) {
    QTemporaryDir dossier;
    const QString existant = dossier.filePath(QStringLiteral("N.zvn"));
    ASSERT_TRUE(test::EcrireFichierArchive(existant, "contenu"));
    TSimulateurExtraction::SimulerExtractionFichier(dossier.path(), QStringLiteral("N.zvn"));
    EXPECT_EQ(test::LireFichierArchive(existant), QByteArray("contenu"));
    TSimulateurExtraction::SimulerExtractionFichier(dossier.path(), QStringLiteral("N/PHOTO/a.jpg"));
    EXPECT_TRUE(QFileInfo(dossier.filePath(QStringLiteral("N/PHOTO"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("N/PHOTO/a.jpg"))));
    ASSERT_TRUE(test::EcrireFichierArchive(dossier.filePath(QStringLiteral("bloque")), "fichier"));
    try {
        TSimulateurExtraction::SimulerExtractionFichier(dossier.path(), QStringLiteral("bloque/x/a.jpg"));
        FAIL() << "no error";
    } catch (const EExceptionZip& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le répertoire d'extraction n'a pu être créé"));
    }
    EXPECT_THROW(TSimulateurExtraction::SimulerExtractionFichier(dossier.path(), QStringLiteral("../a")), EExceptionZip);
    EXPECT_THROW(TSimulateurExtraction::SimulerExtractionFichier(dossier.path(), QStringLiteral("/a")), EExceptionZip);
}

} // namespace zipper_test
} // namespace zv
