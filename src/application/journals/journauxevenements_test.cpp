#include "application/journals/journalevenementshtml.h"
#include "application/journals/journalevenementswindows.h"
#include "application/journals/journauxevenements.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/time/datetime.h"
#include "platform/journalsysteme.h"
#include "platform/ouverturedocument.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace zv;

namespace journauxevenements_test {

namespace {

// Loads the journal as a browser would: each script runs up to the first "</script" whatever its
// case, the page's own script first. Prints the events the page holds, as JSON.
constexpr char GScriptNode[] = R"js(
const fs = require('fs');
let texte = fs.readFileSync(process.argv[1], 'utf8');
if (texte.charCodeAt(0) === 0xFEFF) texte = texte.slice(1);
globalThis.window = {};
const re = /<script>([\s\S]*?)<\/script/gi;
let m;
while ((m = re.exec(texte)) !== null) (0, eval)(m[1]);
process.stdout.write(JSON.stringify(globalThis.Evenements));
)js";

struct TEvenementSysteme {
    QString source;
    TGenreEvenementSysteme genre;
    uint32_t idMessage;
    QString message;
};

class JournauxEvenements : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRacine.isValid());
        FInstant = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 42).Valeur;
        DefinirHorloge([this] { return FInstant; });
        DefinirRecepteurJournalSysteme([this](const QString& ASource, TGenreEvenementSysteme AGenre, uint16_t,
                                              uint32_t AIDMessage, const QString& AMessage) {
            FSysteme.push_back({ASource, AGenre, AIDMessage, AMessage});
        });
    }
    void TearDown() override {
        DefinirHorloge(nullptr);
        DefinirRecepteurJournalSysteme(nullptr);
        DefinirOuvreurDocument(nullptr);
    }

    Ref<TJournalEvenementsHTML> Journal() {
        Ref<TJournalEvenementsHTML> j = Creer<TJournalEvenementsHTML>(FRacine.path(), QString(), QString());
        j->AjouterCategorie(QStringLiteral("Base"), QStringLiteral("Bases"), 1, 3, false, 2, QStringLiteral("Bases"));
        return j;
    }
    QString Dossier() const { return FRacine.path() + QStringLiteral("/JournalEvenements/"); }
    QByteArray Octets(const QString& ANom) const {
        QFile f(Dossier() + ANom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }
    static QByteArray Ligne(const char* ACategorie, const char* APriorite, const char* AInfos, const char* ADetail) {
        return QByteArray("<SCRIPT>AjouterEvenement (\"") + QByteArray::number(QCoreApplication::applicationPid()) +
               "\", \"" + ACategorie + "\", \"" + APriorite + "\", \"" + AInfos + "\", \"" + ADetail +
               "\", \"05/03/2024\", \"14:07:09:42\");</SCRIPT>\r\n";
    }
    static QByteArray Entete() { return QByteArray("\xEF\xBB\xBF") + TJournalEvenementsHTML::Entete().toUtf8(); }

    QTemporaryDir FRacine;
    TDateTime FInstant;
    std::vector<TEvenementSysteme> FSysteme;
};

TEST_F(JournauxEvenements, LignesLuesParLeScriptDeLaPage) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        FAIL() << "node (Debian nodejs, installed by scripts/install-deps) is missing: the journal's lines cannot be evaluated";
    const QStringList textes = {
        QStringLiteral("guillemet \" barre \\ saut\nde ligne"),
        QStringLiteral("fin de script </SCRIPT><script>alert(1)</script> et </Script"),
        QStringLiteral("CR seul\r, CR LF\r\n, apostrophe ' et é, \u2028 \u2029 fin"),
    };
    const Ref<TJournalEvenementsHTML> j = Journal();
    for (const QString& t : textes)
        j->Ecrire(QStringLiteral("Base"), PrioriteAvertissement(), 1, t + QStringLiteral(" (détail)"), t);

    QProcess p;
    p.start(node, {QStringLiteral("-e"), QString::fromUtf8(GScriptNode), j->GetNomFichier()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray evenements = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(evenements.size(), textes.size());
    for (qsizetype i = 0; i < textes.size(); ++i) {
        const QJsonArray e = evenements.at(i).toArray();
        EXPECT_EQ(e.at(0).toString(), QString::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(e.at(1).toString(), QStringLiteral("Bases"));
        EXPECT_EQ(e.at(2).toString(), PrioriteAvertissement());
        EXPECT_EQ(e.at(3).toString(), textes[i]);
        EXPECT_EQ(e.at(4).toString(), textes[i] + QStringLiteral(" (détail)"));
        EXPECT_EQ(e.at(5).toString(), QStringLiteral("05/03/2024"));
        EXPECT_EQ(e.at(6).toString(), QStringLiteral("14:07:09:42"));
    }
}

TEST_F(JournauxEvenements, EchappementDesChaines) {
    EXPECT_EQ(EchapperChaineScript(QStringLiteral("a\\b\"c'd\r\ne\rf<g")),
              QStringLiteral("a\\\\b\\\"c\\'d\\r\\ne\\rf\\x3Cg"));
    EXPECT_EQ(EchapperChaineScript(QStringLiteral("simple é")), QStringLiteral("simple é"));
}

TEST_F(JournauxEvenements, FichierNeufPuisRotationJusteAuDelaDuMaximum) {
    const Ref<TJournalEvenementsHTML> j = Journal();
    EXPECT_EQ(j->GetNomFichier(), Dossier() + QStringLiteral("Journal.log"));
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QStringLiteral("d1"), QStringLiteral("i1"));
    const QByteArray premier = Entete() + Ligne("Bases", "Informations", "i1", "d1");
    ASSERT_EQ(Octets(QStringLiteral("Journal.log")), premier);

    // Exactly the maximum: no rotation yet.
    QFile f(Dossier() + QStringLiteral("Journal.log"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(j->TailleMax() - premier.size(), 'x'));
    f.flush();
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QStringLiteral("d2"), QStringLiteral("i2"));
    EXPECT_EQ(QDir(Dossier()).entryList(QDir::Files), QStringList({QStringLiteral("Journal.log")}));

    j->Ecrire(QStringLiteral("Base"), PrioriteAnomalie(), 1, QStringLiteral("d3"), QStringLiteral("i3"));
    const QString sauvegarde = QStringLiteral("Backup_05_03_24__14_07_09_042.log");
    const QByteArray copie = Octets(sauvegarde);
    EXPECT_EQ(copie.size(), j->TailleMax() + Ligne("Bases", "Informations", "i2", "d2").size());
    EXPECT_TRUE(copie.startsWith(premier));
    EXPECT_EQ(Octets(QStringLiteral("Journal.log")),
              Entete() + Ligne("Interne", "Informations", "Taille maximale atteinte",
                               "Sauvegarde dans le fichier : Backup_05_03_24__14_07_09_042.log") +
                  Ligne("Bases", "Anomalie", "i3", "d3"));
    f.close();
}

TEST_F(JournauxEvenements, LaPlusAncienneDesOnzeSauvegardesPart) {
    const Ref<TJournalEvenementsHTML> j = Journal();
    ASSERT_TRUE(QDir().mkpath(Dossier()));
    const QDateTime base = QDateTime::currentDateTime().addDays(-30);
    for (int i = 0; i < 10; ++i) {
        QFile b(Dossier() + QStringLiteral("Backup_ancien_%1.log").arg(i));
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        // The byte reaches the disk before the time is set, or the write would stamp it now.
        ASSERT_EQ(b.write("x"), 1);
        ASSERT_TRUE(b.flush());
        ASSERT_TRUE(b.setFileTime(base.addDays(i), QFileDevice::FileModificationTime));
    }
    QFile f(Dossier() + QStringLiteral("Journal.log"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(j->TailleMax() + 1));
    f.close();
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("i"));

    const QStringList sauvegardes = QDir(Dossier()).entryList({QStringLiteral("Backup*")}, QDir::Files, QDir::Name);
    EXPECT_EQ(sauvegardes.size(), 10);
    EXPECT_FALSE(sauvegardes.contains(QStringLiteral("Backup_ancien_0.log")));
    EXPECT_TRUE(sauvegardes.contains(QStringLiteral("Backup_ancien_1.log")));
    EXPECT_TRUE(sauvegardes.contains(QStringLiteral("Backup_05_03_24__14_07_09_042.log")));

    // With more allowed, nothing else goes.
    j->SetNbMaxSauvegardes(20);
    ASSERT_TRUE(QFile(Dossier() + QStringLiteral("Journal.log")).resize(j->TailleMax() + 1));
    FInstant = FInstant + 1.0;
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("i"));
    EXPECT_EQ(QDir(Dossier()).entryList({QStringLiteral("Backup*")}, QDir::Files).size(), 11);
}

TEST_F(JournauxEvenements, NiveauxEtCategoriesInconnues) {
    const Ref<TJournalEvenementsHTML> j = Journal();
    j->SetNiveauActivation(QStringLiteral("Base"), 0);
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("niveau 1"));
    j->Ecrire(QStringLiteral("Inconnue"), PrioriteInformations(), 0, QString(), QStringLiteral("inconnue"));
    j->SetNiveauActivation(QStringLiteral("Absente"), 5);
    EXPECT_FALSE(QFile::exists(j->GetNomFichier()));

    j->SetNiveauActivation(QStringLiteral("Base"), 2);
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 3, QString(), QStringLiteral("niveau 3"));
    EXPECT_FALSE(QFile::exists(j->GetNomFichier()));
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 0, QString(), QStringLiteral("niveau 0"));
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 2, QString(), QStringLiteral("niveau 2"));
    EXPECT_EQ(Octets(QStringLiteral("Journal.log")), Entete() + Ligne("Bases", "Informations", "niveau 0", "") +
                                                         Ligne("Bases", "Informations", "niveau 2", ""));
    // The mandatory internal category is there from the start.
    const TCategorie* interne = j->Categorie(QStringLiteral("Interne"));
    ASSERT_NE(interne, nullptr);
    EXPECT_TRUE(interne->FObligatoire);
    EXPECT_EQ(interne->FNiveauActivation, 1u);
    EXPECT_EQ(interne->FIDMessages, 1u);
}

TEST_F(JournauxEvenements, FichierSupprimeEntreDeuxEvenementsRefaitAvecSonEntete) {
    const Ref<TJournalEvenementsHTML> j = Journal();
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("un"));
    ASSERT_TRUE(QFile::remove(j->GetNomFichier()));
    j->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("deux"));
    EXPECT_EQ(Octets(QStringLiteral("Journal.log")), Entete() + Ligne("Bases", "Informations", "deux", ""));
}

TEST_F(JournauxEvenements, AfficherCopieEnHtmlEtOuvre) {
    QStringList ouverts;
    DefinirOuvreurDocument([&](const QString& AChemin) {
        ouverts << AChemin;
        return true;
    });
    QTemporaryDir affichage;
    const Ref<TJournalEvenementsHTML> j = Journal();
    j->SetDossierAffichage(affichage.path());
    j->Afficher();
    const QString copie = affichage.filePath(QStringLiteral("Journal.html"));
    EXPECT_EQ(ouverts, QStringList({copie}));
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Entete());
}

TEST_F(JournauxEvenements, JournalDuSystemeTypesEtMessage) {
    const Ref<TJournalEvenementsWindows> j = Creer<TJournalEvenementsWindows>();
    j->AjouterCategorie(QStringLiteral("Base"), QStringLiteral("Bases"), 1, 3, false, 7, QString());
    struct Cas {
        QString priorite;
        TGenreEvenementSysteme genre;
    };
    const Cas cas[] = {{PrioriteInformations(), TGenreEvenementSysteme::Information},
                       {PrioriteAvertissement(), TGenreEvenementSysteme::Avertissement},
                       {PrioriteSuccesSecurite(), TGenreEvenementSysteme::SuccesAudit},
                       {PrioriteEchecSecurite(), TGenreEvenementSysteme::EchecAudit},
                       {PrioriteAnomalie(), TGenreEvenementSysteme::Erreur},
                       {QStringLiteral("autre"), TGenreEvenementSysteme::Erreur}};
    for (const Cas& c : cas)
        j->Ecrire(QStringLiteral("Base"), c.priorite, 1, QStringLiteral("détail"), QStringLiteral("infos"));
    ASSERT_EQ(FSysteme.size(), std::size(cas));
    for (size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(FSysteme[i].genre, cas[i].genre) << cas[i].priorite.toStdString();
        EXPECT_EQ(FSysteme[i].idMessage, 7u);
        EXPECT_EQ(FSysteme[i].message, QStringLiteral("Base\ninfos\ndétail\n"));
        EXPECT_TRUE(FSysteme[i].source.endsWith(u' '));
    }
    j->SetNiveauActivation(QStringLiteral("Base"), 0);
    j->Ecrire(QStringLiteral("Base"), PrioriteAnomalie(), 1, QString(), QString());
    j->Ecrire(QStringLiteral("Absente"), PrioriteAnomalie(), 0, QString(), QString());
    EXPECT_EQ(FSysteme.size(), std::size(cas));
}

TEST_F(JournauxEvenements, ServiceDesDeuxJournaux) {
    Ref<IDossierSpecial> dossiers = Creer<test::TDossierSpecialEssai>(FRacine.path() + QStringLiteral("/"));
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierSpecial::IID, dossiers.get());
    const Ref<IJournauxEvenements> journaux = Creer<TJournaux>();
    EXPECT_FALSE(journaux->GetJournal(0));
    journaux->Ecrire(QStringLiteral("Interne"), PrioriteInformations(), 1, QString(), QStringLiteral("rien"));
    journaux->Initialiser();
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);

    journaux->AjouterCategorie(QStringLiteral("Base"), QStringLiteral("Bases"), 1, 3, false, 2, QString());
    journaux->SetActif(0, false);
    journaux->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("systeme seul"));
    journaux->SetActif(0, true);
    journaux->SetActif(1, false);
    journaux->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, QString(), QStringLiteral("html seul"));

    EXPECT_EQ(journaux->GetNomFichier(0), Dossier() + QStringLiteral("Journal.log"));
    EXPECT_EQ(journaux->GetNomFichier(1), QString());
    EXPECT_NE(journaux->GetFlux(0), nullptr);
    EXPECT_EQ(journaux->GetFlux(1), nullptr);
    EXPECT_FALSE(journaux->GetJournal(2));
    ASSERT_EQ(FSysteme.size(), 1u);
    EXPECT_EQ(FSysteme[0].message, QStringLiteral("Base\nsysteme seul\n\n"));
    EXPECT_EQ(Octets(QStringLiteral("Journal.log")), Entete() + Ligne("Bases", "Informations", "html seul", ""));
}

} // namespace

} // namespace journauxevenements_test
