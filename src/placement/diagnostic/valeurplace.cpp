#include "placement/diagnostic/valeurplace.h"

namespace zv {

namespace {
constexpr size_t cEstimation = size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur);
}

void TValeurPlaceCours::DeclarerCoefs(TSessionMoteur& ASession, int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource,
                                      int32_t ACoefTD, int32_t ACoefRepulsionMatiere) noexcept {
    TypeCoefsValPlace& coefs = ASession.CoefsValPlace;
    coefs.fill(0);
    coefs[size_t(TypeGenreValPlace::GVP_AncienneValeurEvalRess)] = 1;
    coefs[size_t(TypeGenreValPlace::GVP_VoeuxCours)] = ACoefVoeuCours;
    coefs[size_t(TypeGenreValPlace::GVP_VoeuxRessource)] = ACoefVoeuRessource;
    coefs[size_t(TypeGenreValPlace::GVP_NbTDMemeDuree)] = ACoefTD;
    coefs[size_t(TypeGenreValPlace::GVP_RepulsionMatiere)] = ACoefRepulsionMatiere;
}

void TValeurPlaceCours::AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine) noexcept {
    const int64_t pondere = int64_t(AValeur) * FCoefs[size_t(AGenre)];
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s))
            continue;
        FValeurs[size_t(AGenre)][s - 1] += AValeur;
        if (pondere > 0)
            FValeurs[cEstimation][s - 1] += int32_t(pondere);
    }
}

void TValeurPlaceCours::AjouterValeurs(const std::array<int32_t, 52>& AValeurs, TypeGenreValPlace AGenre,
                                       const TypeDomaine& ADomaine) noexcept {
    const int32_t coef = FCoefs[size_t(AGenre)];
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s))
            continue;
        FValeurs[size_t(AGenre)][s - 1] += AValeurs[s - 1];
        if (coef > 0)
            FValeurs[cEstimation][s - 1] += coef * AValeurs[s - 1];
    }
}

int64_t TValeurPlaceCours::Comparer(const TValeurPlace& AGauche, const TValeurPlace& ADroite,
                                    const TypeDomaine& ADomaine) const {
    const auto& gauche = static_cast<const TValeurPlaceCours&>(AGauche);
    const auto& droite = static_cast<const TValeurPlaceCours&>(ADroite);
    int64_t somme = 0;
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            somme += int64_t(droite.FValeurs[cEstimation][s - 1]) - gauche.FValeurs[cEstimation][s - 1];
    return somme;
}

} // namespace zv
