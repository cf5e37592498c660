#include "platform/arretparsignal.h"

#include <QtCore/QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace zv {

namespace arretparsignal {

constexpr int CSignaux[] = {SIGTERM, SIGHUP};

// The write end of the installed object's pipe, -1 when none.
volatile sig_atomic_t GEcriture = -1;
struct sigaction GAnciens[std::size(CSignaux)];

void SurSignal(int ASignal) {
    const int sauve = errno;
    const int fd = GEcriture;
    if (fd >= 0) {
        const unsigned char octet = static_cast<unsigned char>(ASignal);
        [[maybe_unused]] const ssize_t n = ::write(fd, &octet, 1);
    }
    errno = sauve;
}

} // namespace arretparsignal

TArretParSignal::TArretParSignal(std::function<void(int ASignal)> AReaction) : FReaction(std::move(AReaction)) {
    using namespace arretparsignal;
    if (GEcriture >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, FTube) != 0)
        return;
    FNotificateur = std::make_unique<QSocketNotifier>(FTube[0], QSocketNotifier::Read);
    QObject::connect(FNotificateur.get(), &QSocketNotifier::activated, FNotificateur.get(), [this] { Lire(); });
    GEcriture = FTube[1];
    struct sigaction action {};
    action.sa_handler = &SurSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(CSignaux); ++i)
        ::sigaction(CSignaux[i], &action, &GAnciens[i]);
    FInstalle = true;
}

TArretParSignal::~TArretParSignal() {
    using namespace arretparsignal;
    if (FInstalle) {
        for (size_t i = 0; i < std::size(CSignaux); ++i)
            ::sigaction(CSignaux[i], &GAnciens[i], nullptr);
        GEcriture = -1;
    }
    FNotificateur.reset();
    for (int fd : FTube)
        if (fd >= 0)
            ::close(fd);
}

void TArretParSignal::Lire() {
    unsigned char octets[16];
    ssize_t n;
    while ((n = ::read(FTube[0], octets, sizeof octets)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            if (FReaction)
                FReaction(octets[i]);
}

} // namespace zv
