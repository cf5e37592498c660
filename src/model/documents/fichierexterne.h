#pragma once
// The external files of a base: documents kept beside the base file (attached documents, letter
// templates, sent letters, print formats, internship documents, photos, original files), one
// record per file with its kind, its path below the kind's folder, its size and its MD5.
//
// Every path from a record or a caller is resolved inside its kind's folder: an absolute path, ".."
// or a link that leaves the folder gives no full path, so nothing outside is ever read or written.

#include "foundation/errors/resultat.h"
#include "foundation/types/typeinfo.h"
#include "model/tables/xizv.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace zv {

class TBaseXi;
class TStream;

struct TypeFichierExterne {
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;
};
ZV_ARTICLE(TypeFichierExterne, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(CheminRelatif), ZV_CHAMP(Taille),
           ZV_CHAMP(Checksum))

// The kinds this program knows.
namespace genres_fichier_externe {
constexpr uint32_t DocJoint = 1;
constexpr uint32_t LettreType = 2;
constexpr uint32_t LettreExp = 3;
constexpr uint32_t FormatImp = 4;
constexpr uint32_t SansSousRepertoire = 5;
constexpr uint32_t RapportImport = 8;
constexpr uint32_t DocStage = 9;
constexpr uint32_t Photo = 10;
constexpr uint32_t Originaux = 11;
} // namespace genres_fichier_externe

enum class TypeOptionGenreFichierExterne : uint8_t {
    OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier
};
ZV_ENUMERATION(TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_APublier)
using TypeOptionsGenreFichierExterne =
    TEnsemble<TypeOptionGenreFichierExterne::OGFEX_ASynchroniser, TypeOptionGenreFichierExterne::OGFEX_APublier>;

// The description of one kind.
struct TInfosGenreFichierExterne {
    uint32_t FGenre = 0;
    QString FRepertoireRacinePrincipal;
    QString FSousRepertoireGenre;
    TypeOptionsGenreFichierExterne FOptions;
    // The root joined with the sub-folder.
    QString RepertoireRacine() const;
};
using TInfosGenresFichierExterne = QHash<uint32_t, TInfosGenreFichierExterne>;

// The kinds of a base and their folders.
class IConfigurationFichierExterne : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{18D3376C-E208-478D-B270-85D5E5718765}");
    virtual const TInfosGenresFichierExterne& InfosGenres() = 0;
    // Null when the kind is unknown.
    virtual const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
    virtual QString RepertoireTransaction() = 0;
    // Computes the folders from the base file's path.
    virtual void SetCheminBase(const QString& ACheminBase) = 0;
};

class TConfigurationFichierExterne : public TImplemente<TObjetInterfacable, IConfigurationFichierExterne> {
    ZV_CLASSE(TConfigurationFichierExterne, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TConfigurationFichierExterne(TBaseXi* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}

    const TInfosGenresFichierExterne& InfosGenres() override { return FGenres; }
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override;
    QString RepertoireTransaction() override { return {}; }
    void SetCheminBase(const QString&) override {}

protected:
    virtual void Remplir() {}
    void Recenser(const TInfosGenreFichierExterne& AInfos) { FGenres.insert(AInfos.FGenre, AInfos); }

    TBaseXi* FBaseXi; // not owned
    TInfosGenresFichierExterne FGenres;
};

// This program's kinds: the base folder is the base file's folder followed by its name without
// extension; the originals live in the program's folder.
class TConfigurationFichierExterneZV : public TConfigurationFichierExterne {
    ZV_CLASSE(TConfigurationFichierExterneZV, TConfigurationFichierExterne)
public:
    using TConfigurationFichierExterne::TConfigurationFichierExterne;

    QString RepertoireTransaction() override;
    void SetCheminBase(const QString& ACheminBase) override;

    // "/x/y/base.zvn" gives "/x/y/base".
    static QString RepertoireDeBase(const QString& ACheminBase);
    // The program's folder with a last folder "Win32" or "Win64" removed, with its separator.
    static QString RepertoireProgrammeDe(const QString& ARepertoireModule);

protected:
    void Remplir() override;

private:
    QString FRepertoireBase;
    QString FRepertoireProgramme;
};

class IInstanciateurConfigurationFichierExterne : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DC2724F2-A616-4D66-A950-5590F8219DD4}");
    virtual Ref<IConfigurationFichierExterne> Instancier() = 0;
};

class TInstanciateurConfigurationFichierExterneZV
    : public TImplemente<TObjetInterfacable, IInstanciateurConfigurationFichierExterne> {
    ZV_CLASSE(TInstanciateurConfigurationFichierExterneZV, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInstanciateurConfigurationFichierExterneZV(TBaseXi* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}
    Ref<IConfigurationFichierExterne> Instancier() override;

private:
    TBaseXi* FBaseXi; // not owned
};

// ---- Failures on external files

namespace codes_fichier_externe {
constexpr uint8_t Succes = 0;
constexpr uint8_t Indetermine = 1;
constexpr uint8_t FichierAbsentDeLaBase = 2;
constexpr uint8_t FichierUtilise = 3;
constexpr uint8_t Desynchronise = 4;
constexpr uint8_t CopieFlux = 5;
constexpr uint8_t ArticleInexistant = 6;
constexpr uint8_t CreationRepertoires = 7;
constexpr uint8_t Renommage = 8;
constexpr uint8_t Suppression = 9;
} // namespace codes_fichier_externe

class IResultatFichierExterne : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{57BA2C01-F330-4E82-A646-3947F7D47B3B}");
    virtual uint8_t GetGenreErreur() = 0;
    virtual QString GetDetail() = 0;
};

class TResultatFichierExterne : public TImplemente<TResultat, IResultatFichierExterne> {
    ZV_CLASSE(TResultatFichierExterne, TResultat)
public:
    explicit TResultatFichierExterne(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    TResultatFichierExterne(uint8_t AGenre, const QString& ADetail)
        : TImplemente(true), FGenreErreur(AGenre), FDetail(ADetail) {}

    // The text of the kind, then " (detail)" when there is one.
    QString GetMessage() override;
    bool EstErreur() override { return FGenreErreur != codes_fichier_externe::Succes; }
    uint8_t GetGenreErreur() override { return FGenreErreur; }
    QString GetDetail() override { return FDetail; }

    // After the inherited form: the kind on 4 bytes, then the detail.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Raises the exception of a new result.
    [[noreturn]] static void Lever(uint8_t AGenre, const QString& ADetail = {});

private:
    uint8_t FGenreErreur = 0;
    QString FDetail;
};

// ---- The table

class TXiFichierExterne : public TXiClientServeur<TypeFichierExterne> {
    ZV_CLASSE(TXiFichierExterne, TXiClientServeur<TypeFichierExterne>)
public:
    TXiFichierExterne();

    void SetInstanciateurConfiguration(const Ref<IInstanciateurConfigurationFichierExterne>& AInstanciateur);
    // Made on first use from the instanciator (this program's unless another is set) and kept; none
    // without an instanciator.
    Ref<IConfigurationFichierExterne> ConfigurationFichiers();
    // Drops the kept configuration and gives a new one the base path.
    void DefinirCheminBase(const QString& ACheminBase);

    TInfosGenresFichierExterne InfosGenres();
    QString RepertoireTransaction();
    // Empty when the kind is unknown.
    QString RepertoireDuGenre(uint32_t AGenre);
    QString SousRepertoireDuGenre(uint32_t AGenre);
    QString RepertoireRacineDuGenre(uint32_t AGenre);

    bool ExisteFichier(uint32_t AGenre, const QString& ACheminRelatif) const;
    // The file-name part of the relative path; empty when the record is absent.
    QString NomDeFichier(uint32_t ANumero) const;
    int64_t TailleDeFichier(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeFichierExterne::Taille); }
    TCardinalDynArray FichiersDuGenre(uint32_t AGenre) const;

    // The kind's folder joined with ACheminRelatif, resolved inside that folder; empty when the
    // kind is unknown or the path leaves the folder.
    QString CheminCompletDuGenre(uint32_t AGenre, const QString& ACheminRelatif);
    // The same without resolution, for the length rule of creations and renamings.
    QString CheminJointDuGenre(uint32_t AGenre, const QString& ACheminRelatif);
    // Empty when the record is absent (or its path leaves its folder).
    QString CheminCompletDeFichier(uint32_t ANumero, bool APrefixeEtendu);
    QString CheminRelatifDeFichier(uint32_t ANumero, bool AAvecSousRepertoire);
    // The records of that kind whose file is missing.
    TCardinalDynArray FichiersAbsents(uint32_t AGenre);

    // Reads the file whole into AFlux and checks it against the record (code 4 when size or
    // digest differ, 3 when it cannot be opened, 2 when it does not exist).
    void ChargerFichier(uint32_t ANumero, TStream& AFlux);
    // Whether the file exists and matches the record; false when reading it failed.
    bool VerifierFichier(uint32_t ANumero);

    // The MD5 of the whole stream as 32 upper-case hexadecimal digits; the position is kept.
    static QString Empreinte(TStream& AFlux);

private:
    TIndexComparaison_* FIndexGenreChemin;
    Ref<IInstanciateurConfigurationFichierExterne> FInstanciateur;
    Ref<IConfigurationFichierExterne> FConfiguration;
};

// Declares the classes of the external files created by name.
void InitialiserFichiersExternes();

} // namespace zv
