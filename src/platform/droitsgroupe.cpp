#include "platform/droitsgroupe.h"

#include <QtCore/QFile>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace zv {

namespace {

constexpr mode_t KModeDossier = S_ISGID | S_IRWXU | S_IRWXG;
constexpr mode_t KModeFichier = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;
constexpr mode_t KModeExecutable = S_IRWXU | S_IRWXG;

QString& NomGroupeImpose() {
    static QString nom;
    return nom;
}

void Retenir(int& APremiere, int AErreur) {
    if (APremiere == 0)
        APremiere = AErreur;
}

void Changer(int AFd, gid_t AGid, mode_t AMode, int& AErreur) {
    if (::fchown(AFd, uid_t(-1), AGid) != 0)
        Retenir(AErreur, errno);
    if (::fchmod(AFd, AMode) != 0)
        Retenir(AErreur, errno);
}

void AppliquerFichier(int ADossier, const char* ANom, gid_t AGid, int& AErreur) {
    const int fd = ::openat(ADossier, ANom, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A file its owner cannot read: changed by name, the link check just made standing.
        struct stat st;
        if (errno != EACCES || ::fstatat(ADossier, ANom, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
            Retenir(AErreur, errno == 0 ? EACCES : errno);
            return;
        }
        if (::fchownat(ADossier, ANom, uid_t(-1), AGid, AT_SYMLINK_NOFOLLOW) != 0)
            Retenir(AErreur, errno);
        if (::fchmodat(ADossier, ANom, (st.st_mode & S_IXUSR) ? KModeExecutable : KModeFichier, 0) != 0)
            Retenir(AErreur, errno);
        return;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        Changer(fd, AGid, (st.st_mode & S_IXUSR) ? KModeExecutable : KModeFichier, AErreur);
    ::close(fd);
}

// Takes AFd (an open folder) and closes it.
void AppliquerDossier(int AFd, gid_t AGid, int& AErreur) {
    Changer(AFd, AGid, KModeDossier, AErreur);
    DIR* d = ::fdopendir(AFd);
    if (!d) {
        Retenir(AErreur, errno);
        ::close(AFd);
        return;
    }
    const int fdDossier = ::dirfd(d);
    std::vector<std::string> sousDossiers;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            if (errno != 0)
                Retenir(AErreur, errno);
            break;
        }
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        if (::fstatat(fdDossier, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            Retenir(AErreur, errno);
            continue;
        }
        if (S_ISDIR(st.st_mode))
            sousDossiers.emplace_back(e->d_name);
        else if (S_ISREG(st.st_mode))
            AppliquerFichier(fdDossier, e->d_name, AGid, AErreur);
        // Links, devices, pipes and sockets are left alone.
    }
    for (const std::string& nom : sousDossiers) {
        const int fd = ::openat(fdDossier, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            Retenir(AErreur, errno);
        else
            AppliquerDossier(fd, AGid, AErreur);
    }
    ::closedir(d);
}

bool GroupeParNom(const QByteArray& ANom, gid_t& AGid) {
    std::vector<char> tampon(16384);
    group g;
    group* trouve = nullptr;
    while (::getgrnam_r(ANom.constData(), &g, tampon.data(), tampon.size(), &trouve) == ERANGE &&
           tampon.size() < (1u << 22))
        tampon.resize(tampon.size() * 2);
    if (!trouve)
        return false;
    AGid = trouve->gr_gid;
    return true;
}

QString NomGroupe(gid_t AGid) {
    std::vector<char> tampon(16384);
    group g;
    group* trouve = nullptr;
    while (::getgrgid_r(AGid, &g, tampon.data(), tampon.size(), &trouve) == ERANGE && tampon.size() < (1u << 22))
        tampon.resize(tampon.size() * 2);
    return trouve ? QString::fromLocal8Bit(trouve->gr_name) : QString::number(AGid);
}

} // namespace

void DefinirGroupeProgramme(const QString& ANom) {
    NomGroupeImpose() = ANom;
}

QString GroupeProgramme() {
    return NomGroupeImpose().isEmpty() ? NomGroupe(::getegid()) : NomGroupeImpose();
}

bool NumeroGroupeProgramme(uint32_t& AGid) {
    if (NomGroupeImpose().isEmpty()) {
        AGid = ::getegid();
        return true;
    }
    gid_t gid = 0;
    if (!GroupeParNom(NomGroupeImpose().toLocal8Bit(), gid))
        return false;
    AGid = gid;
    return true;
}

int DonnerDroitsAuGroupe(const QString& ADossier, bool AForcer) {
    uint32_t gid = 0;
    if (!NumeroGroupeProgramme(gid))
        return EINVAL;
    const int fd = ::open(QFile::encodeName(ADossier).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int erreur = errno;
        ::close(fd);
        return erreur;
    }
    if (!AForcer && st.st_gid == gid && (st.st_mode & 07777) == KModeDossier) {
        ::close(fd);
        return 0;
    }
    int erreur = 0;
    AppliquerDossier(fd, gid, erreur);
    return erreur;
}

} // namespace zv
