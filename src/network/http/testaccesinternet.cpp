#include "network/http/testaccesinternet.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "network/http/clienthttp.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkProxyFactory>

#include <netdb.h>

#include <memory>
#include <mutex>

namespace zv {

namespace testaccesinternet {

std::mutex VerrouSites;
TypeSitesTestAcces& Sites() {
    static TypeSitesTestAcces sites;
    return sites;
}

const QString Etoiles = QString(47, u'*');
const QString TagTest = QStringLiteral("test");

void Tracer(ITraceTestAcces* ATraceur, const QString& ATexte) {
    if (ATraceur)
        ATraceur->Ligne(ATexte);
}

void Progresser(IProgressionTestAcces* AProgression, const QString& ATexte) {
    if (AProgression)
        AProgression->AfficherTexte(ATexte);
}

bool TesterRequeteHttp(TSessionHttp* ASession, const QString& AHote, bool AHttps, const QString& AChemin,
                       bool AAsynchrone, TypeResultatRequete& AResultat, ITraceTestAcces* ATraceur) {
    AResultat = {};
    Ref<IAttenteRetourAsynchrone> attente = AAsynchrone ? CreerAttenteRetourAsynchrone() : nullptr;
    try {
        TClientHttp client(attente.get(), AHote, 0, ASession);
        TRequeteHttp requete(&client, QStringLiteral("GET"), u'/' + AChemin, AHttps, false, QStringLiteral("HTTP/1.1"));
        requete.AffecterTimeOuts(2000, 10000, 10000, 10000);
        requete.Executer({}, {}, false);
        AResultat.StatutReponse = requete.StatutReponse();
        AResultat.StrStatutReponse = requete.StrStatutReponse();
        Tracer(ATraceur, QStringLiteral("La connexion a pu être établie à partir de ce poste."));
        Tracer(ATraceur, Format(QStringLiteral("Code http %s (%s)"), {AResultat.StatutReponse, AResultat.StrStatutReponse}));
        return true;
    } catch (const Exception& e) {
        AResultat.TexteException = e.Message();
        Tracer(ATraceur, QStringLiteral("La connexion a échoué à partir de ce poste."));
        Tracer(ATraceur, e.Message());
        return false;
    }
}

uint8_t TesterSite(TSessionHttp* ASession, const QString& AHote, const QString& AChemin, bool AAsynchrone,
                   TResultatAccesReelSite* AResultatSite, ITraceTestAcces* ATraceur) {
    Tracer(ATraceur, QStringLiteral("Tentative résolution DNS de ") + AHote);
    addrinfo* adresses = nullptr;
    const int erreur = getaddrinfo(AHote.toLocal8Bit().constData(), nullptr, nullptr, &adresses);
    if (erreur != 0) {
        Tracer(ATraceur, Format(QStringLiteral("Échec de la résolution DNS de %0:s (0x%1:.8x) : %2:s"),
                                {AHote, erreur, QString::fromLocal8Bit(gai_strerror(erreur))}));
        return 0;
    }
    freeaddrinfo(adresses);
    uint8_t drapeaux = TAS_DnsResolu;
    Tracer(ATraceur, QStringLiteral("Fin tentative résolution DNS de ") + AHote);

    TypeResultatRequete resultat;
    if (ATraceur)
        ATraceur->OuvrirParagraphe(TagTest, QStringLiteral("Test http sur http://") + AHote);
    const bool http = TesterRequeteHttp(ASession, AHote, false, AChemin, AAsynchrone, resultat, ATraceur);
    if (ATraceur)
        ATraceur->FermerParagraphe(TagTest);
    if (http)
        drapeaux |= TAS_HttpOk;
    if (AResultatSite)
        AResultatSite->FResultatRequeteHttp = resultat;

    if (ATraceur)
        ATraceur->OuvrirParagraphe(TagTest, QStringLiteral("Test https sur https://") + AHote);
    const bool https = TesterRequeteHttp(ASession, AHote, true, AChemin, AAsynchrone, resultat, ATraceur);
    if (ATraceur)
        ATraceur->FermerParagraphe(TagTest);
    if (https)
        drapeaux |= TAS_HttpsOk;
    if (AResultatSite)
        AResultatSite->FResultatRequeteHttps = resultat;

    if (http && https)
        drapeaux |= TAS_Accessible;
    return drapeaux;
}

uint8_t TesterSitesReference(TSessionHttp* ASession, bool AAsynchrone, bool AAvecSitesAlternatifs,
                             TResultatAccesReelSite* AResultatSite, IProgressionTestAcces* AProgression,
                             ITraceTestAcces* ATraceur) {
    const TypeSitesTestAcces sites = SitesTestAcces();
    Progresser(AProgression, QStringLiteral("Tentative d'accès au site d'Maravel"));
    uint8_t drapeaux = TesterSite(ASession, sites.SiteMaravel, sites.PageTest, AAsynchrone, AResultatSite, ATraceur);
    for (const auto& [drapeau, jumeau] : {std::pair{TAS_DnsResolu, TAS_DnsSiteMaravel}, std::pair{TAS_HttpOk, TAS_HttpSiteMaravel},
                                         std::pair{TAS_HttpsOk, TAS_HttpsSiteMaravel},
                                         std::pair{TAS_Accessible, TAS_SiteMaravelAccessible}})
        if (drapeaux & drapeau)
            drapeaux |= jumeau;
    if (AAvecSitesAlternatifs) {
        const QString alternatifs[] = {sites.SiteAlternatif1, sites.SiteAlternatif2};
        for (int i = 0; i < 2 && !(drapeaux & TAS_Accessible); ++i) {
            Progresser(AProgression, Format(QStringLiteral("Tentative d'accès au site de test n°%d"), {i + 1}));
            drapeaux |= TesterSite(ASession, alternatifs[i], QString(), AAsynchrone, nullptr, ATraceur);
        }
    }
    return drapeaux;
}

bool Essayer(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre, bool AAsynchrone,
             IProgressionTestAcces* AProgression, ITraceTestAcces* ATraceur) {
    return TesterParametresProxy(AInfoProxy, ATitre, AAsynchrone, true, nullptr, AProgression, ATraceur) &
           TAS_Accessible;
}

QString ProxyDe(const QNetworkProxy& AProxy) {
    return Format(QStringLiteral("%s:%d"), {AProxy.hostName(), int(AProxy.port())});
}

QString Variable(const char* ANom) {
    QString valeur = qEnvironmentVariable(ANom);
    if (valeur.isEmpty())
        valeur = qEnvironmentVariable(QByteArray(ANom).toUpper().constData());
    return Trim(valeur);
}

// "http://hote:port/" or "hote:port" as "hote:port".
QString HoteEtPort(const QString& AProxy) {
    const QUrl url = AProxy.contains(QStringLiteral("://")) ? QUrl(AProxy) : QUrl(QStringLiteral("http://") + AProxy);
    if (url.host().isEmpty())
        return QString();
    return url.port() > 0 ? Format(QStringLiteral("%s:%d"), {url.host(), url.port()}) : url.host();
}

} // namespace testaccesinternet

void DefinirSitesTestAcces(const TypeSitesTestAcces& ASites) {
    std::lock_guard verrou(testaccesinternet::VerrouSites);
    testaccesinternet::Sites() = ASites;
}

TypeSitesTestAcces SitesTestAcces() {
    std::lock_guard verrou(testaccesinternet::VerrouSites);
    return testaccesinternet::Sites();
}

bool TResultatAccesReelSite::SiteAccessible() const {
    return FResultatRequeteHttp.TexteException.isEmpty() && FResultatRequeteHttp.StatutReponse == u"200" &&
           FResultatRequeteHttps.TexteException.isEmpty() && FResultatRequeteHttps.StatutReponse == u"200";
}

QString TResultatAccesReelSite::GetDetails() const {
    auto ligne = [](const QString& AProtocole, const TypeResultatRequete& R) {
        if (!R.TexteException.isEmpty())
            return Format(QStringLiteral("Test protocole %s : Erreur = %s"), {AProtocole, R.TexteException});
        if (R.StatutReponse == u"200")
            return Format(QStringLiteral("Test protocole %s : Ok"), {AProtocole});
        return Format(QStringLiteral("Test protocole %s : Code retour = %s (%s)"),
                      {AProtocole, R.StatutReponse, R.StrStatutReponse});
    };
    return ligne(QStringLiteral("http"), FResultatRequeteHttp) + QStringLiteral("\r\n") +
           ligne(QStringLiteral("https"), FResultatRequeteHttps);
}

uint8_t TesterSessionCourante(bool AAsynchrone, ITraceTestAcces* ATraceur, IProgressionTestAcces* AProgression) {
    using namespace testaccesinternet;
    Tracer(ATraceur, Etoiles);
    Tracer(ATraceur, QStringLiteral(" Test sur session courante"));
    Tracer(ATraceur, Etoiles);
    return TesterSitesReference(TSingletonSessionWinHttp::GetSession(AAsynchrone), AAsynchrone, true, nullptr,
                                AProgression, ATraceur);
}

uint8_t TesterParametresProxy(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre, bool AAsynchrone,
                              bool AAvecSitesAlternatifs, TResultatAccesReelSite* AResultatSite,
                              IProgressionTestAcces* AProgression, ITraceTestAcces* ATraceur) {
    using namespace testaccesinternet;
    if (!ATitre.isEmpty())
        Progresser(AProgression, ATitre);
    Tracer(ATraceur, Etoiles);
    if (!ATitre.isEmpty())
        Tracer(ATraceur, ATitre);
    Tracer(ATraceur, AInfoProxy.GenreConfig == 1 ? QStringLiteral("Test sans proxy")
                                                 : QStringLiteral("Test avec proxy : ") + AInfoProxy.ServeurProxy);
    Tracer(ATraceur, Etoiles);
    TSessionHttp session(AgentTestAcces, AInfoProxy, AAsynchrone);
    return TesterSitesReference(&session, AAsynchrone, AAvecSitesAlternatifs, AResultatSite, AProgression, ATraceur);
}

bool ProxyPourUrl(const TypeOptionsAutoConfigProxyHttp& AOptions, TypeInfoProxyHttp& AInfoProxy) {
    if (!(AOptions.Options & 1))
        return false;
    const QUrl url(QStringLiteral("http://") + SitesTestAcces().SiteMaravel + u'/');
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    for (const QNetworkProxy& proxy : proxies) {
        if (proxy.type() == QNetworkProxy::NoProxy) {
            AInfoProxy = {1, {}, {}};
            return true;
        }
        if (proxy.type() == QNetworkProxy::HttpProxy) {
            AInfoProxy = {3, testaccesinternet::ProxyDe(proxy), {}};
            return true;
        }
    }
    return false;
}

bool LireParametresUtilisateur(TypeInfoProxyHttp& AInfoProxy, QString& AUrlScript) {
    using namespace testaccesinternet;
    AUrlScript.clear();
    const QString http = HoteEtPort(Variable("http_proxy"));
    const QString https = HoteEtPort(Variable("https_proxy"));
    if (!http.isEmpty() || !https.isEmpty()) {
        QString serveur;
        if (http.compare(https, Qt::CaseInsensitive) == 0)
            serveur = http;
        else {
            if (!http.isEmpty())
                serveur = QStringLiteral("http=") + http;
            if (!https.isEmpty())
                serveur += (serveur.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("https=") + https;
        }
        AInfoProxy = {3, serveur, Variable("no_proxy")};
        return true;
    }
    TypeInfoProxyHttp systeme;
    if (ProxyPourUrl({1, 3, {}, true}, systeme) && systeme.GenreConfig == 3) {
        AInfoProxy = systeme;
        return true;
    }
    return false;
}

bool LireParametresFirefox(const QString& AFichier, TypeInfoProxyHttp& AInfoProxy, QString& AUrlScript) {
    QFile fichier(AFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    QString hoteHttp, portHttp, hoteHttps, portHttps, sansProxy;
    AUrlScript.clear();
    const QStringList lignes = QString::fromUtf8(fichier.readAll()).split(u'\n');
    auto valeur = [](const QString& ALigne) {
        const QStringList p = ALigne.split(u'"');
        return p.size() >= 4 ? Trim(p[3]) : QString();
    };
    auto port = [](const QString& ALigne) {
        const QStringList p = ALigne.split(u'"');
        if (p.size() < 3)
            return QString();
        QString texte = p[2];
        SupprimerCaracteres(texte, u", ;)");
        return Trim(texte);
    };
    for (const QString& ligne : lignes) {
        if (ligne.startsWith(u"user_pref(\"network.proxy.http\""))
            hoteHttp = valeur(ligne);
        else if (ligne.startsWith(u"user_pref(\"network.proxy.http_port\""))
            portHttp = port(ligne);
        else if (ligne.startsWith(u"user_pref(\"network.proxy.ssl\""))
            hoteHttps = valeur(ligne);
        else if (ligne.startsWith(u"user_pref(\"network.proxy.ssl_port\""))
            portHttps = port(ligne);
        else if (ligne.startsWith(u"user_pref(\"network.proxy.no_proxies_on\""))
            sansProxy = valeur(ligne);
        else if (ligne.startsWith(u"user_pref(\"network.proxy.autoconfig_url\""))
            AUrlScript = valeur(ligne);
    }
    if (hoteHttp.isEmpty())
        return false;
    if (!portHttp.isEmpty() && portHttp != u"0")
        hoteHttp = Format(QStringLiteral("%s:%s"), {hoteHttp, portHttp});
    if (!hoteHttps.isEmpty() && !portHttps.isEmpty() && portHttps != u"0")
        hoteHttps = Format(QStringLiteral("%s:%s"), {hoteHttps, portHttps});
    QString serveur;
    if (hoteHttp.compare(hoteHttps, Qt::CaseInsensitive) == 0)
        serveur = hoteHttp;
    else {
        serveur = Format(QStringLiteral("http=%s"), {hoteHttp});
        if (!hoteHttps.isEmpty())
            serveur = Format(QStringLiteral("%s;https=%s"), {serveur, hoteHttps});
    }
    AInfoProxy = {3, serveur, sansProxy};
    return true;
}

bool RechercherParametresProxy(TypeInfoProxyHttp& AInfoProxy, bool AAsynchrone, bool AAvecDecouverte,
                               IProgressionTestAcces* AProgression, ITraceTestAcces* ATraceur) {
    using testaccesinternet::Essayer;
    const TypeInfoProxyHttp systeme{0, {}, {}};
    if (Essayer(systeme, QStringLiteral("Tests avec les paramètres du système"), AAsynchrone, AProgression, ATraceur)) {
        AInfoProxy = systeme;
        return true;
    }
    const TypeInfoProxyHttp direct{1, {}, {}};
    if (Essayer(direct, QStringLiteral("Tests sans proxy http"), AAsynchrone, AProgression, ATraceur)) {
        AInfoProxy = direct;
        return true;
    }

    const QString titreUtilisateur = QStringLiteral("Tests avec les paramètres d'Internet Explorer");
    TypeInfoProxyHttp utilisateur;
    QString script;
    if (LireParametresUtilisateur(utilisateur, script) &&
        Essayer(utilisateur, titreUtilisateur, AAsynchrone, AProgression, ATraceur)) {
        AInfoProxy = utilisateur;
        return true;
    }
    if (AAvecDecouverte && !script.isEmpty() && ProxyPourUrl({2, 0, script, true}, utilisateur) &&
        Essayer(utilisateur, titreUtilisateur, AAsynchrone, AProgression, ATraceur)) {
        AInfoProxy = utilisateur;
        return true;
    }

    const QString titreFirefox = QStringLiteral("Tests avec les paramètres de Firefox");
    QString racine = qEnvironmentVariable("APPDATA");
    if (racine.isEmpty())
        racine = QDir::homePath() + QStringLiteral("/.mozilla");
    QDirIterator profils(racine, {QStringLiteral("prefs.js")}, QDir::Files, QDirIterator::Subdirectories);
    while (profils.hasNext()) {
        TypeInfoProxyHttp firefox;
        if (LireParametresFirefox(profils.next(), firefox, script)) {
            if (Essayer(firefox, titreFirefox, AAsynchrone, AProgression, ATraceur)) {
                AInfoProxy = firefox;
                return true;
            }
        } else if (AAvecDecouverte && !script.isEmpty() && ProxyPourUrl({2, 0, script, true}, firefox) &&
                   Essayer(firefox, titreFirefox, AAsynchrone, AProgression, ATraceur)) {
            AInfoProxy = firefox;
            return true;
        }
    }

    TypeInfoProxyHttp decouvert;
    if (AAvecDecouverte && ProxyPourUrl({1, 3, {}, true}, decouvert) &&
        Essayer(decouvert, QStringLiteral("Tests de découverte automatique des proxies http"), AAsynchrone,
                AProgression, ATraceur)) {
        AInfoProxy = decouvert;
        return true;
    }
    return false;
}

} // namespace zv
