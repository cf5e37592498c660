#include "foundation/systeme/directory.h"

#include "foundation/process/progression.h"
#include "foundation/systeme/entreesdossier.h"
#include "foundation/systeme/file.h"
#include "foundation/systeme/path.h"
#include "platform/dossierssysteme.h"
#include "platform/droitsgroupe.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace zv {

namespace {

void Copier(const QString& APath, const QString& APathDest, bool AAvecVides, IProgression* AProgression,
            QStringList& AEchecs) {
    const QFileInfo source(APath);
    if (!EstDossierLisible(source)) {
        AEchecs.append(APath);
        return;
    }
    for (const QFileInfo& entree : EntreesDossier(APath, QString(), true)) {
        const QString nom = entree.fileName();
        if (entree.isDir()) {
            if (nom.startsWith(u'.'))
                continue;
            if (entree.isSymLink()) {
                AEchecs.append(entree.filePath());
                continue;
            }
            const QString destination = TPath::Make(APathDest, nom, false);
            if (AAvecVides && !TDirectory::CreateDirectory(destination)) {
                AEchecs.append(entree.filePath());
                continue;
            }
            Copier(entree.filePath(), destination, AAvecVides, AProgression, AEchecs);
            continue;
        }
        // Only regular files are copied: a pipe or a device would be read forever, a broken link
        // has nothing to copy. An existing destination is kept, unless it is a folder in the way.
        const QString destination = TPath::Make(APathDest, nom, false);
        const QFileInfo cible(destination);
        bool copie = entree.isFile() && TDirectory::CreateDirectory(APathDest);
        if (copie && (cible.isDir() || (!cible.exists() && !cible.isSymLink())))
            copie = !cible.isDir() && QFile::copy(entree.filePath(), destination);
        if (!copie)
            AEchecs.append(entree.filePath());
        if (AProgression)
            AProgression->Avancer(1);
    }
}

void Chercher(const QString& APath, const QString& ANameFile, QStringList& ATrouves) {
    for (const QFileInfo& entree : EntreesDossier(APath, QString(), true)) {
        if (entree.isDir()) {
            if (!entree.isSymLink())
                Chercher(APath + entree.fileName() + u'/', ANameFile, ATrouves);
        } else if (entree.fileName() == ANameFile) {
            ATrouves.append(APath + entree.fileName());
            return;
        }
    }
}

} // namespace

bool TDirectory::CreateDirectory(const QString& APath) {
    if (APath.isEmpty())
        return false;
    QDir().mkpath(APath);
    return QFileInfo(APath).isDir();
}

QStringList TDirectory::CopyDirectory(const QString& APath, const QString& APathDest,
                                      bool AAvecRecopieDesRepertoireVide, IProgression* AProgression) {
    QStringList echecs;
    Copier(APath, APathDest, AAvecRecopieDesRepertoireVide, AProgression, echecs);
    return echecs;
}

bool TDirectory::DeleteContent(const QString& APath, const QString& AFiltre) {
    if (QFileInfo(APath).isSymLink())
        return false;
    for (const QFileInfo& entree : EntreesDossier(APath, AFiltre, true)) {
        const QString chemin = APath + u'/' + entree.fileName();
        const bool supprime = entree.isDir() && !entree.isSymLink() ? Delete(chemin, true) : TFile::Delete(chemin);
        if (!supprime)
            return false;
    }
    return true;
}

bool TDirectory::Delete(const QString& APath, bool ARecursive) {
    const QFileInfo info(APath);
    if (APath.isEmpty() || !info.isDir() || info.isSymLink())
        return false;
    const bool contenu = !ARecursive || DeleteContent(APath, QStringLiteral("*.*"));
    return QDir().rmdir(APath) && contenu;
}

bool TDirectory::Exists(const QString& APath) {
    return !APath.isEmpty() && QFileInfo(APath).isDir();
}

QStringList TDirectory::GetFiles(const QString& APath, const QString& AMasque, bool AUniquementLesFichiers) {
    QStringList noms;
    for (const QFileInfo& entree : EntreesDossier(APath, AMasque, !AUniquementLesFichiers))
        noms.append(entree.fileName());
    return noms;
}

QStringList TDirectory::SearchFile(const QString& APath, const QString& ANameFile) {
    QStringList trouves;
    Chercher(IncludeTrailingPathDelimiter(APath), ANameFile, trouves);
    return trouves;
}

int32_t TDirectory::FilesCount(const QString& APath) {
    int32_t n = 0;
    for (const QFileInfo& entree : EntreesDossier(APath, QString(), false))
        if (!entree.isDir())
            ++n;
    return n;
}

int32_t TDirectory::AllFilesCount(const QString& APath, const QString& AFiltre, bool AvecSousRepertoire) {
    int32_t n = 0;
    for (const QFileInfo& entree : EntreesDossier(APath, AFiltre, AvecSousRepertoire)) {
        if (!entree.isDir())
            ++n;
        else if (!entree.fileName().startsWith(u'.') && !entree.isSymLink())
            n += AllFilesCount(entree.filePath(), AFiltre, true);
    }
    return n;
}

QString TDirectory::SpecialFolder(int ACSIDL_Folder) {
    return CheminDossierSpecial(ACSIDL_Folder);
}

uint32_t DonnerControleTotalAuxUtilisateurs(const QString& APath, bool AForcer) {
    return uint32_t(DonnerDroitsAuGroupe(APath, AForcer));
}

} // namespace zv
