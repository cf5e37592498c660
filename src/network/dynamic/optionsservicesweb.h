#pragma once
// What the web-service clients read of the program's options and settings: the common options
// (debug, the test addresses of the error report, the customer area and the dynamic information)
// and the server parts of the maker's addresses. The product fills them at start-up.

#include <QtCore/QString>

namespace zv {

struct TypeUrlTest {
    bool UrlActive = false;
    QString Url;
};

struct TypeOptionsServicesWeb {
    // The common option "debug".
    bool Debug = false;
    // "RapportErreurTest" and "EspaceClientTest": replace the maker's addresses when active.
    TypeUrlTest RapportErreurTest;
    TypeUrlTest EspaceClientTest;
    // "infosdynserviceweb": "urltestactive" and "urltest".
    TypeUrlTest InfosDynServiceWeb;

    // Server parts of the maker's addresses.
    QString ServeurRapportErreur = QStringLiteral("services.zorvane.fr");
    QString ServeurEspaceClient = QStringLiteral("services.zorvane.fr");
    // The establishment's customer number; empty when the installation has none.
    QString NumeroClient;
};

// The process-wide record (user-interface thread).
TypeOptionsServicesWeb& OptionsServicesWeb();

} // namespace zv
