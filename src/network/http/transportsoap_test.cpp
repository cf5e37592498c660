#include "network/http/transportsoap.h"

#include "network/dynamic/serviceinfosdynamiques.h"
#include "network/http/enveloppesoap.h"
#include "network/http/testsupportreseau.h"

#include <gtest/gtest.h>

namespace zv {
namespace transportsoap_test {

TEST(TransportSoap, HeaderLines) {
    Ref<TTransportSoapWinHTTP> transport =
        Creer<TTransportSoapWinHTTP>(QStringLiteral("http://serveur/soap"), nullptr, QString(), nullptr);
    struct Cas {
        uint32_t Options;
        const char16_t* Action;
        const char16_t* Entetes;
    };
    const Cas cas[] = {
        {0, u"", u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction:\r\n"},
        {0, u"\"\"", u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"\"\r\n"},
        {0, u"urn:a#b", u"Content-Type: text/xml; charset=\"utf-8\"\r\nSOAPAction: \"urn:a#b\"\r\n"},
        {OptionNoeudSoap12, u"urn:a#b",
         u"Content-Type: application/soap+xml; charset=\"utf-8\";action=\"urn:a#b\"\r\n"},
    };
    for (const Cas& c : cas) {
        transport->SetWebNodeOptions(c.Options);
        transport->BeforeExecute(QString::fromUtf16(c.Action));
        EXPECT_EQ(transport->Entetes(), QString::fromUtf16(c.Entetes));
    }
    EXPECT_THROW(Creer<TTransportSoapWinHTTP>(QStringLiteral("sans schema"), nullptr, QString(), nullptr), Exception);
}

TEST(TransportSoap, ErrorStatusFaultOrFailure) {
    ZV_SERVEUR_TEST(serveur);
    // A fault comes back as the reply, for the caller to read.
    Ref<IWebNode> faute = TFabriqueInvocateursSoapWinHttp::CreerTransport(
        serveur.Url(QStringLiteral("/cas/soap-fault")), nullptr, QStringLiteral("X-Extra: 1"), nullptr);
    const QByteArray reponse = faute->Execute(QStringLiteral("<e/>"));
    EXPECT_TRUE(reponse.contains("<SOAP-ENV:Fault>"));
    const QString requete = serveur.DerniereRequete();
    EXPECT_TRUE(requete.contains(QStringLiteral("\r\nSOAPAction: \r\n")) ||
                requete.contains(QStringLiteral("\r\nSOAPAction:\r\n"))) << requete.toStdString();
    EXPECT_TRUE(requete.contains(QStringLiteral("X-Extra: 1\r\n")));
    try {
        LireReponseSoap(reponse, QStringLiteral("Reponse"));
        ADD_FAILURE() << "no fault raised";
    } catch (const EExceptionFauteSoap& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("panne"));
        EXPECT_EQ(e.FaultCode(), QStringLiteral("SOAP-ENV:Server"));
    }

    // A fault of the other SOAP version, or an HTML page, is an HTTP failure.
    for (const auto& [chemin, options] : {std::pair{u"/cas/html-500", 0u}, std::pair{u"/cas/soap-fault", OptionNoeudSoap12}}) {
        Ref<IWebNode> transport = TFabriqueInvocateursSoapWinHttp::CreerTransport(
            serveur.Url(QString::fromUtf16(chemin)), nullptr, QString(), nullptr);
        transport->SetWebNodeOptions(options);
        try {
            transport->Execute(QStringLiteral("<e/>"));
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionSoapWinhttp& e) {
            EXPECT_EQ(e.CodeHttp(), 500);
            if (options == 0) {
                EXPECT_EQ(e.Message(), QStringLiteral("<html><body>Erreur interne é</body></html>"));
            }
        }
    }
}

TEST(TransportSoap, DynamicInformationCall) {
    ZV_SERVEUR_TEST(serveur);
    serveur.DefinirReponse(
        QStringLiteral("HTTP/1.1 200 OK"), QStringLiteral("text/xml; charset=utf-8"),
        "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<SOAP-ENV:Body><NS1:DemanderInfosDynamiquesResponse xmlns:NS1=\"urn:InfosDynamiques\">"
        "<return href=\"#1\"/></NS1:DemanderInfosDynamiquesResponse>"
        "<NS2:TReponseInfos id=\"1\" xmlns:NS2=\"urn:InfosDynamiques\"><Reponse>&lt;InfosDynamiques/&gt;</Reponse>"
        "</NS2:TReponseInfos></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    Ref<InfosDynamiquesPortType> service = GetInfosDynamiquesPortType(serveur.Url(QStringLiteral("/soapInfos.php")));
    EXPECT_EQ(service->DemanderInfosDynamiques({QStringLiteral("<Demande/>")}).Reponse, QStringLiteral("<InfosDynamiques/>"));
    const QString requete = serveur.DerniereRequete();
    EXPECT_TRUE(requete.contains(
        QStringLiteral("SOAPAction: \"urn:InfosDynamiques-InfosDynamiquesPort#DemanderInfosDynamiques\"\r\n")));
    EXPECT_TRUE(requete.contains(QStringLiteral("Content-Type: text/xml; charset=\"utf-8\"\r\n")));
    EXPECT_TRUE(requete.contains(QStringLiteral("<NS1:DemanderInfosDynamiques xmlns:NS1=\"urn:InfosDynamiques\">"
                                                "<Demande xsi:type=\"NS1:TDemandeInfos\"><Demande xsi:type=\"xsd:string\">"
                                                "&lt;Demande/&gt;</Demande></Demande></NS1:DemanderInfosDynamiques>")))
        << requete.toStdString();
}

} // namespace transportsoap_test
} // namespace zv
