#include "queries/time/requetescalendrier.h"

namespace zv {

TRequetesCalendrier::TRequetesCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
    : FXiCalendrier(AXiCalendrier), FXiPeriode(AXiPeriode) {}

TRequetesJourFerie::TRequetesJourFerie(TXiJourFerie* AXiJourFerie, TParametresTemps* AParametresTemps)
    : FXiJourFerie(AXiJourFerie), FParametresTemps(AParametresTemps) {}

TRequetesDisponibilite::TRequetesDisponibilite(TXiDisponibiliteRessource* AXiDisponibiliteRessource,
                                               TParametresTemps* AParametresTemps)
    : FXiDisponibiliteRessource(AXiDisponibiliteRessource), FParametresTemps(AParametresTemps) {}

} // namespace zv
