#include "records/indexes/indexcreation.h"

#include "records/tables/customxi.h"

namespace zv {

uint32_t TIndexCreation_::NumeroDeRangConst(int32_t ARang) const {
    if (ARang <= 0 || ARang > FXi->NbArticles())
        return 0;
    return FXi->Libres().NumeroNonLibre(uint32_t(ARang));
}

int32_t TIndexCreation_::RangDeNumeroConst(uint32_t ANumero) const {
    if (!FXi->Existe(ANumero))
        return 0;
    int32_t libresAvant = 0;
    FXi->Libres().Dichotomy(ANumero, libresAvant);
    return int32_t(ANumero) - libresAvant;
}

int32_t TIndexCreation_::NombreJusqua(uint32_t ANumero) const {
    const TNumerosLibres& libres = FXi->Libres();
    if (ANumero >= uint32_t(FXi->NbArticles()) + uint32_t(libres.Count()))
        return FXi->NbArticles();
    int32_t position = 0;
    const bool libre = libres.Dichotomy(ANumero, position);
    return int32_t(ANumero) - position - (libre ? 1 : 0);
}

void TIndexCreation_::Suivant(int32_t& ARang, uint32_t& ANumero) {
    // The rank no longer holds the current number (the table changed during the walk): go on
    // after that number.
    if (ANumero != 0 && NumeroDeRangConst(ARang) != ANumero)
        ARang = NombreJusqua(ANumero);
    ++ARang;
    ANumero = NumeroDeRangConst(ARang);
}

void TIndexCreation_::ListeNumeros(TCardinalDynArray& ANumeros) {
    FXi->ListeNumeros(ANumeros);
}

int32_t TIndexCreation_::NbArticles() {
    return FXi->NbArticles();
}

} // namespace zv
