#include "storage/locks/resultatverrouillagemonoposte.h"

#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"

namespace zv {

void TGestionnaireResultatVerrouillageFichierMonoposte::EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                                                       TFichierNetBase* AFichier,
                                                                       TypeModeOuvertureFichier AModeSuivant) {
    using M = TypeModeOuvertureFichier;
    if (ANetBase && (ANetBase->EtatActif(etats_net_base::Creation) || ANetBase->EtatActif(10)))
        SignalerEchecVerrouillage(ANetBase, AFichier, false, AMode);
    // A read-write failure must not keep a read-only opening from being tried.
    if (AModeSuivant != M::GOF_Aucun)
        return;
    // Every refusal says why, the read-only exclusive one too.
    SignalerEchecVerrouillage(ANetBase, AFichier, false, AMode);
}

} // namespace zv
