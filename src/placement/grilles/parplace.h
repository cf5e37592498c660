#pragma once
// Per-cell containers over a grid: one week domain, one byte, 52 integers or a list of references
// per cell. Each is a flat array addressed by the cell's rank in its grid; a coordinate outside the
// grid has no entry: reads give the empty value and writes are ignored.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "placement/grilles/allocateurobjets.h"
#include "placement/grilles/grille.h"
#include "placement/grilles/listes.h"

#include <cstdint>
#include <vector>

namespace zv {

// The category of a set of symptoms: 0 free to 4 not forcible, 255 not computed.
using TypeCategorieSymptome = uint8_t;

struct TypeDomaineParPlace {
    TypeGrille FGrille;
    std::vector<TypeDomaine> FVals;

    void Init(const TypeGrille& AGrille) {
        FGrille = AGrille;
        FVals.assign(size_t(AGrille.NbCases()), TypeDomaine());
    }
    TypeDomaine Domaine(const TypeCoordGrille& ACoord) const noexcept {
        int32_t rang;
        return FGrille._Lineariser(ACoord, rang) ? FVals[size_t(rang)] : TypeDomaine();
    }
    void SetDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) noexcept {
        int32_t rang;
        if (FGrille._Lineariser(ACoord, rang))
            FVals[size_t(rang)] = ADomaine;
    }
};

template <class T>
struct TypeTrucParPlace {
    static_assert(sizeof(T) == 1);
    TypeGrille FGrille;
    std::vector<T> FVals;

    void Init(const TypeGrille& AGrille) {
        FGrille = AGrille;
        FVals.assign(size_t(AGrille.NbCases()), T(0));
    }
    T Valeur(const TypeCoordGrille& ACoord) const noexcept {
        int32_t rang;
        return FGrille._Lineariser(ACoord, rang) ? FVals[size_t(rang)] : T(0);
    }
    void SetValeur(const TypeCoordGrille& ACoord, T AValeur) noexcept {
        int32_t rang;
        if (FGrille._Lineariser(ACoord, rang))
            FVals[size_t(rang)] = AValeur;
    }
};
using TypeCategorieParPlace = TypeTrucParPlace<TypeCategorieSymptome>;

// 52 values per cell in one contiguous array.
class TIntegerParSemaineParPlace {
public:
    explicit TIntegerParSemaineParPlace(const TypeGrille& AGrille)
        : FGrille(AGrille), FVals(size_t(AGrille.NbCases())) {}
    void Clear() { std::fill(FVals.begin(), FVals.end(), TypeIntegerParSemaine()); }
    const TypeGrille& Grille() const noexcept { return FGrille; }
    TypeIntegerParSemaine GetVals(const TypeCoordGrille& ACoord) const noexcept {
        int32_t rang;
        return FGrille._Lineariser(ACoord, rang) ? FVals[size_t(rang)] : TypeIntegerParSemaine();
    }
    void SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AModele) noexcept;
    // Adds AIncrement to each week of ADomaine at the cell.
    void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement) noexcept;

private:
    TypeGrille FGrille;
    std::vector<TypeIntegerParSemaine> FVals;
};

// One element of a cell's list.
class TInfoPlace {
public:
    TInfoPlace* FInfoSuivante = nullptr;
    int32_t Reference = 0;
    TypeDomaine Domaine;

    bool Concerne(const TypeDomaine& ADomaine) const noexcept { return !Domaine.EstDisjoint(ADomaine); }
};

// A list of (reference, domain) per cell; its elements come from the container's own allocator and
// go back with it.
class TInfosParPlace {
public:
    explicit TInfosParPlace(const TypeGrille& AGrille);
    virtual ~TInfosParPlace() = default;
    TInfosParPlace(const TInfosParPlace&) = delete;
    TInfosParPlace& operator=(const TInfosParPlace&) = delete;

    const TypeGrille& Grille() const noexcept { return FGrille; }
    // Pushes an element at the head of the cell's list (duplicates allowed).
    void AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, int32_t AReference, const TypeDomaine& ADomaine);
    // The head of the cell's list; none outside the grid.
    TInfoPlace* GetInfo(const TypeCoordGrille& ACoord) const noexcept;
    int32_t NbInfos(const TypeCoordGrille& ACoord) const noexcept;

protected:
    struct TypeEntree {
        TInfoPlace* FTete = nullptr;
        int32_t FNombre = 0;
    };
    TypeEntree* Entree(const TypeCoordGrille& ACoord) noexcept;

    TypeGrille FGrille;
    TAllocateurObjets<TInfoPlace> FAllocateur{20};
    std::vector<TypeEntree> FInfosLookup;
};

// The lists stay sorted by reference, one element per reference.
class TDomaineParIdParPlace : public TInfosParPlace {
public:
    using TInfosParPlace::TInfosParPlace;
    // Adds ADomaine to the domain of AId at the cell and answers the result (ADomaine itself for a
    // new element or a coordinate outside the grid).
    TypeDomaine AjouterDomaine(const TypeCoordGrille& ACoord, int32_t AId, const TypeDomaine& ADomaine);
    TypeDomaine GetDomaine(const TypeCoordGrille& ACoord, int32_t AId) const noexcept;
    // The cell's list in order, each with one occurrence.
    TypeNumerosEtDomaines GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const;
    // The references whose domain meets ADomaine.
    TypeEnsembleCardinal GetNumerosSurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
};

} // namespace zv
