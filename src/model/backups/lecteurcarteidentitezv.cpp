#include "model/backups/lecteurcarteidentitezv.h"

#include "foundation/errors/exception.h"
#include "model/backups/carteidentite.h"

namespace zv {

QString TLecteurCarteIdentiteZV::TexteCarteFichier(const QString& ANomFichier) {
    TCarteIdentiteZV carte;
    QString texte;
    try {
        if (!LireCarteIdentiteFichier(ANomFichier, carte, FInstanciateurBase.get(), texte))
            return QString();
    } catch (const Exception&) {
        return QString();
    }
    return texte;
}

} // namespace zv
