#pragma once
// One HTTP connection (TClientHttp) and one request on it (TRequeteHttp), over libcurl.
//
//     TClientHttp client(nullptr, QStringLiteral("exemple.fr"), 443);
//     TRequeteHttp requete(&client, QStringLiteral("GET"), QStringLiteral("/page"), true, false,
//                          QStringLiteral("HTTP/1.1"));
//     requete.Executer({}, QString(), false);
//     if (requete.StatutReponse() == u"200") ... requete.Reponse() ...
//
// A synchronous request runs on the calling thread. With a wait object the transfer runs on a
// thread of its own while the caller loops on Attendre, which handles the application's events;
// an interrupted wait stops the transfer before Executer raises. Every failure raises
// EExceptionWinhttp; error statuses (4xx, 5xx) do not raise.

#include "foundation/core/interface.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace zv {

class IAttenteRetourAsynchrone;
class ICertificat;
class TSessionHttp;

class TClientHttp {
public:
    // Without a session, the program's asynchronous one when AAttente is given, else the
    // synchronous one. A port of 0 is the scheme's default.
    TClientHttp(IAttenteRetourAsynchrone* AAttente, const QString& AServeur, int32_t APortTcp,
                TSessionHttp* ASession = nullptr);
    ~TClientHttp();
    TClientHttp(const TClientHttp&) = delete;
    TClientHttp& operator=(const TClientHttp&) = delete;

    const QString& Serveur() const noexcept { return FServeur; }
    int32_t PortTcp() const noexcept { return FPortTcp; }
    TSessionHttp* Session() const noexcept { return FSession; }
    // The program's session the connection keeps alive (none for a session of the caller's).
    const std::shared_ptr<TSessionHttp>& SessionPartagee() const noexcept { return FSessionPartagee; }
    IAttenteRetourAsynchrone* Attente() const noexcept { return FAttente.get(); }

private:
    Ref<IAttenteRetourAsynchrone> FAttente;
    QString FServeur;
    int32_t FPortTcp;
    std::shared_ptr<TSessionHttp> FSessionPartagee;
    TSessionHttp* FSession;
};

class TRequeteHttp {
public:
    // Time-outs in force until AffecterTimeOuts: none for the name resolution, 60 s to connect,
    // 30 s without progress while sending or receiving.
    static constexpr int32_t TimeOutConnexionParDefaut = 60000;
    static constexpr int32_t TimeOutEnvoiParDefaut = 30000;
    static constexpr int32_t TimeOutReceptionParDefaut = 30000;
    // Longest header value the header properties read.
    static constexpr int TailleMaxEntete = 500;

    TRequeteHttp(TClientHttp* AClientHttp, const QString& AMethode, const QString& AParamUrl, bool AHttps,
                 bool APragmaNoCache, const QString& AVersionHttp);
    // Stops a transfer still running on its thread.
    ~TRequeteHttp();
    TRequeteHttp(const TRequeteHttp&) = delete;
    TRequeteHttp& operator=(const TRequeteHttp&) = delete;

    // Sends ADonnees with the extra headers (CRLF-separated) and reads the whole reply; with
    // AVerifierVersionHttp, checks for the proxy that cannot carry Windows authentication.
    void Executer(const QByteArray& ADonnees, const QString& AEntetesSupplementaires,
                  bool AVerifierVersionHttp);
    // In milliseconds, 0 meaning no limit.
    void AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout, int32_t AnSendTimeout,
                          int32_t AnReceiveTimeout);
    void AjouterCertificatClient(ICertificat* ACertificat);
    // The client keeps no cookie at all; kept for the callers that ask.
    void DesactiverCookies() { FCookiesDesactives = true; }

    // The reply's status line and headers.
    QString VersionReponse() const;
    QString StatutReponse() const;
    QString StrStatutReponse() const;
    QString TypeMimeReponse() const { return Entete(QStringLiteral("Content-Type")); }
    // The status line and every header, each followed by CR LF, then an empty line.
    QString TousLesEntetesReponse() const;
    // The value of the last header of that name (case ignored); empty when missing or longer than
    // TailleMaxEntete characters.
    QString Entete(const QString& ANom) const;
    const QByteArray& Reponse() const noexcept { return FReponse; }

    // The transfer's callbacks (libcurl's C interface reaches them through these).
    size_t RecevoirEntete(const char* ADonnees, size_t ATaille);
    size_t RecevoirCorps(const char* ADonnees, size_t ATaille);
    int Progresser(int64_t ATotalRecu, int64_t ARecu, int64_t ATotalEnvoi, int64_t AEnvoye);

private:
    // Runs the transfer; answers the WinHTTP error number, 0 on success.
    uint32_t Transferer();
    void VerifierVersionHttp() const;

    TClientHttp* FClient;
    Ref<IAttenteRetourAsynchrone> FAttente;
    QString FMethode;
    QString FParamUrl;
    bool FHttps;
    bool FPragmaNoCache;
    QString FVersionHttpAttendue;
    bool FCookiesDesactives = false;
    QByteArray FCertificatClient;

    int32_t FTimeOutResolution = 0;
    int32_t FTimeOutConnexion = TimeOutConnexionParDefaut;
    int32_t FTimeOutEnvoi = TimeOutEnvoiParDefaut;
    int32_t FTimeOutReception = TimeOutReceptionParDefaut;

    QByteArray FDonnees;
    QString FEntetes;

    // The reply.
    QByteArray FReponse;
    QStringList FLignesEntetes;
    QString FVersionReponse;
    QString FStatutReponse;
    QString FStrStatutReponse;

    // The transfer's progress, for the time-outs and the stop.
    void* FHandle = nullptr; // libcurl's handle while the transfer runs
    std::atomic<bool> FAbandon = false;
    bool FDelaiDepasse = false;
    int64_t FDernierEnvoye = 0;
    int64_t FDernierRecu = 0;
    int64_t FInstantProgres = 0;

    // Completion of an asynchronous transfer, guarded by FSectionCritique.
    std::mutex FSectionCritique;
    bool FTraitee = false;
    bool FErreur = false;
    uint32_t FCodeErreur = 0;
    std::thread FThread;
};

} // namespace zv
