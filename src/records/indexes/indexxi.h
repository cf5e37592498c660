#pragma once
// Indexes: an index orders the records of one table and turns a 1-based rank into a record number
// and back. Every table owns its number-order index (TIndexCreation_); sorted indexes are hooks of
// their table.

#include "foundation/arrays/dynarray.h"
#include "records/tables/hookxi.h"

#include <QtCore/QList>

#include <cstdint>
#include <memory>

namespace zv {

// Negative, 0 or positive as the record ARecord sorts before, with or after the key AKey (a record
// buffer holding the key fields). ALevel <= 0 compares every key field, k the first k only.
using TypeComparaisonIndex = int32_t (*)(void* AData, const void* ARecord, const void* AKey, int32_t ALevel);

class TIndexXi : public THookXi {
    ZV_CLASSE(TIndexXi, THookXi)
public:
    explicit TIndexXi(TCustomXi* AXi) : THookXi(AXi) {}

    // One step of a walk: the rank and number that follow ARang, ANumero; number 0 past the end.
    virtual void Suivant(int32_t& ARang, uint32_t& ANumero) = 0;
    // The number at a rank, 0 when there is none.
    virtual uint32_t NumeroDeRang(int32_t ARang) = 0;
    // The rank of a record, 0 when it is not in the index.
    virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
    // The numbers in index order.
    virtual void ListeNumeros(TCardinalDynArray& ANumeros) = 0;
    virtual int32_t NbArticles() = 0;

    // Multiple deletion of the records ANumeros, which all exist: the index blanks their entries at
    // once and ignores the individual deletions that follow, until SortirModeBatch compacts it.
    // The table enters it inside a transaction of its own and cancels that transaction when the
    // deletion does not complete, so the index never keeps blanked entries of records still there.
    virtual void DeclarerModeBatch(const TCardinalDynArray& /*ANumeros*/) {}
    virtual void SortirModeBatch() {}

    // A load of many records into the empty table (TCustomXi::AjouterListe): the index may take
    // the records ADonnees, which the table then adds in order, as one batch built by one sort when
    // TerminerChargement comes, refusing exactly what one-by-one additions would. False when it
    // takes them one by one.
    virtual bool DebuterChargement(const QList<const void*>& /*ADonnees*/) { return false; }
    virtual void TerminerChargement() {}

    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}

protected:
    // The index's comparison and its data; the object it belongs to, owned, when it is not the
    // index itself.
    std::unique_ptr<TObject> FObjetComparaison;
    TypeComparaisonIndex FComparer = nullptr;
    void* FDonneesComparaison = nullptr;
};

} // namespace zv
