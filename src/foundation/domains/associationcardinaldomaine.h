#pragma once
// Association from a record number to a week domain; a key without pair reads as the default
// (the empty domain unless given). Values, when ordered, come by their weeks: of two domains, the
// one holding the earliest week present in only one of them comes first.

#include "foundation/containers/association.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"

#include <QtCore/QHashFunctions>

namespace zv {

// Consistent with the equality of domains: weeks 1 to 52 only.
inline size_t qHash(const TypeDomaine& ADomaine, size_t ASeed = 0) noexcept {
    return ::qHash(ADomaine.ValeurMasquee(), ASeed);
}

template <>
inline int ComparerAssociation<TypeDomaine>(const TypeDomaine& A, const TypeDomaine& B) {
    int signe = 0;
    ComparerParSemaines(A, B, signe);
    return signe;
}

extern template class TAssociation<uint32_t, TypeDomaine>;

using TAssociationCardinalDomaine_BASE = TAssociation<uint32_t, TypeDomaine>;

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
    ZV_CLASSE(TAssociationCardinalDomaine, TObjetInterfacable)
public:
    TAssociationCardinalDomaine() : TAssociation(TypeDomaine(), false, false) {}
    TAssociationCardinalDomaine(const TypeDomaine& ADefaut, bool AAvecOrdreValeurs)
        : TAssociation(ADefaut, false, AAvecOrdreValeurs) {}

    // AResultat: the key's value with ADomaine added, stored as the key's value.
    void AjouterAuDomaine(uint32_t ACle, const TypeDomaine& ADomaine, TypeDomaine& AResultat);
    // Removes ADomaine from every value; a key whose value becomes empty loses its pair.
    void EnleverDeTousLesDomaines(const TypeDomaine& ADomaine);
    // The pairs in key order.
    TypeCardinalDomaineDynArray ToTableau();
};

} // namespace zv
