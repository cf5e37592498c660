#pragma once
// Two small blocks of the user's preferences of a base: the sort ranks of the subject selection,
// and the choice between wishes and availabilities. Each is marked modified when a setter is given
// another value, until its owner clears the mark.

#include "model/courses/relationscours.h"

#include <cstdint>

namespace zv {

class IFormatter;
struct TypeVersion;

class TParametresUtilisateurSelectionTri {
public:
    uint32_t RangTri1SelectionMatiere() const noexcept { return FRangTri1SelectionMatiere; }
    void SetRangTri1SelectionMatiere(uint32_t AValeur);
    uint32_t RangTri2SelectionMatiere() const noexcept { return FRangTri2SelectionMatiere; }
    void SetRangTri2SelectionMatiere(uint32_t AValeur);

    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    // The two ranks as Cardinals; a damaged stream raises and changes nothing.
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

private:
    bool FSontModifies = false;
    uint32_t FRangTri1SelectionMatiere = 0;
    uint32_t FRangTri2SelectionMatiere = 0;
};

class TParametreVoeuxEtIndispo {
public:
    TypeGenreDisponibilite GenreAffectationDispo() const noexcept { return FGenreAffectationDispo; }
    void SetGenreAffectationDispo(TypeGenreDisponibilite AValeur);

    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    // The enumeration value as a Cardinal; a value out of range raises "Erreur de lecture du flux".
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

private:
    bool FSontModifies = false;
    TypeGenreDisponibilite FGenreAffectationDispo = TypeGenreDisponibilite::GRDisponibilite;
};

} // namespace zv
