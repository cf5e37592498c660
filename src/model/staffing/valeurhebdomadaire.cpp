#include "model/staffing/valeurhebdomadaire.h"

#include "foundation/containers/stockagecompte.h"

namespace zv {

namespace valeurhebdomadaire {

std::size_t PositionSemaine(TypeIntervalleDomaineHebdomadaire ASemaine) {
    if (ASemaine < 1 || ASemaine > 52)
        ErreurVerificationEtendue();
    return ASemaine - 1;
}

} // namespace valeurhebdomadaire

int32_t TypeFixedArrayOfValeurHebdomadaire::GetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const {
    return FValeurs.FValeurs[valeurhebdomadaire::PositionSemaine(ASemaine)];
}

void TypeFixedArrayOfValeurHebdomadaire::SetValeurHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine,
                                                              int32_t AValeur) {
    FValeurs.FValeurs[valeurhebdomadaire::PositionSemaine(ASemaine)] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::Remplir(int32_t AValeur, const TypeDomaine& ADomaine) {
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        FValeurs.FValeurs[semaine - 1] = ADomaine.Contient(semaine) ? AValeur : 0;
}

} // namespace zv
