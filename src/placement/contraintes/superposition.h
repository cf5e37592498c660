#pragma once
// No double booking: a start cell where a course of the evaluated duration would overlap another
// course of one of its resources is refused, naming that course. The cells found are also kept as
// the context's direct blockers, which the other cousin-based kinds take out of their own.

#include "model/courses/parametresdiagnostic.h"
#include "placement/evaluation/contrainte.h"

namespace zv {

class TContrainteSuperposition : public TContrainteCousins {
public:
    using TContrainteCousins::TContrainteCousins;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
    bool AvecSurDiagnostic() const override { return true; }
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // The symptoms a cousin gives, each one finding.
    virtual TypeSymptomes SymptomesCousin(const TCousinage& ACousinage) const = 0;
};

class TContrainteSuperpositionCours : public TContrainteSuperposition {
public:
    TContrainteSuperpositionCours(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainteSuperposition(AContexte, true, ARessource) {}
    // By the cousin's state (imposed, always placed, other), and protected for the current user.
    TypeSymptomes SymptomesCousin(const TCousinage& ACousinage) const override;
};

// One per evaluated resource, room groups aside.
class TMetaContrainteSuperposition : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
