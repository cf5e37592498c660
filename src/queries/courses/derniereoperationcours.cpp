#include "queries/courses/derniereoperationcours.h"

#include "foundation/text/chaineressource.h"
#include "foundation/text/format.h"
#include "foundation/time/datetime.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "queries/links/abonnementstables.h"
#include "queries/links/operationtable.h"
#include "records/database/publisherbasexi.h"


#include <array>

namespace zv {

namespace derniereoperationcours {

class TNotifieurDebutFinOperationCours
    : public TImplemente<TObjetInterfacable, INotifieurDebutFinOperationCours> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TNotifieurDebutFinOperationCours(TBaseXiZV* ABase, TypeOperationUtilisateur AOperation,
                                     const TypeModifiant& AModifiant)
        : TImplemente(true), FBase(ABase), FOperation(AOperation) {
        if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(FBase))
            gestion->NotifierDebutOperation(FOperation, AModifiant, FPrimaire);
    }
    ~TNotifieurDebutFinOperationCours() override {
        if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(FBase))
            gestion->NotifierFinOperation(FOperation, FPrimaire);
    }

private:
    TBaseXiZV* FBase;
    TypeOperationUtilisateur FOperation;
    bool FPrimaire = false;
};

ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_Inconnu, u"Traitement inconnu (%x)");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_ChangementVersionBase, u"Changement de version");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursCreation, u"Création");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDuplication, u"Duplication");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursModification, u"Modification");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPonderationAvantApport, u"Modification de la pondération avant apport");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPonderationT2, u"Modification de la pondération T2");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursTypologie, u"Modification du type");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursFractionnement, u"Fractionnement");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDroitsAcces, u"Modification des droits d'accès");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursMemo, u"Modification du mémo");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursMatiere, u"Modification de la matière");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDuree, u"Modification de la durée");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPlacement, u"Placement / Déplacement");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursMobilite, u"Modification de la mobilité");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursEffectif, u"Modification de l'effectif");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursNoGroupe, u"Modification du n° de groupe");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursGenerationNoGroupe, u"Génération du n° de groupe");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursStatutPlace, u"Modification du statut de la place");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursSite, u"Modification du site");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDepositionnement, u"Dépositionnement");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursVerrouillage, u"Verrouillage même place");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDeverrouillage, u"Déverrouillage");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRenduPlacable, u"Rendu plaçable");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRenduNonPlacable, u"Rendu non plaçable");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursVerrouillageSouple, u"Verrouillage placé");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursSuppression, u"Suppression");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursCompactage, u"Compactage");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursAjoutRessource, u"Ajout de ressources");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRemplacementRessources, u"Remplacement de ressources");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRetraitRessources, u"Retrait de ressources");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPresenceRessource, u"Modification de la présence des ressources");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPlacementAutomatique, u"Placement automatique");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursResolutionEchecs, u"Résolution d'échecs");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPeriode, u"Modification de la période");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_VerificationBase, u"Modifications liées à la vérification de la base");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursIndispoSaisie, u"Modification des indisponibilités et voeux");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPeriodeRessource, u"Modification de la période des ressources");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPermutationsPossibles, u"Recherche de cours permutables");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursStatusExportTirosco, u"Modification de l'export vers TIROSCO");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPlacerAmenager, u"Placer et aménager");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRespecterPauses, u"Modification du respect des pauses");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursAppelOblig, u"Modification Prés. Oblig.");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursCursusAssocies, u"Modification des cursus associés");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursGenererSalles, u"Affectation automatique des salles");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursFusion, u"Fusion du cours sous un cours père");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursFamille, u"Modification de la famille");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursDecalageSemaine, u"Modification du premier jour de la base");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRemplRessourcesPlacement, u"Remplacement de ressources et Placement");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursCreationPourReservation, u"Création pour réservation de salle");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursSeanceRattrapper, u"Rattraper les séances d'une annulation");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursRetablirSeance, u"Rétablir les séances d'une annulation");
ZV_CHAINE_RESSOURCE(GestionDerniereOperationCours_RS_CoursPonderationApresApport, u"Modification de la pondération après apport");

const std::array<const TChaineRessource*, 55> cIntitules = {
    nullptr,
    nullptr,
    &GestionDerniereOperationCours_RS_ChangementVersionBase,
    &GestionDerniereOperationCours_RS_CoursCreation,
    &GestionDerniereOperationCours_RS_CoursDuplication,
    &GestionDerniereOperationCours_RS_CoursModification,
    &GestionDerniereOperationCours_RS_CoursPonderationAvantApport,
    &GestionDerniereOperationCours_RS_CoursPonderationT2,
    &GestionDerniereOperationCours_RS_CoursTypologie,
    &GestionDerniereOperationCours_RS_CoursFractionnement,
    &GestionDerniereOperationCours_RS_CoursDroitsAcces,
    &GestionDerniereOperationCours_RS_CoursMemo,
    &GestionDerniereOperationCours_RS_CoursMatiere,
    &GestionDerniereOperationCours_RS_CoursDuree,
    &GestionDerniereOperationCours_RS_CoursPlacement,
    &GestionDerniereOperationCours_RS_CoursMobilite,
    &GestionDerniereOperationCours_RS_CoursEffectif,
    &GestionDerniereOperationCours_RS_CoursNoGroupe,
    &GestionDerniereOperationCours_RS_CoursGenerationNoGroupe,
    &GestionDerniereOperationCours_RS_CoursStatutPlace,
    &GestionDerniereOperationCours_RS_CoursSite,
    &GestionDerniereOperationCours_RS_CoursDepositionnement,
    &GestionDerniereOperationCours_RS_CoursVerrouillage,
    &GestionDerniereOperationCours_RS_CoursDeverrouillage,
    &GestionDerniereOperationCours_RS_CoursRenduPlacable,
    &GestionDerniereOperationCours_RS_CoursRenduNonPlacable,
    &GestionDerniereOperationCours_RS_CoursVerrouillageSouple,
    &GestionDerniereOperationCours_RS_CoursSuppression,
    &GestionDerniereOperationCours_RS_CoursCompactage,
    &GestionDerniereOperationCours_RS_CoursAjoutRessource,
    &GestionDerniereOperationCours_RS_CoursRemplacementRessources,
    &GestionDerniereOperationCours_RS_CoursRetraitRessources,
    &GestionDerniereOperationCours_RS_CoursPresenceRessource,
    &GestionDerniereOperationCours_RS_CoursPlacementAutomatique,
    &GestionDerniereOperationCours_RS_CoursResolutionEchecs,
    &GestionDerniereOperationCours_RS_CoursPeriode,
    &GestionDerniereOperationCours_RS_VerificationBase,
    &GestionDerniereOperationCours_RS_CoursIndispoSaisie,
    &GestionDerniereOperationCours_RS_CoursPeriodeRessource,
    &GestionDerniereOperationCours_RS_CoursPermutationsPossibles,
    &GestionDerniereOperationCours_RS_CoursStatusExportTirosco,
    &GestionDerniereOperationCours_RS_CoursPlacerAmenager,
    &GestionDerniereOperationCours_RS_CoursRespecterPauses,
    &GestionDerniereOperationCours_RS_CoursAppelOblig,
    &GestionDerniereOperationCours_RS_CoursCursusAssocies,
    &GestionDerniereOperationCours_RS_CoursGenererSalles,
    nullptr,
    &GestionDerniereOperationCours_RS_CoursFusion,
    &GestionDerniereOperationCours_RS_CoursFamille,
    &GestionDerniereOperationCours_RS_CoursDecalageSemaine,
    &GestionDerniereOperationCours_RS_CoursRemplRessourcesPlacement,
    &GestionDerniereOperationCours_RS_CoursCreationPourReservation,
    &GestionDerniereOperationCours_RS_CoursSeanceRattrapper,
    &GestionDerniereOperationCours_RS_CoursRetablirSeance,
    &GestionDerniereOperationCours_RS_CoursPonderationApresApport,
};

} // namespace derniereoperationcours

Ref<INotifieurDebutFinOperationCours> TOperationUtilisateur::SetOperation(TypeOperationUtilisateur ATypeOperation,
                                                                          TBaseXiZV* ABaseXiZV,
                                                                          const TypeModifiant& ADernierModifiant) {
    return Creer<derniereoperationcours::TNotifieurDebutFinOperationCours>(ABaseXiZV, ATypeOperation,
                                                                          ADernierModifiant);
}

QString TOperationUtilisateur::IntituleOperation(uint32_t ATypeOperation) {
    const TChaineRessource* intitule =
        ATypeOperation < derniereoperationcours::cIntitules.size() ? derniereoperationcours::cIntitules[ATypeOperation]
                                                                    : nullptr;
    if (intitule)
        return intitule->Texte();
    return Format(derniereoperationcours::GestionDerniereOperationCours_RS_Inconnu.Texte(), {ATypeOperation});
}

// ---- TGestionDerniereOperationCours

TGestionDerniereOperationCours::TGestionDerniereOperationCours(TBaseXiZV* ABaseXiZV, bool AClient,
                                                               std::function<bool()> AModeExclusif)
    : FBaseXiZV(ABaseXiZV), FEstClient(AClient), FModeExclusif(std::move(AModeExclusif)) {
    FBaseXiZV->AjouterObjet(this, true);
    Abonner(true);
}

TGestionDerniereOperationCours::~TGestionDerniereOperationCours() {
    Abonner(false);
}

void TGestionDerniereOperationCours::Abonner(bool AAbonner) {
    TPublisherBaseXi* publisher = FBaseXiZV->Publisher();
    if (!publisher)
        return;
    GererAbonnementsTables(
        *publisher, AAbonner,
        {{FBaseXiZV->XiCours, CallbackNotification<&TGestionDerniereOperationCours::SurCours>(this)},
         {FBaseXiZV->XiRelationCours, CallbackNotification<&TGestionDerniereOperationCours::SurRelationsCours>(this)},
         {FBaseXiZV->XiDisponibiliteCours,
          CallbackNotification<&TGestionDerniereOperationCours::SurDisponibilites>(this)},
         {FBaseXiZV->XiRelationFamille, CallbackNotification<&TGestionDerniereOperationCours::SurFamilles>(this)}},
        TypeTableAbsente::Ignoree);
}

void TGestionDerniereOperationCours::NotifierDebutOperation(TypeOperationUtilisateur AOperation,
                                                            const TypeModifiant& AModifiant, bool& APrimaire) {
    APrimaire = FOperationUtilisateur == TypeOperationUtilisateur::TO_OperationNulle;
    if (!APrimaire)
        return;
    FOperationUtilisateur = AOperation;
    FModifiant = AModifiant;
}

void TGestionDerniereOperationCours::NotifierFinOperation(TypeOperationUtilisateur, bool APrimaire) {
    if (!APrimaire)
        return;
    FOperationUtilisateur = TypeOperationUtilisateur::TO_OperationNulle;
    FModifiant.Numero = 0;
}

void TGestionDerniereOperationCours::GererActivation(bool AActive) {
    FNbDesactivations += AActive ? -1 : 1;
}

void TGestionDerniereOperationCours::Activer(TBaseXiZV* ABaseXiZV, bool AActive) {
    if (TGestionDerniereOperationCours* gestion = GestionDerniereOperationCoursDeBase(ABaseXiZV))
        gestion->GererActivation(AActive);
}

bool TGestionDerniereOperationCours::EstActif() const {
    if (FNbDesactivations != 0)
        return false;
    if (FEstClient)
        return FModeExclusif && FModeExclusif();
    return true;
}

void TGestionDerniereOperationCours::Tamponner(void* ACours) const {
    auto* cours = static_cast<TypeCours*>(ACours);
    cours->DateModif = Now();
    // A course is saved only with an author that exists: an operation declared without one
    // leaves the former author in place.
    if (FModifiant.Numero != 0)
        cours->DernierModifiant = FModifiant;
    cours->DerniereModif = uint32_t(FOperationUtilisateur);
}

void TGestionDerniereOperationCours::NotifierChangementCoursIndirect(uint32_t ANumeroCours) {
    if (FOperationUtilisateur == TypeOperationUtilisateur::TO_OperationNulle)
        return;
    TypeCours cours;
    if (!FBaseXiZV->XiCours->Lire(ANumeroCours, cours))
        return;
    try {
        // Stamped here too, whether or not the table tells of its changes.
        Tamponner(&cours);
        FBaseXiZV->XiCours->ModifierArticle(ANumeroCours, &cours);
    } catch (const Exception&) {
        // The course keeps its former stamp.
    }
}

void TGestionDerniereOperationCours::SurCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
    // Outside a declared operation a course keeps its stamp, as for the changes of its records:
    // an empty stamp would name no author and the course could no longer be saved.
    if ((operation == TypeOperation::cNotifAvantCreation || operation == TypeOperation::cNotifAvantModification) &&
        AArg && EstActif() && FOperationUtilisateur != TypeOperationUtilisateur::TO_OperationNulle)
        Tamponner(AArg);
}

void TGestionDerniereOperationCours::SurRelationsCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXiZV->XiRelationCours, AEvenement, AArg, numero);
    if (operation != TypeOperation::cNotifApresCreation && operation != TypeOperation::cNotifApresModification &&
        operation != TypeOperation::cNotifAvantSuppression)
        return;
    if (const TypeRelationCours* relation = FBaseXiZV->XiRelationCours->Donnees(numero); relation && EstActif())
        NotifierChangementCoursIndirect(relation->NumeroCours);
}

void TGestionDerniereOperationCours::SurDisponibilites(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXiZV->XiDisponibiliteCours, AEvenement, AArg, numero);
    if (operation != TypeOperation::cNotifApresCreation && operation != TypeOperation::cNotifApresModification &&
        operation != TypeOperation::cNotifAvantSuppression)
        return;
    if (const TypeDisponibiliteCours* dispo = FBaseXiZV->XiDisponibiliteCours->Donnees(numero); dispo && EstActif())
        NotifierChangementCoursIndirect(dispo->NumeroCours);
}

void TGestionDerniereOperationCours::SurFamilles(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXiZV->XiRelationFamille, AEvenement, AArg, numero);
    if (operation != TypeOperation::cNotifApresCreation && operation != TypeOperation::cNotifApresModification &&
        operation != TypeOperation::cNotifAvantSuppression)
        return;
    const TypeRelationFamille* relation = FBaseXiZV->XiRelationFamille->Donnees(numero);
    if (relation && relation->GenreFamille == TypeGenreFamilles::GF_Cours && EstActif())
        NotifierChangementCoursIndirect(relation->NumeroElement);
}

TGestionDerniereOperationCours* GestionDerniereOperationCoursDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TGestionDerniereOperationCours>() : nullptr;
}

} // namespace zv
