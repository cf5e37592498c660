#include "platform/ouverturedocument.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

namespace zv {

namespace ouverturedocument {
TOuvreurDocument GOuvreur;
}

void DefinirOuvreurDocument(TOuvreurDocument AOuvreur) {
    ouverturedocument::GOuvreur = std::move(AOuvreur);
}

bool OuvrirDocument(const QString& AChemin) {
    if (ouverturedocument::GOuvreur)
        return ouverturedocument::GOuvreur(AChemin);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {AChemin});
}

} // namespace zv
