#pragma once
// Plane geometry of the recolouring curves: points, lines given by a direction and a point, and
// piecewise-linear curves through sorted points.

#include <QtCore/QList>

#include <memory>

namespace zv {

class TPoint2D {
public:
    TPoint2D() = default;
    TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

    double X() const noexcept { return FCoord[0]; }
    double Y() const noexcept { return FCoord[1]; }
    void SetX(double AX) noexcept { FCoord[0] = AX; }
    void SetY(double AY) noexcept { FCoord[1] = AY; }

    void Assign(const TPoint2D& APoint) noexcept { *this = APoint; }
    TPoint2D Moins(const TPoint2D& APoint) const noexcept { return {X() - APoint.X(), Y() - APoint.Y()}; }
    void SetNull() noexcept { FCoord[0] = FCoord[1] = 0; }
    bool EstVecteurNul() const noexcept { return FCoord[0] == 0 && FCoord[1] == 0; }

private:
    double FCoord[2] = {0, 0};
};

class TDroite2D {
public:
    TDroite2D() = default;
    // With AEstVecteur, the direction AVecteur through APoint; otherwise the line through the two
    // points AVecteur and APoint.
    TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

    const TPoint2D& Vecteur() const noexcept { return FVecteur; }
    const TPoint2D& Point() const noexcept { return FPoint; }
    void SetVecteur(const TPoint2D& AVecteur) noexcept { FVecteur = AVecteur; }
    void SetPoint(const TPoint2D& APoint) noexcept { FPoint = APoint; }

    // AA x + AB y + AC = 0; False (all 0) for a null direction.
    bool GetEquationForme(double& AA, double& AB, double& AC) const noexcept;
    // False for a null direction or a vertical line.
    bool CalcYFromX(double AX, double& AY) const noexcept;

private:
    TPoint2D FVecteur;
    TPoint2D FPoint;
};

class TDroitesParMorceaux {
public:
    // A point at an X already present is ignored: the first Y given for an X stays.
    void AjoutePoint(double AX, double AY);
    int32_t NombrePoints() const noexcept { return static_cast<int32_t>(FListePoints.size()); }
    const TPoint2D& Point(int32_t AIndex) const { return FListePoints.at(AIndex); }
    // The curve at AX; before the first point the first segment goes on, after the last point the
    // last one. False with fewer than two points.
    bool CalculeYFromX(double AX, double& AY);

private:
    bool CalculerEquations();

    QList<TPoint2D> FListePoints; // ascending X
    QList<TDroite2D> FListeEquations;
};

} // namespace zv
