#include "model/absences/interfacesannulations.h"

namespace zv {

void DeclarerServiceAnnulationCours() {
    DeclarerServiceInvocable<IServiceAnnulationCours, TRelaisServiceAnnulationCours>();
}

} // namespace zv
