#pragma once
// The queries on families and sub-families.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "records/database/requetesxi.h"

namespace zv {

class TXiRelationFamille;
class TXiSousFamille;

class TRequetesFamille : public TRequetesXi {
    ZV_CLASSE(TRequetesFamille, TRequetesXi)
public:
    TRequetesFamille(TXiSousFamille* AXiSousFamille, TXiRelationFamille* AXiRelationFamille);

    TXiSousFamille* XiSousFamille() const noexcept { return FXiSousFamille; }
    TXiRelationFamille* XiRelationFamille() const noexcept { return FXiRelationFamille; }

    // The family of a rubric (a sub-family); 0 when the rubric does not exist.
    uint32_t FamilleDeSousFamille(uint32_t ASousFamille) const;

private:
    TXiSousFamille* FXiSousFamille;
    TXiRelationFamille* FXiRelationFamille;
};

} // namespace zv
