#pragma once
// A sorted set of record numbers of one table that stays consistent with it: a hook removes the
// numbers of deleted records, empties the set with the table and follows its transactions.
//
// The set and its hook free each other: freeing the set detaches and frees its hook; the table
// freeing the hook (when it is destroyed) frees the set. A set lives no longer than its table.

#include "records/transactions/collectiontransactionnelle.h"
#include "records/tables/hookxi.h"

namespace zv {

class TEnsembleNumerosArticles;

// Keeps a transactional collection of record numbers in step with its table.
class TWrapperCollection : public THookXi {
    ZV_CLASSE(TWrapperCollection, THookXi)
public:
    TWrapperCollection(TCustomXi* AXi, TCollection_Transactionnelle_Cardinal* ACollection)
        : THookXi(AXi), FCollection(ACollection) {}
    // Leaves the table's hooks; frees the set of record numbers it belongs to.
    ~TWrapperCollection() override;

    void ApresSuppression(uint32_t ANumero) override;
    void Vider() override;
    std::unique_ptr<TObject> DebuterTransaction() override;
    void AnnulerTransaction(TObject* AEtat) override;
    void ValiderTransaction(TObject* AEtat) override;

    TCollection_Transactionnelle_Cardinal* FCollection;
};

class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
    ZV_CLASSE(TEnsembleNumerosArticles, TEnsemble_Transactionnel)
public:
    // An empty set, with its hook registered on AXi.
    explicit TEnsembleNumerosArticles(TCustomXi* AXi);
    ~TEnsembleNumerosArticles() override;

    TWrapperCollection* FWrapper;
};

} // namespace zv
