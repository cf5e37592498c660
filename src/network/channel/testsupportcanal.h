#pragma once
// For tests, the fake update service and benchmarks (header only; the program never includes
// it): the serving end of a socket, which accepts any number of channels, each peer checked like
// the client checks the service; and a Qt application object for the event loop.

#include "network/channel/pointdattache.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zv {
namespace test {

class TPointDAttacheServeurTubeNomme : public TImplemente<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
    ZV_CLASSE(TPointDAttacheServeurTubeNomme, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TPointDAttacheServeurTubeNomme(const QString& ANomTube) : TImplemente(true), FNomTube(ANomTube) {}
    ~TPointDAttacheServeurTubeNomme() override { Fermer(); }

    uint32_t Ouvrir() override {
        const QByteArray chemin = FNomTube.toLocal8Bit();
        struct sockaddr_un adresse {};
        adresse.sun_family = AF_UNIX;
        if (size_t(chemin.size()) >= sizeof adresse.sun_path)
            return ENAMETOOLONG;
        std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
        FEcoute = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (FEcoute < 0)
            return uint32_t(errno);
        unlink(chemin.constData());
        if (bind(FEcoute, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0 || listen(FEcoute, 16) != 0) {
            const uint32_t code = uint32_t(errno);
            Fermer();
            return code;
        }
        return 0;
    }
    uint32_t Fermer() override { return ArreterEcoute(); }
    int GetEvenementConnexion() override { return FEcoute; }
    uint32_t ArreterEcoute() override {
        if (FEcoute >= 0) {
            close(FEcoute);
            FEcoute = -1;
            unlink(FNomTube.toLocal8Bit().constData());
        }
        return 0;
    }
    uint32_t AccepterCanal(TypeCanal& ACanal) override {
        const int canal = accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (canal < 0)
            return uint32_t(errno);
        if (const uint32_t code = VerifierPair(canal)) {
            close(canal);
            return code;
        }
        ACanal = canal;
        return 0;
    }
    uint32_t FermerCanal(TypeCanal ACanal) override { return FermerSocket(ACanal); }
    bool EnModeMessage() override { return false; }

private:
    QString FNomTube;
    int FEcoute = -1;
};

// The process's application object, made on first use.
inline QCoreApplication* ApplicationCanal() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nom[] = "zorvane-tests";
        static char* argv[] = {nom, nullptr};
        static QCoreApplication application(argc, argv);
    }
    return QCoreApplication::instance();
}

} // namespace test
} // namespace zv
