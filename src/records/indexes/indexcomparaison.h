#pragma once
// Sorted indexes: TIndexComparaison_ orders the records of its table by a comparison (the fields of
// the record type, each ascending or descending, or a caller's function) and is a hook of the
// table, so it follows every change, refuses a duplicate key when unique, and takes part in the
// table's transactions through its transactional collections.
//
// Entry order: key, then indexing mode, then record number. The entries live in a transactional
// order-statistic tree (records/transactions/arbretransactionnel.h), each holding the record number and
// the first 8 bytes of its key (prefixecle.h), so a search reads records only where prefixes tie;
// every entry goes at its place at once. Ranks and positions handed out are 1-based.
//
// An index learns only of the records added after its creation: tables create their indexes while
// they are still empty.

#include "records/indexes/comparateurchamps.h"
#include "records/indexes/indexxi.h"
#include "records/indexes/prefixecle.h"
#include "records/transactions/arbretransactionnel.h"
#include "records/tables/infochamp.h"

#include "foundation/errors/exception.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace zv {

class TCustomXi;
struct TArticleXi_;

enum class TypeModeIndexation : uint8_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// The mode of a record in an index, from its data.
using TypeDeclarationIndex = TypeModeIndexation (*)(void* ADonnees, const void* ARecord);
// Negative, 0 or positive as A sorts before, with or after B (two records of the table).
using TypeComparaisonArticles = int32_t (*)(void* ADonnees, const void* A, const void* B);
// Whether a record is kept by TrierNumeros.
using TypeFiltreArticle = bool (*)(void* ADonnees, uint32_t ANumero, const void* AData);

// Groups of record numbers with equal keys.
using TypeTableauDoublons = QList<TCardinalDynArray>;
// Removes duplicates for RendreIndexUnique.
using TypeCorrecteurDoublons = void (*)(void* ADonnees, const TypeTableauDoublons& ADoublons);

class EExceptionDetectionDoublon : public Exception {
    ZV_EXCEPTION(EExceptionDetectionDoublon, Exception)
public:
    using Exception::Exception;
};

// The every-record declarations.
struct TAuxDeclIndex {
    static TypeModeIndexation DeclIndexUnique(void*, const void*) { return TypeModeIndexation::modeUnique; }
    static TypeModeIndexation DeclIndexNonUnique(void*, const void*) { return TypeModeIndexation::modeNonUnique; }
};

// Indexes the records by the value of a Boolean field.
class TFiltreChampBool : public TObject {
    ZV_CLASSE(TFiltreChampBool, TObject)
public:
    TFiltreChampBool(int32_t AOffset, TypeModeIndexation ASiFaux, TypeModeIndexation ASiVrai)
        : FOffset(AOffset), FVals{ASiFaux, ASiVrai} {}
    // ADonnees is the filter.
    static TypeModeIndexation Filtrer(void* ADonnees, const void* ARecord);

    int32_t FOffset;
    std::array<TypeModeIndexation, 2> FVals; // for False, for True
};

class TIndexComparaison_ : public TIndexXi {
    ZV_CLASSE(TIndexComparaison_, TIndexXi)
public:
    // A field index ordered by AComparateur; registered as a hook of AXi, which owns it.
    static TIndexComparaison_* CreateParChamps(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration,
                                               TypeDeclarationIndex ADeclaration, void* ADonneesDeclaration,
                                               std::unique_ptr<TComparateurChamps> AComparateur);
    // An index ordered by a caller's function; AChamps only describe it.
    static TIndexComparaison_* CreateParComparateur(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration,
                                                    TypeDeclarationIndex ADeclaration, void* ADonneesDeclaration,
                                                    TypeComparaisonIndex AComparer, void* ADonnees,
                                                    const TTableauInfosChamps& AChamps);
    ~TIndexComparaison_() override;

    // Leaves the table's hooks; the caller then owns the index.
    void Detacher();

    // Reading. Keys are record buffers of the table's type
    // holding the key fields; ALevel <= 0 compares every key field, k the first k.
    // The position of the first entry whose key is not below AKey (count + 1 when none).
    int32_t Chercher(const void* AKey, int32_t ALevel, bool& ATrouve);
    uint32_t ChercherNumero(const void* AKey, int32_t ALevel);
    void ChercherTousNumeros(const void* AKey, int32_t ALevel, TCardinalDynArray& ANumeros);
    void ChercherTousArticles(const void* AKey, int32_t ALevel, QList<TArticleXi_*>& AArticles);
    int32_t NombreEgaux(const void* AKey, int32_t ALevel);
    void Doublons(TypeTableauDoublons& ADoublons);
    // The existing records of ANumeros that are in the index, in entry order.
    void TrierNumeros(const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat, bool ASansDoublons);
    const TTableauInfosChamps& ChampsIndex() const noexcept { return FChamps; }
    int32_t ComparerAvecCle(const void* ARecord, const void* AKey, int32_t ALevel) const {
        return FComparer(FDonneesComparaison, ARecord, AKey, ALevel);
    }

    // Goes on after the current record when it moved further in the index, and after the place
    // it had when it left the index (deleted, or filtered out) during the walk.
    void Suivant(int32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDeRang(int32_t ARang) override;
    int32_t RangDeNumero(uint32_t ANumero) override;
    void ListeNumeros(TCardinalDynArray& ANumeros) override;
    int32_t NbArticles() override;

    // Hook.
    bool AvantAjout(uint32_t ANumero, const void* AData) override;
    void ApresAjout(uint32_t ANumero) override;
    bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
    void ApresModification(uint32_t ANumero) override;
    bool AvantSuppression(uint32_t ANumero, const void* AData) override;
    void ApresSuppression(uint32_t ANumero) override;
    void Vider() override;
    std::unique_ptr<TObject> DebuterTransaction() override;
    void AnnulerTransaction(TObject* AEtat) override;
    void ValiderTransaction(TObject* AEtat) override;
    void DeclarerModeBatch(const TCardinalDynArray& ANumeros) override;
    void SortirModeBatch() override;
    bool DebuterChargement(const QList<const void*>& ADonnees) override;
    void TerminerChargement() override;

    // The class name, then the fields of a field index: "TIndexComparaison_ [Nom, !Date]".
    QString ToString() const override;

    TypeDeclarationIndex Declaration() const noexcept { return FDeclaration; }
    // Indexes by ADeclaration from now on.
    void ChangerDeclaration(TypeDeclarationIndex ADeclaration, void* ADonnees, std::unique_ptr<TObject> AObjet);
    // Raises "Erreur de tri..." when the sorted entries are out of order.
    void Verifier();

    // Use CreateParChamps or CreateParComparateur, which register the index.
    TIndexComparaison_(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration, TypeDeclarationIndex ADeclaration,
                       void* ADonneesDeclaration);

protected:
    // Orders the index by ComparerArticles of AComparateur, which it keeps.
    void DefinirComparateur(std::unique_ptr<TComparateurChamps> AComparateur);

    TTableauInfosChamps FChamps;

private:
    struct TEntree {
        uint32_t Numero;
        const void* Donnees;
        TypeModeIndexation Mode;
    };
    // An entry of the tree: the key prefix (high word first) and the record number.
    struct TEntreeArbre {
        uint32_t Cle[2];
        uint32_t Numero;
    };
    static uint64_t CleDe(const TEntreeArbre& AEntree) noexcept {
        return (uint64_t(AEntree.Cle[0]) << 32) | AEntree.Cle[1];
    }
    static TEntreeArbre EntreeDe(uint64_t ACle, uint32_t ANumero) noexcept {
        return {{uint32_t(ACle >> 32), uint32_t(ACle)}, ANumero};
    }

    TypeModeIndexation ModeDe(const void* ARecord) const { return FDeclaration(FDonneesDeclaration, ARecord); }
    const void* DonneesDe(uint32_t ANumero) const;
    uint64_t PrefixeDe(const void* ARecord, int32_t ALevel = 0) const {
        return FPrefixe ? FPrefixe->Calculer(ARecord, ALevel) : 0;
    }
    // Entry order of two entries.
    int32_t ComparerEntrees(const TEntree& A, const TEntree& B) const;
    // A key searched: its prefix masked to the fields compared, and whether equal prefixes mean
    // equal keys.
    struct TSonde {
        const void* Key;
        int32_t Level;
        uint64_t Masque;
        uint64_t Cle;
        bool Complet;
    };
    TSonde Sonde(const void* AKey, int32_t ALevel) const;
    int32_t ComparerEntreeCle(const TEntreeArbre& AEntree, const TSonde& ASonde) const;
    // The mode of an entry: read from its record unless every entry has the same.
    TypeModeIndexation ModeEntree(const TEntreeArbre& AEntree) const {
        return FModeUniforme ? FModeEntrees : ModeDe(DonneesDe(AEntree.Numero));
    }
    void CalculerModeUniforme();
    // 0-based position at which (AKey, AMode, ANumero) would go; ATrouve when an entry has the key.
    int32_t Rechercher(const void* AKey, int32_t ALevel, TypeModeIndexation AMode, uint32_t ANumero, bool& ATrouve) const;
    // 0-based position of the record's entry, -1 when absent.
    int32_t PositionTriee(uint32_t ANumero, const void* AData, TypeModeIndexation AMode) const;
    // Where the record's entry is: FEmplacementAncien and FPositionAncienne.
    void Localiser(uint32_t ANumero, const void* AData, TypeModeIndexation AMode);
    // Finds where AData's entry goes (FCleInsertion, FPositionInsertion) in mode FModeEnCours;
    // false when a unique index already holds its key.
    bool PreparerInsertion(const void* AData, uint32_t ANumero);
    void RetirerEntreeTriee(int32_t APosition);
    void ApresChangement();
    // Reads raise EModeBatchInterdit in batch mode; a load in progress ends first.
    void PreparerLecture() {
        if (FModeBatch)
            ErreurModeBatch();
        if (FChargement)
            TerminerChargement();
    }
    [[noreturn]] static void ErreurModeBatch();
    uint32_t SuccesseurRetire(uint32_t ANumero) const;

    static int32_t ComparerParChamps(void* ADonnees, const void* ARecord, const void* AKey, int32_t ALevel);

    TArbreTransactionnel<TEntreeArbre> FArbre;
    std::unique_ptr<TPrefixeCle> FPrefixe; // none: every prefix is 0
    TypeModeIndexation FModeEnCours = TypeModeIndexation::modeNonIndexe;
    uint8_t FEmplacementAncien = 0; // 0 nothing to do, 2 not in the index, 3 in the tree
    bool FModeBatch = false;
    bool FModeUniforme = false; // every entry has the mode FModeEntrees
    TypeModeIndexation FModeEntrees = TypeModeIndexation::modeNonIndexe;
    TypeDeclarationIndex FDeclaration;
    void* FDonneesDeclaration;
    std::unique_ptr<TObject> FObjetDeclaration;
    int32_t FPositionAncienne = 0;
    int32_t FPositionInsertion = 0;
    uint64_t FCleInsertion = 0;

    // A load into the empty index (DebuterChargement): the candidates sorted once, the groups of
    // equal keys among them, and the numbers the table gave them.
    struct TChargement;
    std::unique_ptr<TChargement> FChargement;

    // The last entries taken out of the tree and the entry that followed each, so that a walk goes
    // on after a current record that left the index.
    struct TRetrait {
        uint32_t Numero = 0;
        uint32_t Successeur = 0;
    };
    std::array<TRetrait, 8> FRetraits{};
    int32_t FProchainRetrait = 0;
};

// Non-unique on every record, for reference checks.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
    ZV_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)
public:
    using TIndexComparaison_::TIndexComparaison_;
    static TIndexComparaisonInterne_* CreerIndexReferencement(TCustomXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur);
    // "IndexReferencement : " then the index's text.
    QString ToString() const override;
};

// Index operations of a table.

// Without AChamp, the every-record declaration; with the name of a Boolean field, the records whose
// field is true ("!Archive": false) get the mode, the others are not indexed. Raises
// EExceptionErreurCreationIndex for a name that is not a Boolean field of the record type.
void DeclarationIndexParChamp(TCustomXi* AXi, const QString& AChamp, bool AUnique, std::unique_ptr<TObject>& AObjet,
                              TypeDeclarationIndex& ADeclaration, void*& ADonnees);
// A field index ("!Date" descending), filtered on AChampBool when given.
TIndexComparaison_* CreerIndexParChamps(TCustomXi* AXi, bool AUnique, const QStringList& AChamps,
                                        const QString& AChampBool = {});
// The hooks of AXi that are sorted indexes, in registration order; those unique on every record.
QList<TIndexComparaison_*> IndexesComparaison(const TCustomXi* AXi);
QList<TIndexComparaison_*> IndexesUniques(const TCustomXi* AXi);
// An every-record index whose first Length(AChamps) fields are AChamps in any order: the first
// unique one, else the first non-unique one, else none.
TIndexComparaison_* IndexSurChamps(const TCustomXi* AXi, const TTableauInfosChamps& AChamps);
void RendreIndexNonUnique(TCustomXi* AXi, TIndexComparaison_* AIndex);
void RendreIndexUnique(TCustomXi* AXi, TIndexComparaison_* AIndex, TypeCorrecteurDoublons ACorrecteur, void* ADonnees);
// The existing records of ANumeros that AFiltre keeps, sorted by AComparer, equal records by number.
void TrierNumeros(const TCustomXi* AXi, const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat,
                  bool ASansDoublons, TypeFiltreArticle AFiltre, void* ADonneesFiltre, TypeComparaisonArticles AComparer,
                  void* ADonnees);

// A walk over an index; the table may change during the walk.
struct TypeParcoursIndexXi {
    uint8_t FEtat = 2; // 0 positioned, 1 walking, 2 finished
    int32_t FRang = 0;
    uint32_t FNumero = 0;
    TIndexXi* FIndex = nullptr;
    TCustomXi* FXi = nullptr;

    void InitDebut(TIndexXi* AIndex);
    // From the first entry whose key is not below AKey, to the end of the index: the caller stops
    // when the key changes. Whether an equal key exists.
    bool InitSurCle(TIndexComparaison_* AIndex, const void* AKey, int32_t ALevel);
    bool MoveNext();
    // MoveNext, then copies the current record into AData.
    bool SuivantAvecDonnees(void* AData);
};

} // namespace zv
