#include "ui/skins/geometrie.h"

#include <algorithm>

namespace zv {

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
    if (AEstVecteur) {
        FVecteur = AVecteur;
        FPoint = APoint;
    } else {
        FVecteur = APoint.Moins(AVecteur);
        FPoint = AVecteur;
    }
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const noexcept {
    if (FVecteur.EstVecteurNul()) {
        AA = AB = AC = 0;
        return false;
    }
    AA = FVecteur.Y();
    AB = -FVecteur.X();
    AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
    return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const noexcept {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0)
        return false;
    AY = -(a * AX + c) / b;
    return true;
}

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
    const auto it = std::find_if(FListePoints.begin(), FListePoints.end(),
                                 [AX](const TPoint2D& P) { return P.X() >= AX; });
    if (it != FListePoints.end() && it->X() == AX)
        return;
    FListePoints.insert(it, TPoint2D(AX, AY));
    FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculerEquations() {
    if (FListePoints.size() < 2)
        return false;
    for (qsizetype i = 0; i + 1 < FListePoints.size(); ++i)
        FListeEquations.append(TDroite2D(FListePoints.at(i), FListePoints.at(i + 1), false));
    return true;
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
    if (FListeEquations.isEmpty() && !CalculerEquations())
        return false;
    qsizetype segment = FListeEquations.size() - 1;
    for (qsizetype i = 0; i + 1 < FListePoints.size(); ++i)
        if (FListePoints.at(i + 1).X() > AX) {
            segment = i;
            break;
        }
    return FListeEquations.at(segment).CalcYFromX(AX, AY);
}

} // namespace zv
