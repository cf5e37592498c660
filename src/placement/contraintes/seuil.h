#pragma once
// Threshold constraints: a counter per start cell adds up what the accepted cousinages contribute
// there; a week whose count goes strictly above the threshold is refused at that cell, naming
// every contributing course. A kind gives its threshold, its symptom and, if it needs, the cells
// a cousinage reaches, its contribution and which cousinages count.

#include "foundation/containers/ensemble.h"
#include "model/courses/parametresdiagnostic.h"
#include "placement/contraintes/cumuls.h"
#include "placement/evaluation/contrainte.h"

#include <memory>

namespace zv {

class TContrainteSeuilStd : public TContrainteCousins {
public:
    using TContrainteCousins::TContrainteCousins;
    ~TContrainteSeuilStd() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    // A new counter per cell of the evaluation grid, and the threshold.
    void Initialiser() override;
    // Also needs a cell to contribute to.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // False when nothing was counted.
    bool Finaliser() override;

    virtual void ContribuerPlace(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, TCousinage& ACousinage);
    // The cells of the evaluation grid on the cousin's day.
    virtual TypeGrille PlageContribution(const TCousinage& ACousinage) const;
    // The cousin's duration.
    virtual int32_t Contribution(const TCousinage& ACousinage) const { return ACousinage.DureeCousin; }
    virtual int32_t CalculerSeuil() = 0;
    virtual TypeSymptome SymptomeSeuil() const = 0;

    int32_t Seuil() const noexcept { return FSeuil; }
    const TCumulParPlace* CumulParPlace() const noexcept { return FCumulParPlace.get(); }

protected:
    // When the constraint is about a promotion, only the courses of promotions count (not those
    // of its TD and option groups).
    bool RegleDePromotion(const TCousinage& ACousinage) const;

    int32_t FSeuil = 0;
    std::unique_ptr<TCumulParPlace> FCumulParPlace;
};

// A threshold about the subjects of the course: only the courses of promotions, TD or option
// groups in one of FMatieresConcernees count.
class TContrainteMatiere : public TContrainteSeuilStd {
public:
    TContrainteMatiere(TContexteEval& AContexte, bool AContrainteMemeJour, TRessourceEvaluee* ARessource,
                       const TypeEnsembleCardinal& AMatieres)
        : TContrainteSeuilStd(AContexte, AContrainteMemeJour, ARessource), FMatieresConcernees(AMatieres) {}
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;

protected:
    TypeEnsembleCardinal FMatieresConcernees;
};

// One constraint per evaluated promotion, TD or option group when the course's subject concerns
// some subjects.
class TMetaContrainteMatiere : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
    virtual TypeEnsembleCardinal MatieresConcernees(TContexteEval& AContexte, uint32_t AMatiere) const = 0;
    virtual std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                         const TypeEnsembleCardinal& AMatieres) const = 0;
};

} // namespace zv
