#pragma once
// A resource with a week domain, and sorted sets of them: by resource, then by the domain's value.

#include "foundation/domains/domaine.h"
#include "foundation/containers/ensemble.h"
#include "foundation/domains/ressourceex.h"

#include <QtCore/QList>

namespace zv {

struct TypeRessourceExDomaine {
    TypeRessourceEx RessourceEx;
    TypeDomaine Domaine;

    void Init(const TypeRessourceEx& ARessourceEx, const TypeDomaine& ADomaine) {
        RessourceEx = ARessourceEx;
        Domaine = ADomaine;
    }

    // The same resource and the same weeks.
    friend bool operator==(const TypeRessourceExDomaine&, const TypeRessourceExDomaine&) = default;
    friend bool operator<(const TypeRessourceExDomaine& A, const TypeRessourceExDomaine& B) {
        if (A.RessourceEx < B.RessourceEx)
            return true;
        return A.RessourceEx == B.RessourceEx && TComparerDomaine::ComparerDomaines(&A.Domaine, &B.Domaine) < 0;
    }
};

using TypeRessourceExDomaineDynArray = QList<TypeRessourceExDomaine>;
using TypeEnsembleRessourceExDomaine = TypeEnsemble<TypeRessourceExDomaine, TOrdreNaturel<TypeRessourceExDomaine>>;

// Each resource with ADomaine, ascending, each once.
TypeRessourceExDomaineDynArray RessourcesAvecDomaine(const QList<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);

} // namespace zv
