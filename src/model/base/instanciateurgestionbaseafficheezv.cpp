#include "model/base/instanciateurgestionbaseafficheezv.h"

#include "model/base/fournisseuretatautorisationszv.h"
#include "model/base/supparametragecreationbase.h"

namespace zv {

void TInstanciateurGestionNetBaseAfficheeMonoposteZV::ConfigurerManager(IIHMGestionFichier* AIHMGestionFichier,
                                                                        IListeNetBases* AListeNetBases,
                                                                        TGestionnaireNetBaseAffichee& AManager) {
    TInstanciateurGestionNetBaseAfficheeMonoposte::ConfigurerManager(AIHMGestionFichier, AListeNetBases, AManager);
    AManager.SetAuxGestionParametresCreationBase(zv::Creer<TAuxGestionParametresCreationBaseZV>().get());
}

Ref<IFournisseurEtatAutorisations> TInstanciateurGestionNetBaseAfficheeMonoposteZV::CreerFournisseurEtatAutorisations() {
    return zv::Creer<TFournisseurEtatAutorisationsZV>();
}

} // namespace zv
