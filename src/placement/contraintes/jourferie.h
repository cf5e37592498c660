#pragma once
// Public holidays: a start cell on a day that is a public holiday in some evaluated weeks is
// refused in those weeks.

#include "placement/evaluation/contrainte.h"

#include <array>

namespace zv {

class TContrainteJourFerie : public TContrainte {
public:
    // Per day of the week (from the weekday of the year's first date), the weeks it is a holiday.
    using TypeDomaineParJour = std::array<TypeDomaine, 7>;

    using TContrainte::TContrainte;
    // False when no holiday falls on a working day of an evaluated week.
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;

    const TypeDomaineParJour& DomaineOuFerie() const noexcept { return FDomaineOuFerie; }

private:
    TypeDomaineParJour FDomaineOuFerie;
};

class TMetaContrainteJourFerie : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
