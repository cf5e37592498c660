#pragma once
// A record number with a week domain: an element of the sorted sets and lists that give each
// record its weeks.

#include "foundation/domains/domaine.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

struct TypeCardinalDomaine {
    uint32_t Numero = 0;
    TypeDomaine Domaine;

    static TypeCardinalDomaine Create(uint32_t ANumero, const TypeDomaine& ADomaine) { return {ANumero, ADomaine}; }
    void Init(uint32_t ANumero, const TypeDomaine& ADomaine) {
        Numero = ANumero;
        Domaine = ADomaine;
    }

    // Same number and the same weeks.
    friend bool operator==(const TypeCardinalDomaine&, const TypeCardinalDomaine&) = default;
    // By number, then by the domain's value (weeks 1 to 52, unsigned).
    friend bool operator<(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
        return A.Numero < B.Numero ||
               (A.Numero == B.Numero && TComparerDomaine::ComparerDomaines(&A.Domaine, &B.Domaine) < 0);
    }
};

using TypeCardinalDomaineDynArray = QList<TypeCardinalDomaine>;

} // namespace zv
