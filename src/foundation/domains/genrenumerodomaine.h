#pragma once
// A kind, a record number and a week domain, and lists of them.

#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "foundation/containers/liste.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

struct TypeGenreNumeroDomaine {
    int32_t Genre = 0;
    uint32_t Numero = 0;
    TypeDomaine Domaine;

    static TypeGenreNumeroDomaine Create(int32_t AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
        return {AGenre, ANumero, ADomaine};
    }
};

using TypeGenresNumerosDomaines = QList<TypeGenreNumeroDomaine>;
// The elements have no equality nor order: the list is only appended to and read.
using TypeListeTypeGenreNumeroDomaine = TypeListe<TypeGenreNumeroDomaine>;

// Appends (AGenre, number, domain) for each element, in order.
void AjouterCardinalDomaines(TypeListeTypeGenreNumeroDomaine& AListe, int32_t AGenre,
                             const TypeCardinalDomaineDynArray& AElements);

} // namespace zv
