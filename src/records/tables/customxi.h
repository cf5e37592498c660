#pragma once
// TCustomXi: the in-memory table of records of one record type. Records are numbered from 1 (0 is
// never a record); a deleted record leaves its number free, and free numbers are given again,
// smallest first. Callers read and write records by value through buffers of the record type; the
// table keeps one record object per existing number, in storage that never moves, tells its hooks
// before and after each change (they may refuse it), and takes part in nested transactions.
//
// Status of the last change (FStatut):
//    1  Ajouter created the record
//    0  Modifier or Supprimer changed or deleted the record
//   -2  a hook refused the creation (FHookRefus names it)
//   -3  the record to delete does not exist
//   -4  the record to modify does not exist
//   -5  a hook refused the modification (FHookRefus names it)
//   -6  a hook refused the deletion (FHookRefus names it)
//
// Transactions: DebuterTransaction only counts an opening; the real transaction starts at the
// first change after it (openings made before merge into it). Cancelling puts back the records,
// their contents, the free numbers, the count and every hook's state. A record is copied at most
// once per transaction, when first modified; deleted record objects stay alive until the
// transaction is validated, so that a cancellation puts the same objects back.
//
// All on the user-interface thread; a table has no lock.

#include "foundation/memory/allocateurrawobjects.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"
#include "records/tables/articlexi.h"
#include "records/transactions/collectiontransactionnelle.h"
#include "records/tables/numeroslibres.h"

#include <QtCore/QList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zv {

class THookXi;
class TIndexCreation_;
class TInfosChamps;
class TInfosTransaction;
class TCustomXi;

using TAllocateurArticlesXi = TAllocateurRawObjects;
using TAllocateurBackups = TAllocateurRawObjects;
using TAllocateurBufferTmp = TAllocateurParBloc;

// Deletions of more numbers than this put the sorted indexes in batch mode.
inline int32_t SeuilSuppressionsMultiples = 70;

// Statuses of the last change.
inline constexpr int32_t cStatutCree = 1;
inline constexpr int32_t cStatutModifieOuSupprime = 0;
inline constexpr int32_t cStatutCreationRefusee = -2;
inline constexpr int32_t cStatutSuppressionInexistant = -3;
inline constexpr int32_t cStatutModificationInexistant = -4;
inline constexpr int32_t cStatutModificationRefusee = -5;
inline constexpr int32_t cStatutSuppressionRefusee = -6;

// What ArticleDeNumero gives for a missing record.
inline constexpr int32_t cAbsentNil = 0;
inline constexpr int32_t cAbsentException = 1;
inline constexpr int32_t cAbsentVide = 3;

class EExceptionArticleInexistant : public Exception {
    ZV_EXCEPTION(EExceptionArticleInexistant, Exception)
public:
    // "Article inexistant", after the table's class name when the option debug is on.
    EExceptionArticleInexistant(const TCustomXi* AXi, uint32_t ANumeroArticle);

    const TCustomXi* FXi;     // may be none
    uint32_t FNumeroArticle;
};

// What a transaction keeps of the table to put it back on cancellation. Derived tables that keep
// more state derive from it (see TCustomXi::CreerSauvegarde).
class TSauvegardeXi {
public:
    TSauvegardeXi();
    virtual ~TSauvegardeXi();
    TSauvegardeXi(const TSauvegardeXi&) = delete;
    TSauvegardeXi& operator=(const TSauvegardeXi&) = delete;

    std::unique_ptr<TInfosTransaction> FTransaction; // the enclosing transaction
    int32_t FNbDebutsEnAttente = 0;                  // openings merged into the transaction
    int32_t FNbArticles = 0;
    std::vector<std::unique_ptr<TObject>> FEtatsHooks; // one per hook, by position
};

// A record object backed up by a transaction: FCopie holds FArticle's data and mark from before.
struct TypeBackupArticle {
    TArticleXi_* FCopie;
    TArticleXi_* FArticle;
};

class TInfosTransaction {
public:
    // The list of the records created by this transaction.
    void AjouterCree(TArticleXi_* AArticle);
    // Takes a record out of it, when there; the last one takes its place.
    void RetirerCree(TArticleXi_* AArticle);

    std::unique_ptr<TSauvegardeXi> FXiSauvegarde;
    int32_t FMarque = 4; // the enclosing transaction's + 4
    std::vector<TypeBackupArticle> FBackups;
    std::vector<TArticleXi_*> FCrees;     // created by this transaction
    std::vector<TArticleXi_*> FSupprimes; // deleted by it, kept alive until it is validated

private:
    // Position of each record in FCrees, once a long list had one taken out, so that deleting
    // what the transaction created does not search the list.
    std::unordered_map<const TArticleXi_*, size_t> FPlacesCrees;
    bool FAvecPlacesCrees = false;
};

class TCustomXi : public TObjetInterfacable {
    ZV_CLASSE(TCustomXi, TObjetInterfacable)
public:
    explicit TCustomXi(const TClasseArticleXi& AClasseArticle);
    // Cancels every open transaction, then frees the hooks (the last registered first) and records.
    ~TCustomXi() override;

    // Reading.
    int32_t NbArticles() const noexcept { return FNbArticles; }
    bool Existe(uint32_t ANumero) const noexcept {
        return ANumero - 1u < uint32_t(FArticles.Count()) && FArticles.GetVal(int32_t(ANumero - 1u));
    }
    // The record object; for a missing record, by AMode: cAbsentNil none, cAbsentException raises
    // EExceptionArticleInexistant, otherwise (2 or cAbsentVide) the empty record.
    TArticleXi_* ArticleDeNumero(uint32_t ANumero, int32_t AMode) const;
    // Copies the record into AData (the empty record when missing); false when it is missing.
    bool Lire(uint32_t ANumero, void* AData) const;
    // The record's data in place, none when it is missing.
    void* DonneesDeNumero(uint32_t ANumero) const noexcept {
        return Existe(ANumero) ? DonneesArticle(FArticles.GetVal(int32_t(ANumero - 1u))) : nullptr;
    }
    // The number the next Ajouter gives.
    uint32_t ProchainNumero() const;
    void ListeNumeros(TCardinalDynArray& ANumeros) const;
    // Those of ANumeros that exist, in their order.
    void NumerosExistants(const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat) const;
    // 0 for an empty table, otherwise an existing number drawn uniformly.
    uint32_t ArticleAleatoire() const;
    // Raises EExceptionArticleInexistant unless (AZeroAutorise and ANumero = 0) or the table has
    // the record.
    static void VerifierArticleExiste(const TCustomXi* ATable, uint32_t ANumero, bool AZeroAutorise);

    int32_t Statut() const noexcept { return FStatut; }
    // Changes with every change but an addition (a modification, a deletion, emptying, a cancelled
    // transaction): what a caller learnt of the records stays true while it does not change, but
    // for the records added since.
    uint64_t Generation() const noexcept { return FGeneration; }
    // The hook that refused the last change, or none.
    THookXi* HookRefus() const noexcept { return FHookRefus; }

    // Record buffers: an empty record in storage of the table's own, and its release (which ends
    // the record whatever AVider says, so nothing it holds is lost).
    void* AllouerBuffer(bool AVide);
    void LibererBuffer(void* ABuffer, bool AVider);
    void CopierDonnees(const void* ASource, void* ADest) const { FInfosArticle.FCopier(ASource, ADest); }
    void ViderDonnees(void* AData) const { FInfosArticle.FVider(AData); }

    // Changes.
    // The new number, or 0 when a hook refused (status -2).
    virtual uint32_t Ajouter(const void* AData);
    // Adds the records of ADonnees in order, as Ajouter one by one would (the same numbers, statuses
    // and refusals; ANumeros gets 0 for a refused record). Into an empty table, what opening a base
    // does, the sorted indexes take the records as one batch sorted once.
    void AjouterListe(const QList<const void*>& ADonnees, TCardinalDynArray& ANumeros);
    // Reading a base, without a copy of each record: AllouerArticle gives the data of a new empty
    // record object, not yet in the table, to fill in place; AjouterListeArticles adds such records
    // as AjouterListe would (the same numbers, statuses, refusals and hooks) and destroys those
    // refused, or all those not added when it raises; LibererArticleNonAjoute destroys one that is
    // not handed to it.
    void* AllouerArticle();
    void LibererArticleNonAjoute(void* AData);
    virtual void AjouterListeArticles(const QList<void*>& ADonnees, TCardinalDynArray& ANumeros);
    // False when the record is missing (-4) or a hook refused (-5).
    virtual bool Modifier(uint32_t ANumero, const void* AData);
    // Prepares a buffer for a new record; nothing here.
    virtual void InitialiserDonnees(void* AData);
    // False when the record is missing (-3) or a hook refused (-6).
    virtual bool Supprimer(uint32_t ANumero);
    // Deletes every record of ANumeros, or none: 0 when all were deleted; otherwise the first number
    // that is missing or given twice (status -3), checked before anything changes, or the first
    // whose deletion a hook refused (status -6, every deletion of the call cancelled).
    virtual uint32_t SupprimerListe(const TCardinalDynArray& ANumeros);
    // Whether the record may be changed or deleted; asked by screens, never by the table.
    virtual bool EstModifiable(uint32_t ANumero);
    virtual bool EstSupprimable(uint32_t ANumero);
    virtual void Vider();

    // For callers that delete many records one by one themselves: above the threshold, when every
    // number exists once, the sorted indexes go in batch mode until FinSuppressionsMultiples, inside
    // a transaction of the table's own that FinSuppressionsMultiples validates when every record
    // was deleted and cancels otherwise.
    void DebutSuppressionsMultiples(const TCardinalDynArray& ANumeros);
    void FinSuppressionsMultiples(const TCardinalDynArray& ANumeros);

    // Transactions.
    virtual TCustomXi* DebuterTransaction();
    virtual void ValiderTransaction();
    virtual void AnnulerTransaction();
    bool EnTransaction() const noexcept { return FNbDebutsEnAttente > 0 || FTransaction; }

    // Hooks.
    void AjouterHook(THookXi* AHook);
    // Removes the last occurrence; the hook is not freed.
    void RetirerHook(THookXi* AHook);
    // The hooks that would refuse Ajouter(AData), in order; nothing changes.
    void HooksRefusantAjout(const void* AData, QList<THookXi*>& AHooks);
    const QList<THookXi*>& Hooks() const noexcept { return FHooks; }

    TIndexCreation_* IndexCreation() const noexcept { return FIndexCreation.get(); }
    const TNumerosLibres& Libres() const noexcept { return FLibres; }
    const TypeInfosArticleXi& InfosArticle() const noexcept { return FInfosArticle; }
    // The field descriptors of the record type, built on first use; none when the record type does
    // not declare its fields.
    TInfosChamps* InfosChamps();
    // Record objects alive, the empty record and the transactions' backups apart: the number of
    // records outside transactions.
    int32_t NbObjetsArticles() const noexcept { return FAllocateurArticles.NbElemsAlloues(); }
    int32_t NbObjetsBackups() const noexcept { return FAllocateurBackups.NbElemsAlloues() - 1; }
    void* DonneesArticle(TArticleXi_* AArticle) const noexcept {
        return reinterpret_cast<char*>(AArticle) + FInfosArticle.FOffsetDonnees;
    }

protected:
    // The snapshot of a starting transaction: derived tables that keep more state return their own
    // kind and extend SauverEtat and RestaurerEtat.
    virtual std::unique_ptr<TSauvegardeXi> CreerSauvegarde() const;
    virtual void SauverEtat(TSauvegardeXi& ADest) const;
    virtual void RestaurerEtat(const TSauvegardeXi& ASource);

    int32_t FStatut = 0;
    THookXi* FHookRefus = nullptr;

private:
    void DemarrerTransactionEnAttente();
    TArticleXi_* NouvelArticle(const void* AData);
    TArticleXi_* ArticleDeDonnees(void* AData) const noexcept {
        return reinterpret_cast<TArticleXi_*>(static_cast<char*>(AData) - FInfosArticle.FOffsetDonnees);
    }
    // Ajouter of AData, or of the record object AArticle filled already; APlace once the record
    // is in the table.
    uint32_t AjouterObjet(const void* AData, TArticleXi_* AArticle, bool& APlace);
    template <class Ajout>
    void AjouterEnLot(const QList<const void*>& ADonnees, TCardinalDynArray& ANumeros, const Ajout& AAjout);
    void DetruireArticle(TArticleXi_* AArticle) { FAllocateurArticles.DetruireObjet(AArticle); }
    void SauvegarderArticle(TArticleXi_* AArticle);
    // Gives the record object back, or keeps it for the transaction ATransaction.
    void LibererArticle(TArticleXi_* AArticle, TInfosTransaction* ATransaction);
    void ValiderListes(TInfosTransaction& ATransaction, TInfosTransaction* AEnglobante);
    // The first number of ANumeros that is missing or given a second time, 0 when none.
    uint32_t PremierNumeroInvalide(const TCardinalDynArray& ANumeros) const;
    void EntrerModeBatch(const TCardinalDynArray& ANumeros);
    void QuitterModeBatch();

    TypeInfosArticleXi FInfosArticle;
    std::unique_ptr<TInfosTransaction> FTransaction; // the innermost real transaction
    TAllocateurBackups FAllocateurBackups;
    TAllocateurArticlesXi FAllocateurArticles;
    TAllocateurBufferTmp FAllocateurBuffers;
    int32_t FNbArticles = 0;
    QList<THookXi*> FHooks;       // owned; copies taken for each notification share the list
    TListeArticlesXi FArticles;   // position n-1: record n, or none when n is free
    TArticleXi_* FArticleVide;    // from FAllocateurBackups, which is never cleared
    TNumerosLibres FLibres;
    std::unique_ptr<TInfosChamps> FInfosChamps;
    bool FInfosChampsConstruits = false;
    std::unique_ptr<TIndexCreation_> FIndexCreation;
    int32_t FNbDebutsEnAttente = 0;
    bool FModeBatch = false;      // sorted indexes in batch mode (DebutSuppressionsMultiples)
    uint64_t FGeneration = 0;
};

// A table in transaction, from DebuterTransaction, ended once.
struct TypeTransactionXi {
    TCustomXi* FXi = nullptr;
    void Valider();
    void Annuler();
};

// Walks the existing numbers of a table in ascending order; deleting the current record on the
// way is fine.
struct TypeParcoursNumerosXi {
    const TCustomXi* FXi;
    uint32_t FNumero = 0; // 0 before the first step

    explicit TypeParcoursNumerosXi(const TCustomXi* AXi) : FXi(AXi) {}
    TypeParcoursNumerosXi GetEnumerator() const { return *this; }
    bool MoveNext();

    struct TFin {};
    struct TParcours {
        TypeParcoursNumerosXi* FParcours;
        bool FValide;
        uint32_t operator*() const noexcept { return FParcours->FNumero; }
        TParcours& operator++() {
            FValide = FParcours->MoveNext();
            return *this;
        }
        bool operator==(TFin) const noexcept { return !FValide; }
    };
    TParcours begin() { return {this, MoveNext()}; }
    TFin end() const noexcept { return {}; }
};

// A table of records of type T, for callers that hold records by value.
template <class T>
class TCustomXiDe : public TCustomXi {
    ZV_CLASSE(TCustomXiDe, TCustomXi)
public:
    TCustomXiDe() : TCustomXi(TArticle<T>::Classe()) {}

    uint32_t Ajouter(const T& AArticle) { return TCustomXi::Ajouter(&AArticle); }
    bool Lire(uint32_t ANumero, T& AArticle) const { return TCustomXi::Lire(ANumero, &AArticle); }
    bool Modifier(uint32_t ANumero, const T& AArticle) { return TCustomXi::Modifier(ANumero, &AArticle); }
    // The stored record in place, none when it is missing; valid until the record is deleted.
    const T* Donnees(uint32_t ANumero) const noexcept { return static_cast<const T*>(DonneesDeNumero(ANumero)); }

    using TCustomXi::Ajouter;
    using TCustomXi::Lire;
    using TCustomXi::Modifier;
};

} // namespace zv
