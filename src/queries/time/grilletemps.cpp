#include "queries/time/grilletemps.h"

#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"

namespace zv {

TGrilleTempsBaseZV::TGrilleTempsBaseZV(TParametresTemps* AParametresTemps,
                                       TRequetesParametresTemps* ARequetesParametresTemps,
                                       TParametresLibelleHeure* AParametresLibelleHeure)
    : TImplemente(true), FParametresTemps(AParametresTemps), FRequetesParametresTemps(ARequetesParametresTemps),
      FParametresLibelleHeure(AParametresLibelleHeure) {}

int32_t TGrilleTempsBaseZV::GetPlacesParSemaine() {
    return FParametresTemps->NombrePlacesParSemaine();
}

TDateTime TGrilleTempsBaseZV::GetPremiereDate() {
    return FParametresTemps->GetPremiereDate();
}

QString TGrilleTempsBaseZV::GetHoraire(TypePositionPlage APosition, int32_t APlace) {
    if (APlace < 0 || APlace >= cNombrePlacesLibelleHeure)
        return QString();
    return FParametresLibelleHeure->GetHoraire(APosition, APlace);
}

int32_t TGrilleTempsBaseZV::GetPlacesParJour() {
    return FParametresTemps->GetPlacesParJour();
}

TypeJourZV TGrilleTempsBaseZV::PlaceDansLaGrilleEnJourZV(int32_t APlace) {
    return FRequetesParametresTemps->JourDePlace(APlace);
}

const TJoursOuvres* TGrilleTempsBaseZV::GetJoursOuvres() {
    return &FParametresTemps->JoursOuvres();
}

} // namespace zv
