#pragma once
// The attraction of the TD groups of one partition to the same places: a start cell gains, week
// by week, the number of courses of the same duration that the other TD groups of the partition
// hold there. It refuses nothing.

#include "placement/evaluation/contrainte.h"

#include <memory>

namespace zv {

class TContrainteSuperposerTD : public TContrainte {
public:
    TContrainteSuperposerTD(TContexteEval& AContexte, TRessourceEvalueeZV* ARessource);
    ~TContrainteSuperposerTD() override;

    // False when no course of a sibling TD group attracts.
    bool Appliquer() override;
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override;
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}

    const TIntegerParSemaineParPlace* CumulCousinsAttracteurs() const noexcept { return FCumulCousinsAttracteurs.get(); }

private:
    TRessourceEvalueeZV* FRessource;
    uint32_t FNumeroRelation;
    std::unique_ptr<TIntegerParSemaineParPlace> FCumulCousinsAttracteurs;
};

// Only when place values are wanted: one per evaluated TD group.
class TMetaContrainteSuperposerTD : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
