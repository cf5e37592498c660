#pragma once
// The product options shared by the whole program: the foundation's, and the debug switch and
// test addresses the web-service clients read. The records describe themselves for the
// developers' option list (DeclOption, DeclNomOptions).

#include "foundation/types/typeinfo.h"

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

struct TypeOptionSauvegardeServeur {
    // The backup and archiving blocks of a base are written back as they were read.
    bool changementinterdit = false;
    // Backup periods count minutes instead of hours.
    bool enminutes = false;
};

// The defaults are the member initialisers.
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
    // The recovery copy beside an open base with unsaved changes.
    bool BackupAutoActif = true;
    TypeOptionSauvegardeServeur sauvegardeserveur;
};

ZV_ARTICLE(TypeOptionUrlTest, ZV_CHAMP(urlactive, DeclOption{"Utilise l'adresse de test"}),
           ZV_CHAMP(url, DeclOption{"Adresse de test"}))
ZV_ARTICLE(TypeOptionServiceWebTest, ZV_CHAMP(urltestactive, DeclOption{"Utilise l'adresse de test"}),
           ZV_CHAMP(urltest, DeclOption{"Adresse de test"}))
ZV_ARTICLE(TypeOptionSauvegardeServeur,
           ZV_CHAMP(changementinterdit, DeclOption{"Les paramètres de sauvegarde et d'archivage écrits sont tels qu'ils ont été lus"}),
           ZV_CHAMP(enminutes, DeclOption{"Périodes de sauvegarde en minutes"}))
ZV_ARTICLE(TypeOptionsCommunProduits, DeclNomOptions{"Options CommunProduits"},
           ZV_CHAMP(VerifRegistreMenuMaravel,
                    DeclOption{"Menu Maravel affiché seulement si le registre de la machine l'autorise"}),
           ZV_CHAMP(debug, DeclOption{"Signale le mode de debug dans les rapports d'erreur"}),
           ZV_CHAMP(RapportErreurTest, DeclOption{"Adresse de test du rapport d'erreur"}),
           ZV_CHAMP(EspaceClientTest, DeclOption{"Adresse de test de l'espace client"}),
           ZV_CHAMP(infosdynserviceweb, DeclOption{"Adresse de test des informations dynamiques"}),
           ZV_CHAMP(BackupAutoActif, DeclOption{"Copie de secours de la base toutes les 15 minutes"}),
           ZV_CHAMP(sauvegardeserveur, DeclOption{"Sauvegardes planifiées"}))

inline const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};

// The process-wide record, set by the product at start-up.
TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace zv
