#pragma once
// The master context of an evaluation run: the week grid, the weeks under evaluation, the user's
// sub-grid of candidate start cells, the weights of the calculation and the temporary placements
// that lift courses off the grid for the run without touching the tables.

#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "preferences/user/parametresutilisateurcalculateur.h"
#include "placement/grilles/grille.h"
#include "placement/grilles/listes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zv {

class TBaseXiZV;
class TCacheLiens;

class TContexteMaster {
public:
    TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation);
    virtual ~TContexteMaster() = default;
    TContexteMaster(const TContexteMaster&) = delete;
    TContexteMaster& operator=(const TContexteMaster&) = delete;

    const TypeGrille& GrilleMaster() const noexcept { return FGrilleMaster; }
    const TypeGrille& GrilleUser() const noexcept { return FGrilleUser; }
    const TypeDomaine& DomaineEvaluation() const noexcept { return FDomaineEvaluation; }
    bool EvaluerValeursPlaces() const noexcept { return FEvaluerValeursPlaces; }
    // The start cells of a course of ADuree slots: it never runs past the end of the day.
    TypeGrille GrilleDEvaluation(TypeHoraire ADuree) const noexcept;
    // The invalid coordinate for a day beyond the grid (the no-place value among others).
    TypeCoordGrille PlaceEnCoord(uint32_t APlace) const noexcept;
    // The number of places for the invalid coordinate.
    uint32_t CoordEnPlace(const TypeCoordGrille& ACoord) const noexcept;
    uint32_t NombrePlaces() const noexcept { return uint32_t(FGrilleMaster.NbCases()); }
    void SetGrillePlaceUnique(uint32_t APlace) noexcept;
    void SetGrilleUser(const TypeGrille& AGrille) noexcept { FGrilleUser = AGrille; }

protected:
    TypeGrille FGrilleMaster;
    bool FEvaluerValeursPlaces = false;
    bool FControlerPlacementsTmp = false;
    TypeDomaine FDomaineEvaluation;
    TypeGrille FGrilleUser;
};

// Where courses are moved for a run: per course, a domain per place, the key cNonPlace meaning not
// placed in those weeks. Entries whose domain becomes empty go.
class TPlacementsTemporaires {
public:
    static constexpr uint32_t cNonPlace = 0xFFFFFFFFu;

    // Lifts the courses off their places in ADomaine.
    void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
    // The course's temporary places as (place, weeks, 0) in place order, the union of its
    // not-placed weeks and of all its temporary weeks; ADomaine does not filter.
    TypeNumerosEtDomaines GetPlacementsExplicites(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  TypeDomaine& ADomaineNonPlace, TypeDomaine& ADomaineTmp) const;

private:
    std::map<uint32_t, std::map<uint32_t, TypeDomaine>> FPlacementsParCours;
};

class TContexteMasterZV : public TContexteMaster {
public:
    // A grid of ANbJours days of ANbHoraires slots.
    TContexteMasterZV(TBaseXiZV& ABase, const TypePonderationsCalculateur& APonderations,
                      const TypeDomaine& ADomaineEvaluation, int32_t ANbHoraires, int32_t ANbJours);
    // The grid of the base's time parameters and the default weights.
    static std::unique_ptr<TContexteMasterZV> DeBase(TBaseXiZV& ABase, const TypeDomaine& ADomaineEvaluation);
    ~TContexteMasterZV() override;

    TBaseXiZV& BaseXi() const noexcept { return FBaseXi; }
    TCacheLiens* CacheLiens() const noexcept { return FCacheLiens; }
    const TypePonderationsCalculateur& PonderationsCalculateur() const noexcept { return FPonderationsCalculateur; }

    void ActiverValeursPlaces() noexcept { FEvaluerValeursPlaces = true; }
    // Installs APlacements, not owned (the current ones are freed when owned).
    void SetPlacementsTmp(TPlacementsTemporaires* APlacements);
    void Deposer(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
    void ResetPlacementsTmp();
    // Where the course sits for this run within ADomaine, and the weeks where it is not placed.
    TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine, TypeDomaine& ADomaineNonPlace) const;

    // The same resource, one attached to the other, or a manual link between them.
    bool RessourcesLiees(uint32_t ARessource1, uint32_t ARessource2) const;
    // ADomaine when the resources are linked, otherwise the weeks of ADomaine whose two days (from
    // 0 in the grid) fall within the link's intervals.
    TypeDomaine DomaineLien(uint32_t ARessource1, int32_t AJour1, uint32_t ARessource2, int32_t AJour2,
                            const TypeDomaine& ADomaine, const TIntervalDatetimeDynArray& AIntervallesLien) const;
    // Linked, or a student is in resource 1 on the first date and in resource 2 on the second.
    bool SontLiees(uint32_t ARessource1, int32_t AJour1, int32_t ASemaine1, uint32_t ARessource2, int32_t AJour2,
                   int32_t ASemaine2) const;

private:
    TBaseXiZV& FBaseXi;
    TCacheLiens* FCacheLiens;
    TypePonderationsCalculateur FPonderationsCalculateur;
    TPlacementsTemporaires* FPlacementsTmp = nullptr;
    std::unique_ptr<TPlacementsTemporaires> FPlacementsTmpPossedes;
};

} // namespace zv
