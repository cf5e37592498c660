#include "foundation/systeme/disqueinfos.h"

#include "foundation/text/format.h"
#include "foundation/systeme/path.h"
#include "platform/volumes.h"

#include <cerrno>
#include <cstring>

namespace zv {

namespace {

QString TexteErreur(int ACode) {
    char tampon[256] = {};
    // The GNU strerror_r answers its text, which may not be the buffer.
    return QString::fromLocal8Bit(strerror_r(ACode, tampon, sizeof tampon));
}

} // namespace

EDiskStatus TDisqueInfos::StatutDepuisErreur(int ACode) {
    switch (ACode) {
    case 0:
        return EDiskStatus::DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR:
        return EDiskStatus::DS_PathNotFound;
    case ENOMEDIUM:
        return EDiskStatus::DS_NoDiskInDrive;
    case EACCES:
    case EPERM:
        return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
        return EDiskStatus::DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ESTALE:
    case ENOTCONN:
        return EDiskStatus::DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN:
        return EDiskStatus::DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
        return EDiskStatus::DS_DiskIsUnFormatted;
    case EROFS:
        return EDiskStatus::DS_DiskIsWriteProtected;
    default:
        return EDiskStatus::DS_UnKnown;
    }
}

QString TDisqueInfos::Message(EDiskStatus AStatut) {
    return AStatut == EDiskStatus::DS_UnKnown ? QStringLiteral("Le disque est inaccessible.") : QString();
}

EDiskStatus TDisqueInfos::GetStatutDisque(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur) {
    QString lecteur = AStrLecteur;
    if (!AEstUnLecteur)
        if (const QString racine = RacineVolume(AStrLecteur); !racine.isEmpty())
            lecteur = racine;
    bool contientDesEntrees = false;
    const int code = SonderDossier(lecteur, contientDesEntrees);
    if (code == 0)
        return contientDesEntrees ? EDiskStatus::DS_DiskHasFiles : EDiskStatus::DS_DiskIsEmpty;
    const EDiskStatus statut = StatutDepuisErreur(code);
    if (APtrMessage) {
        const QString message = Message(statut);
        *APtrMessage = (message.isEmpty() ? TexteErreur(code) : message) +
                       Format(QStringLiteral(" (%s)"), {IncludeTrailingPathDelimiter(lecteur)});
    }
    return statut;
}

bool TDisqueInfos::LeDisqueEstPret(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur) {
    switch (GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur)) {
    case EDiskStatus::DS_Success:
    case EDiskStatus::DS_FileNotFound:
    case EDiskStatus::DS_DiskHasFiles:
    case EDiskStatus::DS_DiskIsEmpty:
    case EDiskStatus::DS_DiskIsFull:
        return true;
    default:
        return false;
    }
}

} // namespace zv
