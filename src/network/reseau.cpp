#include "network/reseau.h"

#include "foundation/errors/exceptionserialisable.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace zv {

QString NomDnsCompletPoste() {
    char hote[256] = {};
    if (gethostname(hote, sizeof(hote) - 1) != 0)
        CreerExceptionDerniereErreurSysteme(QStringLiteral("Impossible d'accéder aux paramètres réseau (0x%0:.8x) : %1:s"))
            ->Raise();
    const QString nom = QString::fromLocal8Bit(hote);
    if (nom.contains(QLatin1Char('.')))
        return nom;
    addrinfo indications{};
    indications.ai_family = AF_UNSPEC;
    indications.ai_flags = AI_CANONNAME;
    addrinfo* adresses = nullptr;
    if (getaddrinfo(hote, nullptr, &indications, &adresses) != 0)
        return nom;
    QString complet = nom;
    if (adresses && adresses->ai_canonname) {
        const QString canonique = QString::fromLocal8Bit(adresses->ai_canonname);
        // Only a name under the host name says which domain the machine is in.
        if (canonique.startsWith(nom + QLatin1Char('.'), Qt::CaseInsensitive) && canonique.size() > nom.size() + 1)
            complet = canonique;
    }
    freeaddrinfo(adresses);
    return complet;
}

} // namespace zv
