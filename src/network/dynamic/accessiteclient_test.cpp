#include "network/dynamic/accessiteclient.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "foundation/xml/documentxml.h"
#include "foundation/process/optionscommunproduits.h"
#include "network/dynamic/ouvertureurl.h"
#include "network/http/testsupportreseau.h"

#include <gtest/gtest.h>

namespace zv {
namespace accessiteclient_test {

const QString Identification = QStringLiteral(
    "Accès à l'espace client impossible\r\nNous n'avons pas réussi à vous identifier, veuillez contacter notre "
    "service commercial.");
const QString Indisponible = QStringLiteral(
    "Accès à l'espace client impossible\r\nCe service est momentanément indisponible, veuillez réessayer "
    "ultérieurement.");

class AccesSiteClient : public ::testing::Test {
protected:
    void SetUp() override {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                     [this](const QString& AMessage, const QString&, uint8_t) {
                                                         FMessages.append(AMessage);
                                                         return 6;
                                                     },
                                                     nullptr, false)
                                                     .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
        DefinirOuvreurUrl([this](const QString& AUrl) {
            FOuvertes.append(AUrl);
            return true;
        });
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        DefinirOuvreurUrl({});
        OptionsCommunProduits().EspaceClientTest = {};
    }
    void Repondre(const QByteArray& AReponse, std::unique_ptr<Exception> AException = nullptr) {
        Ref<TServiceAccesSiteClient> service = Creer<TServiceAccesSiteClient>();
        service->TraiterReponse(AReponse, QStringLiteral("application/xml"), std::move(AException));
    }

    Ref<IPileGestionMessageSimple> FPile;
    QStringList FMessages;
    QStringList FOuvertes;
};

TEST_F(AccesSiteClient, Answers) {
    struct Cas {
        const char* Reponse;
        QString Message; // empty: nothing shown
        const char16_t* Ouverte;
    };
    const Cas cas[] = {
        {"<login><url>https://client.exemple.fr/session?id=1</url></login>", {}, u"https://client.exemple.fr/session?id=1"},
        // Only http(s) addresses are opened.
        {"<login><url>file:///etc/passwd</url></login>", {}, nullptr},
        {"<login><url>/usr/bin/xterm</url></login>", {}, nullptr},
        {"<erreur><code>200</code><message>inconnu</message></erreur>", Identification, nullptr},
        {"<erreur><code>201</code><message>base fermée</message></erreur>",
         Indisponible + QStringLiteral("\r\n\r\nCode erreur du serveur : 201\r\nMessage du serveur : base fermée\r\n"),
         nullptr},
        {"<erreur><code>abc</code><message>x</message></erreur>", Indisponible, nullptr},
        {"<autre/>", {}, nullptr},
        {"pas du xml", Indisponible, nullptr},
    };
    for (const Cas& c : cas) {
        FMessages.clear();
        FOuvertes.clear();
        Repondre(c.Reponse);
        EXPECT_EQ(FMessages, c.Message.isEmpty() ? QStringList() : QStringList{c.Message}) << c.Reponse;
        EXPECT_EQ(FOuvertes, c.Ouverte ? QStringList{QString::fromUtf16(c.Ouverte)} : QStringList()) << c.Reponse;
    }
    FMessages.clear();
    Repondre({}, std::make_unique<Exception>(QStringLiteral("Not Found")));
    EXPECT_EQ(FMessages, QStringList{Indisponible});
}

TEST_F(AccesSiteClient, RequestGoesToTheTestAddress) {
    ZV_SERVEUR_TEST(serveur);
    OptionsCommunProduits().EspaceClientTest = {true, serveur.Url(QStringLiteral("/espace-test.php"))};
    serveur.DefinirReponse(QStringLiteral("HTTP/1.1 200 OK"), QStringLiteral("application/xml"),
                           "<login><url>http://client.exemple.fr/</url></login>");
    Ref<IInformationApplication> information =
        Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, TypeVersion::Create({26, 0}));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
    TGestionAccesSiteClient::Execute();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    while (FOuvertes.isEmpty())
        TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    EXPECT_EQ(FOuvertes, QStringList{QStringLiteral("http://client.exemple.fr/")});
    const QString requete = serveur.DerniereRequete();
    EXPECT_TRUE(requete.startsWith(QStringLiteral("POST /espace-test.php HTTP/1.1\r\n")));
    TDocumentXml document;
    document.Charger(requete.section(QStringLiteral("\r\n\r\n"), 1).toUtf8());
    const TNoeudXml racine = document.Racine();
    EXPECT_EQ(racine.Nom(), QStringLiteral("connection"));
    EXPECT_EQ(racine.Attribut(QStringLiteral("version")), QStringLiteral("1.0"));
    QStringList enfants;
    for (const TNoeudXml& n : racine.Enfants())
        enfants.append(n.Nom() + u'=' + n.Texte());
    EXPECT_EQ(enfants, (QStringList{QStringLiteral("idclient="), QStringLiteral("distribution=fr"),
                                    QStringLiteral("produit=ZORVANE"), QStringLiteral("release=260")}));
    EXPECT_EQ(racine.SelectionnerNoeuds(QStringLiteral("release/TypeVersion/Numero")).size(), 2);
}

TEST(AccesSiteClientMenu, CountriesAndSuperUser) {
    for (const auto& [pays, visible] : {std::pair{TypePaysDistribution::FRANCE, true}, std::pair{TypePaysDistribution::SUISSE, true},
                                        std::pair{TypePaysDistribution::ITALIE, false}, std::pair{TypePaysDistribution::MAROC, false}}) {
        DefinirPaysDistribution(pays);
        EXPECT_EQ(TGestionAccesSiteClient::CommandeVisible(true), visible);
        EXPECT_FALSE(TGestionAccesSiteClient::CommandeVisible(false));
    }
    DefinirPaysDistribution(TypePaysDistribution::FRANCE);
    EXPECT_EQ(TServiceAccesSiteClient::AdresseEspaceClient(), QStringLiteral("https://services.zorvane.fr/spr-connect.php"));
}

} // namespace accessiteclient_test
} // namespace zv
