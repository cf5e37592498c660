#pragma once
// The time grid of a base as the week-and-place positions read it: the time block's places and
// working days, the place-to-day conversion of the time queries and the hour labels.

#include "foundation/core/objetinterfacable.h"
#include "foundation/time/semaineetplace.h"

namespace zv {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesParametresTemps;

class TGrilleTempsBaseZV : public TImplemente<TObjetInterfacable, IGrilleTemps> {
    ZV_CLASSE(TGrilleTempsBaseZV, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // None is owned; all must outlive the grid.
    TGrilleTempsBaseZV(TParametresTemps* AParametresTemps, TRequetesParametresTemps* ARequetesParametresTemps,
                       TParametresLibelleHeure* AParametresLibelleHeure);

    int32_t GetPlacesParSemaine() override;
    TDateTime GetPremiereDate() override;
    // Empty for a place the labels do not have.
    QString GetHoraire(TypePositionPlage APosition, int32_t APlace) override;
    int32_t GetPlacesParJour() override;
    TypeJourZV PlaceDansLaGrilleEnJourZV(int32_t APlace) override;
    const TJoursOuvres* GetJoursOuvres() override;

private:
    TParametresTemps* FParametresTemps;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresLibelleHeure* FParametresLibelleHeure;
};

} // namespace zv
