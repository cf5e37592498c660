#include "placement/contraintes/cumuls.h"

#include <algorithm>
#include <limits>

namespace zv {

// ---- TCumul

void TCumul::Incrementer(TRessourceCousine* ARessource, const TypeDomaine& ADomaine, int32_t AContribution) {
    if (AContribution == 0 || ADomaine.EstVide())
        return;
    if (FRessource && !Couverte(ARessource)) {
        if (!FRessourcePartielle)
            FRessourcePartielle = ARessource;
        else if (FRessourcePartielle != ARessource)
            FRessource = nullptr;
    }
    Domaine.AjouterDomaine(ADomaine);
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s)) {
            CumulParSemaine[s] += AContribution;
            CumulMax = std::max(CumulMax, CumulParSemaine[s]);
        }
    ++NbElems;
}

void TCumul::Disjonction(TRessourceCousine* ARessource, const TypeDomaine& ADomaine, int32_t AMasque) {
    if (AMasque == 0 || ADomaine.EstVide())
        return;
    if (FRessource && !Couverte(ARessource))
        FRessource = nullptr;
    Domaine.AjouterDomaine(ADomaine);
    CumulMax = std::numeric_limits<int32_t>::max();
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            CumulParSemaine[s] |= AMasque;
    ++NbElems;
}

void TCumul::Cumuler(TRessourceCousine* ARessource, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine) {
    bool ajoute = false;
    for (uint32_t s = 1; s <= 52; ++s) {
        if (!ADomaine.Contient(s) || AValeurs[s] == 0)
            continue;
        CumulParSemaine[s] += AValeurs[s];
        CumulMax = std::max(CumulMax, CumulParSemaine[s]);
        Domaine.AjouterSemaine(s);
        ajoute = true;
    }
    if (!ajoute)
        return;
    ++NbElems;
    if (!ARessource || !Couverte(ARessource))
        FRessource = nullptr;
}

void TCumul::SetCumul(const TCumul& AModele) {
    CumulMax = AModele.CumulMax;
    CumulParSemaine = AModele.CumulParSemaine;
    Domaine = AModele.Domaine;
    FRessource = AModele.FRessource;
    NbElems = AModele.NbElems;
    RefPremierDetail = nullptr;
}

TypeDomaine TCumul::DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const {
    const TypeDomaine candidats = ADomaine * Domaine;
    TypeDomaine depassant;
    for (uint32_t s = 1; s <= 52; ++s)
        if (candidats.Contient(s) && CumulParSemaine[s] > ASeuil)
            depassant.AjouterSemaine(s);
    return depassant;
}

void TCumul::AjouterDetail(TDetailCumul* ADetail) {
    if (!ADetail)
        return;
    ADetail->DetailSuivant = RefPremierDetail;
    RefPremierDetail = ADetail;
}

// ---- TCumuls

TCumuls::TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails)
    : FAvecDetails(AAvecDetails), FAllocateurCumul(std::max(1, ATaille)), FAllocateurDetails(std::max(1, ATaille)),
      FCumuls(size_t(std::max(0, ATaille)), nullptr), FRessource(ARessource) {}

TCumul* TCumuls::GetCumul(int32_t APosition) const noexcept {
    return APosition >= 0 && size_t(APosition) < FCumuls.size() ? FCumuls[size_t(APosition)] : nullptr;
}

TCumul* TCumuls::GetOrCreateCumul(int32_t APosition) {
    if (APosition < 0 || size_t(APosition) >= FCumuls.size())
        return nullptr;
    TCumul*& cumul = FCumuls[size_t(APosition)];
    if (!cumul) {
        cumul = FAllocateurCumul.Nouveau();
        cumul->FRessource = FRessource;
        FEstVide = false;
    }
    return cumul;
}

void TCumuls::Detailler(TCumul& ACumul, TCousinage& ACousinage, int32_t AContribution, const TypeDomaine& ADomaine) {
    if (!FAvecDetails)
        return;
    TDetailCumul* detail = FAllocateurDetails.Nouveau();
    detail->Cousinage = &ACousinage;
    detail->Domaine = ADomaine;
    detail->Contrib = AContribution;
    ACumul.AjouterDetail(detail);
}

void TCumuls::IncrementerCumul(int32_t APosition, TCousinage& ACousinage, int32_t AContribution,
                               const TypeDomaine& ADomaine) {
    TCumul* cumul = GetOrCreateCumul(APosition);
    if (!cumul)
        return;
    Detailler(*cumul, ACousinage, AContribution, ADomaine);
    cumul->Incrementer(ACousinage.RessourceCousine, ADomaine, AContribution);
}

void TCumuls::DisjonctionCumul(int32_t APosition, TCousinage& ACousinage, int32_t AMasque, const TypeDomaine& ADomaine) {
    TCumul* cumul = GetOrCreateCumul(APosition);
    if (!cumul)
        return;
    Detailler(*cumul, ACousinage, AMasque, ADomaine);
    cumul->Disjonction(ACousinage.RessourceCousine, ADomaine, AMasque);
}

// ---- TCumulParPlace

TCumul* TCumulParPlace::GetCumul(const TypeCoordGrille& APlace) const noexcept {
    int32_t rang;
    return FGrille._Lineariser(APlace, rang) ? TCumuls::GetCumul(rang) : nullptr;
}

void TCumulParPlace::IncrementerCumul(const TypeCoordGrille& APlace, TCousinage& ACousinage, int32_t AContribution,
                                      const TypeDomaine& ADomaine) {
    int32_t rang;
    if (FGrille._Lineariser(APlace, rang))
        TCumuls::IncrementerCumul(rang, ACousinage, AContribution, ADomaine);
}

void TCumulParPlace::DisjonctionCumul(const TypeCoordGrille& APlace, TCousinage& ACousinage, int32_t AMasque,
                                      const TypeDomaine& ADomaine) {
    int32_t rang;
    if (FGrille._Lineariser(APlace, rang))
        TCumuls::DisjonctionCumul(rang, ACousinage, AMasque, ADomaine);
}

} // namespace zv
