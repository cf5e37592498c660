#include "platform/verroufichier.h"

#include <QtCore/QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zv {

TVerrouFichier::TVerrouFichier(QString AFichier) : FFichier(std::move(AFichier)) {}

TVerrouFichier::~TVerrouFichier() {
    if (FDescripteur >= 0)
        ::close(FDescripteur);
}

bool TVerrouFichier::Ouvrir() {
    if (FDescripteur >= 0)
        return true;
    if (FFichier.isEmpty())
        return false;
    const QByteArray nom = QFile::encodeName(FFichier);
    // The umask must not take the group's rights away.
    const int fd = ::open(nom.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (st.st_uid == ::geteuid() && (st.st_mode & 0777) != (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP))
        ::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
    FDescripteur = fd;
    return true;
}

bool TVerrouFichier::Prendre() {
    if (!Ouvrir())
        return false;
    int r;
    do {
        r = ::flock(FDescripteur, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    return r == 0;
}

bool TVerrouFichier::Essayer() {
    return Ouvrir() && ::flock(FDescripteur, LOCK_EX | LOCK_NB) == 0;
}

void TVerrouFichier::Relacher() {
    if (FDescripteur >= 0)
        ::flock(FDescripteur, LOCK_UN);
}

} // namespace zv
