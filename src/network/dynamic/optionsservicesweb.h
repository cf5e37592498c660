#pragma once
// What the web-service clients read of the installation's settings: the server parts of the
// maker's addresses and the customer number. The product fills them at start-up. (The debug switch
// and the test addresses are common product options, foundation/process/optionscommunproduits.h.)

#include <QtCore/QString>

namespace zv {

struct TypeOptionsServicesWeb {
    // Server parts of the maker's addresses.
    QString ServeurRapportErreur = QStringLiteral("services.zorvane.fr");
    QString ServeurEspaceClient = QStringLiteral("services.zorvane.fr");
    // The establishment's customer number; empty when the installation has none.
    QString NumeroClient;
};

// The process-wide record (user-interface thread).
TypeOptionsServicesWeb& OptionsServicesWeb();

} // namespace zv
