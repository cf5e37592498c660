#pragma once
// Reads the zip archive of a base back, driven by its descriptor "ContenuArchive.xml": each part
// added to the extractor finds its element there and extracts, tags or simulates its entries. An
// archive without a valid descriptor is refused unless a descriptor builder or a subclass knows
// what to do with it.

#include "foundation/types/version.h"
#include "foundation/xml/documentxml.h"
#include "storage/archives/emplacementarchiver.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TMVAbUnZipper;
struct TElementZip;

// Builds a descriptor for an archive that has none; true when the one built is valid.
class TConstructeurDescriptif {
public:
    virtual ~TConstructeurDescriptif() = default;
    virtual bool Construire(TMVAbUnZipper& AUnZipper, TDocumentXml& ADescriptif) = 0;
};

class TExtracteurArchive {
public:
    // AUnZipper: a reader of the caller's, or none to use one of the extractor's own.
    TExtracteurArchive(TMVAbUnZipper* AUnZipper, std::unique_ptr<TConstructeurDescriptif> AConstructeurDescriptif);
    virtual ~TExtracteurArchive();
    TExtracteurArchive(const TExtracteurArchive&) = delete;
    TExtracteurArchive& operator=(const TExtracteurArchive&) = delete;

    void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement);
    // Reads the descriptor only, or extracts every part.
    void Extraire(const QString& ANomArchive, bool AnalyserCoherenceSeulement);
    // Checks that every file could be written, writing none; raises at the first that could not.
    void SimulerExtraction(const QString& ANomArchive);
    // Tags the entries of each part in the archive in use (after a pass).
    void MettreTags();
    static std::unique_ptr<TMVAbUnZipper> InstancierZipperParDefaut();

    bool DescriptifValide() const noexcept { return FDescriptifValide; }
    // Empty when the descriptor gives none.
    const TypeVersion& VersionEcrivain() const noexcept { return FVersion; }
    // The entries extracted, the descriptor not counted; failures are taken off.
    int32_t NombreExtraits() const noexcept { return FNombreExtraits; }
    // The entries that could not be extracted by the last pass.
    int32_t NombreEchecs() const noexcept { return FNombreEchecs; }
    TDocumentXml& Descriptif() noexcept { return FDescriptif; }
    TMVAbUnZipper& UnZipper() noexcept { return *FAbUnZipper; }

protected:
    virtual void ApresLectureDescriptif(TNoeudXml ARacine) = 0;
    // Raises "Ce fichier n'est pas un fichier archive valide.".
    virtual void SansDescriptifValide(bool ASimulation);
    const std::vector<std::unique_ptr<TEmplacementAArchiver>>& Emplacements() const noexcept { return FListeEmplacements; }

private:
    void Parcourir(const QString& ANomArchive, TypeParcoursExtraction AParcours);
    void LireDescriptif();
    void EchecElement(const TElementZip& AElement, const QString& ADestination);

    std::unique_ptr<TMVAbUnZipper> FZipperPropre;
    TMVAbUnZipper* FAbUnZipper;
    std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeEmplacements;
    TDocumentXml FDescriptif;
    bool FDescriptifValide = false;
    TypeVersion FVersion;
    std::unique_ptr<TConstructeurDescriptif> FConstructeurDescriptifAbsent;
    int32_t FNombreExtraits = 0;
    int32_t FNombreEchecs = 0;
};

// A whole base with its associated files, possibly under a new name and into another folder.
class TExtracteurArchiveBaseComplete : public TExtracteurArchive {
public:
    // ANouveauNomBase: the base name without extension, empty to keep the archive's;
    // ADestinationBaseExtraite: the folder extracted to.
    TExtracteurArchiveBaseComplete(bool ABaseChargee, const QString& ANouveauNomBase,
                                   TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                   const QString& ADestinationBaseExtraite);

    // The archive's base: the "Emplacement" of its "Base" element, or without a valid descriptor
    // its first entry "*<extension>" at the root, followed by the extension; empty when none.
    // Known once a pass read the archive.
    QString NomBaseExtraite() const { return FNomBaseExtraite; }
    void SetExtensionBase(const QString& AExtension) { FExtensionBase = AExtension; }
    const QString& ExtensionBase() const noexcept { return FExtensionBase; }

protected:
    void ApresLectureDescriptif(TNoeudXml ARacine) override;
    // Every entry, the archive's base name in its name put as the new one (RenommerEntreeBase).
    void SansDescriptifValide(bool ASimulation) override;

private:
    bool FBaseChargee;
    QString FNouveauNomBase;
    QString FDestinationBaseExtraite;
    QString FExtensionBase = QStringLiteral(".zvn");
    QString FNomBaseExtraite;
};

} // namespace zv
