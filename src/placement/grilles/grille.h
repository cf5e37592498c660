#pragma once
// Cells of the weekly grid: a coordinate (day, slot), a rectangle of cells and the walk over a
// rectangle. Days and slots count from 0; a place numbers the start cells day by day
// (day x slots per day + slot), the master context converting between the two.

#include <cstdint>

namespace zv {

using TypeHoraire = int32_t;

struct TypeCoordGrille {
    int32_t Jour = -1;
    TypeHoraire Horaire = -1;

    void Init(int32_t AJour, TypeHoraire AHoraire) noexcept {
        Jour = AJour;
        Horaire = AHoraire;
    }
    void InitInvalide() noexcept { Init(-1, -1); }
    static TypeCoordGrille CoordGrille(int32_t AJour, TypeHoraire AHoraire) noexcept { return {AJour, AHoraire}; }
    static TypeCoordGrille Invalide() noexcept { return {-1, -1}; }
    // Both members negative.
    bool EstInvalide() const noexcept { return Jour < 0 && Horaire < 0; }
    // By day, then by slot: negative, 0 or positive.
    static int Comparer(const TypeCoordGrille& A, const TypeCoordGrille& B) noexcept;
    // Cells shared by the run DebutA..FinA and the run DebutB..FinB, both read day-major with rows
    // of max(FinA.Horaire, FinB.Horaire) + 1 slots.
    static int32_t NbCasesCommunes(const TypeCoordGrille& ADebutA, const TypeCoordGrille& AFinA,
                                   const TypeCoordGrille& ADebutB, const TypeCoordGrille& AFinB) noexcept;

    friend bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
};

// A rectangle of cells, both corners included. Empty when the last corner comes before the first on
// either axis; the empty grid is (0,0)-(-1,-1).
struct TypeGrille {
    TypeCoordGrille FCoordDebut{0, 0};
    TypeCoordGrille FCoordFin{-1, -1};
    int32_t FNbJours = 0;
    int32_t FNbHoraires = 0;

    void Init(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin) noexcept;
    void InitVide() noexcept { Init({0, 0}, {-1, -1}); }
    void InitClone(const TypeGrille& AGrille) noexcept { Init(AGrille.FCoordDebut, AGrille.FCoordFin); }
    void InitMaster(int32_t ANbJours, int32_t ANbHoraires) noexcept { Init({0, 0}, {ANbJours - 1, ANbHoraires - 1}); }
    static TypeGrille Vide() noexcept { return {}; }
    static TypeGrille DeCoins(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin) noexcept {
        TypeGrille g;
        g.Init(ADebut, AFin);
        return g;
    }

    int32_t NbCases() const noexcept { return EstVide() ? 0 : FNbJours * FNbHoraires; }
    bool EstVide() const noexcept {
        return FCoordFin.Jour < FCoordDebut.Jour || FCoordFin.Horaire < FCoordDebut.Horaire;
    }
    // The start cells, on the day of ACoordRef, of a course of ADureeEtudiee slots that would meet a
    // course of ADureeRef slots starting at ACoordRef; the empty grid when there is none.
    TypeGrille PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef, TypeHoraire ADureeEtudiee) const noexcept;
    // False when ACoord lies outside the grid; otherwise its day-major rank.
    bool _Lineariser(const TypeCoordGrille& ACoord, int32_t& ARang) const noexcept;
    bool Contient(const TypeCoordGrille& ACoord) const noexcept;
    bool ContientJour(int32_t AJour) const noexcept { return AJour >= FCoordDebut.Jour && AJour <= FCoordFin.Jour; }

    friend bool operator==(const TypeGrille&, const TypeGrille&) = default;
};

// Walks the cells of a grid day by day, slot by slot, skipping those of an excluded sub-grid.
class TypeParcoursGrille {
public:
    explicit TypeParcoursGrille(const TypeGrille& AGrille, const TypeGrille& AExclue = TypeGrille::Vide()) noexcept;
    bool MoveNext() noexcept;
    const TypeCoordGrille& Courante() const noexcept { return FCourante; }

private:
    enum class TypeEtat : uint8_t { NonCommence, EnCours, Termine };
    bool Avancer() noexcept;

    TypeGrille FGrille;
    TypeGrille FExclue;
    TypeCoordGrille FCourante;
    TypeEtat FEtat;
};

} // namespace zv
