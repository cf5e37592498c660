#pragma once
// The zip writer a base and its files are archived with: it names entries relative to its base
// folder and counts the files it added.

#include "foundation/core/interface.h"
#include "storage/units/compresseurzip.h"

#include <QtCore/QStringList>

#include <cstdint>

namespace zv {

class IProgression;
class TMVAbZipper;

class TCompresseurAbZipper : public TCompresseurZip {
public:
    // Writes with AZipper (not owned), started on ANomFichierZip by the name rule below.
    TCompresseurAbZipper(const QString& ANomFichierZip, bool AForcerExtensionZip, TMVAbZipper* AZipper);
    // Writes with AZipper as it was started (on a file or a stream).
    explicit TCompresseurAbZipper(TMVAbZipper* AZipper);

    // Forced: a name whose extension is not ".zip" (in any case) gets ".zip" appended. Not forced:
    // only a name without extension gets it.
    static QString NomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip);
    void SetNomFichierZip(const QString& ANomFichierZip, bool AForcerExtensionZip) override;
    // The disk file is ANomFichierDisque when given, else ANomFichier; false when it does not exist.
    // With AAvecBaseDirectory the entry is named without the base folder.
    bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory, const QString& ANomFichierDisque) override;
    // Every file of the tree of ARepertoire (below the base folder unless it already names it)
    // matching AFiltre, the sub-folders named in ARepertoiresAFiltrer left out; the number added.
    int32_t AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre, bool AAvecBaseDirectory,
                                      const QStringList& ARepertoiresAFiltrer = {});
    // False when ANomFichier is not a file while AStream is a file's stream. An entry from a file's
    // stream takes the file's date.
    bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
    void SetProgression(IProgression* AProgression) { FProgression = AProgression; }

    TMVAbZipper* Zipper() const noexcept { return FZipper; }
    const QString& BaseDirectory() const noexcept { return FBaseDirectory; }
    void SetBaseDirectory(const QString& ARepertoire);
    int32_t NombreFichiersArchives() const noexcept { return FNombreFichiersArchives; }

private:
    int32_t AjouterDossier(const QString& ADossier, const QString& AFiltre, bool AAvecBaseDirectory,
                           const QStringList& AExclus);

    TMVAbZipper* FZipper;
    QString FBaseDirectory;
    int32_t FNombreFichiersArchives = 0;
    IProgression* FProgression = nullptr;
};

} // namespace zv
