#include "queries/administration/requetesfamille.h"

#include "model/families/familles.h"

namespace zv {

TRequetesFamille::TRequetesFamille(TXiSousFamille* AXiSousFamille, TXiRelationFamille* AXiRelationFamille)
    : FXiSousFamille(AXiSousFamille), FXiRelationFamille(AXiRelationFamille) {}

uint32_t TRequetesFamille::FamilleDeSousFamille(uint32_t ASousFamille) const {
    return ChampDeNumero(*FXiSousFamille, ASousFamille, &TypeSousFamille::NumeroFamille);
}

} // namespace zv
