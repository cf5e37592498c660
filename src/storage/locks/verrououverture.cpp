#include "storage/locks/verrououverture.h"

#include <QtCore/QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace verrououverture {

enum class TypeVerrouOctet : uint8_t { Aucun, Partage, Exclusif };

struct TypeVerrousMode {
    TypeVerrouOctet Octets[2];
};

TypeVerrousMode VerrousDuMode(TypeModeOuvertureFichier AMode) {
    using V = TypeVerrouOctet;
    switch (AMode) {
    case TypeModeOuvertureFichier::GOF_LectureSeule: return {{V::Partage, V::Aucun}};
    case TypeModeOuvertureFichier::GOF_LectureEcriture: return {{V::Partage, V::Exclusif}};
    case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive: return {{V::Exclusif, V::Aucun}};
    default: return {{V::Partage, V::Partage}};
    }
}

bool PoserVerrou(int ADescripteur, int64_t APosition, short AType) {
    struct flock v {};
    v.l_type = AType;
    v.l_whence = SEEK_SET;
    v.l_start = APosition;
    v.l_len = 1;
    v.l_pid = 0;
    int r;
    do {
        r = fcntl(ADescripteur, F_OFD_SETLK, &v);
    } while (r == -1 && errno == EINTR);
    return r == 0;
}

// The type of a lock another opening holds on the byte at APosition that would keep a lock of
// AType from being taken there (F_UNLCK: none).
short VerrouEnConflit(int ADescripteur, int64_t APosition, short AType) {
    struct flock v {};
    v.l_type = AType;
    v.l_whence = SEEK_SET;
    v.l_start = APosition;
    v.l_len = 1;
    v.l_pid = 0;
    int r;
    do {
        r = fcntl(ADescripteur, F_OFD_GETLK, &v);
    } while (r == -1 && errno == EINTR);
    return r == 0 ? v.l_type : short(F_UNLCK);
}

} // namespace verrououverture

TVerrouOuverture::TVerrouOuverture(TVerrouOuverture&& AAutre) noexcept
    : FDescripteur(AAutre.FDescripteur), FErreur(AAutre.FErreur), FRefusVerrou(AAutre.FRefusVerrou), FMode(AAutre.FMode) {
    AAutre.FDescripteur = -1;
}

TVerrouOuverture& TVerrouOuverture::operator=(TVerrouOuverture&& AAutre) noexcept {
    if (this != &AAutre) {
        Liberer();
        FDescripteur = AAutre.FDescripteur;
        FErreur = AAutre.FErreur;
        FRefusVerrou = AAutre.FRefusVerrou;
        FMode = AAutre.FMode;
        AAutre.FDescripteur = -1;
    }
    return *this;
}

TVerrouOuverture::~TVerrouOuverture() { Liberer(); }

bool TVerrouOuverture::ModeEcriture(TypeModeOuvertureFichier AMode) noexcept {
    return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture ||
           AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

TypeModeOuvertureFichier TVerrouOuverture::ModeTenu(const QString& AChemin) {
    using M = TypeModeOuvertureFichier;
    int d;
    do {
        d = ::open(QFile::encodeName(AChemin).constData(), O_RDONLY | O_CLOEXEC);
    } while (d == -1 && errno == EINTR);
    if (d < 0)
        return M::GOF_Aucun;
    // Byte 1 tells the modes that hold it (exclusive: read and write; shared: read-only
    // exclusive), then byte 0 (exclusive: read and write exclusive; shared: read only).
    M mode = M::GOF_Aucun;
    const short octet1 = verrououverture::VerrouEnConflit(d, PositionVerrous + 1, F_WRLCK);
    if (octet1 == F_WRLCK)
        mode = M::GOF_LectureEcriture;
    else if (octet1 == F_RDLCK)
        mode = M::GOF_LectureSeuleExclusive;
    else {
        const short octet0 = verrououverture::VerrouEnConflit(d, PositionVerrous, F_WRLCK);
        if (octet0 == F_WRLCK)
            mode = M::GOF_LectureEcritureExclusive;
        else if (octet0 == F_RDLCK)
            mode = M::GOF_LectureSeule;
    }
    ::close(d);
    return mode;
}

QString TVerrouOuverture::NomMode(TypeModeOuvertureFichier AMode) {
    switch (AMode) {
    case TypeModeOuvertureFichier::GOF_LectureSeule: return QStringLiteral("lecture seule");
    case TypeModeOuvertureFichier::GOF_LectureEcriture: return QStringLiteral("lecture et écriture");
    case TypeModeOuvertureFichier::GOF_LectureEcritureExclusive: return QStringLiteral("lecture et écriture exclusive");
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive: return QStringLiteral("lecture seule exclusive");
    default: return QStringLiteral("aucun");
    }
}

bool TVerrouOuverture::Prendre(const QString& AChemin, TypeModeOuvertureFichier AMode) {
    Liberer();
    const QByteArray chemin = QFile::encodeName(AChemin);
    int d;
    do {
        d = ::open(chemin.constData(), (ModeEcriture(AMode) ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    } while (d == -1 && errno == EINTR);
    struct stat etat {};
    if (d >= 0 && ModeEcriture(AMode) && ::fstat(d, &etat) == 0 && (etat.st_mode & 0222) == 0) {
        // A file nobody may write is read only, also for a user whom the system lets write anything.
        ::close(d);
        d = -1;
        errno = EACCES;
    }
    if (d < 0) {
        FErreur = errno;
        FRefusVerrou = false;
        return false;
    }
    return PrendreSurDescripteur(d, AMode);
}

bool TVerrouOuverture::PrendreSurDescripteur(int ADescripteur, TypeModeOuvertureFichier AMode) {
    using namespace verrououverture;
    Liberer();
    const TypeVerrousMode verrous = VerrousDuMode(AMode);
    for (int i = 0; i < 2; ++i) {
        if (verrous.Octets[i] == TypeVerrouOctet::Aucun)
            continue;
        if (!PoserVerrou(ADescripteur, PositionVerrous + i,
                         verrous.Octets[i] == TypeVerrouOctet::Exclusif ? F_WRLCK : F_RDLCK)) {
            FErreur = errno;
            FRefusVerrou = FErreur == EAGAIN || FErreur == EACCES;
            ::close(ADescripteur); // drops the bytes taken so far
            return false;
        }
    }
    FDescripteur = ADescripteur;
    FMode = AMode;
    FErreur = 0;
    FRefusVerrou = false;
    return true;
}

void TVerrouOuverture::Liberer() noexcept {
    if (FDescripteur >= 0)
        ::close(FDescripteur);
    FDescripteur = -1;
    FMode = TypeModeOuvertureFichier::GOF_Aucun;
}

} // namespace zv
