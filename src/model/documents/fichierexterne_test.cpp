// The external-file table: kinds and folders, the unique index, digests, loading and checking a
// file, and paths that must stay inside their kind's folder.

#include "model/documents/testsupportfichierexterne.h"

#include "foundation/serialisation/fluxserialisable.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/testsupportnetbase.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QProcess>

namespace zv {
namespace fichierexterne_test {
namespace {

namespace g = genres_fichier_externe;

uint8_t CodeDe(const EResultat& AException) {
    Ref<IResultatFichierExterne> resultat =
        Supports<IResultatFichierExterne>(const_cast<EResultat&>(AException).GetResultat());
    return resultat ? resultat->GetGenreErreur() : 0xFF;
}

TEST(FichierExterne, ChaqueGenreASonDossier) {
    test::TBaseFichiersEssai base;
    const QString racine = base.FChemin + QStringLiteral("/base");
    const struct {
        uint32_t FGenre;
        QString FDossier;
    } cas[] = {{g::DocJoint, racine + "/DocJoint"},   {g::LettreType, racine + "/LettreType"},
               {g::LettreExp, racine + "/LettreExp"}, {g::FormatImp, racine + "/FormatImp"},
               {g::SansSousRepertoire, racine},       {g::RapportImport, racine + "/RapportImport"},
               {g::DocStage, racine + "/DocStage"},
               {g::Photo, racine + "/PHOTO"}};
    for (const auto& c : cas)
        EXPECT_EQ(QDir::cleanPath(base.Xi().RepertoireDuGenre(c.FGenre)), c.FDossier) << c.FGenre;
    EXPECT_EQ(base.Xi().SousRepertoireDuGenre(g::Originaux), QStringLiteral("Originaux"));
    EXPECT_EQ(QDir::cleanPath(base.Xi().RepertoireTransaction()), racine + "/_SysTransaction");
    for (uint32_t inconnu : {0u, 6u, 7u, 12u}) {
        EXPECT_TRUE(base.Xi().RepertoireDuGenre(inconnu).isEmpty()) << inconnu;
        EXPECT_TRUE(base.Xi().CheminCompletDuGenre(inconnu, QStringLiteral("a.txt")).isEmpty()) << inconnu;
    }
    // A base without a file has no folder: nothing is written below the current folder.
    base.Xi().DefinirCheminBase(QString());
    EXPECT_TRUE(base.Xi().RepertoireDuGenre(g::DocJoint).isEmpty());
    EXPECT_TRUE(base.Xi().RepertoireTransaction().isEmpty());
    EXPECT_THROW(base.Creer(QStringLiteral("a.txt"), "a"), Exception);
    EXPECT_EQ(base.Xi().NbArticles(), 0);
}

TEST(FichierExterne, LeDossierDuProgrammePerdUnDernierDossierWin32OuWin64) {
    using C = TConfigurationFichierExterneZV;
    EXPECT_EQ(C::RepertoireProgrammeDe(QStringLiteral("/opt/zv/Win64/")), QStringLiteral("/opt/zv/"));
    EXPECT_EQ(C::RepertoireProgrammeDe(QStringLiteral("/opt/zv/win32")), QStringLiteral("/opt/zv/"));
    EXPECT_EQ(C::RepertoireProgrammeDe(QStringLiteral("/opt/Win64/zv/")), QStringLiteral("/opt/Win64/zv/"));
    EXPECT_EQ(C::RepertoireDeBase(QStringLiteral("/x/y/ma.base.zvn")), QStringLiteral("/x/y/ma.base"));
}

TEST(FichierExterne, UnCheminParGenre) {
    test::TBaseFichiersEssai base;
    TypeFichierExterne f;
    f.Genre = g::DocJoint;
    f.CheminRelatif = QStringLiteral("a.txt");
    const uint32_t premier = base.Xi().Ajouter(f);
    EXPECT_THROW(base.Xi().Ajouter(f), Exception);
    f.Genre = g::Photo;
    const uint32_t autre = base.Xi().Ajouter(f);
    EXPECT_NE(premier, autre);
    EXPECT_TRUE(base.Xi().ExisteFichier(g::Photo, QStringLiteral("a.txt")));
    EXPECT_FALSE(base.Xi().ExisteFichier(g::LettreType, QStringLiteral("a.txt")));
    EXPECT_EQ(base.Xi().FichiersDuGenre(g::DocJoint), TCardinalDynArray{premier});
}

TEST(FichierExterne, EmpreinteDeMd5sumEnMajuscules) {
    QTemporaryDir dossier;
    QByteArray contenu;
    for (int i = 0; i < 40000; ++i) // more than two pieces of 16 KiB
        contenu.append(char(i * 7));
    const QString chemin = dossier.filePath(QStringLiteral("f.bin"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
    fichier.close();
    QProcess md5sum;
    md5sum.start(QStringLiteral("md5sum"), {chemin});
    ASSERT_TRUE(md5sum.waitForFinished());
    const QString attendu = QString::fromLatin1(md5sum.readAllStandardOutput().left(32)).toUpper();

    TMemoryStream flux(contenu);
    flux.SetPosition(5);
    const QString empreinte = TXiFichierExterne::Empreinte(flux);
    EXPECT_EQ(empreinte, attendu);
    EXPECT_EQ(empreinte.size(), 32);
    EXPECT_EQ(flux.GetPosition(), 5);
}

TEST(FichierExterne, UnFichierChangeALaMemeTailleEstDesynchronise) {
    test::TBaseFichiersEssai base;
    const uint32_t numero = base.Creer(QStringLiteral("sous/a.txt"), "contenu");
    EXPECT_EQ(base.Xi().NomDeFichier(numero), QStringLiteral("a.txt"));
    EXPECT_EQ(base.Xi().TailleDeFichier(numero), 7);
    EXPECT_TRUE(base.Xi().VerifierFichier(numero));
    TMemoryStream flux;
    base.Xi().ChargerFichier(numero, flux);
    EXPECT_EQ(flux.Octets(), QByteArray("contenu"));

    QFile fichier(base.Xi().CheminCompletDeFichier(numero, true));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("CONTENU");
    fichier.close();
    try {
        base.Xi().ChargerFichier(numero, flux);
        ADD_FAILURE() << "no failure";
    } catch (const EResultat& e) {
        EXPECT_EQ(CodeDe(e), codes_fichier_externe::Desynchronise);
        EXPECT_EQ(e.Message(), QStringLiteral("Le fichier physique est desynchronisé des informations de la base"));
    }
    EXPECT_EQ(flux.GetSize(), 0);
    EXPECT_FALSE(base.Xi().VerifierFichier(numero));

    fichier.remove();
    try {
        base.Xi().ChargerFichier(numero, flux);
        ADD_FAILURE() << "no failure";
    } catch (const EResultat& e) {
        EXPECT_EQ(CodeDe(e), codes_fichier_externe::FichierAbsentDeLaBase);
    }
    EXPECT_EQ(base.Xi().FichiersAbsents(g::DocJoint), TCardinalDynArray{numero});
}

// Paths read from a base: whatever the record holds, nothing outside the kind's folder is reached.
TEST(FichierExterne, UnCheminNeSortJamaisDuDossierDeSonGenre) {
    test::TBaseFichiersEssai base;
    const QString dossier = base.Dossier(g::DocJoint);
    ASSERT_TRUE(QDir().mkpath(dossier));
    QFile dehors(base.FChemin + QStringLiteral("/secret.txt"));
    ASSERT_TRUE(dehors.open(QIODevice::WriteOnly));
    dehors.close();
    ASSERT_TRUE(QFile::link(base.FChemin, dossier + QStringLiteral("/lien")));
    ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/sous")));

    const struct {
        const char* FChemin;
        bool FAccepte;
    } cas[] = {{"sous/a.txt", true},          {"sous\\a.txt", true},      {"sous/../a.txt", true},
               {"../secret.txt", false},      {"..\\secret.txt", false},  {"sous/../../secret.txt", false},
               {"/etc/passwd", false},        {"C:\\Windows\\x", false},  {"\\\\serveur\\partage\\x", false},
               {"lien/secret.txt", false},    {"", false},                {".", false}};
    for (const auto& c : cas) {
        TypeFichierExterne f;
        f.Genre = g::DocJoint;
        f.CheminRelatif = QString::fromUtf8(c.FChemin);
        const uint32_t numero = base.Xi().AjouterArticleLocal(f);
        const QString complet = base.Xi().CheminCompletDeFichier(numero, true);
        EXPECT_EQ(!complet.isEmpty(), c.FAccepte) << c.FChemin << " -> " << complet.toStdString();
        if (!complet.isEmpty()) {
            EXPECT_TRUE(complet.startsWith(dossier)) << c.FChemin;
        }
        static_cast<TCustomXi&>(base.Xi()).Supprimer(numero);
    }
}

TEST(FichierExterne, MessagesEtFormeSerialiseeDesResultats) {
    namespace c = codes_fichier_externe;
    const struct {
        uint8_t FCode;
        const char* FDetail;
        const char* FMessage;
    } cas[] = {{c::Succes, "", "Succès"},
               {c::ArticleInexistant, "", "L'article n'existe pas dans la base"},
               {c::CreationRepertoires, "/x/y", "Erreur lors de la création des répertoires (/x/y)"},
               {42, "", "Erreur indéterminée"}};
    for (const auto& e : cas) {
        Ref<TResultatFichierExterne> resultat =
            Creer<TResultatFichierExterne>(e.FCode, QString::fromUtf8(e.FDetail));
        EXPECT_EQ(resultat->GetMessage(), QString::fromUtf8(e.FMessage));
        EXPECT_EQ(resultat->EstErreur(), e.FCode != c::Succes);
    }

    // Created again by its class name: the inherited form, the code on 4 bytes, the detail.
    InitialiserModele();
    TMemoryStream flux;
    TBinaryFormatter ecriture(nullptr, &flux, false);
    Ref<TResultatFichierExterne> resultat = Creer<TResultatFichierExterne>(c::Renommage, QStringLiteral("a.txt"));
    ecriture.EcrireObjet(static_cast<IResultat*>(resultat.get()), TFSTout::Filtre());
    EXPECT_TRUE(flux.Octets().endsWith(test::TOctets().Integer(c::Renommage).Chaine("a.txt").Valeur()));
    flux.SetPosition(0);
    TBinaryFormatter lecture(nullptr, &flux, false);
    Ref<IInterface> objet;
    lecture.LireObjet(TFSTout::Filtre(), objet);
    Ref<IResultat> relu = objet.As<IResultat>();
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetMessage(), QStringLiteral("Erreur lors du renommage du fichier physique (a.txt)"));
}

} // namespace
} // namespace fichierexterne_test
} // namespace zv
