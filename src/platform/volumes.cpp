#include "platform/volumes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>

#include <dirent.h>

#include <cerrno>
#include <cstring>

namespace zv {

namespace {

QStorageInfo Volume(const QString& APath) {
    if (APath.isEmpty() || !QFileInfo::exists(APath))
        return QStorageInfo();
    return QStorageInfo(APath);
}

bool EstSystemeReseau(const QByteArray& AType) {
    static const char* const reseau[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph",
                                          "glusterfs", "lustre", "davfs", "fuse.sshfs", "fuse.davfs2",
                                          "fuse.rclone", "fuse.glusterfs", "fuse.s3fs"};
    for (const char* t : reseau)
        if (AType == t)
            return true;
    return false;
}

} // namespace

QString RacineVolume(const QString& APath) {
    const QStorageInfo volume = Volume(APath);
    if (!volume.isValid())
        return QString();
    const QString racine = volume.rootPath();
    return racine.endsWith(u'/') ? racine : racine + u'/';
}

bool EstVolumeLocal(const QString& APath) {
    const QStorageInfo volume = Volume(APath);
    return volume.isValid() && !EstSystemeReseau(volume.fileSystemType());
}

uint32_t SerieDepuisUuid(const QString& AUuid) {
    QString chiffres;
    for (const QChar c : AUuid) {
        if (c == u'-')
            continue;
        chiffres += c;
        if (chiffres.size() == 8)
            break;
    }
    bool ok = false;
    const uint32_t serie = chiffres.size() == 8 ? chiffres.toUInt(&ok, 16) : 0;
    return ok ? serie : 0;
}

uint32_t NumeroSerieVolume(const QString& APath) {
    const QStorageInfo volume = Volume(APath);
    if (!volume.isValid())
        return 0;
    const QString peripherique = QFileInfo(QString::fromLocal8Bit(volume.device())).canonicalFilePath();
    if (peripherique.isEmpty())
        return 0;
    const QDir parUuid(QStringLiteral("/dev/disk/by-uuid"));
    const QFileInfoList liens = parUuid.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& lien : liens)
        if (lien.canonicalFilePath() == peripherique)
            return SerieDepuisUuid(lien.fileName());
    return 0;
}

int SonderDossier(const QString& ADossier, bool& AContientDesEntrees) {
    AContientDesEntrees = false;
    DIR* d = ::opendir(QFile::encodeName(ADossier).constData());
    if (!d)
        return errno;
    int erreur = 0;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            erreur = errno;
            break;
        }
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            AContientDesEntrees = true;
            break;
        }
    }
    ::closedir(d);
    return erreur;
}

} // namespace zv
