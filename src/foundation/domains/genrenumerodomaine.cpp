#include "foundation/domains/genrenumerodomaine.h"

namespace zv {

void AjouterCardinalDomaines(TypeListeTypeGenreNumeroDomaine& AListe, int32_t AGenre,
                             const TypeCardinalDomaineDynArray& AElements) {
    for (const TypeCardinalDomaine& element : AElements)
        AListe.Append(TypeGenreNumeroDomaine::Create(AGenre, element.Numero, element.Domaine));
}

} // namespace zv
