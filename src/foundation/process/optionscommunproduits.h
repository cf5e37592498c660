#pragma once
// The product options shared by the whole program: the foundation's, and the debug switch and
// test addresses the web-service clients read.

#include <QtCore/QString>

namespace zv {

// An address that replaces one of the maker's web services while it is active.
struct TypeOptionUrlTest {
    bool urlactive = false;
    QString url;
};

struct TypeOptionServiceWebTest {
    bool urltestactive = false;
    QString urltest;
};

struct TypeOptionsCommunProduits {
    // The internal-use menu is shown only when the machine's registry allows it (TMenuMaravel).
    bool VerifRegistreMenuMaravel = false;
    // Told to the maker in error reports.
    bool debug = false;
    // The error report's and the customer area's addresses.
    TypeOptionUrlTest RapportErreurTest;
    TypeOptionUrlTest EspaceClientTest;
    // The dynamic-information service's address.
    TypeOptionServiceWebTest infosdynserviceweb;
};

// The process-wide record, set by the product at start-up.
TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace zv
