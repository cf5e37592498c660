#include "placement/grilles/grille.h"

#include <algorithm>

namespace zv {

int TypeCoordGrille::Comparer(const TypeCoordGrille& A, const TypeCoordGrille& B) noexcept {
    if (A.Jour != B.Jour)
        return A.Jour < B.Jour ? -1 : 1;
    if (A.Horaire != B.Horaire)
        return A.Horaire < B.Horaire ? -1 : 1;
    return 0;
}

int32_t TypeCoordGrille::NbCasesCommunes(const TypeCoordGrille& ADebutA, const TypeCoordGrille& AFinA,
                                         const TypeCoordGrille& ADebutB, const TypeCoordGrille& AFinB) noexcept {
    const int64_t largeur = int64_t(std::max(AFinA.Horaire, AFinB.Horaire)) + 1;
    const auto rang = [largeur](const TypeCoordGrille& C) { return int64_t(C.Jour) * largeur + C.Horaire; };
    const int64_t debut = std::max(rang(ADebutA), rang(ADebutB));
    const int64_t fin = std::min(rang(AFinA), rang(AFinB));
    return fin < debut ? 0 : int32_t(fin - debut + 1);
}

void TypeGrille::Init(const TypeCoordGrille& ADebut, const TypeCoordGrille& AFin) noexcept {
    FCoordDebut = ADebut;
    FCoordFin = AFin;
    FNbJours = std::max(0, AFin.Jour - ADebut.Jour + 1);
    FNbHoraires = std::max(0, AFin.Horaire - ADebut.Horaire + 1);
}

TypeGrille TypeGrille::PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef,
                                    TypeHoraire ADureeEtudiee) const noexcept {
    if (!ContientJour(ACoordRef.Jour))
        return Vide();
    const TypeHoraire premier = std::max(FCoordDebut.Horaire, ACoordRef.Horaire - ADureeEtudiee + 1);
    const TypeHoraire dernier = std::min(FCoordFin.Horaire, ACoordRef.Horaire + ADureeRef - 1);
    if (premier > dernier)
        return Vide();
    return DeCoins({ACoordRef.Jour, premier}, {ACoordRef.Jour, dernier});
}

bool TypeGrille::_Lineariser(const TypeCoordGrille& ACoord, int32_t& ARang) const noexcept {
    const int32_t jour = ACoord.Jour - FCoordDebut.Jour;
    const int32_t horaire = ACoord.Horaire - FCoordDebut.Horaire;
    if (jour < 0 || horaire < 0 || jour >= FNbJours || horaire >= FNbHoraires)
        return false;
    ARang = jour * FNbHoraires + horaire;
    return true;
}

bool TypeGrille::Contient(const TypeCoordGrille& ACoord) const noexcept {
    return ACoord.Jour >= FCoordDebut.Jour && ACoord.Jour <= FCoordFin.Jour && ACoord.Horaire >= FCoordDebut.Horaire &&
           ACoord.Horaire <= FCoordFin.Horaire;
}

TypeParcoursGrille::TypeParcoursGrille(const TypeGrille& AGrille, const TypeGrille& AExclue) noexcept
    : FGrille(AGrille), FExclue(AExclue), FEtat(AGrille.EstVide() ? TypeEtat::Termine : TypeEtat::NonCommence) {}

bool TypeParcoursGrille::Avancer() noexcept {
    if (FEtat == TypeEtat::NonCommence) {
        FCourante = FGrille.FCoordDebut;
        FEtat = TypeEtat::EnCours;
        return true;
    }
    if (++FCourante.Horaire > FGrille.FCoordFin.Horaire) {
        FCourante.Horaire = FGrille.FCoordDebut.Horaire;
        if (++FCourante.Jour > FGrille.FCoordFin.Jour) {
            FEtat = TypeEtat::Termine;
            return false;
        }
    }
    return true;
}

bool TypeParcoursGrille::MoveNext() noexcept {
    while (FEtat != TypeEtat::Termine) {
        if (!Avancer())
            return false;
        if (FExclue.EstVide() || !FExclue.Contient(FCourante))
            return true;
    }
    return false;
}

} // namespace zv
