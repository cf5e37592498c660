#include "foundation/domains/cardinalarrayoftinterval.h"

#include "foundation/containers/ensemble.h"

namespace zv {

TCardinalDynArray NumerosDistincts(const TypeCardinalArrayOfTIntervalDynArray& AElements) {
    TCardinalDynArray numeros;
    numeros.reserve(AElements.size());
    for (const TypeCardinalArrayOfTInterval& e : AElements)
        numeros.append(e.Numero);
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(numeros);
    return ensemble.Items();
}

} // namespace zv
