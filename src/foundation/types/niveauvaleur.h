#pragma once
// A value with a level: of two pairs the stronger is the one of higher level, then of higher value.

#include <cstdint>

namespace zv {

struct TypeNiveauValeur {
    uint8_t Niveau = 0;
    int32_t Valeur = 0;

    friend constexpr bool operator==(const TypeNiveauValeur&, const TypeNiveauValeur&) = default;
};

// ACourant becomes ACandidat when ACandidat is stronger.
constexpr void GarderLePlusFort(TypeNiveauValeur& ACourant, const TypeNiveauValeur& ACandidat) {
    if (ACandidat.Niveau > ACourant.Niveau)
        ACourant = ACandidat;
    else if (ACandidat.Niveau == ACourant.Niveau && ACandidat.Valeur > ACourant.Valeur)
        ACourant.Valeur = ACandidat.Valeur;
}

} // namespace zv
