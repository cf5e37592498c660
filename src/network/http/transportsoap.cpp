#include "network/http/transportsoap.h"

#include "foundation/crypto/certificat.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"
#include "network/http/clienthttp.h"

namespace zv {

namespace transportsoap {

// The namespace a prefixed name is bound to at ANoeud (the default namespace without prefix).
QString EspaceNomsDe(TNoeudXml ANoeud, const QString& ANomQualifie) {
    const qsizetype deuxPoints = ANomQualifie.indexOf(u':');
    const QString attribut = deuxPoints < 0 ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ANomQualifie.left(deuxPoints);
    for (TNoeudXml n = ANoeud; n && n.EstElement(); n = n.Parent())
        if (n.ExisteAttribut(attribut))
            return n.Attribut(attribut);
    return QString();
}

} // namespace transportsoap

bool EstFauteSoap(const QString& ATypeMime, const QByteArray& ACorps, const QString& AEspaceNoms) {
    if (!ATypeMime.contains(u"xml", Qt::CaseInsensitive))
        return false;
    try {
        TDocumentXml document;
        document.Charger(ACorps);
        for (const TNoeudXml& faute : document.Noeud().SelectionnerNoeuds(QStringLiteral("//*[local-name()='Fault']")))
            if (transportsoap::EspaceNomsDe(faute, faute.Nom()) == AEspaceNoms)
                return true;
    } catch (...) {
    }
    return false;
}

TTransportSoapWinHTTP::TTransportSoapWinHTTP(const QString& AUrl, ICertificat* ACertificat, const QString& AEntetes,
                                             IAttenteRetourAsynchrone* AAttente)
    : TImplemente(true), FAttente(AAttente), FEntetes(AEntetes), FCertificat(ACertificat) {
    FUrl.SetUrlComplete(AUrl);
}

TTransportSoapWinHTTP::~TTransportSoapWinHTTP() = default;

QString TTransportSoapWinHTTP::Entetes() const {
    const bool soap12 = FOptions & OptionNoeudSoap12;
    const QString typeContenu =
        soap12 ? Format(QStringLiteral("%s;action=\"%s\""),
                        {QStringLiteral("application/soap+xml; charset=\"utf-8\""), FActionSoap})
               : QStringLiteral("text/xml; charset=\"utf-8\"");
    QString entetes = Format(QStringLiteral("Content-Type: %s"), {typeContenu});
    if (!soap12) {
        entetes += QStringLiteral("\r\n");
        if (FActionSoap.isEmpty())
            entetes += QStringLiteral("SOAPAction:");
        else if (FActionSoap == u"\"\"")
            entetes += QStringLiteral("SOAPAction: \"\"");
        else
            entetes += QStringLiteral("SOAPAction: \"") + FActionSoap + u'"';
    }
    return entetes + QStringLiteral("\r\n") + FEntetes;
}

QByteArray TTransportSoapWinHTTP::Poster(const QByteArray& AEnveloppe) {
    TClientHttp client(FAttente.get(), FUrl.NomServeur, FUrl.PortTcp);
    TRequeteHttp requete(&client, QStringLiteral("POST"), FUrl.ParamUrl + FUrl.ExtraInfo, FUrl.Https, false,
                         QStringLiteral("HTTP/1.1"));
    requete.AffecterTimeOuts(0, 60000, 600000, 600000);
    if (FCertificat)
        requete.AjouterCertificatClient(FCertificat.get());
    requete.Executer(AEnveloppe, Entetes(), true);
    if (requete.StatutReponse() != u"200" &&
        !EstFauteSoap(requete.TypeMimeReponse(), requete.Reponse(),
                      (FOptions & OptionNoeudSoap12) ? EspaceNomsSoap12 : EspaceNomsSoap11))
        EExceptionSoapWinhttp(QString::fromUtf8(requete.Reponse()), StrToInt(requete.StatutReponse())).Raise();
    return requete.Reponse();
}

} // namespace zv
