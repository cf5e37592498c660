#include "records/indexes/indexcreation.h"

#include "records/tables/customxi.h"

namespace zv {

uint32_t TIndexCreation_::NumeroDeRangConst(int32_t ARang) const {
    if (ARang <= 0 || ARang > FXi->NbArticles())
        return 0;
    const TEnsemble_Transactionnel& libres = FXi->Libres();
    const int32_t nbLibres = libres.Count();
    const auto rang = uint32_t(ARang);
    if (nbLibres == 0)
        return rang;
    if (rang >= libres.GetVal(nbLibres - 1))
        return rang + uint32_t(nbLibres);
    // The answer is rang + k for the first k whose free number f(k) (0-based) is above rang + k;
    // f(k) - k never decreases, so the test is monotonous.
    if (nbLibres <= 7) {
        for (int32_t k = 0; k < nbLibres; ++k)
            if (rang + uint32_t(k) < libres.GetVal(k))
                return rang + uint32_t(k);
        return rang + uint32_t(nbLibres);
    }
    int32_t bas = 0, haut = nbLibres;
    while (bas < haut) {
        const int32_t milieu = (bas + haut) / 2;
        if (libres.GetVal(milieu) - uint32_t(milieu) > rang)
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return rang + uint32_t(bas);
}

int32_t TIndexCreation_::RangDeNumeroConst(uint32_t ANumero) const {
    if (!FXi->Existe(ANumero))
        return 0;
    int32_t libresAvant = 0;
    FXi->Libres().Dichotomy(ANumero, libresAvant);
    return int32_t(ANumero) - libresAvant;
}

int32_t TIndexCreation_::NombreJusqua(uint32_t ANumero) const {
    const TEnsemble_Transactionnel& libres = FXi->Libres();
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
