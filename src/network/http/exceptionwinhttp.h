#pragma once
// The one exception of the HTTP client. Its codes are WinHTTP's error numbers, which the program's
// messages and callers know; libcurl's failures are mapped onto them (exceptionwinhttp.cpp).

#include "foundation/errors/exception.h"

#include <cstdint>
#include <memory>

namespace zv {

// WinHTTP error numbers the client gives.
namespace CodesWinhttp {
inline constexpr uint32_t Timeout = 12002;
inline constexpr uint32_t ErreurInterne = 12004;
inline constexpr uint32_t UrlInvalide = 12005;
inline constexpr uint32_t SchemaNonReconnu = 12006;
inline constexpr uint32_t NomNonResolu = 12007;
inline constexpr uint32_t OperationAnnulee = 12017;
inline constexpr uint32_t ConnexionImpossible = 12029;
inline constexpr uint32_t ErreurConnexion = 12030;
inline constexpr uint32_t RenvoyerRequete = 12032;
inline constexpr uint32_t ReponseServeurInvalide = 12152;
inline constexpr uint32_t EnteteInvalide = 12153;
inline constexpr uint32_t EchecSecurite = 12175;
inline constexpr uint32_t AucunProxyPourUrl = 12178;
inline constexpr uint32_t CertificatClientSansCle = 12185;
inline constexpr uint32_t CertificatClientSansDroits = 12186;
} // namespace CodesWinhttp

class EExceptionWinhttp : public Exception {
    ZV_EXCEPTION(EExceptionWinhttp, Exception)
public:
    using Exception::Exception;
    // The message of ACode: "Échec de la requête http" for 0, otherwise
    // "Échec de la requête http (0x%0:.8x) : %1:s" with the code's text.
    explicit EExceptionWinhttp(uint32_t ACode);

    uint32_t Code() const noexcept { return FCode; }

private:
    uint32_t FCode = 0;
};

// The text of a WinHTTP error number, as the message table gives it (with its final line break),
// or one of the program's own texts when the table has none.
QString TexteErreurWinhttp(uint32_t ACode);

// The WinHTTP number of a libcurl result (a CURLcode).
uint32_t CodeWinhttpDeCurl(int ACodeCurl);

} // namespace zv
