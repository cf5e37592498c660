#include "foundation/process/stockage.h"

#include <algorithm>

namespace zv {

TStockage::TStockage(bool AFILO) : StockageFILO(AFILO) {}

void TStockage::Add(int32_t AValeur) {
    ++Nombre;
    if (NbPages * CTaillePage < Nombre) {
        ++NbPages;
        FTableStockage.resize(size_t(NbPages) * CTaillePage);
    }
    FTableStockage[Nombre - 1] = AValeur;
}

int32_t TStockage::Extraire() {
    if (Nombre == 0)
        return 0;
    --Nombre;
    int32_t v;
    if (StockageFILO) {
        v = FTableStockage[Nombre];
    } else {
        v = FTableStockage[0];
        std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + Nombre + 1, FTableStockage.begin());
    }
    if (NbPages * CTaillePage - CTaillePage >= Nombre) {
        --NbPages;
        FTableStockage.resize(size_t(NbPages) * CTaillePage);
        FTableStockage.shrink_to_fit();
    }
    return v;
}

namespace {

int32_t GIndiceNetBaseCourant = 0;

TPile& PileIndicesNetBase() {
    static TPile p;
    return p;
}

} // namespace

int32_t IndiceNetBaseCourant() noexcept {
    return GIndiceNetBaseCourant;
}

void DefinirIndiceNetBaseCourant(int32_t AIndice) noexcept {
    GIndiceNetBaseCourant = AIndice;
}

void EmpilerIndiceNetBaseCourant() {
    PileIndicesNetBase().Add(GIndiceNetBaseCourant);
}

void DepilerIndiceNetBaseCourant() {
    TPile& p = PileIndicesNetBase();
    if (p.Encore())
        GIndiceNetBaseCourant = p.Extraire();
}

} // namespace zv
