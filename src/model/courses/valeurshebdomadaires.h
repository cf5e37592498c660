#pragma once
// One Integer per week of the year, as the teacher quotas and the staff tables keep them. A week
// outside 1 to 52 raises ERangeError.

#include "foundation/domains/domaine.h"

#include <array>
#include <cstdint>

namespace zv {

struct TypeFixedArrayOfValeurHebdomadaire {
    // FValeurs[w - 1] for week w.
    std::array<int32_t, 52> FValeurs{};

    int32_t GetValeur(TypeIntervalleDomaineHebdomadaire ASemaine) const;
    void SetValeur(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t AValeur);
    // Every week 0.
    void Vider() { FValeurs.fill(0); }
    // Every week 0, then AValeur for each week of ADomaine.
    void Remplir(int32_t AValeur, const TypeDomaine& ADomaine);
    // Every value of AValeurs.
    void Copier(const TypeFixedArrayOfValeurHebdomadaire& AValeurs) { FValeurs = AValeurs.FValeurs; }
    // AValeurs' value added for each week of ADomaineFiltre.
    void Ajouter(const TypeFixedArrayOfValeurHebdomadaire& AValeurs, const TypeDomaine& ADomaineFiltre);
    // The sum of the values of the weeks of ADomaineFiltre.
    int32_t Cumuler(const TypeDomaine& ADomaineFiltre) const;
    // The weeks of ADomaineFiltre whose value is above 0.
    TypeDomaine DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const;
    friend bool operator==(const TypeFixedArrayOfValeurHebdomadaire&, const TypeFixedArrayOfValeurHebdomadaire&) = default;
};

} // namespace zv
