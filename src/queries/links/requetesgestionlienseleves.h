#pragma once
// The base and its link cache kept together, so that code handed one finds the other. It registers
// itself with the base (GetObjet<TRequetesGestionLiensEleves>), which owns it and frees it.

#include "foundation/core/classe.h"

namespace zv {

class TBaseXiZV;
class TCacheLiens;

class TRequetesGestionLiensEleves : public TObject {
    ZV_CLASSE(TRequetesGestionLiensEleves, TObject)
public:
    // ACacheLiens: the base's link cache, none when it has none.
    TRequetesGestionLiensEleves(TBaseXiZV* ABaseXiZV, TCacheLiens* ACacheLiens);
    TRequetesGestionLiensEleves(const TRequetesGestionLiensEleves&) = delete;
    TRequetesGestionLiensEleves& operator=(const TRequetesGestionLiensEleves&) = delete;

    TBaseXiZV* BaseXi() const noexcept { return FXiB; }
    TCacheLiens* CacheLiens() const noexcept { return FCacheLiens; }

private:
    TBaseXiZV* FXiB;
    TCacheLiens* FCacheLiens;
};

} // namespace zv
