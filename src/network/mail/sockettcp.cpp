#include "network/mail/sockettcp.h"

#include "foundation/errors/exception.h"
#include "foundation/invocation/attenteretourasynchrone.h"
#include "foundation/text/format.h"

#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace zv {

namespace sockettcp {

[[noreturn]] void ErreurSocket(int32_t ACode, const QString& ATexte, const char* AFonction) {
    throw Exception(Format(QStringLiteral("Erreur socket %0:d : %1:s (%2:s)"), {ACode, ATexte, AFonction}));
}

[[noreturn]] void ErreurSocketSysteme(int32_t ACode, const char* AFonction) {
    ErreurSocket(ACode, QString::fromLocal8Bit(std::strerror(ACode)), AFonction);
}

void DefinirNonBloquant(int ADescripteur, bool ANonBloquant) {
    const int drapeaux = fcntl(ADescripteur, F_GETFL, 0);
    fcntl(ADescripteur, F_SETFL, ANonBloquant ? drapeaux | O_NONBLOCK : drapeaux & ~O_NONBLOCK);
}

void DefinirDelai(int ADescripteur, int AOption, uint32_t ADelaiMs) {
    timeval delai{};
    delai.tv_sec = time_t(ADelaiMs / 1000);
    delai.tv_usec = suseconds_t((ADelaiMs % 1000) * 1000);
    setsockopt(ADescripteur, SOL_SOCKET, AOption, &delai, sizeof(delai));
}

} // namespace sockettcp

using namespace sockettcp;

TSocketTcp::TSocketTcp(IAttenteRetourAsynchrone* AAttente) : FAttente(AAttente) {}

TSocketTcp::~TSocketTcp() {
    Fermer();
}

QString TSocketTcp::NomHoteLocal() {
    char nom[256] = {};
    if (gethostname(nom, sizeof(nom) - 1) != 0)
        return QStringLiteral("localhost");
    return QString::fromLocal8Bit(nom);
}

void TSocketTcp::NoterErreur(int32_t ACode) {
    if (!FErreurs.isEmpty())
        FErreurs += QStringLiteral("\r\n");
    FErreurs += Format(QStringLiteral("Erreur socket asynchrone %d"), {ACode});
}

QString TSocketTcp::ExtraireErreurs() {
    QString erreurs;
    erreurs.swap(FErreurs);
    return erreurs;
}

void TSocketTcp::Surveiller(bool AEcriture) {
    if (!FAttente || FDescripteur < 0)
        return;
    auto& notificateur = AEcriture ? FNotificateurEcriture : FNotificateurLecture;
    if (!notificateur) {
        notificateur = std::make_unique<QSocketNotifier>(FDescripteur, AEcriture ? QSocketNotifier::Write : QSocketNotifier::Read);
        IAttenteRetourAsynchrone* attente = FAttente.get();
        QObject::connect(notificateur.get(), &QSocketNotifier::activated, [attente] { attente->Reveiller(); });
    }
    notificateur->setEnabled(true);
}

void TSocketTcp::Connecter(const QString& AHote, uint16_t APort, uint32_t ATimeOutMs) {
    Fermer();
    addrinfo indications{};
    indications.ai_family = AF_UNSPEC;
    indications.ai_socktype = SOCK_STREAM;
    addrinfo* adresses = nullptr;
    const QByteArray port = QByteArray::number(APort);
    const int resolution = getaddrinfo(AHote.toUtf8().constData(), port.constData(), &indications, &adresses);
    if (resolution != 0)
        ErreurSocket(resolution, QString::fromLocal8Bit(gai_strerror(resolution)), "getaddrinfo");

    int erreur = ECONNREFUSED;
    for (addrinfo* a = adresses; a; a = a->ai_next) {
        const int descripteur = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (descripteur < 0) {
            erreur = errno;
            continue;
        }
        const int un = 1;
        setsockopt(descripteur, IPPROTO_TCP, TCP_NODELAY, &un, sizeof(un));
        DefinirNonBloquant(descripteur, true);
        if (connect(descripteur, a->ai_addr, a->ai_addrlen) == 0 || errno == EINPROGRESS) {
            if (FAttente) {
                // The connection goes on while the events are handled; EstConnecte tells.
                FDescripteur = descripteur;
                Surveiller(true);
                freeaddrinfo(adresses);
                return;
            }
            pollfd attente{descripteur, POLLOUT, 0};
            int pret;
            do
                pret = poll(&attente, 1, ATimeOutMs == 0 ? -1 : int(ATimeOutMs));
            while (pret < 0 && errno == EINTR);
            socklen_t taille = sizeof(erreur);
            if (pret == 0)
                erreur = ETIMEDOUT;
            else if (getsockopt(descripteur, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0)
                erreur = errno;
            if (pret > 0 && erreur == 0) {
                DefinirNonBloquant(descripteur, false);
                if (ATimeOutMs != 0) {
                    DefinirDelai(descripteur, SO_RCVTIMEO, ATimeOutMs);
                    DefinirDelai(descripteur, SO_SNDTIMEO, ATimeOutMs);
                }
                FDescripteur = descripteur;
                FConnecte = true;
                freeaddrinfo(adresses);
                return;
            }
        } else {
            erreur = errno;
        }
        close(descripteur);
    }
    freeaddrinfo(adresses);
    ErreurSocketSysteme(erreur, "connect");
}

bool TSocketTcp::EstConnecte() {
    if (FConnecte || FDescripteur < 0)
        return FConnecte;
    pollfd etat{FDescripteur, POLLOUT, 0};
    if (poll(&etat, 1, 0) <= 0)
        return false;
    int erreur = 0;
    socklen_t taille = sizeof(erreur);
    if (getsockopt(FDescripteur, SOL_SOCKET, SO_ERROR, &erreur, &taille) != 0)
        erreur = errno;
    if (FNotificateurEcriture)
        FNotificateurEcriture->setEnabled(false);
    if (erreur != 0) {
        NoterErreur(erreur);
        return false;
    }
    FConnecte = true;
    Surveiller(false);
    return true;
}

void TSocketTcp::Fermer() {
    FNotificateurLecture.reset();
    FNotificateurEcriture.reset();
    if (FDescripteur >= 0)
        close(FDescripteur);
    FDescripteur = -1;
    FConnecte = false;
}

int64_t TSocketTcp::Recevoir(QByteArray& ADonnees, int64_t AMaximum) {
    if (FDescripteur < 0)
        return 0;
    const qsizetype avant = ADonnees.size();
    ADonnees.resize(avant + qsizetype(AMaximum));
    ssize_t n;
    do
        n = recv(FDescripteur, ADonnees.data() + avant, size_t(AMaximum), FAttente ? MSG_DONTWAIT : 0);
    while (n < 0 && errno == EINTR);
    const int erreur = errno;
    ADonnees.resize(avant + (n > 0 ? qsizetype(n) : 0));
    if (n > 0)
        return n;
    if (n == 0) {
        // The server closed the connection: with a wait object nothing else would wake the wait.
        if (FAttente) {
            Fermer();
            if (!FErreurs.isEmpty())
                FErreurs += QStringLiteral("\r\n");
            FErreurs += QStringLiteral("Reçu buffer de taille nulle. Déconnecté ?");
        }
        return 0;
    }
    if (erreur == EAGAIN || erreur == EWOULDBLOCK)
        return 0;
    if (FAttente) {
        NoterErreur(erreur);
        return 0;
    }
    ErreurSocketSysteme(erreur, "recv");
}

void TSocketTcp::Envoyer(const char* ADonnees, int64_t ATaille) {
    if (FDescripteur < 0)
        ErreurSocketSysteme(ENOTCONN, "send");
    int64_t envoyes = 0;
    while (envoyes < ATaille) {
        const ssize_t n = send(FDescripteur, ADonnees + envoyes, size_t(ATaille - envoyes),
                               MSG_NOSIGNAL | (FAttente ? MSG_DONTWAIT : 0));
        if (n > 0) {
            envoyes += n;
            continue;
        }
        const int erreur = errno;
        if (n < 0 && erreur == EINTR)
            continue;
        if (FAttente && n < 0 && (erreur == EAGAIN || erreur == EWOULDBLOCK)) {
            Surveiller(true);
            FAttente->Attendre();
            if (FNotificateurEcriture)
                FNotificateurEcriture->setEnabled(false);
            continue;
        }
        ErreurSocketSysteme(n < 0 ? erreur : EPIPE, "send");
    }
}

} // namespace zv
