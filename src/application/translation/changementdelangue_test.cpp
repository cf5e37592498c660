#include "application/translation/changementdelangue.h"

#include "application/identity/choixlangue.h"
#include "application/journals/traceur.h"
#include "application/translation/telechargeurmodules.h"
#include "application/translation/testsupporttraduction.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupportchemins.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>

namespace zv {
namespace changementdelangue_test {

using test::TEnvironnementTraduction;
using ChangementDeLangue = TEnvironnementTraduction;

QByteArray LireFichier(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ChangementDeLangue, ModulePourLaLocale) {
    EcrireModule(QStringLiteral("A.lngz"), {{QStringLiteral("X"), QStringLiteral("x")}});
    EcrireModule(QStringLiteral("B.lngz"), {{QStringLiteral("X"), QStringLiteral("x")}});
    const struct {
        QStringList Lng;
        LCID Locale;
        bool Verif;
        const char* Attendu; // nullptr: "Fichier .lng incorrect"
    } cas[] = {
        // The first matching line wins, whatever its kind.
        {{"Defaut=A.lngz", "it-IT=B.lngz"}, 1040, true, "A.lngz"},
        {{"it-IT=B.lngz", "Defaut=A.lngz"}, 1040, true, "B.lngz"},
        {{"it=B.lngz", "Defaut=A.lngz"}, 1040, true, "B.lngz"},
        {{"IT-it=B.lngz", "Defaut=A.lngz"}, 1040, true, "A.lngz"},
        {{"it=B.lngz"}, 2057, true, nullptr},
        {{"it=B.lngz"}, 0, false, nullptr},
        // A missing module is skipped, unless it can be fetched.
        {{"it-IT=absent.lngz", "it=B.lngz"}, 1040, true, "B.lngz"},
        {{"it-IT=absent.lngz", "it=B.lngz"}, 1040, false, "absent.lngz"},
        {{"it-IT=absent.lngz", "it=B.lngz", "CheminMiseAJour=http://127.0.0.1:9/"}, 1040, true, "absent.lngz"},
        {{"fr=absent.lngz"}, 1036, true, nullptr},
    };
    for (const auto& c : cas) {
        EcrireLng(c.Lng);
        DefinirFichierLng(FDossier + QStringLiteral("zorvane.lng"));
        const std::string trace = c.Lng.join(u' ').toStdString() + " / " + std::to_string(c.Locale);
        if (c.Attendu) {
            EXPECT_EQ(NomModulePourLaLocale(c.Locale, c.Verif), FDossier + QString::fromLatin1(c.Attendu)) << trace;
        } else {
            try {
                NomModulePourLaLocale(c.Locale, c.Verif);
                ADD_FAILURE() << "no exception: " << trace;
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Fichier .lng incorrect")) << trace;
            }
        }
    }
    // Without a ".lng" file, no module at all.
    QFile::remove(FDossier + QStringLiteral("zorvane.lng"));
    DefinirFichierLng(FDossier + QStringLiteral("zorvane.lng"));
    EXPECT_EQ(NomModulePourLaLocale(1036, true), QString());
    EXPECT_FALSE(ChargerModuleDeRessourcesPourLocale(1036, nullptr));
}

class TRefus : public TImplemente<TObjetInterfacable, INotifiableChangementDeLangue> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRefus() : TImplemente(true) {}
    bool PreparerChangementDeLangue(HMODULE) override { return FAccepter; }
    void ValiderChangementDeLangue(HMODULE) override { ++FValidations; }
    bool FAccepter = false;
    int FValidations = 0;
};

TEST_F(ChangementDeLangue, UnParticipantQuiRefuseArreteTout) {
    const QString it = EcrireModule(
        QStringLiteral("it.lngz"), {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QStringLiteral("1040")}});
    const QString fr = EcrireModule(
        QStringLiteral("fr.lngz"), {{QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources"), QStringLiteral("1036")}});
    ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    ASSERT_TRUE(ChargerModuleDeRessources(fr, nullptr));
    const HMODULE instance = InstanceRessources();
    EXPECT_NE(instance, KModuleProgramme);

    Ref<TRefus> refus = Creer<TRefus>();
    AbonnerChangementDeLangue(refus.get());
    EXPECT_FALSE(ChargerModuleDeRessources(it, nullptr));
    EXPECT_EQ(InstanceRessources(), instance);
    EXPECT_EQ(ChangementDeLangue_RS_LocaleModuleDeRessources.Texte(), QStringLiteral("1036"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueEnCours(), TypeChoixLangue::CL_LangueFrancais);
    EXPECT_EQ(refus->FValidations, 0);

    refus->FAccepter = true;
    EXPECT_TRUE(ChargerModuleDeRessources(it, nullptr));
    EXPECT_EQ(refus->FValidations, 1);
    EXPECT_EQ(ChangementDeLangue_RS_LocaleModuleDeRessources.Texte(), QStringLiteral("1040"));
    EXPECT_EQ(LangueModuleDeRessources(), QStringLiteral("it"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueEnCours(), TypeChoixLangue::CL_LangueItalien);
    // The module it replaced is unloaded.
    QByteArray contenu;
    EXPECT_FALSE(LireRessource(instance, QStringLiteral("CHAINES"), contenu));
    DesabonnerChangementDeLangue(refus.get());

    // A module without texts is refused by the dictionary itself.
    EXPECT_FALSE(ChargerModuleDeRessources(EcrireModule(QStringLiteral("vide.lngz"), {}), nullptr));
    EXPECT_FALSE(ChargerModuleDeRessources(FDossier + QStringLiteral("absent.lngz"), nullptr));
    QFile abime(FDossier + QStringLiteral("abime.lngz"));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write(LireFichier(it).left(40));
    abime.close();
    EXPECT_FALSE(ChargerModuleDeRessources(abime.fileName(), nullptr));
    EXPECT_EQ(ChangementDeLangue_RS_LocaleModuleDeRessources.Texte(), QStringLiteral("1040"));
}

TEST_F(ChangementDeLangue, DemarrageSansModule) {
    EcrireLng({QStringLiteral("Defaut=absent.lngz")});
    InitialiserHooksTraduction(nullptr);
    EXPECT_EQ(UNatureExecutable, KNatureSansModuleDeRessources);
    try {
        VerifierModuleDeRessources();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Installation incorrecte : impossible de charger le module de ressources."));
    }
}

TEST_F(ChangementDeLangue, DemarrageAvecLeModuleFrancais) {
    ASSERT_TRUE(EcrireModuleFrancais(FDossier + QStringLiteral("zorvane.fra")));
    EcrireLng({QStringLiteral("Defaut=zorvane.fra")});
    InitialiserHooksTraduction(nullptr);
    EXPECT_EQ(UNatureExecutable, KNatureHooksEnMemoire);
    VerifierModuleDeRessources();
    IDictionnaireTraductions* d = TSingletonDictionnaireTraductions::GetDictionnaire();
    for (const TChaineRessource* c : ChainesRessourcesRecensees()) {
        EXPECT_EQ(d->Traduire(c->Nom()), c->TexteFrancais()) << c->Nom().toStdString();
        EXPECT_EQ(c->Texte(), c->TexteFrancais()) << c->Nom().toStdString();
    }
}

// --- Refreshing a module from a web folder

// A client of the test: the curl command.
class TTelechargeurCurl : public TImplemente<TObjetInterfacable, ITelechargeurModules> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTelechargeurCurl() : TImplemente(true) {}
    bool Get(const QString& AUrl, int32_t& AStatut, QByteArray& ACorps) override {
        FDemandes.append(AUrl.section(u'/', -1));
        QTemporaryFile corps;
        if (!corps.open())
            return false;
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-m"), QStringLiteral("20"),
                                            QStringLiteral("-o"), corps.fileName(), QStringLiteral("-w"),
                                            QStringLiteral("%{http_code}"), AUrl});
        if (!curl.waitForFinished(30000) || curl.exitCode() != 0)
            return false;
        AStatut = curl.readAllStandardOutput().toInt();
        ACorps = corps.readAll();
        return true;
    }
    QStringList FDemandes;
};

class MiseAJourModule : public TEnvironnementTraduction {
protected:
    void SetUp() override {
        TEnvironnementTraduction::SetUp();
        ASSERT_TRUE(FWeb.isValid());
        // The system's interpreter when there is one: version managers' wrappers start slowly.
        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFileInfo(python).isExecutable())
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        FServeur.start(python,
                       {test::DossierTests() + QStringLiteral("/serveurfichiershttp.py"), FWeb.path()});
        ASSERT_TRUE(FServeur.waitForReadyRead(20000)) << FServeur.readAllStandardError().toStdString();
        const int port = FServeur.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        FUrl = QStringLiteral("http://127.0.0.1:%1/modules/").arg(port);
        QDir(FWeb.path()).mkpath(QStringLiteral("modules"));
        FTelechargeur = Creer<TTelechargeurCurl>();
        TSingletonDictionnaireExtensions::AjouterExtension(ITelechargeurModules::IID,
                                                           static_cast<ITelechargeurModules*>(FTelechargeur.get()));
        FLocal = FDossier + QStringLiteral("it.lngz");
        ASSERT_TRUE(EcrireFichierRessources(FLocal, {{QStringLiteral("CHAINES"), QByteArray("local")}}));
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(ITelechargeurModules::IID);
        FServeur.closeWriteChannel();
        if (!FServeur.waitForFinished(5000))
            FServeur.kill();
        FServeur.waitForFinished(5000);
        TEnvironnementTraduction::TearDown();
    }
    void Publier(const QString& ANom, const QByteArray& AContenu) {
        QFile f(FWeb.path() + QStringLiteral("/modules/") + ANom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(AContenu);
    }
    QByteArray Md5(const QByteArray& AContenu) {
        return QCryptographicHash::hash(AContenu, QCryptographicHash::Md5).toHex();
    }

    QTemporaryDir FWeb;
    QProcess FServeur;
    QString FUrl;
    Ref<TTelechargeurCurl> FTelechargeur;
    QString FLocal;
};

TEST_F(MiseAJourModule, EmpreinteEgaleRienNEstTelecharge) {
    const QByteArray local = LireFichier(FLocal);
    Publier(QStringLiteral("it.lngz"), "contenu du serveur");
    // Lower case and a line break, as a web folder writes it.
    Publier(QStringLiteral("it.lngz.md5"), Md5(local) + "\r\n");
    TTraceurTexte trace;
    TModuleDeRessources module(FLocal, &trace);
    EXPECT_TRUE(module.MettreAJour(FUrl));
    EXPECT_EQ(FTelechargeur->FDemandes, QStringList{QStringLiteral("it.lngz.md5")});
    EXPECT_EQ(LireFichier(FLocal), local);
    const QString ecrit = QString::fromUtf8(static_cast<TMemoryStream*>(trace.Flux())->Octets());
    EXPECT_TRUE(ecrit.contains(QStringLiteral(" MD5 OK, pas de MAJ"))) << ecrit.toStdString();
}

TEST_F(MiseAJourModule, EmpreinteDifferenteLeModuleEstRemplace) {
    const QByteArray nouveau = LireFichier(FLocal) + "plus";
    Publier(QStringLiteral("it.lngz"), nouveau);
    Publier(QStringLiteral("it.lngz.md5"), Md5(nouveau).toUpper());
    TModuleDeRessources module(FLocal, nullptr);
    EXPECT_TRUE(module.MettreAJour(FUrl));
    EXPECT_EQ(FTelechargeur->FDemandes, (QStringList{QStringLiteral("it.lngz.md5"), QStringLiteral("it.lngz")}));
    EXPECT_EQ(LireFichier(FLocal), nouveau);
    // No temporary file left beside it.
    EXPECT_EQ(QDir(FDossier).entryList(QDir::Files).filter(QStringLiteral("it.lngz")), QStringList{QStringLiteral("it.lngz")});

    // A module the folder lacks does not appear either.
    TModuleDeRessources absent(FDossier + QStringLiteral("nl.lngz"), nullptr);
    EXPECT_FALSE(absent.MettreAJour(FUrl));
    EXPECT_FALSE(QFile::exists(FDossier + QStringLiteral("nl.lngz")));
}

TEST_F(MiseAJourModule, UnEchecGardeLeFichierLocal) {
    const QByteArray local = LireFichier(FLocal);
    // No digest and no module on the server.
    TModuleDeRessources module(FLocal, nullptr);
    EXPECT_FALSE(module.MettreAJour(FUrl));
    EXPECT_EQ(LireFichier(FLocal), local);
    // No server at all.
    EXPECT_FALSE(module.MettreAJour(QStringLiteral("http://127.0.0.1:9/modules/")));
    EXPECT_EQ(LireFichier(FLocal), local);
}

// The switch fetches the module the ".lng" file names, then loads it.
TEST_F(MiseAJourModule, ChangementDeLangueAvecMiseAJour) {
    QByteArray publie;
    {
        const QString tmp = FDossier + QStringLiteral("publie.lngz");
        ASSERT_TRUE(EcrireFichierRessources(
            tmp, {{QStringLiteral("CHAINES"),
                   QByteArray("<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1040</chaine>")}}));
        publie = LireFichier(tmp);
    }
    Publier(QStringLiteral("it.lngz"), publie);
    EcrireLng({QStringLiteral("it=it.lngz"), QStringLiteral("CheminMiseAJour=") + FUrl});
    ASSERT_TRUE(TSingletonDictionnaireTraductions::GetDictionnaire());
    DefinirChargeurChainesRessources(&LoadResStringModifiee);
    EXPECT_TRUE(ChargerModuleDeRessourcesPourLocale(1040, nullptr));
    EXPECT_EQ(ChangementDeLangue_RS_LocaleModuleDeRessources.Texte(), QStringLiteral("1040"));
    EXPECT_EQ(LireFichier(FLocal), publie);
}

} // namespace changementdelangue_test
} // namespace zv
