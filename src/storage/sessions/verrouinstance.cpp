#include "storage/sessions/verrouinstance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace zv {

namespace verrouinstance {

constexpr char DemandeActivation[] = "ACTIVER\n";

// The files of a name, machine-wide; the name is hashed so any text makes a short file name.
QString CheminPour(const QString& ANom, const char* AExtension) {
    const QByteArray empreinte = QCryptographicHash::hash(ANom.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return QDir::tempPath() + QLatin1String("/zorvane-") + QString::fromLatin1(empreinte) +
           QLatin1String(AExtension);
}

bool AdresseSocket(const QString& AChemin, sockaddr_un& AAdresse) {
    const QByteArray chemin = QFile::encodeName(AChemin);
    if (size_t(chemin.size()) >= sizeof(AAdresse.sun_path))
        return false;
    std::memset(&AAdresse, 0, sizeof(AAdresse));
    AAdresse.sun_family = AF_UNIX;
    std::memcpy(AAdresse.sun_path, chemin.constData(), size_t(chemin.size()));
    return true;
}

void DemanderActivation(const QString& AChemin) {
    sockaddr_un adresse;
    if (!AdresseSocket(AChemin, adresse))
        return;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return;
    if (::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0)
        [[maybe_unused]] const ssize_t n = ::send(s, DemandeActivation, sizeof(DemandeActivation) - 1, MSG_NOSIGNAL);
    ::close(s);
}

} // namespace verrouinstance

TVerrouInstance::TVerrouInstance(const QString& ANom)
    : FNomSocket(verrouinstance::CheminPour(ANom, ".sock")),
      FVerrou(std::make_unique<QLockFile>(verrouinstance::CheminPour(ANom, ".lock"))) {
    FVerrou->setStaleLockTime(0); // a lock whose process died is taken over, never waited for
}

TVerrouInstance::~TVerrouInstance() {
    FNotificateur.reset();
    if (FEcoute >= 0) {
        ::close(FEcoute);
        ::unlink(QFile::encodeName(FNomSocket).constData());
    }
}

bool TVerrouInstance::AutreInstance() {
    using namespace verrouinstance;
    if (FEcoute >= 0)
        return false;
    if (!FVerrou->tryLock(0)) {
        if (FVerrou->error() == QLockFile::LockFailedError)
            DemanderActivation(FNomSocket);
        // A lock file of another user that cannot be read counts as another copy, like a held one.
        return true;
    }
    sockaddr_un adresse;
    if (!AdresseSocket(FNomSocket, adresse))
        return false;
    ::unlink(adresse.sun_path); // left by a copy that died
    FEcoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (FEcoute < 0)
        return false;
    if (::bind(FEcoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 || ::listen(FEcoute, 8) != 0) {
        ::close(FEcoute);
        FEcoute = -1;
        return false;
    }
    if (QCoreApplication::instance()) {
        FNotificateur = std::make_unique<QSocketNotifier>(FEcoute, QSocketNotifier::Read);
        QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, [this] { TraiterDemandes(); });
    }
    return false;
}

void TVerrouInstance::TraiterDemandes() {
    if (FEcoute < 0)
        return;
    for (;;) {
        const int client = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        // A peer that connects and says nothing does not hold the interface thread.
        const timeval delai{0, 200000};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof(delai));
        char tampon[16] = {};
        const ssize_t n = ::recv(client, tampon, sizeof(tampon) - 1, 0);
        ::close(client);
        if (n > 0 && std::strcmp(tampon, verrouinstance::DemandeActivation) == 0 && FActivation)
            FActivation();
    }
}

} // namespace zv
