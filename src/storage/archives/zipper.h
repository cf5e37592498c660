#pragma once
// The zip writer and reader of the archives of a base, over libzip (which no header shows).
//
// Entry names are relative paths with "/" separators: a name given in the Windows form has its
// backslashes turned into "/", a drive, leading separators and "." parts are dropped, and a name
// below the writer's base folder is taken relative to it. An archive is written in a private
// folder beside its name, made readable by its owner and group only, and renamed over the name
// once whole, so a failed build never leaves half an archive there.
//
// Reading never writes outside the destination folder: an entry whose name is absolute, climbs
// with "..", or is a link is refused (EExceptionZip), as is a name that would pass through a link
// of the destination to another place.

#include "foundation/errors/exception.h"
#include "foundation/time/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace zv {

class TStream;

class EExceptionZip : public Exception {
    ZV_EXCEPTION(EExceptionZip, Exception)
public:
    using Exception::Exception;
};

// The archive kinds of an archive opened from a stream: 1 to 3 are zip archives; tar (4), gzip (5)
// and gzipped tar (6) are not written nor read here.
constexpr int32_t KTypeArchiveZip = 1;

// The name an entry takes: backslashes become "/", a drive, leading separators and "." parts are
// dropped; with ABaseDirectory, a name below it is taken relative to it.
QString NomEntreeZip(const QString& ANom, const QString& ABaseDirectory);

// Whether the entry name ANom matches AMasque, both compared ignoring case with "\" as "/": "*"
// stands for any run of characters within one part of the path, "?" for one, and a part "*.*"
// for any name, with or without a dot.
bool CorrespondMasqueZip(const QString& ANom, const QString& AMasque);

class TMVAbZipper {
public:
    TMVAbZipper();
    ~TMVAbZipper();
    TMVAbZipper(const TMVAbZipper&) = delete;
    TMVAbZipper& operator=(const TMVAbZipper&) = delete;

    // Starts a new archive that Save writes to AFileName (an existing file is replaced then).
    void SetFileName(const QString& AFileName);
    const QString& FileName() const noexcept { return FFileName; }
    // Starts a new archive that Save writes into AStream, from its beginning, named "ArchiveStream".
    // A kind other than a zip raises EExceptionZip.
    void ChargerDepuisStream(TStream* AStream, int32_t ATypeArchive = KTypeArchiveZip);

    // Names below it are stored relative to it.
    QString BaseDirectory;
    // Folders added by AjouterDossier are walked with their sub-folders.
    bool Recurse = false;

    // Adds the disk file ADisque under the entry name made of ANom; the file is read when the
    // archive is saved. False when ADisque is not a file.
    bool AjouterFichier(const QString& ANom, const QString& ADisque);
    // Adds the bytes of AStream from its beginning under the entry name made of ANom, dated
    // ADate when it is not 0.
    void AjouterDepuisFlux(const QString& ANom, TStream* AStream, TDateTime ADate = {});
    // The entries added since the archive was started.
    int32_t Count() const noexcept { return FCount; }

    // Writes the archive; raises EExceptionZip on failure, leaving nothing at the file's name.
    void Save();
    // Drops what was not saved.
    void CloseArchive();

private:
    struct TDonnees;
    void Demarrer();
    void VerifierOuverte() const;

    std::unique_ptr<TDonnees> FDonnees;
    QString FFileName;
    TStream* FStream = nullptr;
    int32_t FCount = 0;
    std::list<QByteArray> FContenus;
};

// One entry of an archive being read.
struct TElementZip {
    // As stored, with "\" turned into "/".
    QString FileName;
    bool Tagged = false;
    bool EstDossier = false;
    bool EstLien = false;
    TDateTime Modification;
    int64_t Taille = 0;
    uint64_t Index = 0;
};

class TMVAbUnZipper {
public:
    TMVAbUnZipper();
    ~TMVAbUnZipper();
    TMVAbUnZipper(const TMVAbUnZipper&) = delete;
    TMVAbUnZipper& operator=(const TMVAbUnZipper&) = delete;

    // Opens the archive file; raises EExceptionZip when it is not a zip archive that can be read.
    void Ouvrir(const QString& ANomFichier);
    // Opens the archive held in AStream, named "ArchiveDepuisStream": an empty stream is refused,
    // the stream is read from its beginning.
    void ChargerDepuisStream(TStream* AStream, int32_t ATypeArchive = KTypeArchiveZip);
    bool EstOuverte() const noexcept;
    const QString& FileName() const noexcept { return FFileName; }
    void CloseArchive();

    // Where entries are extracted.
    QString BaseDirectory;

    QList<TElementZip>& Elements() noexcept { return FElements; }
    // The first entry of that name (ignoring case, "\" as "/"), or -1.
    qsizetype Chercher(const QString& ANom) const;
    void ClearTags();
    // Tags every entry matching AMasque (CorrespondMasqueZip); the number tagged.
    int32_t TagItems(const QString& AMasque);

    // The content of an entry.
    QByteArray ExtraireEnMemoire(const TElementZip& AElement);
    // Writes the entry under ANomDisque, a relative name resolved in BaseDirectory, creating the
    // folders; the file keeps the entry's date. Raises EExceptionZip for a refused entry or name,
    // and on failure.
    void ExtraireVers(const TElementZip& AElement, const QString& ANomDisque);
    // ExtraireVers with the events: SurConfirmation before the entry is written, SurEchec (the
    // entry, the destination folder) when it could not be; false then.
    bool ExtraireElement(const TElementZip& AElement, const QString& ANomDisque);
    // Every entry taken, into memory or to a file.
    std::function<void(const TElementZip&)> SurConfirmation;
    std::function<void(const TElementZip&, const QString&)> SurEchec;

    // The file ANomDisque would be written to in BaseDirectory, or raises EExceptionZip when the
    // entry or the name is refused.
    QString CheminExtraction(const TElementZip& AElement, const QString& ANomDisque) const;

private:
    void Charger();

    struct TDonnees;
    std::unique_ptr<TDonnees> FDonnees;
    QString FFileName;
    QByteArray FContenu;
    QList<TElementZip> FElements;
};

} // namespace zv
