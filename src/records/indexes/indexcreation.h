#pragma once
// TIndexCreation_: the number-order index every table owns. Its ranks follow the existing record
// numbers in ascending order, computed from the table's free numbers: nothing is stored, so it
// needs no transaction of its own. It is not a hook.

#include "records/indexes/indexxi.h"

namespace zv {

class TIndexCreation_ : public TIndexXi {
    ZV_CLASSE(TIndexCreation_, TIndexXi)
public:
    explicit TIndexCreation_(TCustomXi* AXi) : TIndexXi(AXi) {}

    // Goes on after ANumero even when the table changed since ARang was reached (the current
    // record deleted, records below it added or deleted).
    void Suivant(int32_t& ARang, uint32_t& ANumero) override;
    uint32_t NumeroDeRang(int32_t ARang) override { return NumeroDeRangConst(ARang); }
    int32_t RangDeNumero(uint32_t ANumero) override { return RangDeNumeroConst(ANumero); }
    void ListeNumeros(TCardinalDynArray& ANumeros) override;
    int32_t NbArticles() override;

    uint32_t NumeroDeRangConst(int32_t ARang) const;
    int32_t RangDeNumeroConst(uint32_t ANumero) const;

private:
    // How many existing records have a number up to ANumero.
    int32_t NombreJusqua(uint32_t ANumero) const;
};

} // namespace zv
