#include "network/http/clienthttp.h"

#include "foundation/crypto/certificat.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/text/format.h"
#include "network/http/exceptionwinhttp.h"
#include "network/http/sessionhttp.h"

#include <QtCore/QRegularExpression>

#include <curl/curl.h>

#include <chrono>

namespace zv {

namespace clienthttp {

size_t SurEntete(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete) {
    return static_cast<TRequeteHttp*>(ARequete)->RecevoirEntete(ADonnees, ATaille * ANombre);
}

size_t SurCorps(char* ADonnees, size_t ATaille, size_t ANombre, void* ARequete) {
    return static_cast<TRequeteHttp*>(ARequete)->RecevoirCorps(ADonnees, ATaille * ANombre);
}

int SurProgression(void* ARequete, curl_off_t ATotalRecu, curl_off_t ARecu, curl_off_t ATotalEnvoi,
                   curl_off_t AEnvoye) {
    return static_cast<TRequeteHttp*>(ARequete)->Progresser(ATotalRecu, ARecu, ATotalEnvoi, AEnvoye);
}

int64_t MaintenantMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The proxy a request of that scheme goes through: the entry "scheme=host:port" of the list, or
// its entry without scheme; none otherwise.
QString ProxyPourSchema(const QString& AListe, bool AHttps) {
    const QString schema = AHttps ? QStringLiteral("https") : QStringLiteral("http");
    QString sansSchema;
    const QStringList entrees = AListe.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    for (const QString& entree : entrees) {
        const qsizetype egal = entree.indexOf(u'=');
        if (egal < 0) {
            if (sansSchema.isEmpty())
                sansSchema = entree;
        } else if (entree.left(egal).compare(schema, Qt::CaseInsensitive) == 0)
            return entree.mid(egal + 1);
    }
    return sansSchema;
}

// A bypass list in libcurl's form: host names separated by commas, ".domain" for a domain.
QString ListeSansProxy(const QString& AListe) {
    QStringList hotes;
    const QStringList entrees = AListe.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
    for (QString entree : entrees) {
        if (entree.compare(u"<local>", Qt::CaseInsensitive) == 0)
            entree = QStringLiteral("localhost");
        else if (entree.startsWith(u"*."))
            entree = entree.mid(1);
        hotes.append(entree);
    }
    return hotes.join(u',');
}

struct TListeEntetes {
    curl_slist* Liste = nullptr;
    ~TListeEntetes() { curl_slist_free_all(Liste); }
    void Ajouter(const QString& ALigne) { Liste = curl_slist_append(Liste, ALigne.toUtf8().constData()); }
};

struct TFacile {
    CURL* Handle = curl_easy_init();
    ~TFacile() { curl_easy_cleanup(Handle); }
};

} // namespace clienthttp

TClientHttp::TClientHttp(IAttenteRetourAsynchrone* AAttente, const QString& AServeur, int32_t APortTcp,
                         TSessionHttp* ASession)
    : FAttente(AAttente), FServeur(AServeur), FPortTcp(APortTcp),
      FSessionPartagee(ASession ? nullptr : TSingletonSessionWinHttp::GetSessionPartagee(AAttente != nullptr)),
      FSession(ASession ? ASession : FSessionPartagee.get()) {}

TClientHttp::~TClientHttp() = default;

TRequeteHttp::TRequeteHttp(TClientHttp* AClientHttp, const QString& AMethode, const QString& AParamUrl,
                           bool AHttps, bool APragmaNoCache, const QString& AVersionHttp)
    : FClient(AClientHttp), FAttente(AClientHttp->Attente()), FMethode(AMethode), FParamUrl(AParamUrl),
      FHttps(AHttps), FPragmaNoCache(APragmaNoCache), FVersionHttpAttendue(AVersionHttp) {}

TRequeteHttp::~TRequeteHttp() {
    if (FThread.joinable()) {
        FAbandon = true;
        FThread.join();
    }
}

void TRequeteHttp::AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout, int32_t AnSendTimeout,
                                    int32_t AnReceiveTimeout) {
    FTimeOutResolution = AnResolveTimeout;
    FTimeOutConnexion = AnConnectTimeout;
    FTimeOutEnvoi = AnSendTimeout;
    FTimeOutReception = AnReceiveTimeout;
}

void TRequeteHttp::AjouterCertificatClient(ICertificat* ACertificat) {
    FCertificatClient = ACertificat ? ACertificat->Serialiser() : QByteArray();
}

size_t TRequeteHttp::RecevoirEntete(const char* ADonnees, size_t ATaille) {
    QString ligne = QString::fromLatin1(ADonnees, static_cast<qsizetype>(ATaille));
    while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r'))
        ligne.chop(1);
    if (ligne.startsWith(u"HTTP/")) {
        // A new reply (a proxy's, an interim one, then the final one): only the last one counts.
        FLignesEntetes.clear();
        FLignesEntetes.append(ligne);
        const QStringList parties = ligne.split(u' ');
        FVersionReponse = parties.value(0);
        FStatutReponse = parties.value(1);
        FStrStatutReponse = ligne.section(u' ', 2);
    } else if (!ligne.isEmpty())
        FLignesEntetes.append(ligne);
    return ATaille;
}

size_t TRequeteHttp::RecevoirCorps(const char* ADonnees, size_t ATaille) {
    FReponse.append(ADonnees, static_cast<qsizetype>(ATaille));
    return ATaille;
}

int TRequeteHttp::Progresser(int64_t ATotalRecu, int64_t ARecu, int64_t ATotalEnvoi, int64_t AEnvoye) {
    (void)ATotalRecu;
    if (FAbandon)
        return 1;
    const int64_t maintenant = clienthttp::MaintenantMs();
    // The connection has its own time-out: the send and receive ones start once it is made.
    curl_off_t connexion = 0;
    if (curl_easy_getinfo(static_cast<CURL*>(FHandle), CURLINFO_CONNECT_TIME_T, &connexion) == CURLE_OK &&
        connexion == 0) {
        FInstantProgres = maintenant;
        return 0;
    }
    if (ARecu != FDernierRecu || AEnvoye != FDernierEnvoye) {
        FDernierRecu = ARecu;
        FDernierEnvoye = AEnvoye;
        FInstantProgres = maintenant;
        return 0;
    }
    const bool envoi = ATotalEnvoi > 0 && AEnvoye < ATotalEnvoi;
    const int32_t delai = envoi ? FTimeOutEnvoi : FTimeOutReception;
    if (delai > 0 && maintenant - FInstantProgres > delai) {
        FDelaiDepasse = true;
        return 1;
    }
    return 0;
}

uint32_t TRequeteHttp::Transferer() {
    using namespace clienthttp;
    FReponse.clear();
    FLignesEntetes.clear();
    FVersionReponse.clear();
    FStatutReponse.clear();
    FStrStatutReponse.clear();
    FDelaiDepasse = false;
    FDernierRecu = FDernierEnvoye = 0;

    TFacile facile;
    CURL* c = facile.Handle;
    if (!c)
        return CodesWinhttp::ErreurInterne;
    FHandle = c;

    QString hote = FClient->Serveur();
    if (hote.contains(u':') && !hote.startsWith(u'['))
        hote = u'[' + hote + u']';
    QString url = (FHttps ? QStringLiteral("https://") : QStringLiteral("http://")) + hote;
    if (FClient->PortTcp() > 0)
        url += u':' + QString::number(FClient->PortTcp());
    url += FParamUrl.startsWith(u'/') ? FParamUrl : u'/' + FParamUrl;
    const QByteArray urlOctets = url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, urlOctets.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirections are followed as WinHTTP does by default: at most 10, never from https to http.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, FHttps ? "https" : "http,https");

    const QByteArray methode = FMethode.toUtf8();
    if (FMethode == u"GET" && FDonnees.isEmpty())
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    else if (FMethode == u"HEAD")
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    else {
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(FDonnees.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, FDonnees.constData());
        if (FMethode != u"POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, methode.constData());
    }
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION,
                     FVersionHttpAttendue == u"HTTP/1.0" ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);

    TListeEntetes entetes;
    // libcurl would otherwise add its own default content type and an Expect line.
    entetes.Ajouter(QStringLiteral("Expect:"));
    if (!FDonnees.isEmpty() && !FEntetes.contains(u"Content-Type:", Qt::CaseInsensitive))
        entetes.Ajouter(QStringLiteral("Content-Type:"));
    if (FPragmaNoCache) {
        entetes.Ajouter(QStringLiteral("Pragma: no-cache"));
        entetes.Ajouter(QStringLiteral("Cache-Control: no-cache"));
    }
    for (QString ligne : FEntetes.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // "Name:" alone is sent as an empty header, which libcurl writes "Name;".
        ligne = ligne.trimmed();
        if (ligne.endsWith(u':'))
            ligne[ligne.size() - 1] = u';';
        entetes.Ajouter(ligne);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes.Liste);

    TSessionHttp* session = FClient->Session();
    const QByteArray agent = session->Agent().toUtf8();
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData());
    const TypeInfoProxyHttp proxy = session->InfoProxy();
    QByteArray serveurProxy, sansProxy;
    if (proxy.GenreConfig == 1)
        curl_easy_setopt(c, CURLOPT_PROXY, "");
    else if (proxy.GenreConfig == 3) {
        serveurProxy = ProxyPourSchema(proxy.ServeurProxy, FHttps).toUtf8();
        curl_easy_setopt(c, CURLOPT_PROXY, serveurProxy.constData());
        if (!proxy.PasDeProxyPour.isEmpty()) {
            sansProxy = ListeSansProxy(proxy.PasDeProxyPour).toUtf8();
            curl_easy_setopt(c, CURLOPT_NOPROXY, sansProxy.constData());
        }
    }
    // GenreConfig 0: libcurl reads the proxy environment (http_proxy, https_proxy, no_proxy).

    const QByteArray autorites = TSingletonSessionWinHttp::AutoritesCertification().toLocal8Bit();
    if (!autorites.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, autorites.constData());
    curl_blob certificat{};
    if (!FCertificatClient.isEmpty()) {
        certificat.data = const_cast<char*>(FCertificatClient.constData());
        certificat.len = static_cast<size_t>(FCertificatClient.size());
        certificat.flags = CURL_BLOB_COPY;
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "DER");
        curl_easy_setopt(c, CURLOPT_SSLCERT_BLOB, &certificat);
    }

    // The resolution and the connection share libcurl's connection time-out.
    if (FTimeOutConnexion > 0)
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(FTimeOutConnexion) + (FTimeOutResolution > 0 ? FTimeOutResolution : 0));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &SurEntete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &SurCorps);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &SurProgression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    FInstantProgres = MaintenantMs();
    const CURLcode resultat = curl_easy_perform(c);
    if (resultat == CURLE_OK)
        return 0;
    if (FDelaiDepasse)
        return CodesWinhttp::Timeout;
    // A proxy that refused the tunnel answered: its reply is the request's.
    long codeConnect = 0;
    curl_easy_getinfo(c, CURLINFO_HTTP_CONNECTCODE, &codeConnect);
    if (codeConnect >= 300 && !FStatutReponse.isEmpty())
        return 0;
    return CodeWinhttpDeCurl(resultat);
}

void TRequeteHttp::Executer(const QByteArray& ADonnees, const QString& AEntetesSupplementaires,
                            bool AVerifierVersionHttp) {
    FDonnees = ADonnees;
    FEntetes = AEntetesSupplementaires;
    FAbandon = false;
    if (!FAttente) {
        if (const uint32_t code = Transferer())
            EExceptionWinhttp(code).Raise();
    } else {
        {
            std::lock_guard verrou(FSectionCritique);
            FTraitee = FErreur = false;
            FCodeErreur = 0;
        }
        FThread = std::thread([this] {
            const uint32_t code = Transferer();
            {
                std::lock_guard verrou(FSectionCritique);
                if (code) {
                    FErreur = true;
                    FCodeErreur = code;
                } else
                    FTraitee = true;
            }
            FAttente->Reveiller();
        });
        try {
            for (;;) {
                bool traitee, erreur;
                uint32_t code;
                {
                    std::lock_guard verrou(FSectionCritique);
                    traitee = std::exchange(FTraitee, false);
                    erreur = std::exchange(FErreur, false);
                    code = std::exchange(FCodeErreur, 0);
                }
                if (traitee)
                    break;
                if (erreur)
                    EExceptionWinhttp(code).Raise();
                FAttente->Attendre();
            }
        } catch (...) {
            FAbandon = true;
            FThread.join();
            throw;
        }
        FThread.join();
    }
    if (AVerifierVersionHttp)
        VerifierVersionHttp();
}

void TRequeteHttp::VerifierVersionHttp() const {
    const QString statut = StatutReponse();
    if (statut == u"200")
        return;
    if (FVersionHttpAttendue != u"HTTP/1.1" || VersionReponse() != u"HTTP/1.0" || statut != u"407")
        return;
    const QString entetes = TousLesEntetesReponse();
    if (!entetes.contains(u"Proxy-Authenticate: NTLM"))
        return;
    for (const char16_t* version : {u"2.4", u"2.5", u"2.6", u"2.7", u"3.0", u"3.1"})
        if (entetes.contains(u"(squid/" + QString::fromUtf16(version)))
            Exception(Format(QStringLiteral("L'authentification Windows a échoué car vous utilisez la version %0:s "
                                            "de Squid qui ne gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s"),
                             {QString::fromUtf16(version), entetes}))
                .Raise();
    Exception(Format(QStringLiteral("L'authentification Windows a échoué car vous utilisez un proxy qui ne gère "
                                    "pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%s"),
                     {entetes}))
        .Raise();
}

QString TRequeteHttp::VersionReponse() const { return FVersionReponse; }
QString TRequeteHttp::StatutReponse() const { return FStatutReponse; }
QString TRequeteHttp::StrStatutReponse() const { return FStrStatutReponse; }

QString TRequeteHttp::TousLesEntetesReponse() const {
    if (FLignesEntetes.isEmpty())
        return QString();
    return FLignesEntetes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
}

QString TRequeteHttp::Entete(const QString& ANom) const {
    for (qsizetype i = FLignesEntetes.size() - 1; i >= 1; --i) {
        const QString& ligne = FLignesEntetes[i];
        const qsizetype deuxPoints = ligne.indexOf(u':');
        if (deuxPoints > 0 && ligne.left(deuxPoints).trimmed().compare(ANom, Qt::CaseInsensitive) == 0) {
            const QString valeur = ligne.mid(deuxPoints + 1).trimmed();
            return valeur.size() < TailleMaxEntete ? valeur : QString();
        }
    }
    return QString();
}

} // namespace zv
