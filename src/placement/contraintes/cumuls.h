#pragma once
// Counters of what the other courses of a resource add up to, week by week (hours, days, rooms),
// with, on request, the detail of each contribution to name the blocking courses. Counters and
// details come from pools sized by the array and exist only where something was counted.

#include "foundation/domains/domaine.h"
#include "placement/contextes/cousinage.h"
#include "placement/grilles/allocateurobjets.h"
#include "placement/grilles/grille.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

// One contribution, kept for the diagnostic.
class TDetailCumul {
public:
    TDetailCumul* DetailSuivant = nullptr; // the next older one
    TCousinage* Cousinage = nullptr;
    TypeDomaine Domaine;
    int32_t Contrib = 0; // an amount or a bit mask
};

class TCumul {
public:
    TDetailCumul* RefPremierDetail = nullptr;
    // The evaluated resource while every contribution comes through a resource that covers it.
    TRessourceEvaluee* FRessource = nullptr;
    // The one contributing resource that does not cover it.
    TRessourceCousine* FRessourcePartielle = nullptr;
    int32_t CumulMax = 0; // MaxInt once a mask was merged
    TypeDomaine Domaine;
    TypeIntegerParSemaine CumulParSemaine;
    int32_t NbElems = 0;

    // Adds AContribution to each week of ADomaine.
    void Incrementer(TRessourceCousine* ARessource, const TypeDomaine& ADomaine, int32_t AContribution);
    // Or-s AMasque into each week of ADomaine.
    void Disjonction(TRessourceCousine* ARessource, const TypeDomaine& ADomaine, int32_t AMasque);
    // Adds the weekly values of ADomaine that are not 0.
    void Cumuler(TRessourceCousine* ARessource, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine);
    // Copies the counts of AModele; no detail.
    void SetCumul(const TCumul& AModele);
    // The weeks of ADomaine counted strictly above ASeuil.
    TypeDomaine DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const;
    bool Homogene() const noexcept { return NbElems == 0 || FRessource; }
    void AjouterDetail(TDetailCumul* ADetail);

private:
    bool Couverte(const TRessourceCousine* ARessource) const { return FRessource && FRessource->CouvertePar(ARessource); }
};

// A fixed array of counters created on demand.
class TCumuls {
public:
    TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource) : TCumuls(ATaille, ARessource, true) {}
    static std::unique_ptr<TCumuls> CreateSansDetails(int32_t ATaille, TRessourceEvaluee* ARessource) {
        return std::unique_ptr<TCumuls>(new TCumuls(ATaille, ARessource, false));
    }
    virtual ~TCumuls() = default;
    TCumuls(const TCumuls&) = delete;
    TCumuls& operator=(const TCumuls&) = delete;

    TCumul* GetCumul(int32_t APosition) const noexcept;
    // None outside the array.
    TCumul* GetOrCreateCumul(int32_t APosition);
    // The counter is made and the detail kept even when the contribution is then ignored.
    void IncrementerCumul(int32_t APosition, TCousinage& ACousinage, int32_t AContribution, const TypeDomaine& ADomaine);
    void DisjonctionCumul(int32_t APosition, TCousinage& ACousinage, int32_t AMasque, const TypeDomaine& ADomaine);
    bool EstVide() const noexcept { return FEstVide; }
    bool AvecDetails() const noexcept { return FAvecDetails; }
    int32_t NbBlocsDetails() const noexcept { return FAllocateurDetails.NbBlocs(); }

protected:
    TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails);

private:
    void Detailler(TCumul& ACumul, TCousinage& ACousinage, int32_t AContribution, const TypeDomaine& ADomaine);

    bool FAvecDetails;
    TAllocateurObjets<TCumul> FAllocateurCumul;
    TAllocateurObjets<TDetailCumul> FAllocateurDetails;
    std::vector<TCumul*> FCumuls;
    bool FEstVide = true;
    TRessourceEvaluee* FRessource;
};

// One counter per cell of a grid; a cell outside it has none.
class TCumulParPlace : public TCumuls {
public:
    TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource)
        : TCumulParPlace(AGrille, ARessource, true) {}
    static std::unique_ptr<TCumulParPlace> CreateSansDetails(const TypeGrille& AGrille, TRessourceEvaluee* ARessource) {
        return std::unique_ptr<TCumulParPlace>(new TCumulParPlace(AGrille, ARessource, false));
    }
    using TCumuls::GetCumul;
    TCumul* GetCumul(const TypeCoordGrille& APlace) const noexcept;
    void IncrementerCumul(const TypeCoordGrille& APlace, TCousinage& ACousinage, int32_t AContribution,
                          const TypeDomaine& ADomaine);
    void DisjonctionCumul(const TypeCoordGrille& APlace, TCousinage& ACousinage, int32_t AMasque,
                          const TypeDomaine& ADomaine);
    const TypeGrille& Grille() const noexcept { return FGrille; }

private:
    TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource, bool AAvecDetails)
        : TCumuls(AGrille.NbCases(), ARessource, AAvecDetails), FGrille(AGrille) {}

    TypeGrille FGrille;
};

} // namespace zv
