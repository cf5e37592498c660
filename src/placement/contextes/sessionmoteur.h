#pragma once
// TSessionMoteur: what the placement engine keeps between evaluations of one base (the weights of
// place values, the request to reset the family of moved courses, the trace of poses). One object
// per base, attached to its database on first use, so two bases (or two tests) never share it.

#include "foundation/core/classe.h"

#include <array>
#include <cstdint>

namespace zv {

class TBaseXi;

inline constexpr int cNombreGenresValPlace = 8;
using TypeCoefsValPlace = std::array<int32_t, cNombreGenresValPlace>;

class TSessionMoteur : public TObject {
    ZV_CLASSE(TSessionMoteur, TObject)
public:
    // The weights of a new session, in the order of TypeGenreValPlace: wishes of resources 15,
    // wishes of courses 50, 0, 0, TD groups of the same duration 500, subject repulsion -10, former
    // value 1, estimate 0.
    static TypeCoefsValPlace CoefsParDefaut() noexcept { return {15, 50, 0, 0, 500, -10, 1, 0}; }

    TypeCoefsValPlace CoefsValPlace = CoefsParDefaut();
    bool ReinitialiserFamilleCoursDeplaces = false;
    bool TracerPoseCours = false;
};

// The session of the base, created and attached (owned by the base) on first use.
TSessionMoteur& SessionMoteur(TBaseXi& ABase);

} // namespace zv
