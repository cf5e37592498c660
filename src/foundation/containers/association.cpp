#include "foundation/containers/association.h"

#include <memory>

namespace zv {

template class TAssociation<uint32_t, uint32_t>;
template class TAssociation<QString, uint32_t>;
template class TAssociation<QString, double>;
template class TAssociation<uint32_t, TObject*>;
template class TAssociation<QString, TObject*>;
template class TAssociation<const TClasse*, const TClasse*>;
template class TAssociation<TObject*, const TClasse*>;

TAssociationCardinalObjet::~TAssociationCardinalObjet() {
    ViderAssociation();
}

void TAssociationCardinalObjet::LibererValeur(TObject*& AValeur) {
    const std::unique_ptr<TObject> objet(std::exchange(AValeur, nullptr));
}

TAssociationStringObject::~TAssociationStringObject() {
    ViderAssociation();
}

void TAssociationStringObject::LibererValeur(TObject*& AValeur) {
    const std::unique_ptr<TObject> objet(std::exchange(AValeur, nullptr));
}

} // namespace zv
