#pragma once
// One 32-bit value per week 1 to 52, seen as an Integer, a set of 32 bits or two 16-bit words.
// Sums saturate at the infinity markers (methodesmathematique.h). A week argument outside 1 to 52
// raises ERangeError.

#include "foundation/core/classe.h"
#include "foundation/domains/domaine.h"
#include "foundation/types/methodesbitset.h"
#include "foundation/types/methodesmathematique.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zv {

// The two words of a value, the low one first.
struct TypeValeur2Mots {
    int16_t Un = 0;
    int16_t Deux = 0;
};

// One 32-bit value and its views.
struct TypeValeur {
    int32_t Val = 0;

    BitSet Ens() const { return BitSet(Val); }
    void SetEns(BitSet AEns) { Val = int32_t(AEns); }
    TypeValeur2Mots Mots() const { return std::bit_cast<TypeValeur2Mots>(Val); }
    void SetMots(const TypeValeur2Mots& AMots) { Val = std::bit_cast<int32_t>(AMots); }
};
static_assert(sizeof(TypeValeur) == 4 && sizeof(TypeValeur2Mots) == 4);

class TFixedArrayOfTypeValeur : public TObject {
    ZV_CLASSE(TFixedArrayOfTypeValeur, TObject)
public:
    // All values 0.
    TFixedArrayOfTypeValeur() = default;

    int32_t GetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const;
    void SetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t AValeur);
    // Adds AValeur to the week's value; an infinite value stays.
    void Ajouter(int32_t AValeur, TypeIntervalleDomaineHebdomadaire ASemaine);
    // The same for each week of the domain.
    void Ajouter(int32_t AValeur, const TypeDomaine& ADomaine);
    // Adds, for each week of the domain, AValeurs' value of that week.
    void Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine);
    // The smallest (MM_ValMin) or largest (MM_ValMax) value over the weeks of the domain; +infinity
    // or -infinity respectively for an empty domain.
    TypeValeur GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const;

private:
    // FValeurs[w - 1] for week w.
    std::array<TypeValeur, 52> FValeurs{};
};

} // namespace zv
