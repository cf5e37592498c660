#include "records/properties/sauvegardeur.h"

#include "records/properties/proprietes.h"

namespace zv {

static_assert(TSauvegardeur::ProfondeurMax == TProprietes::NiveauxMax, "the savers keep to the levels a bag holds");

namespace {

bool DepasseProfondeur(const TProprietes& AProps, int ANiveauxRestants) {
    QString nom;
    TypeValeurProp valeur;
    for (int i = 0; i < AProps.NbProprietes(); ++i) {
        AProps.GetPropNumero(i, nom, valeur);
        if (valeur.TypeProp != TypeTypeProp::tvProprietes || !valeur.VProprietes)
            continue;
        if (ANiveauxRestants == 0 || DepasseProfondeur(*valeur.VProprietes, ANiveauxRestants - 1))
            return true;
    }
    return false;
}

} // namespace

bool TSauvegardeur::TropProfond(const TProprietes& AProps) {
    return DepasseProfondeur(AProps, ProfondeurMax);
}

} // namespace zv
