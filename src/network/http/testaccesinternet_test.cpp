#include "network/http/testaccesinternet.h"

#include "network/http/testsupportreseau.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace testaccesinternet_test {

class TTraceMemoire : public ITraceTestAcces, public IProgressionTestAcces {
public:
    void Ligne(const QString& ATexte) override { Lignes.append(ATexte); }
    void OuvrirParagraphe(const QString& ATag, const QString& ATitre) override { Lignes.append(ATag + u'>' + ATitre); }
    void FermerParagraphe(const QString& ATag) override { Lignes.append(u'<' + ATag); }
    void AfficherTexte(const QString& ATexte) override { Textes.append(ATexte); }
    QStringList Lignes;
    QStringList Textes;
};

struct TSitesLocaux {
    TSitesLocaux(const QString& AMaravel, const QString& AAlternatif1) {
        TypeSitesTestAcces sites;
        sites.SiteMaravel = AMaravel;
        sites.SiteAlternatif1 = AAlternatif1;
        sites.SiteAlternatif2 = QStringLiteral("alternatif2.invalid");
        DefinirSitesTestAcces(sites);
    }
    ~TSitesLocaux() { DefinirSitesTestAcces({}); }
};

TypeInfoProxyHttp ProxyTest(const testsupportreseau::TServeurTest& AServeur) {
    return {3, QStringLiteral("127.0.0.1:%1").arg(AServeur.PortHttp()), {}};
}

TEST(TestAccesInternet, ProxyModesGiveTheirFlags) {
    ZV_SERVEUR_TEST(serveur);
    TSitesLocaux sites(QStringLiteral("localhost"), QStringLiteral("alternatif1.invalid"));
    struct Cas {
        const char16_t* Mode;
        uint8_t Drapeaux;
        bool Accessible;
        const char16_t* Details;
    };
    const Cas cas[] = {
        {u"tunnel", 0xFF, false, u"Test protocole http : Ok\r\nTest protocole https : Ok"},
        // A proxy's 407 is a reply: every flag, yet the site is not accessible.
        {u"407", 0xFF, false,
         u"Test protocole http : Code retour = 407 (Proxy Authentication Required)\r\n"
         u"Test protocole https : Code retour = 407 (Proxy Authentication Required)"},
        // https alone never makes the site accessible.
        {u"https-seul", TAS_DnsResolu | TAS_DnsSiteMaravel | TAS_HttpsOk | TAS_HttpsSiteMaravel, false, nullptr},
    };
    for (const Cas& c : cas) {
        serveur.ModeProxy(QString::fromUtf16(c.Mode));
        TResultatAccesReelSite resultat;
        TTraceMemoire trace;
        const uint8_t drapeaux = TesterParametresProxy(ProxyTest(serveur), QStringLiteral("Titre"), false, true,
                                                       &resultat, &trace, &trace);
        EXPECT_EQ(drapeaux, c.Drapeaux) << QString::fromUtf16(c.Mode).toStdString();
        if (c.Details) {
            EXPECT_EQ(resultat.GetDetails(), QString::fromUtf16(c.Details));
            EXPECT_EQ(resultat.SiteAccessible(), c.Mode == std::u16string_view(u"tunnel"));
        } else
            EXPECT_TRUE(resultat.GetDetails().startsWith(QStringLiteral("Test protocole http : Erreur = ")));
        // Alternatives only while the maker's site is not fully reachable.
        EXPECT_EQ(trace.Textes.contains(QStringLiteral("Tentative d'accès au site de test n°1")),
                  !(drapeaux & TAS_Accessible));
        EXPECT_EQ(trace.Lignes.value(1), QStringLiteral("Titre"));
        EXPECT_EQ(trace.Lignes.value(2), QStringLiteral("Test avec proxy : ") + ProxyTest(serveur).ServeurProxy);
    }
    serveur.ModeProxy(QStringLiteral("tunnel"));
}

TEST(TestAccesInternet, UnknownMakerSiteTriesTheAlternatives) {
    ZV_SERVEUR_TEST(serveur);
    serveur.ModeProxy(QStringLiteral("tunnel"));
    TSitesLocaux sites(QStringLiteral("site-maravel.invalid"), QStringLiteral("localhost"));
    TTraceMemoire trace;
    const uint8_t drapeaux = TesterParametresProxy(ProxyTest(serveur), QString(), false, true, nullptr, &trace, &trace);
    EXPECT_EQ(drapeaux, TAS_DnsResolu | TAS_HttpOk | TAS_HttpsOk | TAS_Accessible);
    EXPECT_TRUE(trace.Lignes.filter(QStringLiteral("Échec de la résolution DNS de site-maravel.invalid")).size() == 1);
    EXPECT_TRUE(trace.Textes.contains(QStringLiteral("Tentative d'accès au site de test n°1")));
    EXPECT_FALSE(trace.Textes.contains(QStringLiteral("Tentative d'accès au site de test n°2")));
}

TEST(TestAccesInternet, FirefoxProfiles) {
    QTemporaryDir dossier;
    struct Cas {
        const char* Contenu;
        bool Trouve;
        const char16_t* Serveur;
        const char16_t* SansProxy;
        const char16_t* Script;
    };
    const Cas cas[] = {
        {"user_pref(\"network.proxy.http\", \"Proxy.lan\");\nuser_pref(\"network.proxy.http_port\", 3128);\n"
         "user_pref(\"network.proxy.ssl\", \"proxy.LAN\");\nuser_pref(\"network.proxy.ssl_port\", 3128);\n"
         "user_pref(\"network.proxy.no_proxies_on\", \"localhost, .lan\");\n",
         true, u"Proxy.lan:3128", u"localhost, .lan", u""},
        {"user_pref(\"network.proxy.http\", \"p1\");\nuser_pref(\"network.proxy.http_port\", 0);\n"
         "user_pref(\"network.proxy.ssl\", \"p2\");\nuser_pref(\"network.proxy.ssl_port\", 8443);\n",
         true, u"http=p1;https=p2:8443", u"", u""},
        {"user_pref(\"network.proxy.http\", \"p1\");\n", true, u"http=p1", u"", u""},
        {"user_pref(\"network.proxy.autoconfig_url\", \"http://wpad/proxy.pac\");\n", false, u"", u"",
         u"http://wpad/proxy.pac"},
    };
    for (const Cas& c : cas) {
        const QString nom = dossier.filePath(QStringLiteral("prefs.js"));
        QFile fichier(nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(c.Contenu);
        fichier.close();
        TypeInfoProxyHttp info;
        QString script;
        EXPECT_EQ(LireParametresFirefox(nom, info, script), c.Trouve) << c.Contenu;
        EXPECT_EQ(script, QString::fromUtf16(c.Script));
        if (c.Trouve) {
            EXPECT_EQ(info.GenreConfig, 3u);
            EXPECT_EQ(info.ServeurProxy, QString::fromUtf16(c.Serveur));
            EXPECT_EQ(info.PasDeProxyPour, QString::fromUtf16(c.SansProxy));
        }
    }
}

TEST(TestAccesInternet, UserProxyEnvironment) {
    qputenv("http_proxy", "http://proxy.lan:3128/");
    qputenv("https_proxy", "proxy.lan:3128");
    qputenv("no_proxy", "localhost");
    TypeInfoProxyHttp info;
    QString script;
    EXPECT_TRUE(LireParametresUtilisateur(info, script));
    EXPECT_EQ(info, (TypeInfoProxyHttp{3, QStringLiteral("proxy.lan:3128"), QStringLiteral("localhost")}));
    qputenv("https_proxy", "autre:8080");
    EXPECT_TRUE(LireParametresUtilisateur(info, script));
    EXPECT_EQ(info.ServeurProxy, QStringLiteral("http=proxy.lan:3128;https=autre:8080"));
    qunsetenv("http_proxy");
    qunsetenv("https_proxy");
    qunsetenv("no_proxy");
}

} // namespace testaccesinternet_test
} // namespace zv
