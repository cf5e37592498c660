#pragma once
// SOAP over the program's HTTP client: the transport node posts each envelope with the sessions,
// proxy settings, time-outs, client certificate and asynchronous waiting of the client, and tells
// an HTTP failure from a SOAP fault, which it hands back like a reply.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/exception.h"
#include "network/http/urldecomposee.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IAttenteRetourAsynchrone;
class ICertificat;

// An HTTP failure of a SOAP call: the reply body as message, the status as CodeHttp.
class EExceptionSoapWinhttp : public Exception {
    ZV_EXCEPTION(EExceptionSoapWinhttp, Exception)
public:
    EExceptionSoapWinhttp(const QString& AMessage, int32_t ACodeHttp) : Exception(AMessage), FCodeHttp(ACodeHttp) {}
    int32_t CodeHttp() const noexcept { return FCodeHttp; }

private:
    int32_t FCodeHttp;
};

// Node options.
inline constexpr uint32_t OptionNoeudSoap12 = 0x0040;

inline const QString EspaceNomsSoap11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
inline const QString EspaceNomsSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

class IWebNode : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{77DB2644-0C12-4C0A-920E-89579DB9CC16}");
    // Posts the UTF-8 bytes of ADataMsg; the reply's bytes.
    virtual QByteArray Execute(const QString& ADataMsg) = 0;
    // The SOAP action of the next call.
    virtual void BeforeExecute(const QString& AActionSoap) = 0;
    virtual QByteArray ExecuteOctets(const QByteArray& ARequest) = 0;
    virtual QByteArray GetMimeBoundary() = 0;
    virtual void SetMimeBoundary(const QByteArray& AValeur) = 0;
    virtual uint32_t GetWebNodeOptions() = 0;
    virtual void SetWebNodeOptions(uint32_t AValeur) = 0;
};

class TTransportSoapWinHTTP : public TImplemente<TObjetInterfacable, IWebNode> {
    ZV_CLASSE(TTransportSoapWinHTTP, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // A malformed address raises EExceptionWinhttp. With a wait object, requests run
    // asynchronously.
    TTransportSoapWinHTTP(const QString& AUrl, ICertificat* ACertificat, const QString& AEntetes,
                          IAttenteRetourAsynchrone* AAttente);
    ~TTransportSoapWinHTTP() override;

    QByteArray Execute(const QString& ADataMsg) override { return Poster(ADataMsg.toUtf8()); }
    void BeforeExecute(const QString& AActionSoap) override { FActionSoap = AActionSoap; }
    QByteArray ExecuteOctets(const QByteArray& ARequest) override { return Poster(ARequest); }
    QByteArray GetMimeBoundary() override { return FMimeBoundary; }
    void SetMimeBoundary(const QByteArray& AValeur) override { FMimeBoundary = AValeur; }
    uint32_t GetWebNodeOptions() override { return FOptions; }
    void SetWebNodeOptions(uint32_t AValeur) override { FOptions = AValeur; }

    // The header lines sent with an envelope.
    QString Entetes() const;

private:
    QByteArray Poster(const QByteArray& AEnveloppe);

    Ref<IAttenteRetourAsynchrone> FAttente;
    QString FActionSoap;
    QByteArray FMimeBoundary;
    uint32_t FOptions = 0;
    TypeUrlDecomposee FUrl;
    QString FEntetes;
    Ref<ICertificat> FCertificat;
};

// A reply holding a SOAP fault of that envelope namespace: its content type names XML, its body
// is a document and it has a Fault element in that namespace.
bool EstFauteSoap(const QString& ATypeMime, const QByteArray& ACorps, const QString& AEspaceNoms);

} // namespace zv
