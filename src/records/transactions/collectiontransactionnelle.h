#pragma once
// Transactional collections: growable arrays of numbers or record objects that open nested
// transactions, journal each change as the operation that undoes it, and on Rollback undo exactly
// the changes of the innermost open transaction. Outside any transaction a collection is a plain
// array: the journal exists only while a transaction is open.
//
// A full backup (Clear, DeclarerModeBatch inside a transaction) saves the whole array once and
// stops the journalling until the transaction ends.
//
// The batch mode serves multiple deletions: the positions to remove are blanked at once (0 marks
// a hole, since record numbers and record objects are never 0), and SortirModeBatch compacts the
// array in one pass. In between, every operation that reads or writes elements raises
// EModeBatchInterdit.
//
// Positions are 0-based and never checked against the bounds: callers pass positions in range.

#include "foundation/arrays/dynarray.h"
#include "foundation/errors/exception.h"
#include "foundation/containers/liste.h"

#include <cstdint>
#include <memory>

namespace zv {

struct TArticleXi_;

// Each names the operation that undoes a change, not the change itself.
enum class TypeGenreRollback : uint8_t { opInsert, opDel, opMove, opRestore, opSet };

class EModeBatchInterdit : public Exception {
    ZV_EXCEPTION(EModeBatchInterdit, Exception)
public:
    using Exception::Exception;
};

template <class T>
class TJournalRollback;

template <class T>
class TCollection_Transactionnelle : public TObject {
    ZV_CLASSE(TCollection_Transactionnelle, TObject)
public:
    TCollection_Transactionnelle();
    ~TCollection_Transactionnelle() override;
    TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
    TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

    int32_t Count() const noexcept { return FCount; }
    int32_t Capacity() const noexcept { return FCapacity; }

    T GetVal(int32_t N) const {
        if (FModeBatch)
            ErreurModeBatch();
        return FItems[N];
    }
    // A copy of the elements.
    QList<T> Items() const;
    // Removes and answers the element at APos.
    T Delete(int32_t APos);
    // Empties the collection. Inside a transaction the storage goes to the journal as its backup.
    void Clear();

    void InitTrans();
    void Commit();
    void Rollback();
    // Open transactions; 0 when the collection has no journal.
    int32_t NbTransactions() const noexcept;

    void DeclarerModeBatch(const TypeListeInteger& APosTrous);
    void SortirModeBatch();
    bool ModeBatch() const noexcept { return FModeBatch; }

protected:
    // Makes room, shifts the tail up and stores X at APos.
    void Inserer(int32_t APos, T X);
    void Deplacer(int32_t APos1, int32_t APos2);
    // Stores X at APos and answers the former element.
    T Remplacer(int32_t APos, T X);
    // Without the batch-mode check: for the derived collections once they made it.
    T Element(int32_t N) const noexcept { return FItems[N]; }
    void VerifierModeBatch() const {
        if (FModeBatch)
            ErreurModeBatch();
    }
    // Storage for at least ACapacite elements.
    void Reserver(int32_t ACapacite);
    // Writes within the storage without journalling nor counting (for a refill that a full backup
    // of the transaction covers).
    void Ecrire(int32_t N, T X) noexcept { FItems[N] = X; }
    void FixerCount(int32_t ACount) noexcept { FCount = ACount; }

    [[noreturn]] static void ErreurModeBatch();

private:
    struct TypeOpRollback;
    friend class TJournalRollback<T>;

    TypeOpRollback* Journaliser(TypeGenreRollback AGenre, int32_t APosition);
    void SauvegardeComplete(bool ACopier);
    void Annuler(const TypeOpRollback& AOp);
    void Grandir();
    void NouveauStockage(int32_t ACapacite);

    int32_t FCount = 0;
    int32_t FCapacity = 0;
    T* FItems = nullptr;
    std::unique_ptr<TJournalRollback<T>> FJournal;
    bool FModeBatch = false;
};

class TCollection_Transactionnelle_Cardinal;

struct TypeEnumerateur_Collection_Cardinal {
    const TCollection_Transactionnelle_Cardinal* FColl;
    int32_t FPos = -1;
    uint32_t FCurrent = 0;

    // Reads the live collection.
    bool MoveNext();
    uint32_t Current() const noexcept { return FCurrent; }

    struct TFin {};
    struct TParcours {
        TypeEnumerateur_Collection_Cardinal* FEnumerateur;
        bool FValide;
        uint32_t operator*() const noexcept { return FEnumerateur->FCurrent; }
        TParcours& operator++() {
            FValide = FEnumerateur->MoveNext();
            return *this;
        }
        bool operator==(TFin) const noexcept { return !FValide; }
    };
    TParcours begin() { return {this, MoveNext()}; }
    TFin end() const noexcept { return {}; }
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
    ZV_CLASSE(TCollection_Transactionnelle_Cardinal, TCollection_Transactionnelle<uint32_t>)
public:
    TypeEnumerateur_Collection_Cardinal GetEnumerator() const {
        VerifierModeBatch();
        return {this};
    }
    // Over ascending elements from ADebut: true with the position of AVal, or false with the
    // position where it would be inserted.
    bool Dichotomy(uint32_t AVal, int32_t& APos, int32_t ADebut = 0) const;
    virtual void RetirerValeur(uint32_t AVal) = 0;
};

class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
    ZV_CLASSE(TListe_Transactionnelle, TCollection_Transactionnelle_Cardinal)
public:
    void Insert(int32_t APos, uint32_t X) { Inserer(APos, X); }
    void MovePos(int32_t APos1, int32_t APos2) { Deplacer(APos1, APos2); }
    // Deletes every occurrence, from the end; answers how many.
    int32_t RemoveAll(uint32_t AVal);
    void RetirerValeur(uint32_t AVal) override { RemoveAll(AVal); }
};

// Elements strictly ascending.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
    ZV_CLASSE(TEnsemble_Transactionnel, TCollection_Transactionnelle_Cardinal)
public:
    // False, and nothing changes, when AVal is present.
    bool Add(uint32_t AVal);
    bool Contains(uint32_t AVal) const;
    // The position of AVal, or -Count-1 when absent.
    int32_t Find(uint32_t AVal) const;
    bool Remove(uint32_t AVal);
    // The values of an ascending list, each once; ERangeError, leaving the set empty, when a value
    // is below the one before it.
    void AssignSorted(const TCardinalDynArray& AListeTriee);
    void RetirerValeur(uint32_t AVal) override { Remove(AVal); }
};

// The records of a table: position n-1 holds the record object numbered n, or none.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
    ZV_CLASSE(TListeArticlesXi, TCollection_Transactionnelle<TArticleXi_*>)
public:
    void SetVal(int32_t APos, TArticleXi_* AArticle) { Remplacer(APos, AArticle); }
    TArticleXi_* Echanger(int32_t APos, TArticleXi_* AArticle) { return Remplacer(APos, AArticle); }
    void Append(TArticleXi_* AArticle) { Inserer(Count(), AArticle); }
};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TCollection_Transactionnelle<TArticleXi_*>;

} // namespace zv
