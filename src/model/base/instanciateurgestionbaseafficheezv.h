#pragma once
// The instantiator of the displayed-base manager that the program registers at start-up under
// IInstanciateurGestionNetBaseAffichee: the standalone steps, the consultation state of the
// connected user, and the parameters of a new base (its time grid).

#include "storage/displayed/gestionnairebaseaffichee.h"

namespace zv {

class TInstanciateurGestionNetBaseAfficheeMonoposteZV : public TInstanciateurGestionNetBaseAfficheeMonoposte {
    ZV_CLASSE(TInstanciateurGestionNetBaseAfficheeMonoposteZV, TInstanciateurGestionNetBaseAfficheeMonoposte)
public:
    using TInstanciateurGestionNetBaseAfficheeMonoposte::TInstanciateurGestionNetBaseAfficheeMonoposte;

protected:
    // The standalone steps, then the parameters of a new base.
    void ConfigurerManager(IIHMGestionFichier* AIHMGestionFichier, IListeNetBases* AListeNetBases,
                           TGestionnaireNetBaseAffichee& AManager) override;
    // TFournisseurEtatAutorisationsZV.
    Ref<IFournisseurEtatAutorisations> CreerFournisseurEtatAutorisations() override;
};

} // namespace zv
