#include "network/utilities/utilitairesreseau.h"

#include "foundation/errors/exceptionserialisable.h"
#include "foundation/text/conversiontexte.h"
#include "network/http/urldecomposee.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>

namespace zv {

namespace utilitairesreseau {

QByteArray NomHote() {
    char nom[256] = {};
    if (gethostname(nom, sizeof nom - 1) != 0)
        return QByteArray();
    return QByteArray(nom);
}

} // namespace utilitairesreseau

QString NomDnsCompletPoste() {
    char nom[256] = {};
    if (gethostname(nom, sizeof nom - 1) != 0)
        CreerExceptionSysteme(QStringLiteral("Impossible d'accéder aux paramètres réseau (0x%.8x) : %s"), errno)->Raise();
    const QString hote = QString::fromLocal8Bit(nom);
    if (hote.contains(u'.'))
        return hote;
    // The domain is the rest of the canonical name the resolver gives for the host.
    addrinfo indications{};
    indications.ai_flags = AI_CANONNAME;
    addrinfo* resultat = nullptr;
    QString complet = hote;
    if (getaddrinfo(nom, nullptr, &indications, &resultat) == 0 && resultat) {
        if (resultat->ai_canonname) {
            const QString canonique = QString::fromLocal8Bit(resultat->ai_canonname);
            if (canonique.startsWith(hote + u'.', Qt::CaseInsensitive) && canonique.size() > hote.size() + 1)
                complet = hote + canonique.mid(hote.size());
        }
        freeaddrinfo(resultat);
    }
    return complet;
}

QList<uint32_t> AdressesIPLocales() {
    QList<uint32_t> adresses;
    const QByteArray nom = utilitairesreseau::NomHote();
    if (nom.isEmpty())
        return adresses;
    addrinfo indications{};
    indications.ai_family = AF_INET;
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* resultat = nullptr;
    if (getaddrinfo(nom.constData(), nullptr, &indications, &resultat) != 0)
        return adresses;
    for (addrinfo* a = resultat; a; a = a->ai_next) {
        const uint32_t adresse = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr;
        if (!adresses.contains(adresse))
            adresses.append(adresse);
    }
    freeaddrinfo(resultat);
    return adresses;
}

QStringList AdressesIPLocalesEnTexte() {
    QStringList textes;
    for (const uint32_t adresse : AdressesIPLocales()) {
        in_addr a{};
        a.s_addr = adresse;
        char texte[INET_ADDRSTRLEN] = {};
        textes.append(QString::fromLatin1(inet_ntop(AF_INET, &a, texte, sizeof texte)));
    }
    return textes;
}

std::optional<TypeEntreeService> ServiceParNom(const QString& AService, const QString& AProtocole) {
    const QByteArray service = AService.toLocal8Bit();
    const QByteArray protocole = AProtocole.toLocal8Bit();
    servent entree{};
    servent* trouvee = nullptr;
    char tampon[4096];
    if (getservbyname_r(service.constData(), protocole.isEmpty() ? nullptr : protocole.constData(), &entree, tampon,
                        sizeof tampon, &trouvee) != 0 ||
        !trouvee)
        return std::nullopt;
    return TypeEntreeService{QString::fromLocal8Bit(trouvee->s_name), ntohs(static_cast<uint16_t>(trouvee->s_port)),
                             QString::fromLocal8Bit(trouvee->s_proto)};
}

TypeValidationPort AnalyserPort(const QString& AService, TypeDefinitionProtocole AProtocole, int32_t& APort) {
    if (!TryStrToInt(AService, APort)) {
        const bool udp = AProtocole == TypeDefinitionProtocole::UDP;
        auto entree = ServiceParNom(AService, udp ? QStringLiteral("udp") : QStringLiteral("tcp"));
        if (!entree)
            entree = ServiceParNom(AService, udp ? QStringLiteral("17") : QStringLiteral("6"));
        if (!entree) {
            APort = 0;
            return VP_ServiceInconnu;
        }
        APort = entree->Port;
    }
    if (APort >= 1 && APort <= 49151)
        return VP_PortEnregistre;
    if (APort >= 49152 && APort <= 65535)
        return VP_PortDynamique;
    return VP_HorsLimites;
}

QString AdressePubliqueCalculee(const TypeParametresPublication& AParametres) {
    if (AParametres.NomMachineLocal.isEmpty())
        return QString();
    TypeUrlDecomposee url;
    url.Https = AParametres.Chiffre;
    url.NomServeur = AParametres.NomMachineLocal.toLower();
    int32_t port = 0;
    const TypeValidationPort validation = AnalyserPort(AParametres.PortTcpEcoute, TypeDefinitionProtocole::TCP, port);
    url.PortTcp = validation == VP_ServiceInconnu || validation == VP_HorsLimites ? 80 : static_cast<uint16_t>(port);
    if (!AParametres.Racine.isEmpty())
        url.ParamUrl = u'/' + AParametres.Racine + u'/';
    return url.GetUrlComplete();
}

QString AdressePublique(const TypeParametresPublication& AParametres) {
    return AParametres.AdressePublique.isEmpty() ? AdressePubliqueCalculee(AParametres) : AParametres.AdressePublique;
}

void SetAdressePublique(TypeParametresPublication& AParametres, const QString& AAdresse) {
    if (AAdresse.isEmpty()) {
        AParametres.AdressePublique.clear();
        return;
    }
    TypeUrlDecomposee url;
    url.SetUrlComplete(Trim(AAdresse));
    url.NomServeur = url.NomServeur.toLower();
    if (!url.ParamUrl.endsWith(u'/'))
        url.ParamUrl += u'/';
    const QString adresse = url.GetUrlComplete();
    if (adresse == AdressePubliqueCalculee(AParametres))
        AParametres.AdressePublique.clear();
    else
        AParametres.AdressePublique = adresse;
}

} // namespace zv
