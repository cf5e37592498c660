#include "network/dynamic/infosdynamiques.h"

#include "foundation/core/objetinterfacable.h"
#include "application/identity/informationapplication.h"
#include "foundation/systeme/registre.h"
#include "foundation/xml/documentxml.h"
#include "network/dynamic/ouvertureurl.h"
#include "network/http/testsupportreseau.h"
#include "platform/cleregistre.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace infosdynamiques_test {

QByteArray Lire(const QString& AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrire(const QString& AFichier, const QByteArray& AOctets) {
    QFile f(AFichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AOctets);
}

QByteArray EnveloppeReponse(const QString& AReponse) {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body><NS1:DemanderInfosDynamiquesResponse xmlns:NS1=\"urn:InfosDynamiques\"><return>"
           "<Reponse>" +
           AReponse.toHtmlEscaped().toUtf8() +
           "</Reponse></return></NS1:DemanderInfosDynamiquesResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

TypeLoginChiffre Login(const QString& ATexte) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ATexte);
    return login;
}

class InfosDynamiquesCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FCache = FDossier.filePath(QStringLiteral("CacheInfosDyn.xml"));
    }
    // One fetch on the calling thread against the test server answering AReponse.
    void Recuperer(const QString& AReponse) {
        auto& serveur = testsupportreseau::TServeurTest::Instance();
        serveur.DefinirReponse(QStringLiteral("HTTP/1.1 200 OK"), QStringLiteral("text/xml"), EnveloppeReponse(AReponse));
        TypeDemandeInfosDynamiques demande{QStringLiteral("Zorvane"), QStringLiteral("MONOPOSTE"), QStringLiteral("1036"),
                                           QStringLiteral("fr"), false, TypeVersion::Create({26, 0, 1})};
        TEtatPartageInfosDynamiques etat;
        TThreadInfosDynamiques::Executer(demande, serveur.Url(QStringLiteral("/soapInfos.php")), FCache, etat);
    }
    // The "Demande" document the service received.
    QString DemandeRecue() {
        TDocumentXml enveloppe;
        const QString requete = testsupportreseau::TServeurTest::Instance().DerniereRequete();
        enveloppe.Charger(requete.section(QStringLiteral("\r\n\r\n"), 1).toUtf8());
        return enveloppe.Noeud().SelectionnerNoeud(QStringLiteral("//Demande/Demande")).Texte();
    }
    QString Selection(const QString& AXPath) {
        TDocumentXml cache;
        cache.ChargerFichier(FCache);
        QStringList textes;
        for (const TNoeudXml& n : cache.Noeud().SelectionnerNoeuds(AXPath))
            textes.append(n.Texte());
        return textes.join(u'|');
    }

    QTemporaryDir FDossier;
    QString FCache;
};

// A message window whose box is ticked; it records the pages it was given.
class TFenetreEssai : public TImplemente<TObjetInterfacable, IHTMLAffichable> {
    ZV_CLASSE(TFenetreEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFenetreEssai() : TImplemente(true) {}
    void Afficher() override { ++Affichages; }
    void SetHTML(const QString& AHTML) override { Pages.append(AHTML); }
    QString GetStyleBarresDefilement() override { return QStringLiteral("BODY {}"); }
    void SetMarquageVisible(bool AVisible) override { MarquageVisible = AVisible; }
    bool GetMarquageCoche() override { return Coche; }
    int Affichages = 0;
    QStringList Pages;
    bool MarquageVisible = false;
    bool Coche = true;
};

const QString ReponseV1 = QStringLiteral(
    "<InfosDynamiques><LastBuiltDate>20261201</LastBuiltDate><channel><style version=\"3\">p {color:red}</style>"
    "<item><guid>g1</guid><description>un</description><target>tous</target></item>"
    "<item><guid>g2</guid><description>deux</description><target>tous</target></item></channel>"
    "<menus/></InfosDynamiques>");

TEST_F(InfosDynamiquesCache, FirstRunKeptStyleEmptyAnswerAndDroppedReadMarks) {
    ZV_SERVEUR_TEST(serveur);
    DefinirCleAccesInfosDynamiques(QStringLiteral("CLE"));
    // First run: nothing cached is sent, and the cache holds the answer and empty read marks.
    Recuperer(ReponseV1);
    EXPECT_EQ(DemandeRecue(),
              QStringLiteral("<Demande><Produit>Zorvane</Produit><Version>26.0.1</Version><Composant>MONOPOSTE</Composant>"
                             "<VS>0</VS><ID_Langue>1036</ID_Langue><PaysDistribution>fr</PaysDistribution>"
                             "<StyleSheetVersion/><MagicKey>CLE</MagicKey><LastBuiltDate/></Demande>"))
        << DemandeRecue().toStdString();
    EXPECT_EQ(Selection(QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/item/guid")), QStringLiteral("g1|g2"));
    TDocumentXml cache;
    cache.ChargerFichier(FCache);
    ASSERT_TRUE(cache.Noeud().SelectionnerNoeud(QStringLiteral("/cache_infosdyn/users")));
    EXPECT_EQ(cache.Noeud().SelectionnerNoeud(QStringLiteral("/cache_infosdyn/users")).NombreEnfants(), 0);

    // Read marks: g1 will vanish from the next answer, g2 stays.
    TInfosDynamiques infos(FCache);
    Ref<IHTMLAffichable> fenetre = Creer<TFenetreEssai>();
    infos.AfficheNewsStd(0, 0, false, Login(QStringLiteral("dupont")), {0}, fenetre.get());
    EXPECT_EQ(Selection(QStringLiteral("/cache_infosdyn/users/user/item_guid")), QStringLiteral("g1|g2"));

    // An answer without style keeps the cached one; the cached stamps are sent.
    Recuperer(QStringLiteral("<InfosDynamiques><LastBuiltDate>20261215</LastBuiltDate><channel>"
                             "<item><guid>g2</guid><description>deux</description><target>tous</target></item>"
                             "<item><guid>g3</guid><description>trois</description><target>tous</target></item>"
                             "</channel></InfosDynamiques>"));
    EXPECT_TRUE(DemandeRecue().contains(QStringLiteral("<StyleSheetVersion>3</StyleSheetVersion>")));
    EXPECT_TRUE(DemandeRecue().contains(QStringLiteral("<LastBuiltDate>20261201</LastBuiltDate>")));
    EXPECT_EQ(Selection(QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style")), QStringLiteral("p {color:red}"));
    EXPECT_EQ(Selection(QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style/@version")), QStringLiteral("3"));
    EXPECT_EQ(Selection(QStringLiteral("/cache_infosdyn/users/user/item_guid")), QStringLiteral("g2"));

    // An empty or malformed answer leaves the file untouched.
    const QByteArray avant = Lire(FCache);
    Recuperer(QString());
    Recuperer(QStringLiteral("<InfosDynamiques>"));
    EXPECT_EQ(Lire(FCache), avant);

    // A manager gone before the write: nothing written.
    auto& serveurTest = testsupportreseau::TServeurTest::Instance();
    serveurTest.DefinirReponse(QStringLiteral("HTTP/1.1 200 OK"), QStringLiteral("text/xml"), EnveloppeReponse(ReponseV1));
    TEtatPartageInfosDynamiques etat;
    etat.Abandonne = true;
    TThreadInfosDynamiques::Executer({}, serveurTest.Url(QStringLiteral("/soapInfos.php")), FCache, etat);
    EXPECT_EQ(Lire(FCache), avant);
    DefinirCleAccesInfosDynamiques(QString());
}

TEST_F(InfosDynamiquesCache, CorruptCacheIsDeleted) {
    for (const char* contenu : {"<autre/>", "<cache_infosdyn>"}) {
        Ecrire(FCache, contenu);
        TInfosDynamiques infos(FCache);
        TDocumentXml document;
        infos.GetXMLCache(document, true);
        EXPECT_FALSE(document.Racine());
        EXPECT_FALSE(QFile::exists(FCache));
        infos.GetXMLCache(document, false);
        EXPECT_EQ(document.Racine().Nom(), QStringLiteral("cache_infosdyn"));
    }
}

TEST(InfosDynamiquesStatut, ReadAndWritten) {
    QTemporaryDir dossier;
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, dossier.filePath(QStringLiteral("u.ini")));
    InitialiserRegistre(Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, TypeVersion::Create({1, 0})).get());
    EXPECT_EQ(TInfosDynamiques::LireStatut(), 2);
    for (const auto& [valeur, statut] : {std::pair{u"7", 2}, std::pair{u"abc", 2}, std::pair{u"-1", 2},
                                         std::pair{u"0", 0}, std::pair{u"1", 1}}) {
        EcrireValeurSession(QStringLiteral("Infos Dynamiques"), QString::fromUtf16(valeur));
        EXPECT_EQ(TInfosDynamiques::LireStatut(), statut) << QString::fromUtf16(valeur).toStdString();
    }
    TInfosDynamiques::EcrireStatut(9);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Infos Dynamiques")), QStringLiteral("2"));
    TInfosDynamiques::EcrireStatut(0);
    EXPECT_EQ(TInfosDynamiques::LireStatut(), 0);
    TSingletonRegistre::Finaliser();
    DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QString());
}

} // namespace infosdynamiques_test
} // namespace zv
