#include "network/channel/pointdattache.h"

#include "network/channel/reglagescanal.h"

#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zv {

QString TexteErreurSysteme(uint32_t ACode) {
    char tampon[256] = {};
    // GNU strerror_r answers its own text or one it wrote in the buffer.
    const char* texte = strerror_r(int(ACode), tampon, sizeof tampon);
    return QString::fromLocal8Bit(texte);
}

uint32_t VerifierDossierTube(const QString& AChemin) {
    const QByteArray dossier = QFileInfo(AChemin).absolutePath().toLocal8Bit();
    struct stat st {};
    if (lstat(dossier.constData(), &st) != 0)
        return uint32_t(errno);
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if ((st.st_uid != getuid() && st.st_uid != TReglagesCanal::UidCompteService()) || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return EACCES;
    return 0;
}

uint32_t VerifierPair(int ASocket) {
    struct ucred pair {};
    socklen_t taille = sizeof pair;
    if (getsockopt(ASocket, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0)
        return uint32_t(errno);
    if (pair.uid != getuid() && pair.uid != TReglagesCanal::UidCompteService())
        return EACCES;
    return 0;
}

uint32_t FermerSocket(TypeCanal ACanal) {
    if (ACanal == CanalInvalide)
        return 0;
    return close(int(ACanal)) == 0 ? 0 : uint32_t(errno);
}

TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme(const QString& ANomTube)
    : TImplemente(true), FNomTube(ANomTube) {}

TPointDAttacheClientTubeNomme::~TPointDAttacheClientTubeNomme() { Fermer(); }

uint32_t TPointDAttacheClientTubeNomme::Ouvrir() {
    const int evenement = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (evenement < 0)
        return uint32_t(errno);
    auto echec = [evenement](uint32_t ACode, int ASocket) {
        if (ASocket >= 0)
            close(ASocket);
        close(evenement);
        return ACode;
    };
    const QByteArray chemin = FNomTube.toLocal8Bit();
    struct sockaddr_un adresse {};
    adresse.sun_family = AF_UNIX;
    if (size_t(chemin.size()) >= sizeof adresse.sun_path)
        return echec(ENAMETOOLONG, -1);
    if (const uint32_t code = VerifierDossierTube(FNomTube))
        return echec(code, -1);
    std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    const int tube = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (tube < 0)
        return echec(uint32_t(errno), -1);
    if (connect(tube, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) != 0)
        return echec(uint32_t(errno), tube);
    if (const uint32_t code = VerifierPair(tube))
        return echec(code, tube);
    fcntl(tube, F_SETFL, fcntl(tube, F_GETFL) | O_NONBLOCK);
    const uint64_t un = 1;
    if (write(evenement, &un, sizeof un) < 0)
        return echec(uint32_t(errno), tube);
    FEvenement = evenement;
    FTube = tube;
    return 0;
}

uint32_t TPointDAttacheClientTubeNomme::ArreterEcoute() {
    if (FEvenement >= 0) {
        close(FEvenement);
        FEvenement = -1;
    }
    const uint32_t code = FermerSocket(FTube);
    FTube = -1;
    return code;
}

uint32_t TPointDAttacheClientTubeNomme::AccepterCanal(TypeCanal& ACanal) {
    if (FEvenement >= 0) {
        close(FEvenement);
        FEvenement = -1;
    }
    ACanal = FTube;
    FTube = -1;
    return 0;
}

uint32_t TPointDAttacheClientTubeNomme::FermerCanal(TypeCanal ACanal) { return FermerSocket(ACanal); }

} // namespace zv
