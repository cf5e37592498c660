#include "platform/dossierssysteme.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace zv {

QString CheminDossierSpecial(int ACsidl) {
    QStandardPaths::StandardLocation emplacement;
    switch (ACsidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
        emplacement = QStandardPaths::DesktopLocation;
        break;
    case CSIDL_PROGRAMS:
        emplacement = QStandardPaths::ApplicationsLocation;
        break;
    case CSIDL_PERSONAL:
        emplacement = QStandardPaths::DocumentsLocation;
        break;
    case CSIDL_MYMUSIC:
        emplacement = QStandardPaths::MusicLocation;
        break;
    case CSIDL_MYVIDEO:
        emplacement = QStandardPaths::MoviesLocation;
        break;
    case CSIDL_FONTS:
        emplacement = QStandardPaths::FontsLocation;
        break;
    case CSIDL_APPDATA:
        emplacement = QStandardPaths::GenericConfigLocation;
        break;
    case CSIDL_LOCAL_APPDATA:
        emplacement = QStandardPaths::GenericDataLocation;
        break;
    case CSIDL_INTERNET_CACHE:
        emplacement = QStandardPaths::GenericCacheLocation;
        break;
    case CSIDL_MYPICTURES:
        emplacement = QStandardPaths::PicturesLocation;
        break;
    case CSIDL_PROFILE:
        emplacement = QStandardPaths::HomeLocation;
        break;
    default:
        return QString();
    }
    return QStandardPaths::writableLocation(emplacement);
}

QString DossierTemporaire() {
    return QDir::tempPath();
}

QString DossierTemporairePrive() {
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (!tmpdir.isEmpty())
        return QDir::cleanPath(tmpdir);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    const QString dossier = cache + QStringLiteral("/zorvane-tmp");
    QDir().mkpath(cache);
    QDir().mkdir(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dossier;
}

QString FichierExecutable() {
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        return exe;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString DossierExecutable() {
    // QCoreApplication knows it only once it exists; the kernel always does.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        return QFileInfo(exe).absolutePath();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

} // namespace zv
