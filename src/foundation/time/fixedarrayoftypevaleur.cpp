#include "foundation/time/fixedarrayoftypevaleur.h"

#include "foundation/containers/stockagecompte.h"

#include <algorithm>

namespace zv {

namespace {

// The position of week ASemaine; ERangeError outside 1 to 52.
size_t Position(TypeIntervalleDomaineHebdomadaire ASemaine) {
    if (ASemaine < 1 || ASemaine > 52)
        ErreurVerificationEtendue();
    return size_t(ASemaine) - 1;
}

// Calls AAction with the position of each week of the domain.
template <class Action>
void PourChaqueSemaine(const TypeDomaine& ADomaine, const Action& AAction) {
    for (uint64_t v = ADomaine.ValeurMasquee(); v; v &= v - 1)
        AAction(size_t(std::countr_zero(v)) - 1);
}

} // namespace

int32_t TFixedArrayOfTypeValeur::GetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine) const {
    return FValeurs[Position(ASemaine)].Val;
}

void TFixedArrayOfTypeValeur::SetValeurEntiereHebdomadaire(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t AValeur) {
    FValeurs[Position(ASemaine)].Val = AValeur;
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, TypeIntervalleDomaineHebdomadaire ASemaine) {
    TMethodesMathematique::IncrementerSansDebordement(FValeurs[Position(ASemaine)].Val, AValeur);
}

void TFixedArrayOfTypeValeur::Ajouter(int32_t AValeur, const TypeDomaine& ADomaine) {
    PourChaqueSemaine(ADomaine, [&](size_t p) { TMethodesMathematique::IncrementerSansDebordement(FValeurs[p].Val, AValeur); });
}

void TFixedArrayOfTypeValeur::Ajouter(const TFixedArrayOfTypeValeur& AValeurs, const TypeDomaine& ADomaine) {
    PourChaqueSemaine(ADomaine, [&](size_t p) {
        TMethodesMathematique::IncrementerSansDebordement(FValeurs[p].Val, AValeurs.FValeurs[p].Val);
    });
}

TypeValeur TFixedArrayOfTypeValeur::GetValeur(const TypeDomaine& ADomaine, TypeMinOuMax AMinOuMax) const {
    const bool minimum = AMinOuMax == TypeMinOuMax::MM_ValMin;
    TypeValeur resultat{minimum ? cPlusInfini : cMoinsInfini};
    PourChaqueSemaine(ADomaine, [&](size_t p) {
        resultat.Val = minimum ? std::min(resultat.Val, FValeurs[p].Val) : std::max(resultat.Val, FValeurs[p].Val);
    });
    return resultat;
}

} // namespace zv
