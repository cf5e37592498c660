#pragma once
// The conversion of a base to another time grid: while the base is read from its file, the grid
// stored in the file (the old grid) and the grid chosen for the base (the new one, in force in the
// base's time block once chosen) are both known, and the readers move every place and every
// interval of places from the old grid to the new one.

#include "foundation/time/jours.h"

#include <cstdint>

namespace zv {

class TParametresTemps;

class TGestionConversionGrilleHoraire : public TObject {
    ZV_CLASSE(TGestionConversionGrilleHoraire, TObject)
public:
    // ATemps: the time block of the base being filled, not owned; the rest: the chosen grid.
    TGestionConversionGrilleHoraire(TParametresTemps* ATemps, TypeEnsembleJoursZV AJoursOuvresChoisis,
                                    int32_t AHeuresParJourChoisi, int32_t APlacesParJourChoisi);

    // The grid just read from the file into the time block becomes the old grid.
    void AffecterDonneesLues();
    // The chosen grid goes into the time block: places per day, hours per day, working days.
    void AffecterDonneesChoisies();

    // The time block of the base being filled: the new grid once the chosen one is set.
    const TParametresTemps* Temps() const { return FTemps; }
    const TJoursOuvres& JoursOuvresAConvertir() const { return FJoursOuvresAConvertir; }
    // The old grid's places per week, the value of no place.
    int32_t NonPlaceAConvertir() const { return FNonPlaceAConvertir; }
    int32_t PlacesParJourAConvertir() const { return FPlacesParJourAConvertir; }
    int32_t PlacesParHeureAConvertir() const { return FPlacesParHeureAConvertir; }

    // The new place of something lasting ADuree places at the old APlace; false (ANouvellePlace 0)
    // for a place outside the old week, a day no longer worked or an item running past the new day.
    bool ConvertirPlace(int32_t APlace, int32_t ADuree, int32_t& ANouvellePlace) const;
    // An interval of old places, both ends included: the start moves on to the next working day or
    // the end back to the previous one when theirs is no longer worked. False when nothing is left;
    // APlaceDebut may then already be changed.
    bool ConvertirPlaceDebutEtPlaceFin(int32_t& APlaceDebut, int32_t& APlaceFin) const;

private:
    bool EstOuvreNouvelleGrille(int32_t AJour) const;
    int32_t JourDePlaceAConvertir(int32_t APlace) const;
    bool EstPlaceAConvertir(int32_t APlace) const;

    TParametresTemps* FTemps;
    TypeEnsembleJoursZV FJoursOuvresChoisis;
    int32_t FHeuresParJourChoisi;
    int32_t FPlacesParJourChoisi;
    TJoursOuvres FJoursOuvresAConvertir;
    int32_t FNonPlaceAConvertir = 0;
    int32_t FPlacesParJourAConvertir = 0;
    int32_t FPlacesParHeureAConvertir = 0;
};

} // namespace zv
