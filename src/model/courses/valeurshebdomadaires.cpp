#include "model/courses/valeurshebdomadaires.h"

#include "foundation/containers/stockagecompte.h"

namespace zv {

namespace valeurshebdomadaires {

size_t PositionSemaine(TypeIntervalleDomaineHebdomadaire ASemaine) {
    if (ASemaine < 1 || ASemaine > 52)
        ErreurVerificationEtendue();
    return size_t(ASemaine) - 1;
}

} // namespace valeurshebdomadaires

int32_t TypeFixedArrayOfValeurHebdomadaire::GetValeur(TypeIntervalleDomaineHebdomadaire ASemaine) const {
    return FValeurs[valeurshebdomadaires::PositionSemaine(ASemaine)];
}

void TypeFixedArrayOfValeurHebdomadaire::SetValeur(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t AValeur) {
    FValeurs[valeurshebdomadaires::PositionSemaine(ASemaine)] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::Remplir(int32_t AValeur, const TypeDomaine& ADomaine) {
    Vider();
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine))
            FValeurs[semaine - 1] = AValeur;
}

void TypeFixedArrayOfValeurHebdomadaire::Ajouter(const TypeFixedArrayOfValeurHebdomadaire& AValeurs,
                                                 const TypeDomaine& ADomaineFiltre) {
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        if (ADomaineFiltre.Contient(semaine))
            FValeurs[semaine - 1] += AValeurs.FValeurs[semaine - 1];
}

int32_t TypeFixedArrayOfValeurHebdomadaire::Cumuler(const TypeDomaine& ADomaineFiltre) const {
    int32_t total = 0;
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        if (ADomaineFiltre.Contient(semaine))
            total += FValeurs[semaine - 1];
    return total;
}

TypeDomaine TypeFixedArrayOfValeurHebdomadaire::DomaineValeursPositives(const TypeDomaine& ADomaineFiltre) const {
    TypeDomaine domaine;
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine)
        if (ADomaineFiltre.Contient(semaine) && FValeurs[semaine - 1] > 0)
            domaine.AjouterSemaine(semaine);
    return domaine;
}

} // namespace zv
