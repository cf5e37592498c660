#pragma once
// TNumerosLibres: the free numbers of a table, ascending, in a transactional order-statistic tree,
// so that taking the smallest, freeing one in the middle and dropping those above the last record
// cost O(log n) each. Positions are 0-based.

#include "records/transactions/arbretransactionnel.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

class TNumerosLibres {
public:
    int32_t Count() const noexcept { return FArbre.Count(); }
    uint32_t GetVal(int32_t APosition) const { return FArbre[APosition]; }
    QList<uint32_t> Items() const {
        QList<uint32_t> items;
        items.reserve(Count());
        FArbre.Arbre().Parcourir(0, [&items](uint32_t n) {
            items.append(n);
            return true;
        });
        return items;
    }
    // True with the position of AVal, or false with the position where it would go (the count of
    // free numbers below it).
    bool Dichotomy(uint32_t AVal, int32_t& APos) const {
        APos = FArbre.Arbre().Premier([AVal](uint32_t n) { return n < AVal; });
        return APos < Count() && FArbre[APos] == AVal;
    }
    bool Contains(uint32_t AVal) const {
        int32_t position = 0;
        return Dichotomy(AVal, position);
    }
    // False, and nothing changes, when AVal is already free.
    bool Add(uint32_t AVal) {
        int32_t position = 0;
        if (Dichotomy(AVal, position))
            return false;
        FArbre.Inserer(position, AVal);
        return true;
    }
    void Delete(int32_t APosition) { FArbre.Supprimer(APosition); }
    // The ARang-th (1-based) number that is not free, for ARang >= 1.
    uint32_t NumeroNonLibre(uint32_t ARang) const {
        // The answer is ARang + k for the first k whose free number (0-based k) is above ARang + k;
        // a free number minus its position never decreases.
        const int32_t k = FArbre.Arbre().PremierAvecRang([ARang](uint32_t n, int32_t r) { return n - uint32_t(r) <= ARang; });
        return ARang + uint32_t(k);
    }
    void Clear() { FArbre.Vider(); }

    void InitTrans() { FArbre.InitTrans(); }
    void Commit() { FArbre.Commit(); }
    void Rollback() { FArbre.Rollback(); }

private:
    TArbreTransactionnel<uint32_t> FArbre;
};

} // namespace zv
