#pragma once
// The queries on calendars, public holidays and the resources' availability.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "model/calendars/calendriers.h"
#include "model/courses/etatcours.h"
#include "records/database/requetesxi.h"

#include <QtCore/QString>

namespace zv {

class TParametresTemps;
class TXiCalendrier;
class TXiDisponibiliteRessource;
class TXiJourFerie;
class TXiPeriode;

class TRequetesCalendrier : public TRequetesXi {
    ZV_CLASSE(TRequetesCalendrier, TRequetesXi)
public:
    TRequetesCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode);

    TXiCalendrier* XiCalendrier() const noexcept { return FXiCalendrier; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }

    // Periods by ascending number.
    int32_t NombrePeriodesDuCalendrier(uint32_t ACalendrier, bool AAvecPeriodesVides) const;
    TCardinalDynArray PeriodesDuCalendrier(uint32_t ACalendrier) const;
    TCardinalDynArray PeriodesNonVidesDuCalendrier(uint32_t ACalendrier) const;
    // 52 for a missing period.
    int32_t NombreSemainesDePeriode(uint32_t APeriode) const;
    // The first period of the calendar with exactly those weeks; 0 when none.
    uint32_t PeriodeDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier) const;
    // True, and the label written, when PeriodeDuDomaine finds one.
    bool LibellePeriodeDuDomaine(const TypeDomaine& ADomaine, uint32_t ACalendrier, QString& ALibelle) const;
    bool PeriodeRencontreDomaine(const TypeDomaine& ADomaine, uint32_t APeriode) const;

private:
    TXiCalendrier* FXiCalendrier;
    TXiPeriode* FXiPeriode;
};

class TRequetesJourFerie : public TRequetesXi {
    ZV_CLASSE(TRequetesJourFerie, TRequetesXi)
public:
    TRequetesJourFerie(TXiJourFerie* AXiJourFerie, TParametresTemps* AParametresTemps);

    TXiJourFerie* XiJourFerie() const noexcept { return FXiJourFerie; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

    // All seven days of the week (1 to 52) are public holidays.
    bool SemaineEntierementFeriee(int32_t ASemaine) const;
    TypeDomaine SemainesFeriees(const TypeDomaine& ADomaine) const;
    // The holidays of the year, from its first date to its last.
    TypeEnsembleDateTime DatesFeriees() const;

private:
    TXiJourFerie* FXiJourFerie;
    TParametresTemps* FParametresTemps;
};

class TRequetesDisponibilite : public TRequetesXi {
    ZV_CLASSE(TRequetesDisponibilite, TRequetesXi)
public:
    TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource, TParametresTemps* AParametresTemps);

    TXiDisponibiliteRessource* XiDisponibiliteRessource() const noexcept { return FXiDisponibiliteRessource; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

    // Week w at w - 1: the places the resource's availability records (not its wishes) give.
    TypeEnsemblesParSemaine PlacesDeDisponibiliteParSemaine(uint32_t ARessource) const;
    // The weeks whose every place is available.
    TypeDomaine SemainesEntierementCouvertes(uint32_t ARessource) const;

private:
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
    TParametresTemps* FParametresTemps;
};

} // namespace zv
