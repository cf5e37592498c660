#pragma once
// The open base file: a file stream together with the binary formatter that reads and writes it.
// Share modes of other systems become plain access here (read, or read and write); locking another
// process out is the open modes' business.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/types/typeinfo.h"

#include <memory>

class QFile;

namespace zv {

class TBinaryFormatter;
class TEncoding;

enum class TypeModeOuvertureFichier : uint8_t {
    GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture, GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive
};
ZV_ENUMERATION(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeuleExclusive)

// A stream on a file of the disk. Reads and writes go straight to the file.
class TFileStream : public TStream {
    ZV_CLASSE(TFileStream, TStream)
public:
    // Opens AFichier for reading, or for reading and writing; raises EFOpenError "Impossible
    // d'ouvrir le fichier %s" when it cannot.
    TFileStream(const QString& AFichier, bool AEcriture);
    ~TFileStream() override;

    int64_t Read(void* ABuffer, int64_t ANombre) override;
    int64_t Write(const void* ABuffer, int64_t ANombre) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigine) override;
    int64_t GetSize() override;
    void SetSize(int64_t ATaille) override;

    // The file is still there and open.
    bool EstValide() const;
    // Pushes the file to the disk (fsync); false on failure.
    bool Flush();
    bool EnEcriture() const noexcept { return FEcriture; }
    const QString& NomFichier() const noexcept { return FNom; }

private:
    std::unique_ptr<QFile> FFichier;
    QString FNom;
    bool FEcriture;
};

class EFCreateError : public EStreamError {
    ZV_EXCEPTION(EFCreateError, EStreamError)
public:
    using EStreamError::EStreamError;
};

class EFOpenError : public EStreamError {
    ZV_EXCEPTION(EFOpenError, EStreamError)
public:
    using EStreamError::EStreamError;
};

// Whether a mode opens for writing.
bool ModeFichierEcriture(TypeModeOuvertureFichier AMode);

class TFichierReseau : public TObjetInterfacable {
    ZV_CLASSE(TFichierReseau, TObjetInterfacable)
public:
    // Attempts of an open asked to retry before it reports the failure.
    static constexpr int NombreEssaisOuverture = 5;

    // A formatter on an existing stream, owning it or not.
    TFichierReseau(TStream* AFlux, bool AProprietaireFlux, const TEncoding* AEncodage);
    // Opens or creates the file: a missing file is created with its folders when ACreerSiAbsent
    // (otherwise EFCreateError "Impossible de créer le fichier %s" with the name alone); with
    // ARemplacer an existing file is first moved aside under a new GUID and deleted once the new
    // one is open. With AReessayer a failed open is tried again, NombreEssaisOuverture times at
    // most, then reported as without retry: the file moved aside comes back under its name.
    TFichierReseau(const QString& ANomFichier, TypeModeOuvertureFichier AMode, const TEncoding* AEncodage,
                   bool ACreerSiAbsent, bool ARemplacer, bool AReessayer);
    ~TFichierReseau() override;

    TBinaryFormatter& Formateur() const noexcept { return *FFormateur; }
    TStream* Flux() const noexcept;
    // The stream is a file stream that still answers.
    bool EstValide() const;
    // The file stream, none for a memory one.
    TFileStream* FluxFichier() const;

private:
    std::unique_ptr<TBinaryFormatter> FFormateur;
};

} // namespace zv
