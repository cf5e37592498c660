#include "application/settings/persistanceparametresapplicatif.h"

#include "application/identity/dossiersprogramme.h"
#include "application/identity/informationapplication.h"
#include "application/identity/testsupportidentity.h"
#include "application/settings/recuperateurconfiguration.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupport.h"
#include "foundation/systeme/path.h"
#include "platform/dossierssysteme.h"
#include "records/formatters/xmlformateur.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>

#include <gtest/gtest.h>

namespace zv {
namespace persistanceparametresapplicatif_test {
namespace {

constexpr char KVariableFichier[] = "ZV_ESSAI_FICHIER_XCFG";

QByteArray Lire(const QString& AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

void Ecrire(const QString& AFichier, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(AFichier).absolutePath());
    QFile f(AFichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

// xmllint's verdict on the file: its exit code, or -1 when xmllint is not installed.
int VerdictXmllint(const QString& AFichier) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return -1;
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), AFichier});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

bool ContientSection(IPersistanceParametresApplicatif* APersistance, const QString& ANom) {
    TNoeudXml noeud;
    int32_t version = 0;
    bool modele = false;
    return APersistance->ChercherNoeud(ANom, noeud, version, modele) && !modele;
}

class TModeleEnPanne : public TImplemente<TObjetInterfacable, IRecuperateurConfiguration> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TModeleEnPanne() : TImplemente(true) {}
    void EnregistrerModele(const TDocumentXml&) override { throw Exception(QStringLiteral("panne")); }
    void ChargerModele(std::unique_ptr<TDocumentXml>&) override { throw Exception(QStringLiteral("panne")); }
};

class PersistanceParametres : public test::TEnvironnementApplication {
protected:
    void SetUp() override {
        TEnvironnementApplication::SetUp();
        FFichier = FRacine + QStringLiteral("cfg/essai.xcfg");
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
        TEnvironnementApplication::TearDown();
    }
    void RecenserInformation() {
        FInfo = Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte);
        TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FInfo.get());
    }
    Ref<TPersistanceParametresApplicatif> Store(IRecuperateurConfiguration* AModele = nullptr) {
        return Creer<TPersistanceParametresApplicatif>(FFichier, AModele);
    }
    QString FFichier;
    Ref<IInformationApplication> FInfo;
};

TEST_F(PersistanceParametres, FichierAbsentPuisSauvegarde) {
    RecenserInformation();
    Ref<TPersistanceParametresApplicatif> store = Store();
    EXPECT_EQ(store->Racine().Nom(), QStringLiteral("ROOT"));
    EXPECT_EQ(store->Racine().NombreEnfants(), 0);
    EXPECT_FALSE(QFileInfo::exists(FFichier)); // written only when saved

    TNoeudXml section;
    store->ObtenirNoeud(QStringLiteral("RechercheFichiers"), 2, true, section);
    TXMLFormateur::AjouterElement(section, QStringLiteral("Dossier")).AjouterTexte(QStringLiteral("/srv/été & <hiver>"));
    ASSERT_TRUE(store->Sauvegarder());
    const QByteArray attendu = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<ROOT VERSION=\"12.0.2.7\">\r\n"
                               "\t<RechercheFichiers VERSION=\"2\">\r\n"
                               "\t\t<Dossier>/srv/\xC3\xA9t\xC3\xA9 &amp; &lt;hiver&gt;</Dossier>\r\n"
                               "\t</RechercheFichiers>\r\n"
                               "</ROOT>";
    EXPECT_EQ(Lire(FFichier), attendu);
    const int verdict = VerdictXmllint(FFichier);
    if (verdict == -1)
        GTEST_LOG_(INFO) << "xmllint absent: the file is only read back";
    else
        EXPECT_EQ(verdict, 0);

    Ref<TPersistanceParametresApplicatif> relu = Store();
    TNoeudXml noeud;
    int32_t version = 0;
    bool modele = true;
    ASSERT_TRUE(relu->ChercherNoeud(QStringLiteral("RechercheFichiers"), noeud, version, modele));
    EXPECT_EQ(version, 2);
    EXPECT_FALSE(modele);
    EXPECT_EQ(LireValeurNoeud(noeud, QStringLiteral("Dossier"), QString()), QStringLiteral("/srv/été & <hiver>"));
    TypeVersion v;
    relu->LireVersion(v);
    EXPECT_EQ(v, TypeVersion::Create({12, 0, 2, 7}));
    // Saved again unchanged, byte for byte.
    ASSERT_TRUE(relu->Sauvegarder());
    EXPECT_EQ(Lire(FFichier), attendu);
    EXPECT_EQ(QFileInfo(FFichier).permissions() & 0x0FF, QFile::ReadGroup | QFile::WriteGroup);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(FRacine + QStringLiteral("cfg")).entryList(QDir::Files), QStringList({QStringLiteral("essai.xcfg")}));
}

TEST_F(PersistanceParametres, RacinesEtFichiersIllisibles) {
    struct Cas {
        const char* Contenu;
        bool Lisible;
    };
    const Cas cas[] = {
        {"<root><A VERSION=\"3\"/></root>", true},
        {"<?xml version=\"1.0\"?>\n<Root>\n\t<A/>\n</Root>", true},
        {"<CONFIG><A/></CONFIG>", false},
        {"<ROOT><A>", false},
        {"", false},
        {"\xFF\xFE\x00", false},
    };
    for (const Cas& c : cas) {
        QFile::remove(FFichier + QStringLiteral(".bak"));
        Ecrire(FFichier, c.Contenu);
        Ref<TPersistanceParametresApplicatif> store = Store();
        EXPECT_EQ(ContientSection(store.get(), QStringLiteral("A")), c.Lisible) << c.Contenu;
        if (c.Lisible) {
            EXPECT_EQ(Lire(FFichier), QByteArray(c.Contenu));
            EXPECT_FALSE(QFileInfo::exists(FFichier + QStringLiteral(".bak")));
        } else {
            // Kept aside, and the store starts empty without writing anything yet.
            EXPECT_EQ(Lire(FFichier + QStringLiteral(".bak")), QByteArray(c.Contenu));
            EXPECT_FALSE(QFileInfo::exists(FFichier));
            EXPECT_EQ(store->Racine().Nom(), QStringLiteral("ROOT"));
            EXPECT_EQ(store->Racine().NombreEnfants(), 0);
        }
    }
    // What cannot be read at all is left where it is.
    QFile::remove(FFichier);
    QFile::remove(FFichier + QStringLiteral(".bak"));
    ASSERT_TRUE(QDir().mkpath(FFichier));
    EXPECT_EQ(Store()->Racine().NombreEnfants(), 0);
    EXPECT_TRUE(QFileInfo(FFichier).isDir());
    EXPECT_FALSE(QFileInfo::exists(FFichier + QStringLiteral(".bak")));
    ASSERT_TRUE(QDir().rmdir(FFichier));

    // A version piece that is not a number raises.
    Ecrire(FFichier, "<ROOT VERSION=\"12.x\"/>");
    Ref<TPersistanceParametresApplicatif> store = Store();
    TypeVersion v;
    EXPECT_EQ(test::MessageDe<EConvertError>([&] { store->LireVersion(v); }),
              QStringLiteral("'x' n'est pas une valeur entière correcte"));
    Ecrire(FFichier, "<ROOT/>");
    store->Charger();
    store->LireVersion(v);
    EXPECT_TRUE(v.Numeros.empty());
}

TEST_F(PersistanceParametres, Sections) {
    Ecrire(FFichier, "<ROOT>\r\n\t<Sans><x>1</x></Sans>\r\n\t<Texte VERSION=\"abc\"/>\r\n\t<Trois VERSION=\"3\"/>\r\n</ROOT>");
    Ref<TPersistanceParametresApplicatif> store = Store();
    for (const auto& [nom, attendue] : {std::pair{QStringLiteral("Sans"), 1}, std::pair{QStringLiteral("Texte"), 1},
                                        std::pair{QStringLiteral("Trois"), 3}}) {
        TNoeudXml noeud;
        int32_t version = 0;
        bool modele = true;
        EXPECT_TRUE(store->ChercherNoeud(nom, noeud, version, modele));
        EXPECT_EQ(version, attendue) << nom.toStdString();
    }
    TNoeudXml noeud;
    int32_t version = 42;
    bool modele = true;
    EXPECT_FALSE(store->ChercherNoeud(QStringLiteral("Absente"), noeud, version, modele));
    EXPECT_EQ(version, 42);
    EXPECT_FALSE(modele);
    EXPECT_TRUE(noeud.EstNul());

    // Recreated: empty and last; without version, no attribute.
    store->ObtenirNoeud(QStringLiteral("Sans"), 0, true, noeud);
    EXPECT_EQ(noeud.NombreEnfants(), 0);
    EXPECT_FALSE(noeud.ExisteAttribut(QStringLiteral("VERSION")));
    EXPECT_EQ(noeud, store->Racine().SelectionnerNoeud(QStringLiteral("*[last()]")));
    // Kept as it is without ARecreer, its version replaced.
    store->ObtenirNoeud(QStringLiteral("Trois"), 4, false, noeud);
    EXPECT_EQ(noeud.Attribut(QStringLiteral("VERSION")), QStringLiteral("4"));
    ASSERT_TRUE(store->Sauvegarder()); // no application information: no stamp
    EXPECT_EQ(Lire(FFichier), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                         "<ROOT>\r\n\t<Texte VERSION=\"abc\"/>\r\n\t<Trois VERSION=\"4\"/>\r\n\t<Sans/>\r\n</ROOT>"));

    store->Reinitialiser();
    EXPECT_EQ(Lire(FFichier), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT/>"));
}

TEST_F(PersistanceParametres, ModelesDesVersionsPrecedentes) {
    RecenserInformation();
    Ref<IDossierSpecial> dossiers = Creer<TDossierSpecial>(FInfo.get(), nullptr);
    const QString modeles = FRacine + QStringLiteral("commun/Maravel/ZORVANE/MONOPOSTE/TOUTES VERSIONS/FR/Modeles/");
    Ecrire(modeles + QStringLiteral("10- 9.mxcfg"), "<ROOT><Ancienne/></ROOT>");
    Ecrire(modeles + QStringLiteral("11- 5.mxcfg"), "<ROOT><Section VERSION=\"7\"><v>1</v></Section></ROOT>");
    Ecrire(modeles + QStringLiteral("12- 0.mxcfg"), "<ROOT><Future/></ROOT>");
    Ecrire(modeles + QStringLiteral("notes.mxcfg"), "<ROOT><Notes/></ROOT>");
    Ref<IRecuperateurConfiguration> recuperateur = Creer<TRecuperateurConfiguration>(FInfo.get(), dossiers.get());
    Ref<TPersistanceParametresApplicatif> store = Store(recuperateur.get());

    TNoeudXml noeud;
    int32_t version = 0;
    bool modele = false;
    ASSERT_TRUE(store->ChercherNoeud(QStringLiteral("Section"), noeud, version, modele));
    EXPECT_TRUE(modele);
    EXPECT_EQ(version, 7);
    EXPECT_EQ(store->Racine().NombreEnfants(), 0); // the store's own document is not changed
    for (const QString& nom : {QStringLiteral("Ancienne"), QStringLiteral("Future"), QStringLiteral("Notes")})
        EXPECT_FALSE(store->ChercherNoeud(nom, noeud, version, modele)) << nom.toStdString();

    // Saving keeps the document as the model of this version.
    store->ObtenirNoeud(QStringLiteral("Propre"), 1, true, noeud);
    ASSERT_TRUE(store->Sauvegarder());
    EXPECT_EQ(Lire(modeles + QStringLiteral("12- 0.mxcfg")), Lire(FFichier));

    // A model that does not load is no model; a provider's failure is ignored.
    Ecrire(modeles + QStringLiteral("11- 5.mxcfg"), "<CONFIG><Section/></CONFIG>");
    EXPECT_FALSE(Store(recuperateur.get())->ChercherNoeud(QStringLiteral("Section"), noeud, version, modele));
    Ref<IRecuperateurConfiguration> enPanne = Creer<TModeleEnPanne>();
    store = Store(enPanne.get());
    EXPECT_FALSE(store->ChercherNoeud(QStringLiteral("Section"), noeud, version, modele));
    EXPECT_TRUE(store->Sauvegarder());
}

TEST_F(PersistanceParametres, NomsDeVerrouEtEchecs) {
    const Ref<TPersistanceParametresApplicatif> a = Creer<TPersistanceParametresApplicatif>(FRacine + QStringLiteral("A/b.xcfg"), nullptr);
    const Ref<TPersistanceParametresApplicatif> b = Creer<TPersistanceParametresApplicatif>(FRacine + QStringLiteral("a/B.XCFG"), nullptr);
    const Ref<TPersistanceParametresApplicatif> c = Creer<TPersistanceParametresApplicatif>(FRacine + QStringLiteral("a/c.xcfg"), nullptr);
    EXPECT_EQ(a->NomVerrou(), b->NomVerrou());
    EXPECT_NE(a->NomVerrou(), c->NomVerrou());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Global\\\\[0-9A-F]{32}$")).match(a->NomVerrou()).hasMatch());
    EXPECT_TRUE(QFileInfo::exists(FRacine + QStringLiteral("commun/Maravel/Verrous/") + a->NomVerrou().mid(7) +
                                  QStringLiteral(".lock")));
    EXPECT_EQ(a->Niveau(), TypeNiveauDossierSpecial::NDS_Societe);

    // A folder that cannot be made: false, and nothing else.
    Ecrire(FRacine + QStringLiteral("fichier"), "x");
    EXPECT_FALSE(Creer<TPersistanceParametresApplicatif>(FRacine + QStringLiteral("fichier/p.xcfg"), nullptr)->Sauvegarder());

    // The program's name beside the program, or in a folder given.
    const QString nom = QFileInfo(FichierExecutable()).completeBaseName() + QStringLiteral(".xcfg");
    EXPECT_EQ(Creer<TPersistanceParametresApplicatif>(FRacine + QStringLiteral("d/"), nullptr)->Fichier(),
              FRacine + QStringLiteral("d/") + nom);
    EXPECT_EQ(Creer<TPersistanceParametresApplicatif>(QString(), nullptr)->Fichier(), RepertoireModule(true) + nom);
}

TEST_F(PersistanceParametres, MagasinsDesDossiersEtListe) {
    RecenserInformation();
    Ref<IDossierSpecial> dossiers = Creer<TDossierSpecial>(FInfo.get(), nullptr);
    Ref<TPersistanceParametresApplicatif> a = Creer<TPersistanceParametresApplicatif>(dossiers.get(), nullptr);
    Ref<TPersistanceParametresApplicatif> b = Creer<TPersistanceParametresApplicatif>(
        dossiers.get(), TypeNiveauDossierSpecial::NDS_AppliVersionnee, QString(), nullptr);
    const QString versionne = FRacine + QStringLiteral("commun/Maravel/ZORVANE/MONOPOSTE/VERSION 12-0 (2014)/FR/");
    EXPECT_EQ(a->Fichier(), versionne + QFileInfo(FichierExecutable()).completeBaseName() + QStringLiteral(".xcfg"));
    EXPECT_EQ(a->Niveau(), TypeNiveauDossierSpecial::NDS_Application);
    EXPECT_EQ(b->Fichier(), versionne + QStringLiteral("config.xcfg"));

    Ref<IListePersistanceParametresApplicatif> liste = Creer<TListePersistanceParametresApplicatif>();
    liste->AjouterPersistance(a.get());
    liste->AjouterPersistance(b.get());
    Ref<IPersistanceParametresApplicatif> trouvee;
    ASSERT_TRUE(liste->Persistance(TypeNiveauDossierSpecial::NDS_AppliVersionnee, trouvee));
    EXPECT_EQ(trouvee.get(), static_cast<IPersistanceParametresApplicatif*>(b.get()));
    EXPECT_FALSE(liste->Persistance(TypeNiveauDossierSpecial::NDS_Societe, trouvee));
    EXPECT_FALSE(trouvee);
    EXPECT_EQ(test::MessageDe<EListError>([&] { liste->AjouterPersistance(a.get()); }),
              QStringLiteral("Doublons non autorisés"));
}

// Loads and saves the file many times, each time checking that the section "Commun" is there.
int AllersRetours(const QString& AFichier, const QString& ASection, int ANombre) {
    int echecs = 0;
    Ref<TPersistanceParametresApplicatif> store = Creer<TPersistanceParametresApplicatif>(AFichier, nullptr);
    for (int i = 0; i < ANombre; ++i) {
        store->Charger();
        if (!ContientSection(store.get(), QStringLiteral("Commun")))
            ++echecs;
        TNoeudXml noeud;
        store->ObtenirNoeud(ASection, 1, true, noeud);
        TXMLFormateur::AjouterElement(noeud, QStringLiteral("Passage")).AjouterTexte(QString(200 + i % 50, u'x'));
        if (!store->Sauvegarder())
            ++echecs;
    }
    return echecs;
}

TEST_F(PersistanceParametres, DeuxProcessusSurUnFichier) {
    {
        Ref<TPersistanceParametresApplicatif> store = Store();
        TNoeudXml noeud;
        store->ObtenirNoeud(QStringLiteral("Commun"), 1, true, noeud);
        ASSERT_TRUE(store->Sauvegarder());
    }
    QProcess enfant;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(KVariableFichier), FFichier);
    environnement.insert(QString::fromLatin1(test::KVariableRucheEssai), FRuche);
    enfant.setProcessEnvironment(environnement);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(FichierExecutable(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                       QStringLiteral("--gtest_filter=PersistanceParametres.DISABLED_ProcessusEnfant")});
    ASSERT_TRUE(enfant.waitForStarted(30000));
    EXPECT_EQ(AllersRetours(FFichier, QStringLiteral("Parent"), 400), 0);
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QByteArray sortie = enfant.readAll();
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();

    EXPECT_FALSE(QFileInfo::exists(FFichier + QStringLiteral(".bak")));
    Ref<TPersistanceParametresApplicatif> store = Store();
    EXPECT_TRUE(ContientSection(store.get(), QStringLiteral("Commun")));
    EXPECT_TRUE(ContientSection(store.get(), QStringLiteral("Parent")) || ContientSection(store.get(), QStringLiteral("Enfant")));
    const int verdict = VerdictXmllint(FFichier);
    if (verdict != -1) {
        EXPECT_EQ(verdict, 0);
    }
}

// The second process of DeuxProcessusSurUnFichier, started by it.
TEST_F(PersistanceParametres, DISABLED_ProcessusEnfant) {
    const QString fichier = qEnvironmentVariable(KVariableFichier);
    ASSERT_FALSE(fichier.isEmpty());
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_LOCAL_MACHINE, qEnvironmentVariable(test::KVariableRucheEssai));
    EXPECT_EQ(AllersRetours(fichier, QStringLiteral("Enfant"), 400), 0);
}

} // namespace
} // namespace persistanceparametresapplicatif_test
} // namespace zv
