#include "storage/compaction/compactagenetbase.h"

#include "foundation/core/testsupportchemins.h"
#include "foundation/process/lignedecommande.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

namespace zv {
namespace compactagenetbase_test {

QByteArray Lire(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AOctets);
}

// A folder of conversion libraries built for the tests, a base file beside it and the trace of
// what the libraries were asked.
struct TDossierConversion {
    TDossierConversion() {
        qputenv("ZV_CONVBASE_TRACE", QFile::encodeName(Chemin(QStringLiteral("trace.txt"))));
        qunsetenv("ZV_CONVBASE_TAILLE");
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane")});
        QDir().mkpath(Bibliotheques());
        Ecrire(Base(), QByteArray("contenu de la base"));
    }
    ~TDossierConversion() {
        qunsetenv("ZV_CONVBASE_TRACE");
        qunsetenv("ZV_CONVBASE_TAILLE");
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane")});
    }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    QString Bibliotheques() const { return Chemin(QStringLiteral("programme")); }
    QString Base() const { return Chemin(QStringLiteral("Planning.zvn")); }
    // Copies the built library AVariante ("B_Essai"...) into the program's folder under ANom.
    void Installer(const char* AVariante, const QString& ANom) const {
        const QString source = test::DossierExecutable() + QStringLiteral("/" ZV_CONVBASE_DOSSIER "/ConvBase") + QLatin1String(AVariante) + QStringLiteral(".so");
        ASSERT_TRUE(QFile::copy(source, Bibliotheques() + QLatin1Char('/') + ANom)) << source.toStdString();
    }
    QStringList Trace() const {
        return QString::fromUtf8(Lire(Chemin(QStringLiteral("trace.txt")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool Compacter(const TypeVersion& AVersion) const {
        const Ref<ICompactageNetBase> compactage = Creer<TCompactageNetBase>(Bibliotheques());
        return compactage->Compacter(Base(), 4, nullptr, AVersion);
    }

    QTemporaryDir FDossier;
};

TEST(CompactageNetBase, SansBibliothequeLaBaseNePeutSOuvrir) {
    TDossierConversion dossier;
    test::TVersionProgrammeEssai programme(TypeVersion::Create({12, 0, 3, 7}));
    try {
        dossier.Compacter(TypeVersion::Create({10, 2, 1, 5}));
        FAIL() << "no library handles the file";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.FCause, TypeCauseAbandonLecture::CausePreRenseignee);
        EXPECT_EQ(e.FTitre, QStringLiteral("Ouverture impossible"));
        EXPECT_EQ(e.FMessageAbandon, QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à "
                                                    "nouveau avec ZORVANE 10.2.1.x pour pouvoir l'ouvrir dans ZORVANE 12.0.3.7."));
    }
    EXPECT_EQ(Lire(dossier.Base()), QByteArray("contenu de la base"));
}

TEST(CompactageNetBase, SeuleLaBibliothequeQuiGereLaVersionConvertit) {
    TDossierConversion dossier;
    dossier.Installer("A_Refus", QStringLiteral("ConvBaseA_Refus.so"));
    dossier.Installer("B_Essai", QStringLiteral("ConvBaseB_Essai.so"));
    dossier.Installer("B_Essai", QStringLiteral("AutreConvBase.so"));
    EXPECT_TRUE(dossier.Compacter(TypeVersion::Create({10, 2})));
    EXPECT_EQ(dossier.Trace(), (QStringList{
                                   QStringLiteral("ConvBaseA_Refus charge"),
                                   QStringLiteral("ConvBaseA_Refus VersionEstGeree 4 10.2.0.0"),
                                   QStringLiteral("ConvBaseA_Refus decharge"),
                                   QStringLiteral("ConvBaseB_Essai charge"),
                                   QStringLiteral("ConvBaseB_Essai VersionEstGeree 4 10.2.0.0"),
                                   QStringLiteral("ConvBaseB_Essai Convertir"),
                                   QStringLiteral("ConvBaseB_Essai LibererMemoire"),
                                   QStringLiteral("ConvBaseB_Essai decharge"),
                               }));
    EXPECT_EQ(Lire(dossier.Base()), QByteArray("CONVERTIcontenu de la base"));
    EXPECT_EQ(Lire(dossier.Chemin(QStringLiteral("Planning_CMD.bak"))), QByteArray("contenu de la base"));
}

TEST(CompactageNetBase, UneConversionEchoueeArreteToutEtLaisseLeFichier) {
    TDossierConversion dossier;
    dossier.Installer("C_Echec", QStringLiteral("ConvBase1.so"));
    dossier.Installer("B_Essai", QStringLiteral("ConvBase2.so"));
    try {
        dossier.Compacter(TypeVersion::Create({10, 2, 1}));
        FAIL() << "the conversion failed";
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.FCause, TypeCauseAbandonLecture::ErreurInconnue);
    }
    EXPECT_EQ(dossier.Trace(), (QStringList{
                                   QStringLiteral("ConvBaseC_Echec charge"),
                                   QStringLiteral("ConvBaseC_Echec VersionEstGeree 4 10.2.1.0"),
                                   QStringLiteral("ConvBaseC_Echec Convertir"),
                                   QStringLiteral("ConvBaseC_Echec LibererMemoire nul"),
                                   QStringLiteral("ConvBaseC_Echec decharge"),
                               }));
    EXPECT_EQ(Lire(dossier.Base()), QByteArray("contenu de la base"));
    EXPECT_FALSE(QFile::exists(dossier.Chemin(QStringLiteral("Planning_CMD.bak"))));
}

// The copy is a whole base: readable by its owner and group only, whatever the umask, and nothing
// else is left beside it.
TEST(CompactageNetBase, LaCopieAvantConversionPrendLePremierNomLibre) {
    TDossierConversion dossier;
    Ecrire(dossier.Chemin(QStringLiteral("Planning_CMD.bak")), "un");
    Ecrire(dossier.Chemin(QStringLiteral("Planning_CMD1.bak")), "deux");
    EXPECT_EQ(TCompactageNetBase::NomCopieAvantConversion(dossier.Base()), dossier.Chemin(QStringLiteral("Planning_CMD2.bak")));
    dossier.Installer("B_Essai", QStringLiteral("ConvBaseB_Essai.so"));
    const mode_t masque = ::umask(0);
    const bool compacte = dossier.Compacter(TypeVersion::Create({10, 2, 1}));
    ::umask(masque);
    EXPECT_TRUE(compacte);
    EXPECT_EQ(Lire(dossier.Chemin(QStringLiteral("Planning_CMD.bak"))), QByteArray("un"));
    const QString copie = dossier.Chemin(QStringLiteral("Planning_CMD2.bak"));
    EXPECT_EQ(Lire(copie), QByteArray("contenu de la base"));
    struct stat etat;
    ASSERT_EQ(::stat(QFile::encodeName(copie).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dossier.FDossier.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"Planning.zvn", "Planning_CMD.bak", "Planning_CMD1.bak", "Planning_CMD2.bak", "programme",
                           "trace.txt"}));
}

TEST(CompactageNetBase, LaBibliothequeDeLaLigneDeCommandeDoitEtreUnCheminAbsolu) {
    TDossierConversion dossier;
    QDir().mkpath(dossier.Chemin(QStringLiteral("ailleurs")));
    ASSERT_TRUE(QFile::copy(test::DossierExecutable() + QStringLiteral("/" ZV_CONVBASE_DOSSIER "/ConvBaseB_Essai.so"),
                            dossier.Chemin(QStringLiteral("ailleurs/Conversion.so"))));
    const TCompactageNetBase compactage(dossier.Bibliotheques());

    TLigneDeCommande::Initialiser({QStringLiteral("zorvane"), QStringLiteral("-DllConvBase"),
                                   QStringLiteral("ailleurs/Conversion.so")});
    EXPECT_TRUE(compactage.Candidats().isEmpty());
    EXPECT_THROW(dossier.Compacter(TypeVersion::Create({10, 2, 1})), EExceptionAbandonLecture);
    EXPECT_EQ(Lire(dossier.Base()), QByteArray("contenu de la base"));

    TLigneDeCommande::Initialiser({QStringLiteral("zorvane"), QStringLiteral("-DllConvBase"),
                                   dossier.Chemin(QStringLiteral("ailleurs/Conversion.so"))});
    EXPECT_EQ(compactage.Candidats(), QStringList{dossier.Chemin(QStringLiteral("ailleurs/Conversion.so"))});
    EXPECT_TRUE(dossier.Compacter(TypeVersion::Create({10, 2, 1})));
    EXPECT_EQ(Lire(dossier.Base()), QByteArray("CONVERTIcontenu de la base"));
}

// The stored base hands a file whose commands it may not replay to its compaction service, then
// reads the converted file from the start.
TEST(CompactageNetBase, LaLectureReprendSurLeFichierCompacte) {
    TDossierConversion dossier;
    dossier.Installer("B_Essai", QStringLiteral("ConvBaseB_Essai.so"));
    test::TBaseNetEssai ecrite;
    ecrite.Xi().FSalles->Ajouter(test::TypeSalleNet{0, QStringLiteral("A101")});
    const QString nom = ecrite.Chemin(QStringLiteral("base.zvn"));
    ecrite.Base().Creer(nom);
    const QByteArray sansCommandes = Lire(nom);
    const uint32_t nouvelle = ecrite.Xi().FSalles->Ajouter(test::TypeSalleNet{0, QStringLiteral("B202")});
    ecrite.Base().EcrireCommandes({ecrite.Base().SerialiserCommande(
        *Creer<TCommandeModificationArticleElementaire>(ecrite.Base().FSalles, nouvelle, cActionCreation))});
    const QByteArray avecCommandes = Lire(nom);
    ASSERT_GT(avecCommandes.size(), sansCommandes.size());
    // The test library "folds" the commands by dropping them.
    qputenv("ZV_CONVBASE_TAILLE", QByteArray::number(sansCommandes.size()));

    test::TVersionProgrammeEssai plusRecent(TypeVersion::Create({1, 0, 1, 0}));
    test::TBaseNetEssai sansService;
    EXPECT_THROW(sansService.Base().LireBaseDepuisFichiers(nom), EExceptionLectureCommandesSurConversion);

    test::TBaseNetEssai relue;
    relue.Base().SetCompactage(Creer<TCompactageNetBase>(dossier.Bibliotheques()));
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_TRUE(relue.Base().EstChargee());
    EXPECT_EQ(relue.Xi().FSalles->NbArticles(), 1);
    EXPECT_EQ(Lire(nom), sansCommandes);
    EXPECT_EQ(Lire(ecrite.Chemin(QStringLiteral("base_CMD.bak"))), avecCommandes);
}

} // namespace compactagenetbase_test
} // namespace zv
