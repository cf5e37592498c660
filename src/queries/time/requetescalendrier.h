#pragma once
// The queries on calendars, public holidays and the resources' availability.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "records/database/requetesxi.h"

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

private:
    TXiDisponibiliteRessource* FXiDisponibiliteRessource;
    TParametresTemps* FParametresTemps;
};

} // namespace zv
