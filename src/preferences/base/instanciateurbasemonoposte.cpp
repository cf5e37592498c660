#include "preferences/base/instanciateurbasemonoposte.h"

#include "application/chain/applicationmaravel.h"
#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/progression.h"
#include "model/backups/sauvegardebasecp.h"
#include "model/backups/tachesauvegardecp.h"
#include "model/base/basexizv.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametressauvegarde.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "preferences/base/supsessiondetravail.h"
#include "queries/courses/derniereoperationcours.h"
#include "queries/links/cacheliens.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/links/cacheseancesprofesseur.h"
#include "queries/links/effectifcalcule.h"
#include "queries/links/requetesgestionlienseleves.h"
#include "records/tables/optionslibrairies.h"
#include "storage/basefile/formateurszv.h"
#include "storage/compaction/compactagenetbase.h"
#include "storage/locks/resultatverrouillagemonoposte.h"
#include "storage/sessions/debugnetbase.h"
#include "storage/tasks/tachebackupnetbase.h"

namespace zv {

void TInstanciateurBaseMonoposte::Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
    Ref<IGestionUtilisateurConnecte> utilisateur;
    TSingletonDictionnaireExtensions::TryGet(utilisateur);
    std::unique_ptr<TBaseXiZV> baseXi = CreerBaseXi<TBaseXiZV>(ARang, utilisateur);
    auto base = std::make_unique<TSupNetBaseMonoposte>(ARang, baseXi.get(), GetListeNetFormatterClass().get());
    base->SetPersonnalisation(this);
    base->SetDebugNetBase(Creer<TDebugNetBase>(OptionsLibrairies().netbase.affichageTrace).get());
    base->SetCompactage(Creer<TCompactageNetBase>());
    if (baseXi->XiFichierExterne)
        baseXi->XiFichierExterne->SetInstanciateurConfiguration(
            Creer<TInstanciateurConfigurationFichierExterneZV>(baseXi.get()));
    base->SetGestionResultatVerrouillage(Creer<TGestionnaireResultatVerrouillageFichierMonoposte>().get());
    // The last operation on courses (no exclusive mode here), then the link cache, owned by the
    // database like the caches after it; it rebuilds its links at the end of each read and on a
    // change of exclusive mode, showing its progress through the screens' progress windows when
    // they registered their maker (none without screens), then the holder of both.
    new TGestionDerniereOperationCours(baseXi.get(), false);
    // The occupation cache, with an empty display domain and no counting option until the user's
    // preferences publish theirs.
    new TCacheOccupationRessources(baseXi.get(), base.get(), TypeDomaine(), false, false, false, nullptr);
    Ref<IInstanciateurProgression> progression;
    TSingletonDictionnaireExtensions::TryGet(progression);
    TApplicationMaravelVcl* application = InstanceApplicationOuNul();
    auto* cacheLiens = new TCacheLiens(base.get(), baseXi.get(),
                                       application ? &application->MulticastEventsManager() : nullptr,
                                       progression.get());
    new TRequetesGestionLiensEleves(baseXi.get(), cacheLiens);
    // The teachers' lessons and the head-count cache, owned by the database likewise.
    new TCacheSeancesProfesseur(baseXi.get());
    new TCacheEffectifCalcule(base.get(), baseXi.get());
    // The scheduled backups on the base's standalone backup parameters; the task and its backup
    // join the database's objects, which frees them after the base.
    if (baseXi->ParametresSauvegardeMonoposte)
        CreerObjet<TSauvegardeBaseZVMono>(
            CreerObjet<TTacheSauvegardeZVMono>(base.get(), baseXi->ParametresSauvegardeMonoposte, baseXi.get()));
    // The database frees the task after the base.
    baseXi->AjouterObjet(CreerObjet<TTacheBackupNetBase>(base.get(), true, 15), true);
    // Still to come with their subsystems, in this order around the above: the course-sheet
    // models before the last course operation; the closing tasks and the séance-of-service
    // manager before the head-count cache; the verification and export managers, the
    // administered users and, for the displayed base, the recently opened bases after the recovery
    // copy.
    // Once built, the base gets its local services, every one of the composition root in its
    // order, then the external files' on its own switches; it owns their list and plugs it into
    // the database, which lets it go before the base frees it. A service that cannot be built
    // leaves with its exception, and the base and database with it.
    auto proxies = std::make_unique<TProxiesServicesLocauxZV>(baseXi.get(), base.get());
    proxies->AjouterServicesFichiersExternes(base.get());
    base->SetProxiesPropres(std::move(proxies));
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
