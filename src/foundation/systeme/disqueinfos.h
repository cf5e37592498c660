#pragma once
// The state of a drive: whether the volume holding a path can be read, and why not.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class EDiskStatus : uint8_t {
    DS_UnKnown,
    DS_Success,
    DS_FileNotFound,
    DS_PathNotFound,
    DS_DriveIsInvalid,
    DS_DiskHasFiles,
    DS_DiskIsEmpty,
    DS_NoDiskInDrive,
    DS_DiskIsUnAccessible,
    DS_DiskIsFull,
    DS_DiskIsCorrupted,
    DS_DiskIsUnFormatted,
    DS_DiskIsWriteProtected,
    DS_NetworkUnReachable,
};

class TDisqueInfos : public TClasseNonInstanciable {
public:
    // Lists the folder AStrLecteur (its volume's mount point when AEstUnLecteur is false) and
    // answers what that tells: DS_DiskHasFiles, DS_DiskIsEmpty, or the status of the error met
    // (StatutDepuisErreur). When APtrMessage is given and the listing failed, it receives the
    // status's message, or the system's text for the error when the status has none, followed by
    // " (<drive>)" with the drive ending with a separator. DS_Success and DS_DriveIsInvalid are
    // never given.
    static EDiskStatus GetStatutDisque(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur);
    // GetStatutDisque gives DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty or DS_DiskIsFull.
    static bool LeDisqueEstPret(const QString& AStrLecteur, QString* APtrMessage, bool AEstUnLecteur);

    // The status of a system error code (errno) met listing a drive: 0 DS_DiskHasFiles, a missing
    // folder DS_PathNotFound, no medium DS_NoDiskInDrive, refused access DS_DiskIsUnAccessible, no
    // space left DS_DiskIsFull, a network failure DS_NetworkUnReachable, an input-output error or a
    // damaged file system DS_DiskIsCorrupted, a wrong medium DS_DiskIsUnFormatted, a read-only
    // file system DS_DiskIsWriteProtected, any other DS_UnKnown.
    static EDiskStatus StatutDepuisErreur(int ACode);
    // The status's own message: "Le disque est inaccessible." for DS_UnKnown, empty for the others.
    static QString Message(EDiskStatus AStatut);
};

} // namespace zv
