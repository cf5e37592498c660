#include "network/utilities/ipaddress.h"

#include <arpa/inet.h>

namespace zv {

std::optional<TIPAddress> TIPAddress::Parse(const QString& AChaine) {
    QString texte = AChaine;
    texte.remove(u' ');
    if (texte == u"255.255.255.255")
        return TIPAddress(0xFFFFFFFFu);
    in_addr adresse{};
    if (inet_aton(texte.toLatin1().constData(), &adresse) == 0)
        return std::nullopt;
    return TIPAddress(adresse.s_addr);
}

QString TIPAddress::ToString() const {
    in_addr adresse{};
    adresse.s_addr = FAddress;
    char texte[INET_ADDRSTRLEN] = {};
    return QString::fromLatin1(inet_ntop(AF_INET, &adresse, texte, sizeof texte));
}

} // namespace zv
