#include "app/lignedecommandeprogramme.h"
#include "application/identity/informationapplication.h"
#include "application/options/chargementoptions.h"
#include "application/translation/changementdelangue.h"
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
#include "services/initialisation.h"
#include "storage/initialisation.h"
#include "stored/initialisation.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <cstdio>

namespace {

void Ecrire(std::FILE* AFlux, const QString& ATexte) {
    std::fputs(ATexte.toLocal8Bit().constData(), AFlux);
    std::fflush(AFlux);
}

// Why the module could not be written, naming what is missing.
QString EchecEcritureModule(const QString& AFichier) {
    const QFileInfo fichier(AFichier);
    const QString dossier = fichier.absolutePath();
    if (!QFileInfo(fichier.absolutePath()).isDir())
        return QStringLiteral("Impossible d'écrire le module de ressources « %1 » : le dossier « %2 » n'existe pas.\n")
            .arg(AFichier, dossier);
    return QStringLiteral("Impossible d'écrire le module de ressources « %1 » dans le dossier « %2 ».\n")
        .arg(AFichier, dossier);
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    zv::TLigneDeCommande::Initialiser(arguments);

    const zv::TDemandeProgramme demande = zv::AnalyserLigneDeCommande(arguments);
    switch (demande.Genre) {
    case zv::TypeDemandeProgramme::Erreur:
        Ecrire(stderr, demande.Valeur + u'\n');
        return 2;
    case zv::TypeDemandeProgramme::Aide:
        Ecrire(stdout, zv::TexteAide(QFileInfo(arguments.value(0)).fileName()));
        return 0;
    default:
        break;
    }

    // Registrations run explicitly, lowest layer first.
    zv::InitialiserFondation();
    zv::InitialiserEnregistrements();
    zv::InitialiserProxies();
    zv::InitialiserReseau();
    zv::InitialiserStockage();
    zv::InitialiserDeclarationsStockees();
    zv::InitialiserModele();
    zv::InitialiserRequetes();
    zv::InitialiserServices();

    int resultat = 0;
    if (demande.Genre == zv::TypeDemandeProgramme::Version) {
        QString version;
        zv::Creer<zv::TInformationApplicationZV>(zv::TypeGenreApplicationMaravel::GAI_Monoposte)
            ->FormaterVersion(4, zv::KVersionAvecEdition, version);
        Ecrire(stdout, version + u'\n');
    } else if (demande.Genre == zv::TypeDemandeProgramme::EcrireModuleFrancais) {
        // The build writes the French resource module from the program's own strings.
        if (!zv::EcrireModuleFrancais(demande.Valeur)) {
            Ecrire(stderr, EchecEcritureModule(demande.Valeur));
            resultat = 1;
        }
    } else {
        try {
            // Resource modules refresh from the web through the HTTP client.
            zv::RecenserTelechargeurModulesHttp();
            // Every text comes from the resource module from now on.
            zv::InitialiserHooksTraduction(nullptr);
            zv::VerifierModuleDeRessources();
        } catch (const zv::Exception& e) {
            // A broken installation: say which file was looked for.
            Ecrire(stderr, e.Message() + QStringLiteral("\nFichier cherché : ") + zv::FichierModuleDeRessourcesAttendu() +
                               u'\n');
            resultat = 1;
        }
        if (resultat == 0) {
            try {
                // Saved developer options take effect before anything reads them.
                zv::ChargerOptionsAuDemarrage();
            } catch (const zv::Exception& e) {
                Ecrire(stderr, e.Message() + u'\n');
                resultat = 1;
            }
        }
    }

    zv::FinaliserClasses();
    return resultat;
}
