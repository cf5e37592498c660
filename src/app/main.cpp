#include "application/options/chargementoptions.h"
#include "application/translation/dictionnairetraductions.h"
#include "application/translation/hookstraduction.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/core/initialisation.h"
#include "foundation/errors/exception.h"
#include "foundation/process/lignedecommande.h"
#include "model/initialisation.h"
#include "network/http/telechargeurmoduleshttp.h"
#include "network/initialisation.h"
#include "proxies/initialisation.h"
#include "queries/initialisation.h"
#include "records/initialisation.h"
#include "storage/initialisation.h"
#include "stored/initialisation.h"

#include <QtCore/QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    zv::TLigneDeCommande::Initialiser(arguments);

    // Registrations run explicitly, lowest layer first.
    zv::InitialiserFondation();
    zv::InitialiserEnregistrements();
    zv::InitialiserProxies();
    zv::InitialiserReseau();
    zv::InitialiserStockage();
    zv::InitialiserDeclarationsStockees();
    zv::InitialiserModele();
    zv::InitialiserRequetes();

    // The build writes the French resource module from the program's own strings.
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--ecrire-module-francais")) {
        const bool ok = zv::EcrireModuleFrancais(arguments[2]);
        zv::FinaliserClasses();
        return ok ? 0 : 1;
    }

    int resultat = 0;
    try {
        // Resource modules refresh from the web through the HTTP client.
        zv::RecenserTelechargeurModulesHttp();
        // Every text comes from the resource module from now on.
        zv::InitialiserHooksTraduction(nullptr);
        zv::VerifierModuleDeRessources();
        // Saved developer options take effect before anything reads them.
        zv::ChargerOptionsAuDemarrage();
    } catch (const zv::Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().toLocal8Bit().constData());
        resultat = 1;
    }

    zv::FinaliserClasses();
    return resultat;
}
