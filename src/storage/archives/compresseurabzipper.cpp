#include "storage/archives/compresseurabzipper.h"

#include "foundation/process/progression.h"
#include "storage/archives/zipper.h"
#include "storage/units/fichierreseau.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zv {

TCompresseurAbZipper::TCompresseurAbZipper(const QString& ANomFichierZip, bool AForcerExtensionZip, TMVAbZipper* AZipper)
    : TCompresseurZip(ANomFichierZip, AForcerExtensionZip), FZipper(AZipper) {
    Initialiser();
}

TCompresseurAbZipper::TCompresseurAbZipper(TMVAbZipper* AZipper) : TCompresseurZip(QString(), false), FZipper(AZipper) {}

QString TCompresseurAbZipper::NomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip) {
    const QString extension = QFileInfo(ANomFichierZip).suffix();
    if (AForcerExtensionZip ? extension.toUpper() != QStringLiteral("ZIP") : extension.isEmpty())
        return ANomFichierZip + QStringLiteral(".zip");
    return ANomFichierZip;
}

void TCompresseurAbZipper::SetNomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip) {
    FZipper->SetFileName(NomFichierZip(ANomFichierZip, AForcerExtensionZip));
}

void TCompresseurAbZipper::SetBaseDirectory(const QString& ARepertoire) {
    FBaseDirectory = QDir::cleanPath(ARepertoire);
    FZipper->BaseDirectory = FBaseDirectory;
}

bool TCompresseurAbZipper::AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory,
                                          const QString& ANomFichierDisque) {
    const QString disque = ANomFichierDisque.isEmpty() ? ANomFichier : ANomFichierDisque;
    if (!QFileInfo(disque).isFile())
        return false;
    if (!FZipper->AjouterFichier(AAvecBaseDirectory ? NomEntreeZip(ANomFichier, FBaseDirectory) : ANomFichier, disque))
        return false;
    ++FNombreFichiersArchives;
    return true;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre,
                                                        bool AAvecBaseDirectory, const QStringList& ARepertoiresAFiltrer) {
    const QString dossier = ARepertoire.contains(FBaseDirectory) && !FBaseDirectory.isEmpty()
                                ? ARepertoire
                                : FBaseDirectory + QLatin1Char('/') + ARepertoire;
    return AjouterDossier(QDir::cleanPath(dossier), AFiltre, AAvecBaseDirectory, ARepertoiresAFiltrer);
}

int32_t TCompresseurAbZipper::AjouterDossier(const QString& ADossier, const QString& AFiltre, bool AAvecBaseDirectory,
                                             const QStringList& AExclus) {
    // "*.*" takes every name, with or without a dot.
    const QStringList filtres = AFiltre == QStringLiteral("*.*") ? QStringList{QStringLiteral("*")} : QStringList{AFiltre};
    const QDir dossier(ADossier);
    int32_t ajoutes = 0;
    // Links are not followed: a link to a folder elsewhere would carry its files into the archive.
    for (const QFileInfo& f : dossier.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System |
                                                        QDir::NoSymLinks,
                                                    QDir::Name)) {
        if (!AExclus.contains(f.fileName(), Qt::CaseInsensitive))
            ajoutes += AjouterDossier(f.filePath(), AFiltre, AAvecBaseDirectory, AExclus);
    }
    for (const QFileInfo& f : dossier.entryInfoList(filtres, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                                                    QDir::Name)) {
        if (AjouterFichier(f.filePath(), AAvecBaseDirectory, f.filePath())) {
            ++ajoutes;
            if (FProgression)
                FProgression->Avancer(1);
        }
    }
    return ajoutes;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) {
    const bool deFichier = AStream->InheritsFrom(TFileStream::Classe());
    if (deFichier && !QFileInfo(ANomFichier).isFile())
        return false;
    TDateTime date;
    if (deFichier)
        date = QDateTimeToDateTime(QFileInfo(ANomFichier).lastModified());
    FZipper->AjouterDepuisFlux(AAvecBaseDirectory ? NomEntreeZip(ANomFichier, FBaseDirectory) : ANomFichier, AStream, date);
    ++FNombreFichiersArchives;
    return true;
}

} // namespace zv
