#pragma once
// Transactional singletons: objects, one per class, whose state follows nested transactions like
// a table's records do.
//
// DebuterTransaction only counts an opening. Before the first change made under an opening, the
// subclass calls AvantModification, which takes a saved state: a copy of the object (CopierEtat)
// that holds the openings merged into it and the saved state of the enclosing transaction, as a
// chain. Commit and Rollback are called as many times as DebuterTransaction, innermost first.

#include "foundation/core/objetinterfacable.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace zv {

class TObjetTransactionnel : public TObjetInterfacable {
    ZV_CLASSE(TObjetTransactionnel, TObjetInterfacable)
public:
    TObjetTransactionnel() : TObjetInterfacable(false) {}
    // Frees the saved states left (a subclass's fields are already gone here: deleting the object
    // cancels its transactions first, see operator delete).
    ~TObjetTransactionnel() override;
    // Cancels every open transaction while the whole object is still alive, then deletes it.
    void operator delete(TObjetTransactionnel* AObjet, std::destroying_delete_t);

    // Called when there is neither a pending opening nor a saved state to roll back.
    virtual void RienAAnnuler() {}
    // Called on a saved state just before it is freed.
    virtual void LibererSauvegarde() {}
    // Copies back the fields of the subclasses from ASauvegarde, a saved state of the same class.
    virtual void RestaurerDepuis(const TObjetTransactionnel& ASauvegarde) { (void)ASauvegarde; }
    // The database is being emptied.
    virtual void Initialiser() {}
    virtual void DebuterTransaction() { ++FNbDebutsEnAttente; }
    virtual void Commit();
    virtual void Rollback();

    // Rolls back until no transaction is open.
    void AnnulerTransactions();

    int32_t NbDebutsEnAttente() const noexcept { return FNbDebutsEnAttente; }
    const TObjetTransactionnel* Sauvegarde() const noexcept { return FSauvegarde; }

protected:
    // To call before each change of the subclass's state: takes the saved state when an opening
    // is pending.
    void AvantModification();
    // A new object of the same class holding copies of the subclass's fields.
    virtual TObjetTransactionnel* CopierEtat() const = 0;

private:
    static void LibererEtat(TObjetTransactionnel* AEtat);

    int32_t FNbDebutsEnAttente = 0;
    TObjetTransactionnel* FSauvegarde = nullptr; // owned
};

// The transactional singletons of a database, by class; owns them.
class TCollectionSingletonsTransactionnels : public TObject {
    ZV_CLASSE(TCollectionSingletonsTransactionnels, TObject)
public:
    TCollectionSingletonsTransactionnels() = default;
    TCollectionSingletonsTransactionnels(const TCollectionSingletonsTransactionnels&) = delete;
    TCollectionSingletonsTransactionnels& operator=(const TCollectionSingletonsTransactionnels&) = delete;

    // Keys AObjet by its class; replaces (and frees) an earlier object of that class.
    void Ajouter(TObjetTransactionnel* AObjet);
    TObjetTransactionnel* Trouver(const TClasse& AClasse) const noexcept;
    int32_t Count() const noexcept { return int32_t(FObjets.size()); }

    void Initialiser();
    void Commit();
    void Rollback();

private:
    struct TSupprimeur {
        void operator()(TObjetTransactionnel* AObjet) const { delete AObjet; }
    };
    std::vector<std::pair<const TClasse*, std::unique_ptr<TObjetTransactionnel, TSupprimeur>>> FObjets;
};

} // namespace zv
