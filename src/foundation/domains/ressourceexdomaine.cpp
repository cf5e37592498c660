#include "foundation/domains/ressourceexdomaine.h"

namespace zv {

TypeRessourceExDomaineDynArray RessourcesAvecDomaine(const QList<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine) {
    TypeEnsembleRessourceExDomaine ensemble;
    for (const TypeRessourceEx& ressource : ARessources)
        ensemble.Add(TypeRessourceExDomaine{ressource, ADomaine});
    return ensemble.Items();
}

} // namespace zv
