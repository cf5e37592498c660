#include "network/http/enveloppesoap.h"

#include "foundation/xml/documentxml.h"
#include "network/http/transportsoap.h"

namespace zv {

QByteArray EcrireEnveloppeSoap(const QString& AEspaceNoms, const QString& AOperation,
                               const QList<TParametreSoap>& AParametres) {
    TDocumentXml document;
    TNoeudXml enveloppe = document.Noeud().AjouterElement(QStringLiteral("SOAP-ENV:Envelope"));
    enveloppe.SetAttribut(QStringLiteral("xmlns:SOAP-ENV"), EspaceNomsSoap11);
    enveloppe.SetAttribut(QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    enveloppe.SetAttribut(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    enveloppe.SetAttribut(QStringLiteral("xmlns:SOAP-ENC"), QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
    TNoeudXml corps = enveloppe.AjouterElement(QStringLiteral("SOAP-ENV:Body"));
    corps.SetAttribut(QStringLiteral("SOAP-ENV:encodingStyle"), QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
    TNoeudXml operation = corps.AjouterElement(QStringLiteral("NS1:") + AOperation);
    operation.SetAttribut(QStringLiteral("xmlns:NS1"), AEspaceNoms);
    for (const TParametreSoap& p : AParametres) {
        TNoeudXml parametre = operation.AjouterElement(p.Nom);
        if (p.Classe.isEmpty()) {
            parametre.SetAttribut(QStringLiteral("xsi:type"), QStringLiteral("xsd:string"));
            parametre.AjouterTexte(p.Valeur);
        } else {
            parametre.SetAttribut(QStringLiteral("xsi:type"), QStringLiteral("NS1:") + p.Classe);
            TNoeudXml propriete = parametre.AjouterElement(p.Propriete);
            propriete.SetAttribut(QStringLiteral("xsi:type"), QStringLiteral("xsd:string"));
            propriete.AjouterTexte(p.Valeur);
        }
    }
    return document.Sauver();
}

QString LireReponseSoap(const QByteArray& AReponse, const QString& ANom) {
    TDocumentXml document;
    document.Charger(AReponse);
    const TNoeudXml corps = document.Noeud().SelectionnerNoeud(
        QStringLiteral("/*[local-name()='Envelope']/*[local-name()='Body']"));
    if (!corps)
        Exception(QStringLiteral("Réponse SOAP sans corps")).Raise();
    if (const TNoeudXml faute = corps.SelectionnerNoeud(QStringLiteral("*[local-name()='Fault']")))
        EExceptionFauteSoap(faute.SelectionnerNoeud(QStringLiteral("faultstring")).Texte(),
                            faute.SelectionnerNoeud(QStringLiteral("faultcode")).Texte())
            .Raise();
    // The part, inline or referenced ("href" to an element of the body with that "id").
    TNoeudXml partie = corps.SelectionnerNoeud(QStringLiteral("*[1]/*[1]"));
    if (!partie)
        Exception(QStringLiteral("Réponse SOAP sans valeur")).Raise();
    if (partie.ExisteAttribut(QStringLiteral("href"))) {
        const QString id = partie.Attribut(QStringLiteral("href")).mid(1);
        for (const TNoeudXml& n : corps.SelectionnerNoeuds(QStringLiteral("*")))
            if (n.Attribut(QStringLiteral("id")) == id)
                partie = n;
    }
    if (ANom.isEmpty() || partie.Nom().section(u':', -1) == ANom)
        return partie.Texte();
    for (const TNoeudXml& n : partie.SelectionnerNoeuds(QStringLiteral("*")))
        if (n.Nom().section(u':', -1) == ANom) {
            if (!n.ExisteAttribut(QStringLiteral("href")))
                return n.Texte();
            const QString id = n.Attribut(QStringLiteral("href")).mid(1);
            for (const TNoeudXml& m : corps.SelectionnerNoeuds(QStringLiteral("*")))
                if (m.Attribut(QStringLiteral("id")) == id)
                    return m.Texte();
        }
    return QString();
}

} // namespace zv
