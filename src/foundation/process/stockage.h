#pragma once
// A queue or stack of integers held in pages of ten, and the process-wide stack through which
// code that works on another open base saves and restores the current base index.

#include "foundation/core/classe.h"

#include <cstdint>
#include <vector>

namespace zv {

class TStockage : public TObject {
    ZV_CLASSE(TStockage, TObject)
public:
    // AFILO: last in, first out (a stack); otherwise first in, first out (a queue).
    explicit TStockage(bool AFILO);
    ~TStockage() override = default;

    void Add(int32_t AValeur);
    bool Encore() const noexcept { return Nombre != 0; }
    // The last value stored (stack) or the first (queue); 0 when empty, like a stored 0, so
    // callers test Encore first.
    int32_t Extraire();

    uint32_t GetNombre() const noexcept { return Nombre; }
    uint32_t GetNbPages() const noexcept { return NbPages; }
    bool GetStockageFILO() const noexcept { return StockageFILO; }

    static constexpr uint32_t CTaillePage = 10;

private:
    uint32_t Nombre = 0;
    uint32_t NbPages = 0;
    std::vector<int32_t> FTableStockage; // NbPages * CTaillePage values
    bool StockageFILO;
};

class TPile : public TStockage {
    ZV_CLASSE(TPile, TStockage)
public:
    TPile() : TStockage(true) {}
};

// The index of the open base the program works on (0 at start).
int32_t IndiceNetBaseCourant() noexcept;
void DefinirIndiceNetBaseCourant(int32_t AIndice) noexcept;
// Saves the current base index on the process-wide stack...
void EmpilerIndiceNetBaseCourant();
// ...and restores the last one saved; nothing when none is saved.
void DepilerIndiceNetBaseCourant();

} // namespace zv
