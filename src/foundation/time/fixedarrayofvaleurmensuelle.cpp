#include "foundation/time/fixedarrayofvaleurmensuelle.h"

#include "foundation/containers/stockagecompte.h"

#include <bit>

namespace zv {

namespace {

int Rang(TypeIntervalleDomaineMensuel AMois) {
    if (AMois < 1 || AMois > 13)
        ErreurVerificationEtendue();
    return AMois - 1;
}

} // namespace

int32_t TFixedArrayOfValeurMensuelle::GetValeurMensuelle(TypeIntervalleDomaineMensuel AMois) const {
    return FValeurs[Rang(AMois)];
}

void TFixedArrayOfValeurMensuelle::SetValeurMensuelle(TypeIntervalleDomaineMensuel AMois, int32_t AValeur) {
    FValeurs[Rang(AMois)] = AValeur;
}

void TFixedArrayOfValeurMensuelle::Vider() {
    FValeurs.fill(0);
}

void TFixedArrayOfValeurMensuelle::Copier(const TFixedArrayOfValeurMensuelle& ATableau) {
    FValeurs = ATableau.FValeurs;
}

void TFixedArrayOfValeurMensuelle::Ajouter(const TFixedArrayOfValeurMensuelle& ATableau,
                                           const TypeDomaineMensuel& ADomaineFiltre) {
    for (int m = 1; m <= 13; ++m)
        if (ADomaineFiltre.Contient(m))
            FValeurs[m - 1] += ATableau.FValeurs[m - 1];
}

int32_t TFixedArrayOfValeurMensuelle::Cumuler(const TypeDomaineMensuel& ADomaineFiltre) const {
    int32_t somme = 0;
    for (int m = 1; m <= 13; ++m)
        if (ADomaineFiltre.Contient(m))
            somme += FValeurs[m - 1];
    return somme;
}

void TFixedArrayOfValeurMensuelle::RemplirDepuisDomaine(int32_t AValeur, const TypeDomaine& ADomaine, int AJour,
                                                        TDateTime APremiereDate) {
    Vider();
    if (AJour < 0)
        return;
    const TDateTime jour = APremiereDate + AJour;
    uint16_t a0, m0, j0;
    DecodeDate(jour, a0, m0, j0);
    for (uint64_t v = ADomaine.ValeurMasquee(); v; v &= v - 1) {
        const int w = std::countr_zero(v);
        uint16_t a, m, j;
        DecodeDate(jour + 7.0 * (w - 1), a, m, j);
        // Week 52 starts 357 days after the first: ranks 1 to 13 for every date that exists.
        const int rang = (a - a0) * 12 + m - m0 + 1;
        if (rang >= 1 && rang <= 13)
            FValeurs[rang - 1] += AValeur;
    }
}

void TFixedArrayOfValeurMensuelleZV::RemplirZV(int32_t AValeur, const TypeDomaine& ADomaineFiltre,
                                               TDateTime APremiereDate, TypeJourZV AJour, bool ANonPlace) {
    RemplirDepuisDomaine(AValeur, ADomaineFiltre, ANonPlace ? -1 : Ord(AJour) - 1, APremiereDate);
}

} // namespace zv
