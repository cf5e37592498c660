#pragma once
// Unavailabilities and wishes of the course and of each of its resources: an unavailability
// refuses the start cells from which the course would meet it, a wish only lowers their value.

#include "placement/diagnostic/diagnosticplace.h"
#include "placement/evaluation/contrainte.h"

#include <memory>
#include <vector>

namespace zv {

// An unavailable interval of cells, from its first to its last, with its finding.
struct TypeIndispo {
    TypeCoordGrille CoordDebut;
    TypeCoordGrille CoordFin;
    TypeElementDiagnostic Diag;
};

class TContrainteIndispo : public TContrainteRessource {
public:
    using TContrainteRessource::TContrainteRessource;
    ~TContrainteIndispo() override;

    // Loads the intervals; False when none touches the evaluation grid.
    bool Appliquer() override;
    // One finding per (resource, symptom) over the union of the weeks registered at the cell.
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    virtual void ChargerIndispos() = 0;

    int32_t NbIndispos() const noexcept { return FNbIndispos; }

protected:
    // Registers the interval at every start cell from which the course would meet it; the interval
    // is kept when at least one cell was registered.
    void AjouterIndispo(const TypeIndispo& AIndispo);

    std::unique_ptr<TDomaineParSymptomeEtRessource> FCumul;
    std::unique_ptr<TInfosParPlace> FIndisposParPlace;
    std::vector<TypeIndispo> FIndispos;
    int32_t FNbIndispos = 0;
};

class TContrainteIndispoZV : public TContrainteIndispo {
public:
    using TContrainteIndispo::TContrainteIndispo;
    // The cells the course and the interval share, as a value of the finding's kind.
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override;
    // The records of the course (of its parent for a child), or of the resource.
    void ChargerIndispos() override;
};

// One for the course, then one per evaluated resource.
class TMetaContrainteIndispo : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
