#include "foundation/systeme/listefichiers.h"

#include "foundation/serialisation/flux.h"

#include <algorithm>

namespace zv {

TListeFichiers::~TListeFichiers() {
    Clear();
}

std::size_t TListeFichiers::Add(const TypeItemListeFichier& AItem) {
    if (AItem.Proprietaire && AItem.Stream &&
        std::none_of(FPossedes.begin(), FPossedes.end(), [&](const auto& p) { return p.get() == AItem.Stream; }))
        FPossedes.emplace_back(AItem.Stream);
    FItems.push_back(AItem);
    return FItems.size() - 1;
}

void TListeFichiers::Clear() {
    FItems.clear();
    FPossedes.clear();
}

} // namespace zv
