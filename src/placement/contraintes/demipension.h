#pragma once
// The shape of a resource's day around its breaks: time left for lunch inside the lunch window,
// the days and half-days a teacher works in a week, the free slots kept between two courses of a
// day, and the recesses a course may not straddle. Their settings come from the half-board block.

#include "foundation/domains/domaine.h"
#include "placement/contraintes/cumuls.h"
#include "placement/evaluation/contrainte.h"

#include <memory>
#include <vector>

namespace zv {

// Per start cell of the lunch grid: the weeks the resource is present and, for a course starting
// there, 1 + the free lunch-window slots usable before it and after it.
struct TypeOccup {
    TypeDomaine DomaineDP;
    TypeIntegerParSemaine OccupAvant;
    TypeIntegerParSemaine OccupApres;
};

class TOccupationDP {
public:
    explicit TOccupationDP(const TypeGrille& AGrille);

    void Initialiser(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, int32_t AApres, int32_t AAvant);
    // Lowers the side's value of each week of ADomaine to max(AValeur, the week's reference) when
    // that is smaller.
    void SetCumulMax(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, bool AAvant,
                     const TypeIntegerParSemaine& AReferences, int32_t AValeur);
    // All 0 outside the grid.
    TypeIntegerParSemaine GetDureeAvant(const TypeCoordGrille& APlace) const;
    TypeIntegerParSemaine GetDureeApres(const TypeCoordGrille& APlace) const;
    // The weeks of ADomaine in which the side leaves no more than the service: all of them for a
    // blocked side.
    void GetDomainesDansSeuil(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, TypeDomaine& ABloqueApres,
                              TypeDomaine& ABloqueAvant, bool AFinBloquee, bool ADebutBloque,
                              int32_t ADureeService) const;

private:
    TypeOccup* Occup(const TypeCoordGrille& APlace);
    const TypeOccup* Occup(const TypeCoordGrille& APlace) const;

    TypeGrille FGrille;
    std::vector<TypeOccup> FOccupDP;
};

class TContrainteDemiPension : public TContrainteCousins {
public:
    TContrainteDemiPension(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainteCousins(AContexte, true, ARessource) {}
    ~TContrainteDemiPension() override;

    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    void Initialiser() override;
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage&) override {}
    // False when no start cell touches the window, or when the course and the meal can fit neither
    // before the window's end nor from its start.
    bool Applicable();

    const TypeGrille& GrilleDP() const noexcept { return FGrilleDP; }

private:
    TypeHoraire FDebutDemiPension = 0;
    TypeHoraire FFinDemiPension = 0;
    TypeHoraire FDureeService = 0;
    TypeGrille FGrilleDP;
    std::unique_ptr<TOccupationDP> FOccupationDP;
};

// A presence mask holds three bits per day d: 3d the afternoon, 3d + 1 the morning, 3d + 2 the day.
class TContrainteDJT : public TContrainteCousins {
public:
    TContrainteDJT(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContrainteDJT() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage&) override {}

    // The mask of a course of ADuree slots starting at (AJour, AHoraire); 0 for a day beyond the
    // ten a 32-bit mask holds.
    int32_t Masque(int32_t AJour, TypeHoraire AHoraire, TypeHoraire ADuree) const;
    // The days and half-days a mask counts over ANbJours days.
    static void Compter(int32_t AMasque, int32_t ANbJours, int32_t& AJours, int32_t& ADemiJours);
    static constexpr int32_t cNbJoursMasque = 10;

private:
    TypeHoraire FDebutMidi = 0;
    TypeHoraire FApresFinMidi = 0;
    int32_t FSeuilJour = 0;
    int32_t FSeuilDemiJour = 0;
    std::unique_ptr<TCumulParPlace> FPresenceParPlace;
};

class TContrainteEspacementCours : public TContrainteCousins {
public:
    TContrainteEspacementCours(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainteCousins(AContexte, true, ARessource) {}

    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override { return {TypeDependanceCousinage::cFixe}; }
    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;

private:
    TypeHoraire FEspacement = 0;
};

// About the course: it may start at a recess slot or end just before it, never run across it.
class TContrainteRecreation : public TContrainte {
public:
    using TContrainte::TContrainte;
    // False when no recess is active.
    bool Appliquer() override;
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;

private:
    std::vector<TypeHoraire> FRecres;
};

// When the half-board is active and its window not empty: one per evaluated resource of a kind
// it concerns.
class TMetaContrainteDemiPension : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// One per evaluated teacher with a weekly limit of days or half-days.
class TMetaContrainteDJT : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// One per evaluated teacher, promotion, TD or option group whose kind has a spacing.
class TMetaContrainteEspacementCours : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// One when the course asks to respect recesses.
class TMetaContrainteRecreation : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
