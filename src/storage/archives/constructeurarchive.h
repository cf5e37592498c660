#pragma once
// Builds the zip archive of a base from its parts, in the order they were added, then writes the
// descriptor "ContenuArchive.xml" last: the root "InfosArchive", the writing program's version
// ("VersionLogicielEcrivain"), then one element per part that added files.

#include "foundation/xml/documentxml.h"
#include "storage/archives/emplacementarchiver.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class IProgression;
class TCompresseurAbZipper;
class TMVAbZipper;
class TStream;

// "ContenuArchive.xml".
extern const QString KNomDescriptifArchive;

class TConstructeurArchive {
public:
    TConstructeurArchive();
    virtual ~TConstructeurArchive();
    TConstructeurArchive(const TConstructeurArchive&) = delete;
    TConstructeurArchive& operator=(const TConstructeurArchive&) = delete;

    // The builder owns the part.
    void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement);
    // Builds the archive into ANomFichierZIP, replacing a file of that name once the new archive is
    // whole. It is written whole or not at all: a failure raises and leaves the name as it was.
    void LancerConstruction(const QString& ANomFichierZIP, IProgression* AProgression = nullptr);
    // Without a name, into AStreamArchive, from its beginning.
    void LancerConstruction(TStream* AStreamArchive, const QString& ANomFichierZIP, IProgression* AProgression);

    // The files written by the last build, the descriptor included.
    int32_t NombreFichiersArchives() const noexcept { return FNombreFichiersArchives; }
    TDocumentXml& Descriptif() noexcept { return FDescriptifArchive; }
    // The descriptor's bytes: UTF-8, declaration with encoding="utf-8", four blanks per level.
    static QByteArray TexteDescriptif(const TDocumentXml& ADescriptif);

protected:
    virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseurStream(TMVAbZipper& AZipper);
    // Forces the ".zip" extension.
    virtual std::unique_ptr<TCompresseurAbZipper> CreerCompresseur(TMVAbZipper& AZipper, const QString& ANomFichierZIP);

private:
    void Construire(TMVAbZipper& AZipper, std::unique_ptr<TCompresseurAbZipper> ACompresseur, IProgression* AProgression);

    TDocumentXml FDescriptifArchive;
    std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeAArchiver;
    int32_t FNombreFichiersArchives = 0;
};

class TConstructeurArchiveBaseZV : public TConstructeurArchive {
public:
    // ANomBase: the base file's full name. With ABaseChargee, the base open at ARang of the list of
    // open bases under that name is saved and archived from its open file.
    TConstructeurArchiveBaseZV(const QString& ANomBase, bool ABaseChargee, int32_t ARang = 0);
    const QString& NomBase() const noexcept { return FNomBase; }

protected:
    // Keeps the name's extension.
    std::unique_ptr<TCompresseurAbZipper> CreerCompresseur(TMVAbZipper& AZipper, const QString& ANomFichierZIP) override;

    bool FBaseChargee;
    int32_t FRang;

private:
    QString FNomBase;
};

// A base with its users folder and the associated files asked for; the establishment's users base
// is not part of it.
class TConstructeurArchiveBaseSansProfils : public TConstructeurArchiveBaseZV {
public:
    static std::unique_ptr<TConstructeurArchiveBaseSansProfils> CreateBaseNonChargee(
        const QString& ANomBase, TypeFichiersAnnexesArchives AFichiersAnnexesArchives);
    TConstructeurArchiveBaseSansProfils(const QString& ANomBase, TypeFichiersAnnexesArchives AFichiersAnnexesArchives,
                                        bool ABaseChargee, int32_t ARang = 0);
};

} // namespace zv
