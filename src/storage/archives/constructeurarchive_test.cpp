#include "storage/archives/constructeurarchive.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/serialisation/flux.h"
#include "storage/archives/compresseurabzipper.h"
#include "storage/archives/extracteurarchive.h"
#include "storage/archives/testsupportarchives.h"
#include "storage/archives/zipper.h"

#include <QtCore/QDirIterator>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace zv {
namespace constructeurarchive_test {

using test::EcrireFichierArchive;
using test::LireFichierArchive;

QStringList Entrees(const QString& AArchive) {
    TMVAbUnZipper zip;
    zip.Ouvrir(AArchive);
    QStringList noms;
    for (const TElementZip& e : zip.Elements())
        noms << e.FileName;
    return noms;
}

QByteArray Entree(const QString& AArchive, const QString& ANom) {
    TMVAbUnZipper zip;
    zip.Ouvrir(AArchive);
    const qsizetype i = zip.Chercher(ANom);
    return i < 0 ? QByteArray() : zip.ExtraireEnMemoire(zip.Elements()[i]);
}

// Runs a checking program; empty when it accepted, its output otherwise, "absent" when missing.
QString Verifier(const QString& AProgramme, const QStringList& AArguments) {
    if (QStandardPaths::findExecutable(AProgramme).isEmpty())
        return QStringLiteral("absent");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(AProgramme, AArguments);
    if (!p.waitForFinished(60000))
        return QStringLiteral("sans réponse");
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAll());
}

class ArchiveBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FInformation = Creer<test::TInformationApplicationEssai>(QStringLiteral("Zorvane"), TypeVersion::Create({9, 1, 0, 12}));
        TSingletonDictionnaireExtensions::AjouterExtension<IInformationApplication>(IInformationApplication::IID,
                                                                                     FInformation.get());
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }

    QString Chemin(const QString& AFin) const { return FDossier.path() + QLatin1Char('/') + AFin; }
    // The base N.zvn with one user file and, when asked, photos at two levels.
    QString Base(const QString& ANom, bool AAvecPhotos) {
        const QString base = Chemin(ANom + QStringLiteral(".zvn"));
        EXPECT_TRUE(EcrireFichierArchive(base, "base " + ANom.toUtf8()));
        EXPECT_TRUE(EcrireFichierArchive(Chemin(ANom + QStringLiteral("/UTILISATEURS/01_0000002a_00.util")), "préférences"));
        if (AAvecPhotos) {
            EXPECT_TRUE(EcrireFichierArchive(Chemin(ANom + QStringLiteral("/PHOTO/a.jpg")), QByteArray(3000, 'a')));
            EXPECT_TRUE(EcrireFichierArchive(Chemin(ANom + QStringLiteral("/PHOTO/2024/b.jpg")), QByteArray(2000, 'b')));
        }
        return base;
    }
    QString Archiver(const QString& ABase, TypeFichiersAnnexesArchives AOptions) {
        const QString archive = Chemin(QFileInfo(ABase).completeBaseName() + QStringLiteral("(zvn).zip"));
        TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(ABase, AOptions)->LancerConstruction(archive);
        return archive;
    }

    QTemporaryDir FDossier;
    Ref<test::TInformationApplicationEssai> FInformation;
};

// The archive command on a base without options: the base, its users folder and the descriptor,
// written last, in an archive readable by owner and group only that unzip and xmllint accept.
TEST_F(ArchiveBase, UneBaseSansOptionDonneSaBaseSesUtilisateursEtLeDescriptif) {
    const QString base = Base(QStringLiteral("Cours"), true);
    const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
    ihm->FBaseAArchiver = base;
    ASSERT_TRUE(ArchiverBase(*ihm, nullptr, 0));
    const QString archive = Chemin(QStringLiteral("Cours(zvn).zip"));
    EXPECT_EQ(ihm->FArchiveProposee, archive);
    EXPECT_EQ(ihm->FProgressions, QStringList{"Compactage de la base en cours..."});
    EXPECT_TRUE(ihm->FQuestions.isEmpty()); // not the displayed base: nothing to save
    EXPECT_EQ(Entrees(archive),
              (QStringList{"Cours.zvn", "Cours/UTILISATEURS/01_0000002a_00.util", "ContenuArchive.xml"}));
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0640u);
    EXPECT_EQ(Entree(archive, QStringLiteral("Cours/UTILISATEURS/01_0000002a_00.util")), QByteArray("préférences"));
    const QByteArray attendu = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                               "<InfosArchive>\r\n"
                               "    <VersionLogicielEcrivain>\r\n"
                               "        <TypeVersion>\r\n"
                               "            <Numero>9</Numero>\r\n"
                               "            <Numero>1</Numero>\r\n"
                               "            <Numero>0</Numero>\r\n"
                               "            <Numero>12</Numero>\r\n"
                               "        </TypeVersion>\r\n"
                               "    </VersionLogicielEcrivain>\r\n"
                               "    <Base Emplacement=\"Cours\" />\r\n"
                               "</InfosArchive>\r\n";
    const QByteArray descriptif = Entree(archive, QStringLiteral("ContenuArchive.xml"));
    EXPECT_EQ(descriptif.toStdString(), attendu.toStdString());

    const QString unzip = Verifier(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
    const QString fichierXml = Chemin(QStringLiteral("descriptif.xml"));
    ASSERT_TRUE(EcrireFichierArchive(fichierXml, descriptif));
    const QString xmllint = Verifier(QStringLiteral("xmllint"), {QStringLiteral("--noout"), fichierXml});
    if (unzip == QStringLiteral("absent") || xmllint == QStringLiteral("absent"))
        GTEST_SKIP() << "unzip or xmllint is not installed (scripts/install-deps installs them)";
    EXPECT_EQ(unzip, QString());
    EXPECT_EQ(xmllint, QString());
}

// Photos asked for a base without a PHOTO folder write no "Photos" element; with one they go into
// the archive at every level and the element names their folder.
TEST_F(ArchiveBase, LesPhotosNOntUnElementQueSiElleExistent) {
    using F = TypeFichierAnnexeArchive;
    const TypeFichiersAnnexesArchives photos = uint16_t(F::FAA_Photos) | uint16_t(F::FAA_LettresTypes);
    const QString sans = Archiver(Base(QStringLiteral("N"), false), photos);
    TDocumentXml document;
    document.Charger(Entree(sans, QStringLiteral("ContenuArchive.xml")));
    EXPECT_FALSE(document.Racine().SelectionnerNoeud(QStringLiteral("Photos")));
    EXPECT_FALSE(document.Racine().SelectionnerNoeud(QStringLiteral("Courriers")));

    const QString avec = Archiver(Base(QStringLiteral("P"), true), photos);
    document.Charger(Entree(avec, QStringLiteral("ContenuArchive.xml")));
    EXPECT_EQ(document.Racine().SelectionnerNoeud(QStringLiteral("Photos/@Emplacement")).Valeur(), QStringLiteral("P\\PHOTO"));
    EXPECT_EQ(Entrees(avec), (QStringList{"P.zvn", "P/UTILISATEURS/01_0000002a_00.util", "P/PHOTO/2024/b.jpg",
                                          "P/PHOTO/a.jpg", "ContenuArchive.xml"}));
}

// An archive of Old extracted as New in another folder gives New.zvn with its users and photos.
TEST_F(ArchiveBase, UneArchiveExtraiteSousUnNouveauNom) {
    const QString archive = Archiver(Base(QStringLiteral("Old"), true), KTousFichiersAnnexesArchives);
    const QString destination = Chemin(QStringLiteral("restauration"));
    QString nom = QStringLiteral("New");
    ASSERT_TRUE(Decompacter(archive, destination, false, nom, QStringLiteral(".zvn"), nullptr, false));
    EXPECT_EQ(LireFichierArchive(destination + QStringLiteral("/New.zvn")), QByteArray("base Old"));
    EXPECT_EQ(LireFichierArchive(destination + QStringLiteral("/New/UTILISATEURS/01_0000002a_00.util")), QByteArray("préférences"));
    EXPECT_EQ(LireFichierArchive(destination + QStringLiteral("/New/PHOTO/a.jpg")), QByteArray(3000, 'a'));
    EXPECT_EQ(LireFichierArchive(destination + QStringLiteral("/New/PHOTO/2024/b.jpg")), QByteArray(2000, 'b'));
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/Old.zvn")));
    EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/Old")));
    // A dot in the new name is part of it.
    QString pointe = QStringLiteral("New.2025");
    ASSERT_TRUE(Decompacter(archive, Chemin(QStringLiteral("pointe")), false, pointe, QStringLiteral(".zvn"), nullptr, false));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("pointe/New.2025.zvn"))));
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("pointe/New.2025/PHOTO/2024/b.jpg"))));

    // Without a new name the archive's base name is given back.
    TExtracteurArchiveBaseComplete extracteur(false, QString(), 0, Chemin(QStringLiteral("copie")));
    extracteur.Extraire(archive, false);
    EXPECT_EQ(extracteur.NomBaseExtraite(), QStringLiteral("Old.zvn"));
    EXPECT_EQ(extracteur.VersionEcrivain(), TypeVersion::Create({9, 1, 0, 12}));
    EXPECT_EQ(extracteur.NombreExtraits(), 2); // the base and its user file: no associated file asked
    EXPECT_TRUE(QFileInfo::exists(Chemin(QStringLiteral("copie/Old/UTILISATEURS/01_0000002a_00.util"))));
    EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("copie/Old/PHOTO"))));
}

// Only what stands for the base is renamed: its file at the root (extension kept) and the leading
// parts naming its folder, ignoring case; never a part or a file whose name merely holds it.
TEST(RenommageEntrees, SeulLeNomDeLaBaseChange) {
    struct TCas {
        const char* Entree;
        const char* Ancien;
        const char* Nouveau;
        const char* Attendu;
    };
    const TCas cas[] = {
        {"Old.zvn", "Old", "New", "New.zvn"},
        {"Old/UTILISATEURS/01_0000002a_00.util", "Old", "New", "New/UTILISATEURS/01_0000002a_00.util"},
        {"T/PHOTO/a.jpg", "T", "New", "New/PHOTO/a.jpg"},                     // short name inside "PHOTO"
        {"T/UTILISATEURS/Tuteur.util", "T", "New", "New/UTILISATEURS/Tuteur.util"},
        {"T.zvn", "T", "New", "New.zvn"},
        {"Cours/PHOTO/Concours.jpg", "Cours", "Annee", "Annee/PHOTO/Concours.jpg"}, // inside another word
        {"Concours.zvn", "Cours", "Annee", "Concours.zvn"},
        {"Cours2024.zvn", "Cours", "Annee", "Cours2024.zvn"},
        {"old/UTILISATEURS/u.util", "Old", "New", "New/UTILISATEURS/u.util"}, // case
        {"OLD.ZVN", "Old", "New", "New.ZVN"},
        {"Old.2025.zvn", "Old.2025", "New", "New.zvn"},
        {"Old.2025.zvn", "Old", "New", "Old.2025.zvn"},                       // another base
        {"Autre/Old/x.jpg", "Old", "New", "Autre/Old/x.jpg"},
        {"PHOTOS2024/PHOTO/a.jpg", "PHOTOS2024", "N", "N/PHOTO/a.jpg"},
        {"Old\\PHOTO\\p.jpg", "Old", "New", "New/PHOTO/p.jpg"},
        {"a/b/PHOTO/x.jpg", "a\\b", "New", "New/PHOTO/x.jpg"},
        {"Lisez-moi.txt", "Old", "New", "Lisez-moi.txt"},
        {"Old.zvn", "", "New", "Old.zvn"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(RenommerEntreeBase(QString::fromUtf8(c.Entree), QString::fromUtf8(c.Ancien), QString::fromUtf8(c.Nouveau)),
                  QString::fromUtf8(c.Attendu))
            << c.Entree << " " << c.Ancien;
}

// Restored under a new name, a base whose name is short or made of the photos' folder name keeps
// its photos and users in their folders.
TEST_F(ArchiveBase, UnNomCourtOuPrisDansPHOTONeDeformeRien) {
    for (const QString& ancien : {QStringLiteral("T"), QStringLiteral("PHOTOS2024"), QStringLiteral("O")}) {
        SCOPED_TRACE(ancien.toStdString());
        const QString base = Base(ancien, true);
        EXPECT_TRUE(EcrireFichierArchive(Chemin(ancien + QStringLiteral("/PHOTO/") + ancien + QStringLiteral(".jpg")), "p"));
        const QString archive = Archiver(base, KTousFichiersAnnexesArchives);
        const QString destination = Chemin(QStringLiteral("r") + ancien);
        QString nom = QStringLiteral("New");
        ASSERT_TRUE(Decompacter(archive, destination, false, nom, QStringLiteral(".zvn"), nullptr, false));
        QStringList fichiers;
        for (QDirIterator it(destination, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            fichiers << it.next().mid(destination.size() + 1);
        fichiers.sort();
        EXPECT_EQ(fichiers, (QStringList{"New.zvn", "New/PHOTO/2024/b.jpg", "New/PHOTO/" + ancien + ".jpg", "New/PHOTO/a.jpg",
                                         "New/UTILISATEURS/01_0000002a_00.util"}));
    }
}

// A rebuild replaces the archive of that name once it is whole: a failed one leaves the previous
// archive as it was.
TEST_F(ArchiveBase, UneReconstructionEchoueeGardeLArchivePrecedente) {
    const QString base = Base(QStringLiteral("Cours"), false);
    const QString archive = Chemin(QStringLiteral("Cours(zvn).zip"));
    ASSERT_TRUE(EcrireFichierArchive(archive, "archive d'hier"));
    TConstructeurArchiveBaseSansProfils disparue(Chemin(QStringLiteral("disparue.zvn")), 0, false);
    EXPECT_THROW(disparue.LancerConstruction(archive), EExceptionZip);
    EXPECT_EQ(LireFichierArchive(archive), QByteArray("archive d'hier"));

    TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(base, 0)->LancerConstruction(archive);
    EXPECT_EQ(Entrees(archive), (QStringList{"Cours.zvn", "Cours/UTILISATEURS/01_0000002a_00.util", "ContenuArchive.xml"}));
    EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Cours", "Cours(zvn).zip", "Cours.zvn"}));
}

// An archive holding no base is no base to restore: the unpacking fails, says why and writes no file.
TEST_F(ArchiveBase, UneArchiveSansBaseNeSeDecompactePas) {
    const QString archive = Chemin(QStringLiteral("rien.zip"));
    ASSERT_TRUE(test::EcrireZipBrut(archive, {{"Lisez-moi.txt", "texte"}, {"docs/a.pdf", "pdf"}}));
    const QString sansBase = Chemin(QStringLiteral("sansbase.zip"));
    ASSERT_TRUE(test::EcrireZipBrut(sansBase, {{"Lisez-moi.txt", "texte"},
                                                {"ContenuArchive.xml", "<?xml version=\"1.0\"?><InfosArchive/>"}}));
    for (const QString& a : {archive, sansBase}) {
        for (const QString& nouveau : {QString(), QStringLiteral("N")}) {
            SCOPED_TRACE(QString(a + QLatin1Char(' ') + nouveau).toStdString());
            const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
            const QString destination = Chemin(QStringLiteral("d"));
            QString nom = nouveau;
            EXPECT_FALSE(Decompacter(a, destination, false, nom, QStringLiteral(".zvn"), ihm.get(), false));
            EXPECT_EQ(ihm->FErreurs,
                      QStringList{QStringLiteral("Impossible de décompacter ! | Aucune base n'a été trouvée dans l'archive ") + a});
            EXPECT_EQ(nom, nouveau);
            // The simulation may have made folders; no file is written.
            EXPECT_FALSE(QDirIterator(destination, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext());
        }
    }
}

// An archive without descriptor is restored whole from its first ".zvn", whose name is replaced
// in every entry whatever its case; another reader refuses it.
TEST_F(ArchiveBase, UneArchiveSansDescriptifSeRestaureDepuisSaPremiereBase) {
    const QString archive = Chemin(QStringLiteral("ancienne.zip"));
    ASSERT_TRUE(test::EcrireZipBrut(archive, {{"Lisez-moi.txt", "texte"},
                                              {"Old.zvn", "base"},
                                              {"old/UTILISATEURS/u.util", "u"},
                                              {"Old\\PHOTO\\p.jpg", "p"},
                                              {"Autre.zvn", "autre"}}));
    QString nom = QStringLiteral("New");
    ASSERT_TRUE(Decompacter(archive, Chemin(QStringLiteral("r")), false, nom, QStringLiteral(".zvn"), nullptr, false));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("r/New.zvn"))), QByteArray("base"));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("r/New/UTILISATEURS/u.util"))), QByteArray("u"));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("r/New/PHOTO/p.jpg"))), QByteArray("p"));
    EXPECT_EQ(LireFichierArchive(Chemin(QStringLiteral("r/Autre.zvn"))), QByteArray("autre"));
    QString garde;
    ASSERT_TRUE(Decompacter(archive, Chemin(QStringLiteral("g")), false, garde, QStringLiteral(".zvn"), nullptr, false));
    EXPECT_EQ(garde, QStringLiteral("Old"));

    class TExtracteurSimple : public TExtracteurArchive {
    public:
        TExtracteurSimple() : TExtracteurArchive(nullptr, nullptr) {}
        void ApresLectureDescriptif(TNoeudXml) override {}
    } simple;
    try {
        simple.Extraire(archive, true);
        FAIL() << "accepted";
    } catch (const EExceptionZip& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ce fichier n'est pas un fichier archive valide."));
    }
}

// Nothing is written outside the destination: an absolute name, "..", a link or an "Emplacement"
// leaving it stops the simulation before any file is written, and the extraction itself skips them.
TEST_F(ArchiveBase, LExtractionRefuseCeQuiSortDeLaDestination) {
    const QByteArray descriptif = "<?xml version=\"1.0\"?><InfosArchive><Base Emplacement=\"B\"/>"
                                  "<Photos Emplacement=\"B\\PHOTO\"/></InfosArchive>";
    const QByteArray sortant = "<?xml version=\"1.0\"?><InfosArchive><Base Emplacement=\"..\\B\"/></InfosArchive>";
    struct TCas {
        const char* Nom;
        QList<test::TEntreeBrute> Entrees;
    };
    const QList<TCas> cas{
        {"remontee", {{"B.zvn", "b"}, {"B/PHOTO/../fuite.txt", "x"}, {"ContenuArchive.xml", descriptif}}},
        {"remontee sans descriptif", {{"B.zvn", "b"}, {"../fuite.txt", "x"}}},
        {"absolu sans descriptif", {{"B.zvn", "b"}, {"/tmp/fuite.txt", "x"}}},
        {"lien", {{"B.zvn", "b"}, {"B/UTILISATEURS/lien.util", "/etc/passwd", true}, {"ContenuArchive.xml", descriptif}}},
        {"emplacement", {{"../B.zvn", "b"}, {"ContenuArchive.xml", sortant}}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString archive = Chemin(QString::fromUtf8(c.Nom) + QStringLiteral(".zip"));
        ASSERT_TRUE(test::EcrireZipBrut(archive, c.Entrees));
        const QString destination = Chemin(QStringLiteral("d/") + QString::fromUtf8(c.Nom));
        TExtracteurArchiveBaseComplete simulation(false, QStringLiteral("N"), KTousFichiersAnnexesArchives, destination);
        EXPECT_THROW(simulation.SimulerExtraction(archive), EExceptionZip);
        EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/N.zvn")));

        const Ref<test::TIHMArchivesEssai> ihm = Creer<test::TIHMArchivesEssai>();
        QString nom = QStringLiteral("N");
        EXPECT_FALSE(Decompacter(archive, destination, false, nom, QStringLiteral(".zvn"), ihm.get(), true));
        EXPECT_EQ(ihm->FErreurs, QStringList{QStringLiteral("Impossible de décompacter ! | Au moins un fichier de l'archive ne "
                                                            "peut être décompacté dans le répertoire ") + destination});
        EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/N.zvn")));

        TExtracteurArchiveBaseComplete extraction(false, QStringLiteral("N"), KTousFichiersAnnexesArchives, destination);
        try {
            extraction.Extraire(archive, false);
            EXPECT_GE(extraction.NombreEchecs(), 1);
        } catch (const EExceptionZip&) {
        }
        EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("d/fuite.txt"))));
        EXPECT_FALSE(QFileInfo::exists(destination + QStringLiteral("/N/fuite.txt")));
        EXPECT_FALSE(QFileInfo::exists(Chemin(QStringLiteral("fuite.txt"))));
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/fuite.txt")));
        EXPECT_FALSE(QFileInfo(destination + QStringLiteral("/N/UTILISATEURS/lien.util")).isSymLink());
    }
}

} // namespace constructeurarchive_test
} // namespace zv
