#include "network/dynamic/accessiteclient.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/optionscommunproduits.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"
#include "network/dynamic/optionsservicesweb.h"
#include "network/dynamic/ouvertureurl.h"

namespace zv {

namespace accessiteclient {

const QString Impossible = QStringLiteral("Accès à l'espace client impossible");
const QString Indisponible =
    QStringLiteral("Ce service est momentanément indisponible, veuillez réessayer ultérieurement.");

void MessageIndisponible() { MessageSimpleInformation(Impossible + QStringLiteral("\r\n") + Indisponible); }

} // namespace accessiteclient

QByteArray TServiceAccesSiteClient::ConstruireRequete(const QString& AIdClient, const QString& ADistribution,
                                                      const TypeVersion& AVersion, const QString& AProduit) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("connection"));
    racine.SetAttribut(QStringLiteral("version"), QStringLiteral("1.0"));
    racine.AjouterElement(QStringLiteral("idclient")).AjouterTexte(AIdClient);
    racine.AjouterElement(QStringLiteral("distribution")).AjouterTexte(ADistribution);
    racine.AjouterElement(QStringLiteral("produit")).AjouterTexte(AProduit);
    AVersion.SerialiserDansXml(racine.AjouterElement(QStringLiteral("release")));
    return document.Sauver();
}

QString TServiceAccesSiteClient::AdresseEspaceClient() {
    const TypeOptionUrlTest& test = OptionsCommunProduits().EspaceClientTest;
    if (test.urlactive)
        return test.url;
    return QStringLiteral("https://") + OptionsServicesWeb().ServeurEspaceClient + QStringLiteral("/spr-connect.php");
}

void TServiceAccesSiteClient::DemanderConnexion(const QString& AIdClient, const QString& ADistribution,
                                                const TypeVersion& AVersion, const QString& AProduit) {
    DemarrerRequete(AdresseEspaceClient(), ConstruireRequete(AIdClient, ADistribution, AVersion, AProduit));
}

void TServiceAccesSiteClient::TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
                                             std::unique_ptr<Exception> AException) {
    using namespace accessiteclient;
    (void)ATypeMime;
    if (AException) {
        MessageIndisponible();
        return;
    }
    TDocumentXml document;
    try {
        document.Charger(AReponse);
    } catch (const EErreurXml&) {
        MessageIndisponible();
        return;
    }
    const TNoeudXml racine = document.Racine();
    if (!racine)
        return;
    if (racine.Nom() == u"login") {
        OuvrirUrlRecue(racine.SelectionnerNoeud(QStringLiteral("url")).Texte());
    } else if (racine.Nom() == u"erreur") {
        const QString code = racine.SelectionnerNoeud(QStringLiteral("code")).Texte();
        const QString message = racine.SelectionnerNoeud(QStringLiteral("message")).Texte();
        int32_t valeur = 0;
        // A code that is not a whole number is the service's failure.
        if (!TryStrToInt(Trim(code), valeur))
            MessageIndisponible();
        else if (valeur < 201)
            MessageSimpleInformation(
                Impossible + QStringLiteral("\r\n") +
                QStringLiteral("Nous n'avons pas réussi à vous identifier, veuillez contacter notre service commercial."));
        else
            MessageSimpleInformation(Format(QStringLiteral("%s%s%s"),
                                            {QString(Impossible + QStringLiteral("\r\n") + Indisponible + QStringLiteral("\r\n\r\n")),
                                             QString(QStringLiteral("Code erreur du serveur : ") + code + QStringLiteral("\r\n")),
                                             QString(QStringLiteral("Message du serveur : ") + message + QStringLiteral("\r\n"))}));
    }
}

void TGestionAccesSiteClient::Execute(const QString& ADistribution, const TypeVersion& AVersion,
                                      const QString& AProduit) {
    Ref<TServiceAccesSiteClient> service = Creer<TServiceAccesSiteClient>();
    service->DemanderConnexion(OptionsServicesWeb().NumeroClient, ADistribution, AVersion, AProduit);
}

void TGestionAccesSiteClient::Execute() {
    Ref<IInformationApplication> information;
    if (!TSingletonDictionnaireExtensions::TryGet(information))
        return;
    TypeVersion version;
    information->GetVersion(version);
    Execute(information->GetCodeLangue(), version, information->GetNomProduit());
}

bool TGestionAccesSiteClient::ADroitMenu() {
    const TypePaysDistribution pays = PaysDistribution();
    return pays == TypePaysDistribution::FRANCE || pays == TypePaysDistribution::SUISSE;
}

} // namespace zv
