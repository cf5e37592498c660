#include "platform/bibliothequedynamique.h"

#include <QtCore/QFile>

#include <dlfcn.h>

namespace zv {

bool TBibliothequeDynamique::Charger(const QString& AChemin) {
    Decharger();
    FErreur.clear();
    if (!AChemin.contains(QLatin1Char('/'))) {
        FErreur = QStringLiteral("Chemin de bibliothèque sans dossier : %1").arg(AChemin);
        return false;
    }
    dlerror();
    FModule = dlopen(QFile::encodeName(AChemin).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FModule) {
        const char* erreur = dlerror();
        FErreur = erreur ? QString::fromLocal8Bit(erreur) : AChemin;
    }
    return FModule != nullptr;
}

void* TBibliothequeDynamique::Symbole(const char* ANom) const {
    return FModule ? dlsym(FModule, ANom) : nullptr;
}

void TBibliothequeDynamique::Decharger() {
    if (FModule) {
        dlclose(FModule);
        FModule = nullptr;
    }
}

QString TBibliothequeDynamique::Suffixe() {
    return QStringLiteral(".so");
}

} // namespace zv
