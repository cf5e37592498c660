#pragma once
// The customer area: the maker's web service answers a personal login address for the
// establishment, which the program opens in the user's browser.

#include "foundation/types/version.h"
#include "network/http/traitementlongbloquant.h"

#include <QtCore/QString>

namespace zv {

class TServiceAccesSiteClient : public TServiceRequeteHttpThreadSecondaire {
    ZV_CLASSE(TServiceAccesSiteClient, TServiceRequeteHttpThreadSecondaire)
public:
    // Builds the request and posts it.
    void DemanderConnexion(const QString& AIdClient, const QString& ADistribution, const TypeVersion& AVersion,
                           const QString& AProduit);
    // The document "connection", in UTF-8.
    static QByteArray ConstruireRequete(const QString& AIdClient, const QString& ADistribution,
                                        const TypeVersion& AVersion, const QString& AProduit);
    // "EspaceClientTest.url" when active, else the maker's endpoint.
    static QString AdresseEspaceClient();

    // Shows the outcome: opens the login address, or tells why not.
    void TraiterReponse(const QByteArray& AReponse, const QString& ATypeMime,
                        std::unique_ptr<Exception> AException) override;
};

class TGestionAccesSiteClient {
public:
    TGestionAccesSiteClient() = delete;
    // Starts a request with the installation's customer number and the description of the
    // application registered under IInformationApplication (nothing without one).
    static void Execute();
    static void Execute(const QString& ADistribution, const TypeVersion& AVersion, const QString& AProduit);
    // The command exists for the distribution countries FRANCE and SUISSE.
    static bool ADroitMenu();
    // The command is shown to the establishment's super user of those countries.
    static bool CommandeVisible(bool AEstSuperUtilisateur) { return AEstSuperUtilisateur && ADroitMenu(); }
};

} // namespace zv
