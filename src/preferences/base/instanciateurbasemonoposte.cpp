#include "preferences/base/instanciateurbasemonoposte.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "preferences/base/supsessiondetravail.h"
#include "records/tables/optionslibrairies.h"
#include "storage/basefile/formateurszv.h"
#include "storage/locks/resultatverrouillagemonoposte.h"
#include "storage/tasks/tachebackupnetbase.h"

namespace zv {

void TInstanciateurBaseMonoposte::Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
    Ref<IGestionUtilisateurConnecte> utilisateur;
    TSingletonDictionnaireExtensions::TryGet(utilisateur);
    std::unique_ptr<TBaseXiZV> baseXi = CreerBaseXi<TBaseXiZV>(ARang, utilisateur);
    auto base = std::make_unique<TSupNetBaseMonoposte>(ARang, baseXi.get(), GetListeNetFormatterClass().get());
    base->SetPersonnalisation(this);
    base->SetDebugNetBase(Creer<TDebugNetBase>(OptionsLibrairies().netbase.affichageTrace).get());
    if (baseXi->XiFichierExterne)
        baseXi->XiFichierExterne->SetInstanciateurConfiguration(
            Creer<TInstanciateurConfigurationFichierExterneZV>(baseXi.get()));
    base->SetGestionResultatVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierMonoposte>().get());
    // The database frees the task after the base.
    baseXi->AjouterObjet(CreerObjet<TTacheBackupNetBase>(base.get(), true, 15), true);
    // Still to come with their subsystems, in this order around the above: the compaction service
    // after the reporter; the course-sheet models, the last course operation, the occupation and
    // link caches, the closing tasks, the class-size cache and the scheduled backup before the
    // recovery copy; the verification and export managers, the administered users and, for the
    // displayed base, the recently opened bases after it.
    ANetBase = base.release();
    ABaseXi = baseXi.release();
}

TModeOuvertureFichierDynArray TInstanciateurBaseMonoposte::ModesOuverture(TNetBase* ANetBase) {
    using M = TypeModeOuvertureFichier;
    if (ANetBase && (ANetBase->EtatActif(etats_net_base::Creation) || ANetBase->EtatActif(10)))
        return {M::GOF_LectureEcriture};
    if (TModeAcces::ModeAcces() == TypeAcces::Consultation)
        return {M::GOF_LectureSeule};
    return {M::GOF_LectureEcriture, M::GOF_LectureSeule};
}

Ref<ISessionDeTravail> TInstanciateurBaseMonoposte::CreerSessionDeTravail(TNetBase* ANetBase) {
    auto* base = dynamic_cast<TNetBaseTrans*>(ANetBase);
    return Creer<TSupSessionDeTravailMonoposte>(base ? &base->Invocateurs() : nullptr, ANetBase);
}

bool TInstanciateurBaseMonoposte::AvecPatcheurs(TNetBase* ANetBase) {
    return ANetBase && ANetBase->GenreApplicationLu() == 4;
}

} // namespace zv
