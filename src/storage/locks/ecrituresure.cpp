#include "storage/locks/ecrituresure.h"

#include "foundation/text/format.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace ecrituresure {

QString TexteErreurSysteme(int AErreur) { return QString::fromLocal8Bit(std::strerror(AErreur)); }

void Signaler(const TOptionsEcritureSure& AOptions, TypeEtapeEcritureSure AEtape) {
    if (AOptions.Observateur)
        AOptions.Observateur(AEtape);
}

// Writes every byte at the descriptor's position; false with errno set on failure.
bool EcrireTout(int ADescripteur, QByteArrayView AOctets, const TOptionsEcritureSure& AOptions) {
    const char* p = AOctets.data();
    int64_t reste = AOctets.size();
    const int64_t morceau = AOptions.TailleMorceau > 0 ? AOptions.TailleMorceau : reste;
    while (reste > 0) {
        const ssize_t n = ::write(ADescripteur, p, size_t(std::min(reste, morceau)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        reste -= n;
        Signaler(AOptions, TypeEtapeEcritureSure::Ecriture);
    }
    return true;
}

// The name of a temporary file of AChemin: hidden, the file's name, a random part, ".tmp".
QString NomTemporaire(const QFileInfo& AInfo, uint32_t AHasard) {
    return QLatin1Char('.') + AInfo.fileName() + QLatin1Char('.') + QString::number(AHasard, 36) + QLatin1String(".tmp");
}

// A new file beside AChemin, hidden, open for reading and writing; -1 with errno on failure.
int CreerTemporaire(const QString& AChemin, QString& ATemporaire) {
    const QFileInfo info(AChemin);
    for (int essai = 0; essai < 100; ++essai) {
        ATemporaire = info.absolutePath() + QLatin1Char('/') + NomTemporaire(info, QRandomGenerator::global()->generate());
        const int d = ::open(QFile::encodeName(ATemporaire).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (d >= 0 || errno != EEXIST)
            return d;
    }
    return -1;
}

} // namespace ecrituresure

int SupprimerTemporairesAbandonnes(const QString& AChemin) {
    const QFileInfo info(AChemin);
    if (info.fileName().isEmpty())
        return 0;
    // The random part is a 32-bit number in base 36: 1 to 7 digits or lower-case letters.
    const QRegularExpression modele(QLatin1Char('^') + QRegularExpression::escape(QLatin1Char('.') + info.fileName()) +
                                    QStringLiteral("\\.[0-9a-z]{1,7}\\.tmp$"));
    const QDir dossier(info.absolutePath());
    int supprimes = 0;
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!modele.match(nom).hasMatch())
            continue;
        const QByteArray chemin = QFile::encodeName(dossier.filePath(nom));
        struct stat etat {};
        if (::lstat(chemin.constData(), &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_uid != ::geteuid())
            continue;
        if (::unlink(chemin.constData()) == 0)
            ++supprimes;
    }
    if (supprimes > 0)
        SynchroniserDossierDe(AChemin);
    return supprimes;
}

bool SynchroniserDossierDe(const QString& AChemin) {
    const int d = ::open(QFile::encodeName(QFileInfo(AChemin).absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0)
        return false;
    const bool ok = ::fsync(d) == 0;
    ::close(d);
    return ok;
}

QString ModeleDossierPrive(const QString& ANom) {
    const QFileInfo info(ANom);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX");
}

bool PublierFichierPrive(const QString& AProvisoire, const QString& ANom) {
    if (!QFile::setPermissions(AProvisoire, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup) ||
        std::rename(QFile::encodeName(AProvisoire).constData(), QFile::encodeName(ANom).constData()) != 0)
        return false;
    // The file must outlive a crash that follows it.
    SynchroniserDossierDe(ANom);
    return true;
}

bool RemplacerFichierSurement(const QString& AChemin, QByteArrayView AContenu, TypeModeOuvertureFichier AMode,
                              TVerrouOuverture& AVerrou, QString& AErreur, const TOptionsEcritureSure& AOptions) {
    using namespace ecrituresure;
    QString temporaire;
    const int d = CreerTemporaire(AChemin, temporaire);
    if (d < 0) {
        AErreur = Format(QStringLiteral("Impossible de créer un fichier temporaire pour %s (%s)"),
                         {AChemin, TexteErreurSysteme(errno)});
        return false;
    }
    const QByteArray nomTemporaire = QFile::encodeName(temporaire);
    auto echouer = [&](const QString& AEtape, int AErreurSysteme, bool AFermer) {
        if (AFermer)
            ::close(d);
        ::unlink(nomTemporaire.constData());
        AErreur = Format(QStringLiteral("%s du fichier %s impossible (%s)"),
                         {AEtape, AChemin, TexteErreurSysteme(AErreurSysteme)});
        return false;
    };
    // The new file keeps the rights of the one it replaces.
    struct stat etat {};
    if (::stat(QFile::encodeName(AChemin).constData(), &etat) == 0)
        ::fchmod(d, etat.st_mode & 07777);
    if (!EcrireTout(d, AContenu, AOptions))
        return echouer(QStringLiteral("Ecriture"), errno, true);
    if (::fsync(d) != 0)
        return echouer(QStringLiteral("Synchronisation"), errno, true);
    Signaler(AOptions, TypeEtapeEcritureSure::Synchronisation);
    TVerrouOuverture nouveau;
    if (!nouveau.PrendreSurDescripteur(d, AMode)) // closes d on failure
        return echouer(QStringLiteral("Verrouillage"), nouveau.Erreur(), false);
    Signaler(AOptions, TypeEtapeEcritureSure::Verrouillage);
    if (::rename(nomTemporaire.constData(), QFile::encodeName(AChemin).constData()) != 0) {
        const int e = errno;
        nouveau.Liberer();
        return echouer(QStringLiteral("Renommage"), e, false);
    }
    Signaler(AOptions, TypeEtapeEcritureSure::Renommage);
    // The new file has its name; a failure to push the folder only weakens what a power cut keeps.
    SynchroniserDossierDe(AChemin);
    Signaler(AOptions, TypeEtapeEcritureSure::SynchronisationDossier);
    AVerrou = std::move(nouveau);
    return true;
}

bool AjouterDurablement(int ADescripteur, QByteArrayView AOctets, QString& AErreur,
                        const TOptionsEcritureSure& AOptions) {
    using namespace ecrituresure;
    const off_t fin = ::lseek(ADescripteur, 0, SEEK_END);
    if (fin < 0) {
        AErreur = Format(QStringLiteral("Ajout impossible (%s)"), {TexteErreurSysteme(errno)});
        return false;
    }
    // The first bytes (the tag of the first block) go last, once the rest is on the disk: until
    // then they read as zeros and the reader leaves the whole append out, never a part of it.
    const qsizetype tete = std::min<qsizetype>(cTeteAjoutDifferee, AOctets.size());
    bool ok =
        ::lseek(ADescripteur, fin + tete, SEEK_SET) >= 0 && EcrireTout(ADescripteur, AOctets.sliced(tete), AOptions);
    if (ok && tete < AOctets.size()) {
        ok = ::fdatasync(ADescripteur) == 0;
        if (ok)
            Signaler(AOptions, TypeEtapeEcritureSure::Synchronisation);
    }
    if (ok) {
        // In one write: a tag half written would read as damage.
        TOptionsEcritureSure entiere = AOptions;
        entiere.TailleMorceau = 0;
        ok = ::lseek(ADescripteur, fin, SEEK_SET) >= 0 && EcrireTout(ADescripteur, AOctets.first(tete), entiere);
    }
    if (ok) {
        ok = ::fdatasync(ADescripteur) == 0;
        if (ok)
            Signaler(AOptions, TypeEtapeEcritureSure::Synchronisation);
    }
    if (ok)
        ::lseek(ADescripteur, 0, SEEK_END);
    if (!ok) {
        const int e = errno;
        // Nothing of a failed append stays; the next read finds the file as it was.
        if (::ftruncate(ADescripteur, fin) == 0)
            ::fdatasync(ADescripteur);
        ::lseek(ADescripteur, fin, SEEK_SET);
        AErreur = Format(QStringLiteral("Ajout impossible (%s)"), {TexteErreurSysteme(e)});
    }
    return ok;
}

} // namespace zv
