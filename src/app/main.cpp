#include "foundation/core/classefinalisable.h"
#include "foundation/core/initialisation.h"
#include "foundation/process/lignedecommande.h"
#include "proxies/initialisation.h"
#include "records/initialisation.h"

#include <QtCore/QStringList>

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

    zv::FinaliserClasses();
    return 0;
}
