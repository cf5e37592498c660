#include "network/http/exceptionwinhttp.h"

#include "foundation/text/format.h"

#include <curl/curl.h>

namespace zv {

namespace exceptionwinhttp {

// The message table: texts of the numbers the client gives, each ending as the system's do.
struct TTexteCode {
    uint32_t Code;
    const char16_t* Texte;
};

constexpr TTexteCode TableMessages[] = {
    {CodesWinhttp::Timeout, u"Le délai d'attente de l'opération est dépassé.\r\n"},
    {CodesWinhttp::ErreurInterne, u"Une erreur interne s'est produite.\r\n"},
    {CodesWinhttp::UrlInvalide, u"L'URL n'est pas valide.\r\n"},
    {CodesWinhttp::SchemaNonReconnu, u"Le schéma de l'URL n'a pas pu être reconnu ou n'est pas pris en charge.\r\n"},
    {CodesWinhttp::NomNonResolu, u"Le nom du serveur n'a pas pu être résolu.\r\n"},
    {CodesWinhttp::OperationAnnulee, u"L'opération a été annulée.\r\n"},
    {CodesWinhttp::ConnexionImpossible, u"Impossible d'établir une connexion au serveur.\r\n"},
    {CodesWinhttp::ErreurConnexion, u"La connexion avec le serveur a été interrompue.\r\n"},
    {CodesWinhttp::ReponseServeurInvalide, u"La réponse du serveur n'est pas valide.\r\n"},
    {CodesWinhttp::EchecSecurite, u"Une ou plusieurs erreurs ont été trouvées dans le certificat SSL envoyé par le serveur.\r\n"},
};

} // namespace exceptionwinhttp

QString TexteErreurWinhttp(uint32_t ACode) {
    for (const auto& t : exceptionwinhttp::TableMessages)
        if (t.Code == ACode)
            return QString::fromUtf16(t.Texte);
    switch (ACode) {
    case CodesWinhttp::EnteteInvalide:
        return QStringLiteral("Entête HTTP invalide.");
    case CodesWinhttp::AucunProxyPourUrl:
        return QStringLiteral("Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
    case CodesWinhttp::CertificatClientSansCle:
        return QStringLiteral("Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
    case CodesWinhttp::CertificatClientSansDroits:
        return QStringLiteral(
            "L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.");
    default:
        return QStringLiteral("Erreur non précisée.");
    }
}

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode) : FCode(ACode) {
    if (ACode == 0)
        FMessage = QStringLiteral("Échec de la requête http");
    else
        FMessage = Format(QStringLiteral("Échec de la requête http (0x%0:.8x) : %1:s"),
                          {ACode, TexteErreurWinhttp(ACode)});
}

uint32_t CodeWinhttpDeCurl(int ACodeCurl) {
    switch (static_cast<CURLcode>(ACodeCurl)) {
    case CURLE_OK:
        return 0;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return CodesWinhttp::SchemaNonReconnu;
    case CURLE_URL_MALFORMAT:
        return CodesWinhttp::UrlInvalide;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
        return CodesWinhttp::NomNonResolu;
    case CURLE_COULDNT_CONNECT:
        return CodesWinhttp::ConnexionImpossible;
    case CURLE_OPERATION_TIMEDOUT:
        return CodesWinhttp::Timeout;
    case CURLE_ABORTED_BY_CALLBACK:
        return CodesWinhttp::OperationAnnulee;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
        return CodesWinhttp::ReponseServeurInvalide;
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return CodesWinhttp::ErreurConnexion;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return CodesWinhttp::EchecSecurite;
    case CURLE_SSL_CERTPROBLEM:
        return CodesWinhttp::CertificatClientSansCle;
    default:
        return CodesWinhttp::ErreurInterne;
    }
}

} // namespace zv
