#include "model/backups/tachesauvegardecp.h"

#include "application/chain/applicationmaravel.h"
#include "application/chain/lancementadistance.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/optionscommunproduits.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametressauvegarde.h"
#include "records/database/publisherbasexi.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace tachesauvegardecp {

constexpr double KMinutesParHeure = 60.0;

} // namespace tachesauvegardecp

// ---- TTacheSauvegardeCP

TTacheSauvegardeCP::TTacheSauvegardeCP(TNetBase* ABase, TParametresSauvegarde* AParametres, TBaseXiZV* ABaseXi)
    : TTacheSauvegarde(false), FBase(ABase), FBaseXi(ABaseXi), FParametres(AParametres) {
    Abonner(true);
}

TTacheSauvegardeCP::~TTacheSauvegardeCP() {
    Abonner(false);
}

void TTacheSauvegardeCP::Abonner(bool AAbonner) {
    if (FBaseXi && FBaseXi->Publisher() && FParametres)
        FBaseXi->Publisher()->GestionAbonnementParametreBase(
            FParametres->ClassType(), TypeOperation::cNotifApresModification, QString(),
            CallbackNotification<&TTacheSauvegardeCP::SurChangementParametres>(this), AAbonner);
}

void TTacheSauvegardeCP::SurChangementParametres(TPublisher*, std::span<const QString>, void*) {
    Reconfigurer(false);
}

void TTacheSauvegardeCP::Configurer(const TypeParametresSauvegarde& AParametres, bool AAppliquerMinutes) {
    double periode = FDureeJour.FValeur / FrequenceEffective(AParametres.FrequenceSauvegarde);
    if (AAppliquerMinutes && OptionsCommunProduits().sauvegardeserveur.enminutes)
        periode /= tachesauvegardecp::KMinutesParHeure;
    SetPeriode(TypeDuree(periode));
    SetCompteur(AParametres.CompteurDerniereSauvegarde);
    // The slots fall on fixed times of the day: the first one after the last backup.
    TDateTime debut = Date() + FDecalageDebut.Valeur + periode;
    while (debut <= AParametres.DateDerniereSauvegarde)
        debut += periode;
    SetDebut(debut);
}

void TTacheSauvegardeCP::Reconfigurer(bool AInactive) {
    const bool active = GetActive();
    SetActive(false);
    if (FParametres)
        Configurer(FParametres->GetRec(), true);
    SetActive(!AInactive && active);
    NotifierChangement();
}

bool TTacheSauvegardeCP::PeutSauvegarder() {
    return TTacheSauvegarde::PeutSauvegarder() && GetActive() && FBase && FBase->EstChargee();
}

void TTacheSauvegardeCP::TraiterErreurSauvegarde(IErreur* AErreur) {
    if (!AErreur || TSingletonServiceNTMaravel::EstLance())
        return;
    const QString titre = QStringLiteral("Problème de sauvegarde");
    if (TApplicationMaravelVcl* application = InstanceApplicationOuNul())
        application->AfficherMessage(titre, TexteErreurSauvegarde(AErreur));
    else
        MessageSimpleAvecTitre(TexteErreurSauvegarde(AErreur), titre);
}

// ---- TTacheSauvegardeZVMono

TTacheSauvegardeZVMono::TTacheSauvegardeZVMono(TNetBase* ABase, TParametresSauvegarde* AParametres, TBaseXiZV* ABaseXi)
    : TTacheSauvegardeCP(ABase, AParametres, ABaseXi) {
    if (FBase)
        FAbonnement = FBase->Abonner([this](TNetBase*, TypeEvenementNetBase AEvenement) { SurEvenementBase(AEvenement); });
    if (ABaseXi)
        ABaseXi->AjouterObjet(this, true);
}

TTacheSauvegardeZVMono::~TTacheSauvegardeZVMono() {
    if (FBase)
        FBase->Desabonner(FAbonnement);
}

void TTacheSauvegardeZVMono::SurEvenementBase(TypeEvenementNetBase AEvenement) {
    switch (AEvenement) {
    case TypeEvenementNetBase::evt_FinLectureBase:
        Reconfigurer(false);
        break;
    case TypeEvenementNetBase::evt_DestructionBase:
        SetActive(false);
        FBase->Desabonner(FAbonnement);
        FBase = nullptr;
        break;
    default:
        break;
    }
}

void TTacheSauvegardeZVMono::Reconfigurer(bool AInactive) {
    TTacheSauvegardeCP::Reconfigurer(AInactive);
    SetActive(FBase && FBase->EstChargee() && Parametres() && Parametres()->GetRec().SauvegardeActive);
}

} // namespace zv
