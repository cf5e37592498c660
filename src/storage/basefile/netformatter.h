#pragma once
// The formatters of base files: a binary formatter with the block operations of a base file.
// TNetFormatter is the abstract extension; TNetDatabaseFormatter writes and reads the current
// layout:
//
//   file header         Word signature (48 08), Byte 1, Byte 4
//   writer description  Cardinals ProduitEcrivain, TypeLogicielEcrivain, PaysDistribution, then the
//                       program version (Integer count, one Cardinal per number)
//   base header         48 bytes: Integer NombreNetDonnees, 32-bit Flags, the identifier as one
//                       length byte (at most 38) and 39 bytes
//   "PARAM"             string, length field, the parameter blocks
//   "DATA" blocks       string, unit name, class name, length field, the unit's data
//   "CMD" blocks        appended between saves: string, length field, command alias, command
//
// A length field is an Integer written as 0, then patched with the bytes that follow it up to the
// end of its block. Which class reads a file is decided by its first Word (TListeNetFormatterClass).

#include "records/formatters/binaryformatter.h"
#include "storage/basefile/commandes.h"

#include <QtCore/QStringList>

#include <array>
#include <memory>
#include <vector>

namespace zv {

class TCustomNetDonnee;
class TFichierNetBase;
class TNetBase;
class TNetFormatter;

// A formatter class: what its class operations answer, and how to make one.
struct TClasseNetFormatter {
    const char* FNom;
    // The first Word of the files it reads; none (-1) for a class that recognises its files otherwise.
    int32_t FSignature;
    const TEncoding* (*FEncodage)();
    uint8_t FGenreApplication;
    bool FAvecEnteteNetBase;
    // Whether the files of AFlux (positioned anywhere) are this class's; restores the position.
    bool (*FSaitLire)(const TClasseNetFormatter& AClasse, uint16_t ASignature, const QString& AExtension, TStream* AFlux);
    std::unique_ptr<TNetFormatter> (*FCreer)(TStream* AFlux, const TEncoding* AEncodage);
};
using TNetFormatterClass = const TClasseNetFormatter*;

// SaitLire of the classes with a signature: the Word equals it.
bool SaitLireParSignature(const TClasseNetFormatter& AClasse, uint16_t ASignature, const QString& AExtension, TStream* AFlux);

class TNetFormatter : public TBinaryFormatter {
    ZV_CLASSE(TNetFormatter, TBinaryFormatter)
public:
    // On AFlux, not owned.
    TNetFormatter(TNetFormatterClass AClasse, TStream* AFlux, const TEncoding* AEncodage);
    ~TNetFormatter() override;

    TNetFormatterClass ClasseNet() const noexcept { return FClasse; }
    TFichierNetBase* Fichier() const noexcept { return FFichier; }
    void SetFichier(TFichierNetBase* AFichier) noexcept { FFichier = AFichier; }
    // The base of the file object, none without one.
    TNetBase* Base() const;

    virtual void LireEnteteEtParametres(Ref<IErreur>&) {}
    virtual bool ProchainEstNetDonnee() { return false; }
    // The unit read, none when the block names no unit.
    virtual TCustomNetDonnee* LireNetDonnee(Ref<IErreur>&) { return nullptr; }
    virtual bool ProchainEstCommande() { return false; }
    virtual Ref<TCommandeModification> LireCommande(Ref<IErreur>&) { return nullptr; }
    virtual void EcrireEnteteEtParametres(Ref<IErreur>&) {}
    virtual void EcrireNetDonnee(TCustomNetDonnee&, Ref<IErreur>&) {}
    virtual void EcrireCommande(TCommandeModification&, Ref<IErreur>&) {}
    // The current name of a unit read from a file of AVersion.
    virtual QString TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion);
    // Reads the file header from position 0 and restores the position: 1 with the version, or -1.
    virtual int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenre) = 0;

protected:
    TNetFormatterClass FClasse;
    TFichierNetBase* FFichier = nullptr;
};

struct TypeEnteteNetFichier {
    uint16_t Signature = 0;
    uint8_t VersionFichier = 0;
    uint8_t SousVersionFichier = 0;
};
static_assert(sizeof(TypeEnteteNetFichier) == 4);

// The 48-byte base header, as its bytes lie in the file.
struct TypeEnteteNetBase {
    int32_t NombreNetDonnees = 0;
    uint32_t Flags = 0;
    std::array<uint8_t, 40> IdentifiantBase{};

    // The identifier: single bytes, cut to 38.
    QString Identifiant() const;
    void SetIdentifiant(const QString& AIdentifiant);
};
static_assert(sizeof(TypeEnteteNetBase) == 48);

// The map of a file's blocks, to copy it block by block without decoding it.
enum class TypeGenreElementSquelette : uint8_t {
    GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase, GES_NetDonnee, GES_Commandes
};
ZV_ENUMERATION(TypeGenreElementSquelette, GES_EnteteNetFichier, GES_Commandes)
using TypeGenresElementSquelette =
    TEnsemble<TypeGenreElementSquelette::GES_EnteteNetFichier, TypeGenreElementSquelette::GES_Commandes>;

struct TElementSquelette {
    QString FNom;
    TypeGenreElementSquelette FGenre = TypeGenreElementSquelette::GES_NetDonnee;
    int64_t FDebut = 0;  // first byte of the block
    int64_t FTaille = 0; // the block, tag and length field included
};

struct TSqueletteNetFichier {
    TypeEnteteNetFichier FEnteteNetFichier;
    uint32_t FProduitEcrivain = 0;
    uint32_t FTypeLogicielEcrivain = 0;
    uint32_t FPaysDistribution = 0;
    TypeVersion FVersionBase;
    bool FGestionEnteteNetBase = false;
    TypeEnteteNetBase FEnteteNetBase;
    std::vector<TElementSquelette> FElementsSquelette;

    // The elements whose kind is in AGenres (every element for the empty set).
    int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
};

class TNetDatabaseFormatter : public TNetFormatter {
    ZV_CLASSE(TNetDatabaseFormatter, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;

    // The country of distribution written into the files this process writes (0 France).
    static uint32_t& PaysDistribution();

    void LireEnteteEtParametres(Ref<IErreur>& AErreur) override;
    bool ProchainEstNetDonnee() override;
    TCustomNetDonnee* LireNetDonnee(Ref<IErreur>& AErreur) override;
    bool ProchainEstCommande() override;
    Ref<TCommandeModification> LireCommande(Ref<IErreur>& AErreur) override;
    void EcrireEnteteEtParametres(Ref<IErreur>& AErreur) override;
    void EcrireNetDonnee(TCustomNetDonnee& ADonnee, Ref<IErreur>& AErreur) override;
    // At the end of the stream.
    void EcrireCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur) override;
    int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenre) override;

    // The skeleton of the file, from position 0; the position is restored.
    std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette();
    // Copies into ACible the parts of the file of the kinds AGenres (all for the empty set), but
    // not the table blocks named in AExclus; the base header counts the table blocks copied.
    void Extraire(const TSqueletteNetFichier& ASquelette, TStream* ACible, TypeGenresElementSquelette AGenres,
                  const QStringList& AExclus);

    const TypeEnteteNetFichier& EnteteNetFichier() const noexcept { return FEnteteNetFichier; }
    const TypeEnteteNetBase& EnteteNetBase() const noexcept { return FEnteteNetBase; }
    const TypeVersion& VersionEcrivain() const noexcept { return FVersionEcrivain; }
    uint32_t ProduitEcrivain() const noexcept { return FProduitEcrivain; }
    uint32_t TypeLogicielEcrivain() const noexcept { return FTypeLogicielEcrivain; }
    uint32_t PaysDistributionLu() const noexcept { return FPaysDistributionLu; }

protected:
    // The sub-version written in the file header; its files have the layout of sub-version 4.
    virtual uint8_t SousVersionEcrite() const { return 4; }
    // The header and writer description at the position; raises EExceptionLectureStream.
    void LireEntete();
    // A string that may not be there: false, position unchanged, when it cannot be read.
    bool LireChaineSansEchec(QString& AChaine);
    // The length field of a block just read; checked against the bytes left.
    int32_t LireLongueur();

    TypeEnteteNetFichier FEnteteNetFichier;
    uint32_t FProduitEcrivain = 0;
    TypeVersion FVersionEcrivain;
    uint32_t FTypeLogicielEcrivain = 13;
    uint32_t FPaysDistributionLu = 0;
    TypeEnteteNetBase FEnteteNetBase;
    int32_t FNombreTablesLues = 0;
};

// Writes a length field (0) and answers where it is; Patcher fills it with what follows.
int64_t DebuterLongueur(TStream* AFlux);
void PatcherLongueur(TStream* AFlux, int64_t APosition);

// The formatter classes of a program: the writing class and the reading classes, tried in order.
class TListeNetFormatterClass : public TObjetInterfacable {
    ZV_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TListeNetFormatterClass(TNetFormatterClass AEcriture, std::vector<TNetFormatterClass> ALecture);

    TNetFormatterClass ClasseEcriture() const noexcept { return FEcriture; }
    const std::vector<TNetFormatterClass>& ClassesLecture() const noexcept { return FLecture; }
    // The first reading class that knows the stream by its first Word (0 for fewer than 2 bytes).
    TNetFormatterClass ClassePourFlux(TStream* AFlux, const QString& AExtension) const;
    // -3 missing file, -2 cannot be opened (or detection failed), -1 no class knows it, 1 known.
    int32_t DetecterFichier(const QString& ANomFichier, TNetFormatterClass& AClasse, uint8_t& AGenre,
                            TypeVersion& AVersion) const;
    int32_t DetecterFlux(TStream* AFlux, const QString& AExtension, uint8_t& AGenre, TypeVersion& AVersion,
                         TNetFormatterClass& AClasse) const;

private:
    TNetFormatterClass FEcriture;
    std::vector<TNetFormatterClass> FLecture;
};

// Serialises one command into the bytes of a complete "CMD" block.
class TLectureEcritureCommandesModifications {
public:
    explicit TLectureEcritureCommandesModifications(TNetFormatterClass AClasseEcriture);
    ~TLectureEcritureCommandesModifications();

    TypeCommandeSerialisee SerialiserCommande(TCommandeModification& ACommande, Ref<IErreur>& AResultat);

private:
    std::unique_ptr<TMemoryStream> FStreamTravail;
    std::unique_ptr<TNetFormatter> FNetFormatter;
};

} // namespace zv
