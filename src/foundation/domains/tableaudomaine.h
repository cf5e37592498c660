#pragma once
// A table of week domains of a length fixed at creation, positions from 0.

#include "foundation/core/classe.h"
#include "foundation/domains/domaine.h"

#include <cstdint>

namespace zv {

class TTableauDomaine : public TObject {
    ZV_CLASSE(TTableauDomaine, TObject)
public:
    // ANombreIndices empty domains.
    explicit TTableauDomaine(uint32_t ANombreIndices);

    uint32_t GetCount() const { return uint32_t(FTabDomaines.size()); }
    // ERangeError for a position outside the table.
    TypeDomaine GetDomaine(uint32_t AIndice) const;
    void SetDomaine(uint32_t AIndice, const TypeDomaine& AValeur);
    // Every element becomes AValeurInitiale.
    void Initialiser(const TypeDomaine& AValeurInitiale);

private:
    TDomaineDynArray FTabDomaines;
};

} // namespace zv
