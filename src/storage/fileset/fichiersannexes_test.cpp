#include "storage/fileset/fichiersannexes.h"

#include "foundation/serialisation/flux.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/verrououverture.h"
#include "storage/sessions/testsupportnetbasetrans.h"
#include "storage/units/compresseurzip.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace fichiersannexes_test {

bool Ecrire(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly) && f.write(AContenu) == AContenu.size();
}

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FichiersAnnexesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FRacine = FDossier.path();
    }
    QString Chemin(const char* AFin) const { return FRacine + QString::fromUtf8(AFin); }
    QTemporaryDir FDossier;
    QString FRacine;
};

TEST_F(FichiersAnnexesTest, NomsDuDossierEtDesFichiersUtilisateurs) {
    EXPECT_EQ(DossierAnnexe(QStringLiteral("/d/ma base .zvn")), QStringLiteral("/d/ma base"));
    EXPECT_EQ(DossierAnnexe(QStringLiteral("/d.x/N")), QStringLiteral("/d.x/N"));
    const QString base = Chemin("/N.zvn");
    EXPECT_EQ(NomFichierUtilisateurBase(base, 1, 42, 0, QStringLiteral("util")),
              Chemin("/N/UTILISATEURS/01_0000002a_00.util"));
    EXPECT_EQ(NomFichierUtilisateurBase(base, 0x1f, 0xABCDEF12u, 0x3c, QStringLiteral("imp")),
              Chemin("/N/UTILISATEURS/1f_abcdef12_3c.imp"));
    EXPECT_EQ(ExtensionsFichiersAnnexes().size(), 10);
    EXPECT_EQ(ExtensionsFichiersAnnexes().last(), QStringLiteral(".~zvn"));
}

// The older name without variant moves to the new name the first time it is asked for.
TEST_F(FichiersAnnexesTest, LAncienNomPasseAuNouveau) {
    const QString base = Chemin("/N.zvn");
    const QString ancien = Chemin("/N/UTILISATEURS/01_0000002a.util");
    ASSERT_TRUE(Ecrire(ancien, "réglages"));
    const QString nom = NomFichierUtilisateurBase(base, 1, 42, 0, QStringLiteral("util"));
    EXPECT_FALSE(QFileInfo::exists(ancien));
    EXPECT_EQ(Lire(nom), QByteArray("réglages"));
}

TEST_F(FichiersAnnexesTest, MemeCheminCompareLesCheminsCanoniquesEtLaCasse) {
    ASSERT_TRUE(Ecrire(Chemin("/a/f.util"), "x"));
    ASSERT_TRUE(QFile::link(Chemin("/a"), Chemin("/lien")));
    EXPECT_TRUE(MemeChemin(Chemin("/a/f.util"), Chemin("/lien/../a/./f.util")));
    EXPECT_TRUE(MemeChemin(Chemin("/a/f.util"), Chemin("/lien/f.util")));
    EXPECT_FALSE(MemeChemin(Chemin("/a/f.util"), Chemin("/A/f.util")));
    EXPECT_FALSE(MemeChemin(Chemin("/a/f.util"), Chemin("/a/F.util")));
    // Paths that do not exist yet resolve through their deepest existing folder.
    EXPECT_TRUE(MemeChemin(Chemin("/lien/neuf/g"), Chemin("/a/neuf/g")));
}

// A copy carries the base's user files to the new companion folder; a file whose destination is
// the same path is left alone, one differing only in case is copied.
TEST_F(FichiersAnnexesTest, LaCopieSuitLeDossierAnnexe) {
    const QString ancienne = Chemin("/N.zvn");
    const QString nouvelle = Chemin("/copie/M.zvn");
    ASSERT_TRUE(Ecrire(ancienne, "base"));
    ASSERT_TRUE(Ecrire(Chemin("/N/UTILISATEURS/01_0000002a_00.util"), "u1"));
    ASSERT_TRUE(Ecrire(Chemin("/N/UTILISATEURS/01_0000002a_00.imp"), "i1"));
    const QStringList liste = ListeFichiersAnnexes(ancienne, true, true);
    ASSERT_EQ(liste.size(), 3);
    CopierListeFichiersAnnexes(ancienne, nouvelle, liste);
    EXPECT_EQ(Lire(nouvelle), QByteArray("base"));
    EXPECT_EQ(Lire(Chemin("/copie/M/UTILISATEURS/01_0000002a_00.util")), QByteArray("u1"));
    EXPECT_EQ(Lire(Chemin("/copie/M/UTILISATEURS/01_0000002a_00.imp")), QByteArray("i1"));
    CopierListeFichiersAnnexes(ancienne, ancienne, liste); // onto itself: nothing happens
    EXPECT_EQ(Lire(ancienne), QByteArray("base"));
    CopierListeFichiersAnnexes(ancienne, Chemin("/n.zvn"), liste);
    EXPECT_EQ(Lire(Chemin("/n/UTILISATEURS/01_0000002a_00.util")), QByteArray("u1"));
    // A destination that cannot be written stops the copy.
    ASSERT_TRUE(Ecrire(Chemin("/bloque"), "fichier"));
    EXPECT_THROW(CopierListeFichiersAnnexes(ancienne, Chemin("/bloque/X.zvn"), liste), EInOutError);
}

// With the base's file object: the base file is copied by name, or from the open file when the
// base holds it exclusively; a destination held by another opening is refused.
TEST(FichiersAnnexesBase, LaCopieDUneBaseOuverte) {
    test::TBaseTransEssai essai;
    essai.AjouterSalle("A");
    essai.Creer(QStringLiteral("N.zvn"));
    const QString source = essai.Base().NomFichier();
    const QByteArray contenu = Lire(source);
    const QStringList liste = ListeFichiersAnnexes(source, false, true);
    Ref<IErreur> erreur;
    const QString copie = essai.Chemin(QStringLiteral("copie/M.zvn"));
    ASSERT_TRUE(CopierFichiersAnnexes(source, copie, erreur, true, liste, essai.Base().Fichier()));
    EXPECT_EQ(Lire(copie), contenu);
    const QString autre = essai.Chemin(QStringLiteral("autre.zvn"));
    ASSERT_TRUE(CopierFichiersAnnexes(source, autre, erreur, false, liste, essai.Base().Fichier()));
    EXPECT_EQ(Lire(autre), contenu);

    TVerrouOuverture tenu;
    ASSERT_TRUE(tenu.Prendre(copie, TypeModeOuvertureFichier::GOF_LectureSeuleExclusive));
    EXPECT_FALSE(CopierFichiersAnnexes(source, copie, erreur, true, liste, essai.Base().Fichier()));
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetMessage(), QStringLiteral("Impossible de copier le fichier %1 en %2").arg(source, copie));
}

// Notes what an archive receives; AEchec names a file it refuses, "!" raises.
class TCompresseurEssai : public TCompresseurZip {
public:
    explicit TCompresseurEssai(QString AEchec = QString()) : TCompresseurZip(QString(), false), FEchec(std::move(AEchec)) {}
    void SetNomFichierZip(const QString&, bool) override {}
    bool AjouterFichier(const QString& ANomFichier, bool, const QString&) override {
        if (FEchec == QLatin1String("!"))
            throw EInOutError(QStringLiteral("disque plein"));
        FRecus << QFileInfo(ANomFichier).fileName();
        return !ANomFichier.endsWith(FEchec) || FEchec.isEmpty();
    }
    bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AFlux, bool) override {
        FRecus << QStringLiteral("%1 (%2 octets)").arg(QFileInfo(ANomFichier).fileName()).arg(AFlux->GetSize());
        return true;
    }
    QString FEchec;
    QStringList FRecus;
};

TEST(FichiersAnnexesBase, LArchiveRecoitLaBaseOuverteEtSesFichiers) {
    test::TBaseTransEssai essai;
    essai.Creer(QStringLiteral("N.zvn"));
    const QString base = essai.Base().NomFichier();
    ASSERT_TRUE(Ecrire(essai.Chemin(QStringLiteral("N/UTILISATEURS/01_0000002a_00.util")), "u"));
    const QStringList liste = ListeFichiersAnnexes(base, false, true);
    TCompresseurEssai archive;
    EXPECT_TRUE(ArchiverFichiersAnnexes(archive, liste, essai.Base().Fichier()));
    EXPECT_EQ(archive.FRecus, (QStringList{QStringLiteral("N.zvn (%1 octets)").arg(QFileInfo(base).size()),
                                           "01_0000002a_00.util"}));
    TCompresseurEssai refus(QStringLiteral(".util"));
    EXPECT_FALSE(ArchiverFichiersAnnexes(refus, liste, essai.Base().Fichier()));
    essai.Base().FermerBase();
    TCompresseurEssai fermee;
    EXPECT_FALSE(ArchiverFichiersAnnexes(fermee, liste, essai.Base().Fichier())); // not open
    EXPECT_EQ(fermee.FRecus, QStringList{"01_0000002a_00.util"});
    TCompresseurEssai panne(QStringLiteral("!"));
    EXPECT_THROW(ArchiverFichiersAnnexes(panne, liste, nullptr), EExceptionNet);
}

TEST_F(FichiersAnnexesTest, LeDeplacementEmporteLaBaseEtSesFichiers) {
    const QString ancienne = Chemin("/N.zvn");
    const QString nouvelle = Chemin("/ailleurs/M.zvx");
    ASSERT_TRUE(Ecrire(ancienne, "base"));
    ASSERT_TRUE(Ecrire(Chemin("/N/UTILISATEURS/01_0000002a_00.util"), "u1"));
    Ref<IErreur> erreur;
    ASSERT_TRUE(DeplacerFichiersAnnexes(ancienne, nouvelle, erreur, true));
    EXPECT_FALSE(erreur);
    EXPECT_FALSE(QFileInfo::exists(ancienne));
    EXPECT_EQ(Lire(nouvelle), QByteArray("base"));
    EXPECT_EQ(Lire(Chemin("/ailleurs/M/UTILISATEURS/01_0000002a_00.util")), QByteArray("u1"));
    // Without moving, the files are copied back.
    ASSERT_TRUE(DeplacerFichiersAnnexes(nouvelle, ancienne, erreur, false));
    EXPECT_EQ(Lire(Chemin("/N/UTILISATEURS/01_0000002a_00.util")), QByteArray("u1"));
    EXPECT_TRUE(QFileInfo::exists(nouvelle));
    ASSERT_TRUE(Ecrire(Chemin("/bloque"), "fichier"));
    EXPECT_FALSE(DeplacerFichiersAnnexes(nouvelle, Chemin("/bloque/X.zvn"), erreur, true));
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur->GetMessage().startsWith(QStringLiteral("Erreur de renommage du fichier ")));
}

} // namespace fichiersannexes_test
} // namespace zv
