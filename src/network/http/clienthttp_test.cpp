#include "network/http/clienthttp.h"

#include "foundation/invocation/attenteretourasynchrone.h"
#include "network/http/exceptionwinhttp.h"
#include "network/http/sessionhttp.h"
#include "network/http/testsupportreseau.h"
#include "network/http/urldecomposee.h"

#include <gtest/gtest.h>

namespace zv {
namespace clienthttp_test {

TEST(UrlDecomposee, SplitsAndComposesAnyScheme) {
    struct Cas {
        const char16_t* Url;
        bool Https;
        const char16_t* Protocole;
        const char16_t* Serveur;
        uint16_t Port;
        const char16_t* Identifiant;
        const char16_t* MotDePasse;
        const char16_t* Chemin;
        const char16_t* Extra;
    };
    const Cas cas[] = {
        {u"soap://serveur.fr/service", false, u"soap", u"serveur.fr", 80, u"", u"", u"/service", u""},
        {u"https://u:p@Hote:8443/a/b?x=1#f", true, u"https", u"Hote", 8443, u"u", u"p", u"/a/b", u"?x=1#f"},
        {u"HTTPS://hote", true, u"HTTPS", u"hote", 443, u"", u"", u"", u""},
        {u"http://hote/?q", false, u"http", u"hote", 80, u"", u"", u"/", u"?q"},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf16(c.Url);
        TypeUrlDecomposee url;
        ASSERT_TRUE(url.TrySetUrlComplete(texte)) << texte.toStdString();
        EXPECT_EQ(url.Https, c.Https);
        EXPECT_EQ(url.Protocole, QString::fromUtf16(c.Protocole));
        EXPECT_EQ(url.NomServeur, QString::fromUtf16(c.Serveur));
        EXPECT_EQ(url.PortTcp, c.Port);
        EXPECT_EQ(url.Identifiant, QString::fromUtf16(c.Identifiant));
        EXPECT_EQ(url.MotDePasse, QString::fromUtf16(c.MotDePasse));
        EXPECT_EQ(url.ParamUrl, QString::fromUtf16(c.Chemin));
        EXPECT_EQ(url.ExtraInfo, QString::fromUtf16(c.Extra));
        QString compose;
        ASSERT_TRUE(url.TryGetUrlComplete(compose));
        EXPECT_EQ(compose, texte);
    }
}

TEST(UrlDecomposee, RefusesWhatDoesNotSplit) {
    for (const char16_t* texte : {u"serveur.fr/page", u"http://", u"http://hote:99999/", u"http//hote"}) {
        TypeUrlDecomposee url;
        EXPECT_FALSE(url.TrySetUrlComplete(QString::fromUtf16(texte))) << QString::fromUtf16(texte).toStdString();
        try {
            url.SetUrlComplete(QString::fromUtf16(texte));
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionWinhttp& e) {
            EXPECT_EQ(e.Code(), CodesWinhttp::UrlInvalide);
        }
    }
    TypeUrlDecomposee vide;
    QString url = QStringLiteral("x");
    EXPECT_FALSE(vide.TryGetUrlComplete(url));
    EXPECT_TRUE(url.isEmpty());
}

TEST(UrlDecomposee, BasicAuthorisation) {
    TypeUrlDecomposee url;
    EXPECT_EQ(url.AutentificationBasique(), QString());
    url.Identifiant = QStringLiteral("Aladdin");
    url.MotDePasse = QStringLiteral("open sesame");
    EXPECT_EQ(url.AutentificationBasique(), QStringLiteral("Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
}

TEST(ExceptionWinhttp, Messages) {
    EXPECT_EQ(EExceptionWinhttp(0u).Message(), QStringLiteral("Échec de la requête http"));
    EXPECT_EQ(EExceptionWinhttp(0x12345u).Message(),
              QStringLiteral("Échec de la requête http (0x00012345) : Erreur non précisée."));
    EXPECT_EQ(EExceptionWinhttp(12153u).Message(),
              QStringLiteral("Échec de la requête http (0x00002F79) : Entête HTTP invalide."));
    // The message table's texts end with their line break, as the system's do.
    EXPECT_TRUE(EExceptionWinhttp(CodesWinhttp::ConnexionImpossible).Message().endsWith(QStringLiteral(".\r\n")));
}

TEST(RequeteHttp, ErrorStatusIsAReplyWithItsTextBodyAndType) {
    ZV_SERVEUR_TEST(serveur);
    const auto requete = serveur.Requete(QStringLiteral("GET"), QStringLiteral("/cas/404"));
    EXPECT_EQ(requete->StatutReponse(), QStringLiteral("404"));
    EXPECT_EQ(requete->StrStatutReponse(), QStringLiteral("Not Found"));
    EXPECT_EQ(requete->VersionReponse(), QStringLiteral("HTTP/1.1"));
    EXPECT_EQ(requete->TypeMimeReponse(), QStringLiteral("text/html; charset=utf-8"));
    EXPECT_EQ(requete->Reponse(), QByteArray("<p>absent</p>"));
    EXPECT_TRUE(requete->TousLesEntetesReponse().startsWith(QStringLiteral("HTTP/1.1 404 Not Found\r\n")));
    EXPECT_TRUE(requete->TousLesEntetesReponse().endsWith(QStringLiteral("\r\n\r\n")));
}

TEST(RequeteHttp, FollowsRedirections) {
    ZV_SERVEUR_TEST(serveur);
    const auto requete = serveur.Requete(QStringLiteral("GET"), QStringLiteral("/cas/redirection"));
    EXPECT_EQ(requete->StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(requete->Reponse(), QByteArray("bonjour"));
}

TEST(RequeteHttp, HeaderOfMoreThan500CharactersReadsEmpty) {
    ZV_SERVEUR_TEST(serveur);
    const auto requete = serveur.Requete(QStringLiteral("GET"), QStringLiteral("/cas/entete-long"));
    EXPECT_EQ(requete->Entete(QStringLiteral("X-Long")), QString());
    EXPECT_EQ(requete->Entete(QStringLiteral("x-court")), QStringLiteral("bbbbbbbbbb"));
}

TEST(RequeteHttp, SendsBodyAndExtraHeaders) {
    ZV_SERVEUR_TEST(serveur);
    const auto requete = serveur.Requete(QStringLiteral("POST"), QStringLiteral("/echo"), QByteArray("<a/>"),
                                         QStringLiteral("Content-Type: application/xml\r\nX-Un: 1"));
    const QString echo = QString::fromUtf8(requete->Reponse());
    EXPECT_TRUE(echo.startsWith(QStringLiteral("POST /echo HTTP/1.1\r\n"))) << echo.toStdString();
    EXPECT_TRUE(echo.contains(QStringLiteral("Content-Type: application/xml\r\n")));
    EXPECT_TRUE(echo.contains(QStringLiteral("X-Un: 1\r\n")));
    EXPECT_FALSE(echo.contains(QStringLiteral("Expect:")));
    EXPECT_TRUE(echo.endsWith(QStringLiteral("\r\n\r\n<a/>")));
}

TEST(RequeteHttp, HttpsAgainstTheGivenAuthorities) {
    ZV_SERVEUR_TEST(serveur);
    const auto requete = serveur.Requete(QStringLiteral("GET"), QStringLiteral("/page"), {}, {}, true);
    EXPECT_EQ(requete->StatutReponse(), QStringLiteral("200"));
    EXPECT_EQ(requete->Reponse(), QByteArray("bonjour"));
}

TEST(RequeteHttp, RefusedConnectionRaisesItsWinhttpNumber) {
    ZV_SERVEUR_TEST(serveur);
    TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), 1);
    TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/"), false, false, QStringLiteral("HTTP/1.1"));
    try {
        requete.Executer({}, {}, false);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Code(), CodesWinhttp::ConnexionImpossible);
    }
}

TEST(RequeteHttp, SilentServerEndsInATimeOut) {
    ZV_SERVEUR_TEST(serveur);
    TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), serveur.PortHttp());
    TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/muet"), false, false, QStringLiteral("HTTP/1.1"));
    requete.AffecterTimeOuts(0, 5000, 5000, 300);
    try {
        requete.Executer({}, {}, false);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionWinhttp& e) {
        EXPECT_EQ(e.Code(), CodesWinhttp::Timeout);
    }
}

TEST(RequeteHttp, ProxyWithoutHttp11WindowsAuthentication) {
    ZV_SERVEUR_TEST(serveur);
    struct Cas {
        const char16_t* Chemin;
        const char16_t* Debut; // empty: nothing raised
    };
    const Cas cas[] = {
        {u"/cas/407-squid26",
         u"L'authentification Windows a échoué car vous utilisez la version 2.6 de Squid qui ne gère pas HTTP "
         u"version 1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407"},
        {u"/cas/407-squid32",
         u"L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP version "
         u"1.1\r\nEntêtes HTTP :\r\nHTTP/1.0 407"},
        {u"/cas/407-sans-ntlm", u""},
    };
    for (const Cas& c : cas) {
        TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), serveur.PortHttp());
        TRequeteHttp requete(&client, QStringLiteral("GET"), QString::fromUtf16(c.Chemin), false, false,
                             QStringLiteral("HTTP/1.1"));
        const QString attendu = QString::fromUtf16(c.Debut);
        try {
            requete.Executer({}, {}, true);
            EXPECT_TRUE(attendu.isEmpty()) << "nothing raised for " << QString::fromUtf16(c.Chemin).toStdString();
            EXPECT_EQ(requete.StatutReponse(), QStringLiteral("407"));
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(attendu) && !attendu.isEmpty()) << e.Message().toStdString();
        }
        // Without the check the reply is the caller's.
        requete.Executer({}, {}, false);
        EXPECT_EQ(requete.VersionReponse(), QStringLiteral("HTTP/1.0"));
    }
}

TEST(RequeteHttp, NamedProxyAndItsTunnel) {
    ZV_SERVEUR_TEST(serveur);
    serveur.ModeProxy(QStringLiteral("tunnel"));
    TSessionHttp session(QStringLiteral("essai"),
                         {3, QStringLiteral("http=127.0.0.1:%1;https=127.0.0.1:%1").arg(serveur.PortHttp()), {}}, false);
    for (const bool https : {false, true}) {
        TClientHttp client(nullptr, QStringLiteral("localhost"), 0, &session);
        TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/trs.html"), https, true,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer({}, {}, false);
        EXPECT_EQ(requete.StatutReponse(), QStringLiteral("200"));
        EXPECT_EQ(requete.Reponse(), https ? QByteArray("bonjour") : QByteArray("par le proxy"));
    }
    // A proxy that refuses the tunnel answers the request with its own reply.
    serveur.ModeProxy(QStringLiteral("407"));
    TClientHttp client(nullptr, QStringLiteral("localhost"), 0, &session);
    TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/"), true, false, QStringLiteral("HTTP/1.1"));
    requete.Executer({}, {}, false);
    EXPECT_EQ(requete.StatutReponse(), QStringLiteral("407"));
    EXPECT_EQ(requete.Entete(QStringLiteral("Proxy-Authenticate")), QStringLiteral("NTLM"));
    serveur.ModeProxy(QStringLiteral("tunnel"));
}

TEST(RequeteHttp, AsynchronousRequestWaitsHandlingEvents) {
    ZV_SERVEUR_TEST(serveur);
    testsupportreseau::AssurerApplication();
    Ref<IAttenteRetourAsynchrone> attente = CreerAttenteRetourAsynchrone();
    TClientHttp client(attente.get(), QStringLiteral("127.0.0.1"), serveur.PortHttp());
    EXPECT_EQ(client.Session(), TSingletonSessionWinHttp::GetSession(true));
    TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/cas/404"), false, false,
                         QStringLiteral("HTTP/1.1"));
    requete.Executer({}, {}, false);
    EXPECT_EQ(requete.StatutReponse(), QStringLiteral("404"));
    EXPECT_EQ(requete.Reponse(), QByteArray("<p>absent</p>"));

    // An interrupted wait stops the transfer and raises.
    attente->Interrompre();
    TRequeteHttp interrompue(&client, QStringLiteral("GET"), QStringLiteral("/page"), false, false,
                             QStringLiteral("HTTP/1.1"));
    EXPECT_THROW(interrompue.Executer({}, {}, false), EAbort);
}

class TAbonneEssai : public TImplemente<TObjetInterfacable, IAbonneReinitWinhttp> {
    ZV_CLASSE(TAbonneEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAbonneEssai(bool ALever) : TImplemente(true), FLever(ALever) {}
    void SurReinitParamWinhttp() override {
        ++Appels;
        if (FLever)
            Exception(QStringLiteral("abonné en panne")).Raise();
    }
    int Appels = 0;

private:
    bool FLever;
};

TEST(SessionWinHttp, NewProxySettingsReachOpenSessionsAndSubscribers) {
    TSessionHttp* session = TSingletonSessionWinHttp::GetSession(false);
    Ref<TAbonneEssai> enPanne = Creer<TAbonneEssai>(true);
    Ref<TAbonneEssai> abonne = Creer<TAbonneEssai>(false);
    TSingletonSessionWinHttp::AbonnerPourReinit(abonne.get());
    TSingletonSessionWinHttp::AbonnerPourReinit(enPanne.get());
    const TypeInfoProxyHttp proxy{3, QStringLiteral("proxy:3128"), QStringLiteral("<local>")};
    // A subscriber's exception is swallowed.
    TSingletonSessionWinHttp::Reinitialiser(proxy);
    EXPECT_EQ(session->InfoProxy(), proxy);
    EXPECT_EQ(TSingletonSessionWinHttp::GetSession(true)->InfoProxy(), proxy);
    EXPECT_EQ(abonne->Appels, 1);
    EXPECT_EQ(enPanne->Appels, 1);
    TSingletonSessionWinHttp::DesabonnerPourReinit(abonne.get());
    TSingletonSessionWinHttp::DesabonnerPourReinit(enPanne.get());
    TSingletonSessionWinHttp::Reinitialiser({});
    EXPECT_EQ(abonne->Appels, 1);
    EXPECT_EQ(session->InfoProxy(), TypeInfoProxyHttp{});
}

} // namespace clienthttp_test
} // namespace zv
