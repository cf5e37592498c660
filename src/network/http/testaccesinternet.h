#pragma once
// Whether the machine reaches the maker's public web site over http and https with given proxy
// settings, and the search for working proxy settings: the system's, none, the user's (proxy
// environment, then the desktop's proxy), the Firefox profiles and automatic discovery (the
// system's proxy resolver). Runs on the calling thread; nothing raises.

#include "network/http/sessionhttp.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IProgression;

struct TypeResultatRequete {
    // The message of the exception that stopped the request; empty when a reply came.
    QString TexteException;
    QString StatutReponse;
    QString StrStatutReponse;
};

class TResultatAccesReelSite {
public:
    const TypeResultatRequete& ResultatRequeteHttp() const noexcept { return FResultatRequeteHttp; }
    const TypeResultatRequete& ResultatRequeteHttps() const noexcept { return FResultatRequeteHttps; }
    // Both requests answered "200".
    bool SiteAccessible() const;
    // One line per protocol, separated by CR LF.
    QString GetDetails() const;

    TypeResultatRequete FResultatRequeteHttp;
    TypeResultatRequete FResultatRequeteHttps;
};

enum class TypeEtatTestAccesInternet : uint8_t { ETAI_AucunTest, ETAI_InternetOK, ETAI_InternetKO };

// Test result flags.
inline constexpr uint8_t TAS_DnsResolu = 1;
inline constexpr uint8_t TAS_DnsSiteMaravel = 2;
inline constexpr uint8_t TAS_HttpOk = 4;
inline constexpr uint8_t TAS_HttpSiteMaravel = 8;
inline constexpr uint8_t TAS_HttpsOk = 16;
inline constexpr uint8_t TAS_HttpsSiteMaravel = 32;
inline constexpr uint8_t TAS_Accessible = 64;
inline constexpr uint8_t TAS_SiteMaravelAccessible = 128;

// The sites tested: the maker's, with its test page, and two well-known public sites.
struct TypeSitesTestAcces {
    QString SiteMaravel = QStringLiteral("www.zorvane.fr");
    QString PageTest = QStringLiteral("trs.html");
    QString SiteAlternatif1 = QStringLiteral("www.wikipedia.org");
    QString SiteAlternatif2 = QStringLiteral("www.debian.org");
};
void DefinirSitesTestAcces(const TypeSitesTestAcces& ASites);
TypeSitesTestAcces SitesTestAcces();

// The trace of the tests: plain lines and paragraphs under a tag.
class ITraceTestAcces {
public:
    virtual ~ITraceTestAcces() = default;
    virtual void Ligne(const QString& ATexte) = 0;
    virtual void OuvrirParagraphe(const QString& ATag, const QString& ATitre) = 0;
    virtual void FermerParagraphe(const QString& ATag) = 0;
};

// The progress text of the wait window.
class IProgressionTestAcces {
public:
    virtual ~IProgressionTestAcces() = default;
    virtual void AfficherTexte(const QString& ATexte) = 0;
};

inline const QString AgentTestAcces = QStringLiteral("Test de connexion des paramètres utilisateur");

uint8_t TesterSessionCourante(bool AAsynchrone, ITraceTestAcces* ATraceur, IProgressionTestAcces* AProgression);
uint8_t TesterParametresProxy(const TypeInfoProxyHttp& AInfoProxy, const QString& ATitre, bool AAsynchrone,
                              bool AAvecSitesAlternatifs, TResultatAccesReelSite* AResultatSite,
                              IProgressionTestAcces* AProgression, ITraceTestAcces* ATraceur);
bool RechercherParametresProxy(TypeInfoProxyHttp& AInfoProxy, bool AAsynchrone, bool AAvecDecouverte,
                               IProgressionTestAcces* AProgression, ITraceTestAcces* ATraceur);

// The proxy the system's resolver gives for the maker's site: auto-detection (Options 1) goes
// through the desktop's configuration; a script at an address (Options 2) cannot be evaluated
// here and answers false.
bool ProxyPourUrl(const TypeOptionsAutoConfigProxyHttp& AOptions, TypeInfoProxyHttp& AInfoProxy);

// The user's own proxy settings: the proxy environment (http_proxy, https_proxy, no_proxy, in
// either case), else the desktop's proxy. False when neither names a proxy.
bool LireParametresUtilisateur(TypeInfoProxyHttp& AInfoProxy, QString& AUrlScript);
// The proxy settings of a Firefox "prefs.js": false when it names no http proxy (AUrlScript then
// holds its configuration-script address, if any).
bool LireParametresFirefox(const QString& AFichier, TypeInfoProxyHttp& AInfoProxy, QString& AUrlScript);

} // namespace zv
