#pragma once
// Fifty-two weekly values, one Integer for each week 1 to 52, as a teacher's quotas are kept.

#include "foundation/domains/domaine.h"

namespace zv {

ZV_ARTICLE(TypeIntegerParSemaine, ZV_CHAMP(FValeurs))

struct TypeFixedArrayOfValeurHebdomadaire {
    TypeIntegerParSemaine FValeurs;

    // ERangeError for a week outside 1 to 52.
    int32_t GetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const;
    void SetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t AValeur);
    // Every week 0.
    void Vider() { FValeurs = TypeIntegerParSemaine(); }
    // AValeur in each week of ADomaine, 0 in the others.
    void Remplir(int32_t AValeur, const TypeDomaine& ADomaine);

    friend bool operator==(const TypeFixedArrayOfValeurHebdomadaire&,
                           const TypeFixedArrayOfValeurHebdomadaire&) = default;
};
ZV_ARTICLE(TypeFixedArrayOfValeurHebdomadaire, ZV_CHAMP(FValeurs))

} // namespace zv
