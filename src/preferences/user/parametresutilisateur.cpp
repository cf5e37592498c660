#include "preferences/user/parametresutilisateur.h"

#include "application/spelling/correcteurorthographique.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/domains/methodesdomaine.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/time/datetime.h"
#include "foundation/time/jours.h"
#include "model/base/basexizv.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/cours.h"
#include "model/curricula/cursus.h"
#include "model/curricula/programmes.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/servicesnotation.h"
#include "model/internships/stages.h"
#include "model/links/partitions.h"
#include "model/orals/oraux.h"
#include "model/panels/panneaux.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "model/subjects/matieres.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/blocks/parametresaffichagetri.h"
#include "preferences/blocks/parametrescontraintes.h"
#include "preferences/blocks/parametresdecomptes.h"
#include "preferences/blocks/parametresensembles.h"
#include "preferences/blocks/parametresjours.h"
#include "preferences/blocks/parametresmaquette.h"
#include "preferences/blocks/parametresselectiontri.h"
#include "preferences/courseblocks/infoafficheeplanning.h"
#include "preferences/extraction/extractioncours.h"
#include "preferences/extraction/extractionelements.h"
#include "queries/resources/extractionutilisateur.h"
#include "preferences/selection/parametresfenetresselection.h"
#include "preferences/user/parametresaffichageressources.h"
#include "preferences/user/parametresutilisateurcalculateur.h"
#include "preferences/visibility/visibilite.h"
#include "records/database/publisherbasexi.h"
#include "storage/sessions/sessiondetravail.h"

#include <QtCore/QScopeGuard>

namespace zv {

namespace parametresutilisateur {

const QString& CleTriSelectionPromoEtudiants() {
    static const QString cle = QStringLiteral("FICHESELECTIONPROMOETUDIANTS_TAGTRI");
    return cle;
}

TypeEnsembleCardinal TousLesNumeros(const TCustomXi* ATable) {
    TCardinalDynArray numeros;
    ATable->ListeNumeros(numeros);
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(numeros);
    return ensemble;
}

// The date, in the week of rank ASemaine (from 1), of the same weekday as ADate or, when ADate is
// 0, of the first (ADebut) or last working day.
TDateTime DateDansSemaine(TDateTime ADate, uint32_t ASemaine, bool ADebut, const TParametresTemps& ATemps) {
    const TJoursOuvres& ouvres = ATemps.JoursOuvres();
    const TypeJourZV jour = ADate.Valeur != 0 ? TJourZV::JourZVDuJourDeDate(ADate)
                            : ADebut          ? ouvres.RecupererLePremierJour()
                                              : ouvres.RecupererLeDernierJour();
    return TJourZV::DateDuJourZVEtDeLaSemaineNumero(ATemps.GetPremiereDate(), jour, int(ASemaine));
}

} // namespace parametresutilisateur

using namespace parametresutilisateur;

TParametresUtilisateur::TParametresUtilisateur(TBaseXiZV* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaire)
    : TImplemente(false), FBaseXi(ABaseXi), FGestionnaireInvocateurs(AGestionnaire) {
    FCalculateur = std::make_unique<TParametresUtilisateurCalculateur>(FBaseXi->Publisher());
    InitialiserValeurs();
    FVisibilite = CreerVisibiliteDeBase(FBaseXi->Publisher(), *FBaseXi);
    CreerComposants();
    AttacherParametresUtilisateur(FBaseXi, this, false);
    // A constructor that fails leaves the base without the half-made object.
    auto detacher = qScopeGuard([this] { DetacherParametresUtilisateur(FBaseXi); });

    // The visible sets announce each change; every set starts with the labels the base defines,
    // which the publication of the current values below announces once.
    const auto notificationsActives = std::make_shared<bool>(false);
    const auto notifier = [this, notificationsActives](TypeEvemementParametreUtilisateur AEvenement) {
        return [this, AEvenement, notificationsActives](const TypeEnsembleInteger& AEnsemble) {
            if (!*notificationsActives)
                return;
            TypeEnsembleInteger ensemble = AEnsemble;
            Publier(AEvenement, &ensemble);
        };
    };
    using E = TypeEvemementParametreUtilisateur;
    FHorairesVisiblesGrille = std::make_unique<TParametresUtilisateurHoraire>(notifier(E::cHoraireVisibleEcranQrx));
    FHorairesImprimesGrille = std::make_unique<TParametresUtilisateurHoraire>();
    FHorairesVisiblesPlanning = std::make_unique<TParametresUtilisateurHoraire>(notifier(E::cHoraireVisibleEcranPlanning));
    FHorairesImprimesPlanning = std::make_unique<TParametresUtilisateurHoraire>();
    FSequencesVisiblesGrille = std::make_unique<TParametresUtilisateurSequence>(notifier(E::cSequenceVisibleEcranQrx));
    FSequencesImprimeesGrille = std::make_unique<TParametresUtilisateurSequence>();
    FSequencesVisiblesPlanning =
        std::make_unique<TParametresUtilisateurSequence>(notifier(E::cSequenceVisibleEcranPlanning));
    FSequencesImprimeesPlanning = std::make_unique<TParametresUtilisateurSequence>();
    const TParametresLibelleHeure& heures = *FBaseXi->ParametresLibelleHeure;
    const TParametresLibelleSequence& sequences = *FBaseXi->ParametresLibelleSequence;
    FHorairesVisiblesGrille->Assign(heures.PlacesVisibles(vlEcranQrx));
    FHorairesImprimesGrille->Assign(heures.PlacesVisibles(vlImpressionQrx));
    FHorairesVisiblesPlanning->Assign(heures.PlacesVisibles(vlEcranPlanning));
    FHorairesImprimesPlanning->Assign(heures.PlacesVisibles(vlImpressionPlanning));
    FSequencesVisiblesGrille->Assign(sequences.HeuresVisibles(vlEcranQrx));
    FSequencesImprimeesGrille->Assign(sequences.HeuresVisibles(vlImpressionQrx));
    FSequencesVisiblesPlanning->Assign(sequences.HeuresVisibles(vlEcranPlanning));
    FSequencesImprimeesPlanning->Assign(sequences.HeuresVisibles(vlImpressionPlanning));
    *notificationsActives = true;

    // Defaults are no change of the user's: a new object is clean.
    for (TParametresUtilisateurEnsembleInteger* ensemble : EnsemblesHorairesEtSequences())
        ensemble->Reset();
    FJours->Reset();
    FParametresAffichageRessources->SetModifie(false);
    FChampsTriRessources->SetModifie(false);
    FEtatModifie = false;

    PublierValeursCourantes();
    if (FGestionnaireInvocateurs)
        FGestionnaireInvocateurs->GetInvocateur<TSessionDeTravailChangeEvent>()->Ajouter(
            Lier<&TParametresUtilisateur::SurChangementSession>(this));
    detacher.dismiss();
}

TParametresUtilisateur::~TParametresUtilisateur() {
    if (FGestionnaireInvocateurs)
        FGestionnaireInvocateurs->GetInvocateur<TSessionDeTravailChangeEvent>()->Enlever(
            Lier<&TParametresUtilisateur::SurChangementSession>(this));
    DetacherParametresUtilisateur(FBaseXi);
}

void TParametresUtilisateur::InitialiserValeurs() {
    const TParametresTemps& temps = *FBaseXi->ParametresTemps;

    // Weeks, days and grids.
    FDomaineAffichage = TypeDomaine::Complet();
    Publier(TypeEvemementParametreUtilisateur::cDomaineAffichage, &FDomaineAffichage);
    FJours = std::make_unique<TParametresUtilisateurJours>(&temps.JoursOuvres());
    FJours->SetValeur(temps.JoursOuvres().GetValeur());
    FGenreAffichagesCouleurCours.fill(TypeGenreAffichageCouleurCours::ACP_Matiere);
    FGroupeDeTravailCourant = QStringLiteral("PLANNINGS");
    FOngletCourant = QStringLiteral("MATIERES");
    FAffichageCourant = QStringLiteral("LISTE");

    // Lists and families.
    FQuotiteParDefautEnseignant = FBaseXi->ParametresStatutProfesseur->GetT3MinParDefaut();
    FAvecComposantes.fill(false);
    FAvecComposantes[size_t(TypeGenreRessource::Salle)] = true;
    for (int genre = 0; genre < cNombreGenresFamilles; ++genre) {
        FNumeroFamilleCourante[genre] = FBaseXi->XiFamille->FamilleDeRangParGenre(1, TypeGenreFamilles(genre));
        FFamillesDeployees[genre].Add(FNumeroFamilleCourante[genre]);
    }

    // Occupancy rates.
    FGenreAffichageOccup.fill(TypeAffichageOccupation::AOccup_Duree);
    FGenreAffichageOccup[size_t(TypeGenreOccupation::GOccup_Salle)] = TypeAffichageOccupation::AOccup_Taux;

    // Grading.
    FParametresNote.InitialiserParametresNote();
    FParametresNote.ListeGenresAAfficher = TousLesNumeros(FBaseXi->XiGenreNotation);

    // Letters and SMS.
    const TDateTime maintenant = Now();
    FDatesArchivage.fill(CreerIntervalle(maintenant, maintenant));
    FTrisArchivage = TrisArchivageCourriersParDefaut();
    FArchivagePeriodeActive.fill(true);
    if (FDomaineAffichage.EstVide())
        FDateArchivageSMS.fill(TypeIntervalDateTime());
    else
        FDateArchivageSMS = TUtilitaireArchiveSMS::DatesArchivesSMSParDefaut(
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(temps.GetPremiereDate(), TypeJourZV::ZV_Lundi,
                                                     int(FDomaineAffichage.PremiereSemaine())),
            TJourZV::DateDuJourZVEtDeLaSemaineNumero(temps.GetPremiereDate(), TypeJourZV::ZV_Dimanche,
                                                     int(FDomaineAffichage.DerniereSemaine())));
    FPeriodeArchivageSMS = TUtilitaireArchiveSMS::PeriodesArchivageSMSParDefaut();

    // Other screens.
    FChoixLangue = TChoixLangue::TypeChoixLangueEnCours();
    FEtatsDemandesReservationAffiches = {TypeEtatDemandeReservation::tdrDemandeAttente,
                                         TypeEtatDemandeReservation::tdrDemandeAnnulee,
                                         TypeEtatDemandeReservation::tdrDemandeValidee,
                                         TypeEtatDemandeReservation::tdrDemandeRefusee};
    FParametresSauvegarde = TypeParametresSauvegarde();
    FParametresSauvegarde.SauvegardeActive = true;
    FParametresSauvegarde.FrequenceSauvegarde = 24;
    Ref<IDossierSpecial> dossiers;
    if (TSingletonDictionnaireExtensions::TryGet(dossiers))
        dossiers->DossierTravail(FParametresSauvegarde.RepertoireSauvegarde);
    FProgrammesExtraits = TousLesNumeros(FBaseXi->XiProgramme);
    FCalendriersNotationExtraits = TousLesNumeros(FBaseXi->XiCalendrierNotation);

    // Not stored.
    FDatesLogisticien.fill(temps.DateCouranteDansAnnee());
}

void TParametresUtilisateur::CreerComposants() {
    TBaseXiZV& b = *FBaseXi;
    for (auto& sac : FSacs)
        sac = std::make_unique<TProprietesAvecEtats>();

    FParametresAffichageTri = std::make_unique<TParametresUtilisateurAffichageTri>(b.XiFamille);
    FParametresSelectionTri = std::make_unique<TParametresUtilisateurSelectionTri>();
    FParametreVoeuxEtIndispo = std::make_unique<TParametreVoeuxEtIndispo>();
    FRessourcesDecomptes = std::make_unique<TRessourcesCoursDecomptesRequetes>(b.RequetesCours, b.RequetesAnnulationCours);
    const TTablesDecomptes tables{b.XiCours, b.XiAnnulationCours, b.XiMatiere, b.XiRessource, b.Publisher(),
                                  FRessourcesDecomptes.get()};
    for (auto& decompte : FDecomptesHoraires)
        decompte = std::make_unique<TParametresUtilisateursDecomptesHoraires>(tables);
    FAffPeriodeNotationParPromo = std::make_unique<TParametresUtilisateurAffPeriodeNotationParPromo>();
    FParametresMaquettes = std::make_unique<TParametresUtilisateursAffMaquetteBulletinEtReleve>();
    FExtractionCoursAvecContraintes = std::make_unique<TParametresUtilisateursAffExtractionCoursAvecContraintes>();

    const TTablesSelection selection = TablesSelection(b);
    FSelectionTypes = std::make_unique<TParametresFenetresSelectionTypes>();
    FSelectionMatieres = std::make_unique<TParametresFenetresSelectionMatieres>(selection);
    FSelectionProf = std::make_unique<TParametresFenetresSelectionProf>(selection);
    FSelectionPromotions = std::make_unique<TParametresFenetresSelectionPromotions>(selection);
    FSelectionTD = std::make_unique<TParametresFenetresSelectionTD>(selection);
    FSelectionOptions = std::make_unique<TParametresFenetresSelectionOptions>(selection);
    FSelectionSalles = std::make_unique<TParametresFenetresSelectionSalles>(selection);
    FSelectionSallesDemandees = std::make_unique<TParametresFenetresSelectionSallesDemandees>(selection);
    FSelectionGroupes = std::make_unique<TParametresFenetresSelectionGroupes>(selection);
    FSelectionCursus = std::make_unique<TParametresFenetresSelectionCursus>(selection);
    FSelectionModule = std::make_unique<TParametresFenetresSelectionModule>(selection);
    FSelectionEtudiant = std::make_unique<TParametresFenetresSelectionEtudiant>(selection);
    FSelectionCalendrier = std::make_unique<TParametresFenetresSelectionCalendrier>(selection);
    FSelectionMaitreDeStage = std::make_unique<TParametresFenetresSelectionMaitreDeStage>(selection);
    FSelectionEntreprise = std::make_unique<TParametresFenetresSelectionEntreprise>(selection);
    FSelectionCalendrierNotation = std::make_unique<TParametresFenetresSelectionCalendrierNotation>(selection);

    FExtractionMatieres = std::make_unique<TExtractionElements>(b.XiMatiere);
    FExtractionCursus = std::make_unique<TExtractionElements>(b.XiCursus);
    FExtractionModules = std::make_unique<TExtractionElements>(b.XiModule);
    FExtractionParents = std::make_unique<TExtractionElements>(b.XiResponsable);
    FExtractionEleves = std::make_unique<TExtractionElements>(b.XiEleve);
    FExtractionEntreprises = std::make_unique<TExtractionElements>(b.XiEntreprise);
    FExtractionMaitresDeStage = std::make_unique<TExtractionElements>(b.XiMaitreDeStage);
    FExtractionStages = std::make_unique<TExtractionElements>(b.XiStage);
    FExtractionPeriodesNotation = std::make_unique<TExtractionElements>(b.XiPeriodeNotation);
    FExtractionPartitions = std::make_unique<TExtractionElements>(b.XiPartition);
    FExtractionDemandesReservation = std::make_unique<TExtractionElements>(b.XiDemandeReservation);
    FExtractionDevoirs = std::make_unique<TExtractionElements>(b.XiDevoir);
    FExtractionPanneauxLumineux = std::make_unique<TExtractionElements>(b.XiPanneauLumineux);
    FExtractionOraux = std::make_unique<TExtractionElements>(b.XiOral);
    FExtractionCours = std::make_unique<TExtractionCours>(b.XiCours, b.RequetesCours);
    FExtractionMesDemandes =
        std::make_unique<TExtractionMesDemandes>(b.XiDemandeReservation, b.XiCopieUtilisateur->NumeroCopieUtilisateurCourant());

    FInfoAfficheePlanning = std::make_unique<TXiInfoAfficheePlanning>(b.ParametresSite);
    FInfoAfficheePlanning->InitialiserParDefaut();
    FParametresAffichageRessources = std::make_unique<TTableParametresAffichage>();
    FChampsTriRessources = std::make_unique<TTableChampsTri>(b.ParametresSite, *FParametresAffichageRessources);
}

std::array<TParametresUtilisateurEnsembleInteger*, 8> TParametresUtilisateur::EnsemblesHorairesEtSequences() const {
    return {FHorairesVisiblesGrille.get(),  FHorairesImprimesGrille.get(),   FHorairesVisiblesPlanning.get(),
            FHorairesImprimesPlanning.get(), FSequencesVisiblesGrille.get(), FSequencesImprimeesGrille.get(),
            FSequencesVisiblesPlanning.get(), FSequencesImprimeesPlanning.get()};
}

std::array<TParametresFenetresSelection*, 15> TParametresUtilisateur::FenetresSelection() const {
    return {FSelectionMatieres.get(),      FSelectionProf.get(),         FSelectionPromotions.get(),
            FSelectionTD.get(),            FSelectionOptions.get(),      FSelectionSalles.get(),
            FSelectionSallesDemandees.get(), FSelectionGroupes.get(),    FSelectionCursus.get(),
            FSelectionModule.get(),        FSelectionEtudiant.get(),     FSelectionCalendrier.get(),
            FSelectionMaitreDeStage.get(), FSelectionEntreprise.get(),   FSelectionCalendrierNotation.get()};
}

// ---- Attachment to the base.

TParametresUtilisateur* ParametresUtilisateur(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TParametresUtilisateur>() : nullptr;
}

namespace {

// The extraction the queries' routines of partitions and classes read and change, over the
// preferences attached with it.
class TExtractionParametresUtilisateur : public TExtractionUtilisateur {
    ZV_CLASSE(TExtractionParametresUtilisateur, TExtractionUtilisateur)
public:
    explicit TExtractionParametresUtilisateur(TParametresUtilisateur* AParametres) : FParametres(AParametres) {}

    bool PartitionEstExtraite(uint32_t APartition) const override {
        return FParametres->PartitionsExtraites().Contains(APartition);
    }
    void ExtrairePartitionDansPreferences(uint32_t APartition, bool AExtraite) override {
        TypeEnsembleCardinal partitions = FParametres->PartitionsExtraites();
        const bool change = AExtraite ? partitions.Add(APartition) : partitions.Remove(APartition);
        if (change)
            FParametres->SetPartitionsExtraites(partitions);
    }
    void ExtrairePartitionDansExtraction(uint32_t APartition, bool AExtraite) override {
        FParametres->ExtractionPartitions().ExtraireElementNumero(APartition, AExtraite);
    }

private:
    TParametresUtilisateur* FParametres;
};

} // namespace

void AttacherParametresUtilisateur(TBaseXi* ABase, TParametresUtilisateur* AParametres, bool APossede) {
    ABase->AjouterObjet(AParametres, APossede);
    auto extraction = std::make_unique<TExtractionParametresUtilisateur>(AParametres);
    ABase->AjouterObjet<TExtractionUtilisateur>(extraction.get(), true);
    extraction.release();
}

void DetacherParametresUtilisateur(TBaseXi* ABase) {
    if (!ABase)
        return;
    ABase->RetirerObjet<TExtractionUtilisateur>();
    ABase->RetirerObjet<TParametresUtilisateur>();
}

// ---- Events and modified state.

void TParametresUtilisateur::Publier(TypeEvemementParametreUtilisateur AEvenement, void* AArg) {
    FBaseXi->Publisher()->Notifier(
        TEvenementUtilitaire::EvenementParametreUtilisateur(AEvenement, TypeOperation::cNotifGenerique), AArg);
}

void TParametresUtilisateur::PublierValeursCourantes() {
    using E = TypeEvemementParametreUtilisateur;
    Publier(E::cGenreLibelleGrille, &FGenreLibelleGrille);
    const auto publierEnsemble = [this](E AEvenement, const TParametresUtilisateurEnsembleInteger& AEnsemble) {
        TypeEnsembleInteger ensemble;
        ensemble.Assign(AEnsemble.Items());
        Publier(AEvenement, &ensemble);
    };
    publierEnsemble(E::cHoraireVisibleEcranQrx, *FHorairesVisiblesGrille);
    publierEnsemble(E::cHoraireVisibleEcranPlanning, *FHorairesVisiblesPlanning);
    publierEnsemble(E::cSequenceVisibleEcranQrx, *FSequencesVisiblesGrille);
    publierEnsemble(E::cSequenceVisibleEcranPlanning, *FSequencesVisiblesPlanning);
    Publier(E::cCoursAAfficherRessourceLiee, &FCoursAAfficherRessourceLiee);
    Publier(E::cOccupationCompterJoursFeries, &FOccupationCompterJoursFeries);
    Publier(E::cOccupationCompterCoursNonPlaces, &FOccupationCompterCoursNonPlaces);
    Publier(E::cOccupationCompterCoursNonPlacables, &FOccupationCompterCoursNonPlacables);
}

void TParametresUtilisateur::SurChangementSession(ISessionDeTravail* ASession) {
    ChangerEtatModification(ASession->EstModifiee());
}

bool TParametresUtilisateur::SontModifies() const {
    if (FEtatModifie || FParametresAffichageRessources->Modifie() || FChampsTriRessources->Modifie() ||
        FParametresAffichageTri->SontModifies() || FParametresSelectionTri->SontModifies() ||
        FParametreVoeuxEtIndispo->SontModifies() || FAffPeriodeNotationParPromo->SontModifies() ||
        FParametresMaquettes->SontModifies() || FExtractionCoursAvecContraintes->SontModifies() ||
        FCalculateur->SontModifies() || FJours->SontModifies() || FSelectionTypes->SontModifies())
        return true;
    for (const auto& sac : FSacs)
        if (sac->SontModifies())
            return true;
    for (const auto& decompte : FDecomptesHoraires)
        if (decompte->SontModifies())
            return true;
    for (const TParametresFenetresSelection* fenetre : FenetresSelection())
        if (fenetre->SontModifies())
            return true;
    for (const TParametresUtilisateurEnsembleInteger* ensemble : EnsemblesHorairesEtSequences())
        if (ensemble->SontModifies())
            return true;
    return false;
}

void TParametresUtilisateur::ChangerEtatModification(bool AEtat) {
    FEtatModifie = AEtat;
    if (AEtat)
        return;
    // The sort-field table of the resources, the hour and sequence sets and the days shown keep
    // their marks.
    FParametresAffichageRessources->SetModifie(false);
    FParametresAffichageTri->Reset();
    FParametresSelectionTri->Reset();
    FParametreVoeuxEtIndispo->Reset();
    for (auto& sac : FSacs)
        sac->Reset();
    for (auto& decompte : FDecomptesHoraires)
        decompte->Reset();
    FAffPeriodeNotationParPromo->Reset();
    FParametresMaquettes->Reset();
    FExtractionCoursAvecContraintes->Reset();
    FSelectionTypes->Reset();
    for (TParametresFenetresSelection* fenetre : FenetresSelection())
        fenetre->Reset();
    FCalculateur->SetSontModifies(false);
}

// ---- Weeks, days and grids.

void TParametresUtilisateur::SetDomaineAffichage(const TypeDomaine& AValeur) {
    const TypeDomaine domaine = AValeur * TypeDomaine::Complet();
    ChangerEtatModification(SontModifies() || !(domaine == FDomaineAffichage));
    FDomaineAffichage = domaine;
    DeplacerDatesArchivage(domaine);
    TypeDomaine publie = domaine;
    Publier(TypeEvemementParametreUtilisateur::cDomaineAffichage, &publie);
}

void TParametresUtilisateur::DeplacerDatesArchivage(const TypeDomaine& ADomaine) {
    const TParametresTemps& temps = *FBaseXi->ParametresTemps;
    for (TypeIntervalDateTime& dates : FDatesArchivage) {
        if (ADomaine.EstVide()) {
            dates = TypeIntervalDateTime();
            continue;
        }
        dates.DateDebut = DateDansSemaine(dates.DateDebut, ADomaine.PremiereSemaine(), true, temps);
        dates.DateFin = DateDansSemaine(dates.DateFin, ADomaine.DerniereSemaine(), false, temps);
    }
}

TypeDomaine TParametresUtilisateur::DomaineSansSemainesExclues() const {
    return FDomaineAffichage - FBaseXi->ParametresTemps->GetDomaineVerrouillage();
}

void TParametresUtilisateur::SetNombreJours(int32_t AValeur) {
    const int32_t ouvres = FBaseXi->ParametresTemps->JoursOuvres().Count();
    Affecter(FNombreJours, std::min(AValeur, ouvres));
}

void TParametresUtilisateur::SetNombreSemainesMaximum(int32_t AValeur) { Affecter(FNombreSemainesMaximum, AValeur); }
void TParametresUtilisateur::SetNombreRessourcesMaximum(int32_t AValeur) { Affecter(FNombreRessourcesMaximum, AValeur); }
void TParametresUtilisateur::SetAxesPermutesGrille(bool AValeur) { Affecter(FAxesPermutesGrille, AValeur); }
void TParametresUtilisateur::SetAxesPermutesPlanning(bool AValeur) { Affecter(FAxesPermutesPlanning, AValeur); }
void TParametresUtilisateur::SetAfficherDateDansBulleGrille(bool AValeur) { Affecter(FAfficherDateDansBulleGrille, AValeur); }
void TParametresUtilisateur::SetAfficherLibellesHoraires(bool AValeur) { Affecter(FAfficherLibellesHoraires, AValeur); }
void TParametresUtilisateur::SetGrilleJoursAfficherDuree(bool AValeur) { Affecter(FGrilleJoursAfficherDuree, AValeur); }
void TParametresUtilisateur::SetOngletGrillePlanning(int32_t AValeur) { Affecter(FOngletGrillePlanning, AValeur); }

TypeGenreAffichageCouleurCours
TParametresUtilisateur::GenreAffichageCouleurCours(TypeGenreRessourceCouleurCours AGenre) const {
    const TypeGenreAffichageCouleurCours genre = FGenreAffichagesCouleurCours.at(size_t(AGenre));
    if (genre == TypeGenreAffichageCouleurCours::ACP_Site && !FBaseXi->ParametresSite->EstActive())
        return TypeGenreAffichageCouleurCours::ACP_Matiere;
    return genre;
}

void TParametresUtilisateur::SetGenreAffichageCouleurCours(TypeGenreRessourceCouleurCours AGenre,
                                                           TypeGenreAffichageCouleurCours AValeur) {
    Affecter(FGenreAffichagesCouleurCours.at(size_t(AGenre)), AValeur);
}

void TParametresUtilisateur::SetNumeroOrdreSeance(TypeNumeroOrdreSeance AValeur) { Affecter(FNumeroOrdreSeance, AValeur); }

void TParametresUtilisateur::SetCoursAAfficherRessourceLiee(const TypeParametresCoursAAfficherRessourceLiee& AValeur) {
    const bool change = !(AValeur == FCoursAAfficherRessourceLiee);
    Affecter(FCoursAAfficherRessourceLiee, AValeur);
    if (change)
        Publier(TypeEvemementParametreUtilisateur::cCoursAAfficherRessourceLiee, &FCoursAAfficherRessourceLiee);
}

void TParametresUtilisateur::SetGenreLibelleGrille(TypeGenreLibelleGrille AValeur) {
    const bool change = AValeur != FGenreLibelleGrille;
    Affecter(FGenreLibelleGrille, AValeur);
    if (change)
        Publier(TypeEvemementParametreUtilisateur::cGenreLibelleGrille, &FGenreLibelleGrille);
}

void TParametresUtilisateur::SetRepartirHoraires(bool AValeur) { Affecter(FRepartirHoraires, AValeur); }
void TParametresUtilisateur::SetOngletConfigurationPlanning(TypeOngletConfigurationPlanning AValeur) {
    Affecter(FOngletConfigurationPlanning, AValeur);
}
void TParametresUtilisateur::SetCoursPresentDiagnostique(TypeCoursPresentDiagnostique AValeur) {
    Affecter(FCoursPresentDiagnostique, AValeur);
}
void TParametresUtilisateur::SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo AValeur) {
    Affecter(FChoixSaisieVoeuxIndispo, AValeur);
}
void TParametresUtilisateur::SetSitesSaufSiteParDefaut(bool AValeur) { Affecter(FSitesSaufSiteParDefaut, AValeur); }
void TParametresUtilisateur::SetMemoSurUneLigne(bool AValeur) { Affecter(FMemoSurUneLigne, AValeur); }
void TParametresUtilisateur::SetConserverNumerosCalendaires(bool AValeur) { Affecter(FConserverNumerosCalendaires, AValeur); }
void TParametresUtilisateur::SetGroupeDeTravailCourant(const QString& AValeur) { Affecter(FGroupeDeTravailCourant, AValeur); }
void TParametresUtilisateur::SetOngletCourant(const QString& AValeur) { Affecter(FOngletCourant, AValeur); }
void TParametresUtilisateur::SetAffichageCourant(const QString& AValeur) { Affecter(FAffichageCourant, AValeur); }
void TParametresUtilisateur::SetCalendrierCourant(uint32_t AValeur) { Affecter(FCalendrierCourant, AValeur); }

// ---- Placement and course editing.

void TParametresUtilisateur::SetArretSur1Echec(bool AValeur) { Affecter(FArretSur1Echec, AValeur); }
void TParametresUtilisateur::SetPlacementAutoAvecResoluteur(bool AValeur) { Affecter(FPlacementAutoAvecResoluteur, AValeur); }
void TParametresUtilisateur::SetEtatCoursPlacesALaMain(TypeEtatCours AValeur) { Affecter(FEtatCoursPlacesALaMain, AValeur); }
void TParametresUtilisateur::SetAfficherCoursFilsHorsFiltre(bool AValeur) { Affecter(FAfficherCoursFilsHorsFiltre, AValeur); }
void TParametresUtilisateur::SetSansAfficherCoursPere(bool AValeur) { Affecter(FSansAfficherCoursPere, AValeur); }
void TParametresUtilisateur::SetAfficherMessagesConfirmation(bool AValeur) {
    Affecter(FAfficherMessagesConfirmation, AValeur);
}
void TParametresUtilisateur::SetConfirmationSuppressionCours(TypeConfirmationSuppressionCours AValeur) {
    Affecter(FConfirmationSuppressionCours, AValeur);
}
void TParametresUtilisateur::SetChoixDialogueAnnulationCours(bool AValeur) { Affecter(FChoixDialogueAnnulationCours, AValeur); }
void TParametresUtilisateur::SetChoixDialogueConfigurationCours(bool AValeur) {
    Affecter(FChoixDialogueConfigurationCours, AValeur);
}
void TParametresUtilisateur::SetModeleCoursParDefaut(uint32_t AValeur) { Affecter(FModeleCoursParDefaut, AValeur); }
void TParametresUtilisateur::SetFicheCoursAvecDate(bool AValeur) { Affecter(FFicheCoursAvecDate, AValeur); }
void TParametresUtilisateur::SetFicheCoursAvecDuree(bool AValeur) { Affecter(FFicheCoursAvecDuree, AValeur); }
void TParametresUtilisateur::SetFicheCoursAvecProprietePlacement(bool AValeur) {
    Affecter(FFicheCoursAvecProprietePlacement, AValeur);
}
void TParametresUtilisateur::SetFicheCoursAvecEffectif(bool AValeur) { Affecter(FFicheCoursAvecEffectif, AValeur); }
void TParametresUtilisateur::SetFicheCoursAvecSite(bool AValeur) { Affecter(FFicheCoursAvecSite, AValeur); }
void TParametresUtilisateur::SetFicheCoursAvecMemo(bool AValeur) { Affecter(FFicheCoursAvecMemo, AValeur); }
void TParametresUtilisateur::SetFormatPonderation(TypeFormatPonderationStr AValeur) { Affecter(FFormatPonderation, AValeur); }
void TParametresUtilisateur::SetCreationAutoTD(TypeParametresCreationAutoTDOpt AValeur) { Affecter(FCreationAutoTD, AValeur); }
void TParametresUtilisateur::SetCreationAutoOptions(TypeParametresCreationAutoTDOpt AValeur) {
    Affecter(FCreationAutoOptions, AValeur);
}

// ---- Lists, defaults for new elements and families.

void TParametresUtilisateur::SetEffectifParDefautPromotion(uint32_t AValeur) { Affecter(FEffectifParDefautPromotion, AValeur); }
void TParametresUtilisateur::SetEffectifParDefautSalle(int32_t AValeur) { Affecter(FEffectifParDefautSalle, AValeur); }
void TParametresUtilisateur::SetCouleurParDefautPromotion(int32_t AValeur) { Affecter(FCouleurParDefautPromotion, AValeur); }
void TParametresUtilisateur::SetCouleurParDefautTDOption(int32_t AValeur) { Affecter(FCouleurParDefautTDOption, AValeur); }
void TParametresUtilisateur::SetCouleurParDefautGroupe(int32_t AValeur) { Affecter(FCouleurParDefautGroupe, AValeur); }
void TParametresUtilisateur::SetCouleurParDefautMatiere(int32_t AValeur) { Affecter(FCouleurParDefautMatiere, AValeur); }
void TParametresUtilisateur::SetCodeMatiereFacultatif(bool AValeur) { Affecter(FCodeMatiereFacultatif, AValeur); }
void TParametresUtilisateur::SetQuotiteParDefautEnseignant(int32_t AValeur) { Affecter(FQuotiteParDefautEnseignant, AValeur); }
void TParametresUtilisateur::SetAfficherPartitionsDansListePromotions(bool AValeur) {
    Affecter(FAfficherPartitionsDansListePromotions, AValeur);
}
void TParametresUtilisateur::SetUniquementMatieresDuDiplome(bool AValeur) { Affecter(FUniquementMatieresDuDiplome, AValeur); }
void TParametresUtilisateur::SetUniquementTypesUtilises(bool AValeur) { Affecter(FUniquementTypesUtilises, AValeur); }
void TParametresUtilisateur::SetChoixListeEtudiants1(int32_t AValeur) { Affecter(FChoixListeEtudiants1, AValeur); }
void TParametresUtilisateur::SetChoixListeEtudiants2(int32_t AValeur) { Affecter(FChoixListeEtudiants2, AValeur); }
void TParametresUtilisateur::SetChoixListeEtudiants3(int32_t AValeur) { Affecter(FChoixListeEtudiants3, AValeur); }
void TParametresUtilisateur::SetChoixListeParents1(int32_t AValeur) { Affecter(FChoixListeParents1, AValeur); }
void TParametresUtilisateur::SetChoixListeParents2(int32_t AValeur) { Affecter(FChoixListeParents2, AValeur); }

void TParametresUtilisateur::SetAvecComposantes(TypeGenreRessource AGenre, bool AValeur) {
    Affecter(FAvecComposantes.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetNumeroFamilleCourante(TypeGenreFamilles AGenre, uint32_t AValeur) {
    Affecter(FNumeroFamilleCourante.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetNumeroFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AValeur) {
    Affecter(FNumeroFamillePourCumul.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre, bool AValeur) {
    Affecter(FAffichageParCumulFamilleCourante.at(size_t(AGenre)), AValeur);
}

const TIntegerDynArray& TParametresUtilisateur::ColonnesCumulCoursManques() {
    if (FColonnesCumulCoursManques.isEmpty())
        FColonnesCumulCoursManques = {1, 2, 3, 4};
    return FColonnesCumulCoursManques;
}

void TParametresUtilisateur::SetColonnesCumulCoursManques(const TIntegerDynArray& AValeur) {
    Affecter(FColonnesCumulCoursManques, AValeur);
}
void TParametresUtilisateur::SetCoursManquesCumulParPromotion(bool AValeur) {
    Affecter(FCoursManquesCumulParPromotion, AValeur);
}
void TParametresUtilisateur::SetListeAbsencesFiltreRessources(bool AValeur) {
    Affecter(FListeAbsencesFiltreRessources, AValeur);
}
void TParametresUtilisateur::SetListeAbsencesRessourcesFiltrees(const TypeEnsembleCardinal& AValeur) {
    Affecter(FListeAbsencesRessourcesFiltrees, AValeur);
}
void TParametresUtilisateur::SetJourPresenceCouleurPromotion(bool AValeur) { Affecter(FJourPresenceCouleurPromotion, AValeur); }

// ---- Occupancy rates.

void TParametresUtilisateur::SetGenreAffichageOccup(TypeGenreOccupation AGenre, TypeAffichageOccupation AValeur) {
    ChangerEtatModification(true);
    FGenreAffichageOccup.at(size_t(AGenre)) = AValeur;
}

void TParametresUtilisateur::SetOccupationSurTotalitePlacesLibres(bool AValeur) {
    Affecter(FOccupationSurTotalitePlacesLibres, AValeur);
}
void TParametresUtilisateur::SetOccupationSurApport(bool AValeur) { Affecter(FOccupationSurApport, AValeur); }

void TParametresUtilisateur::SetOccupationCompterJoursFeries(bool AValeur) {
    Affecter(FOccupationCompterJoursFeries, AValeur);
    Publier(TypeEvemementParametreUtilisateur::cOccupationCompterJoursFeries, &FOccupationCompterJoursFeries);
}

void TParametresUtilisateur::SetOccupationCompterCoursNonPlaces(bool AValeur) {
    Affecter(FOccupationCompterCoursNonPlaces, AValeur);
    Publier(TypeEvemementParametreUtilisateur::cOccupationCompterCoursNonPlaces, &FOccupationCompterCoursNonPlaces);
}

void TParametresUtilisateur::SetOccupationCompterCoursNonPlacables(bool AValeur) {
    Affecter(FOccupationCompterCoursNonPlacables, AValeur);
    Publier(TypeEvemementParametreUtilisateur::cOccupationCompterCoursNonPlacables,
            &FOccupationCompterCoursNonPlacables);
}

void TParametresUtilisateur::SetOccupationCoursExtraits(bool AValeur) { Affecter(FOccupationCoursExtraits, AValeur); }
void TParametresUtilisateur::SetOccupationListeCoursNonPlaces(bool AValeur) {
    Affecter(FOccupationListeCoursNonPlaces, AValeur);
}
void TParametresUtilisateur::SetOccupationListeCoursNonPlacables(bool AValeur) {
    Affecter(FOccupationListeCoursNonPlacables, AValeur);
}
void TParametresUtilisateur::SetOccupationAfficherTaux(bool AValeur) { Affecter(FOccupationAfficherTaux, AValeur); }
void TParametresUtilisateur::SetOccupationDureeBrute(bool AValeur) { Affecter(FOccupationDureeBrute, AValeur); }

bool TParametresUtilisateur::PlaceAIgnorerTauxOccupationRessource(int32_t APlace) const {
    return APlace >= 0 && APlace < cNombrePlacesAIgnorer && FPlaceAIgnorerTauxOccupationRessource[size_t(APlace)];
}

void TParametresUtilisateur::SetPlaceAIgnorerTauxOccupationRessource(int32_t APlace, bool AValeur) {
    if (APlace >= 0 && APlace < cNombrePlacesAIgnorer)
        Affecter(FPlaceAIgnorerTauxOccupationRessource[size_t(APlace)], AValeur);
}

TypeEnsembleInteger TParametresUtilisateur::PlacesAIgnorer() const {
    const int32_t derniere = std::min(FBaseXi->ParametresTemps->DernierePlaceSemaine(), cNombrePlacesAIgnorer - 1);
    TIntegerDynArray places;
    for (int32_t place = 0; place <= derniere; ++place)
        if (FPlaceAIgnorerTauxOccupationRessource[size_t(place)])
            places.append(place);
    TypeEnsembleInteger ensemble;
    ensemble.Assign(places);
    return ensemble;
}

void TParametresUtilisateur::SetOccupationMatiereCoursExtraits(bool AValeur) {
    Affecter(FOccupationMatiereCoursExtraits, AValeur);
}
void TParametresUtilisateur::SetOccupationMatiereJoursFeries(bool AValeur) { Affecter(FOccupationMatiereJoursFeries, AValeur); }
void TParametresUtilisateur::SetOccupationMatiereCoursNonPlaces(bool AValeur) {
    Affecter(FOccupationMatiereCoursNonPlaces, AValeur);
}

// ---- Apprentice-centre follow-up, contributions, grading.

void TParametresUtilisateur::SetAffichageCFA(bool AValeur) { Affecter(FAffichageCFA, AValeur); }
void TParametresUtilisateur::SetOptionsSuiviHebdomadaireCFA(BitSet AValeur) { Affecter(FOptionsSuiviHebdomadaireCFA, AValeur); }
void TParametresUtilisateur::SetOptionsRecapitulatifAnnuelCFA(BitSet AValeur) {
    Affecter(FOptionsRecapitulatifAnnuelCFA, AValeur);
}
void TParametresUtilisateur::SetAffichageRealiseSemaineConcernee(TypeAffichageRealiseSemaineConcernee AValeur) {
    Affecter(FAffichageRealiseSemaineConcernee, AValeur);
}

TypeDomaine TParametresUtilisateur::DomaineRealiseSemaineConcernee() const {
    const TParametresTemps& temps = *FBaseXi->ParametresTemps;
    switch (FAffichageRealiseSemaineConcernee) {
    case TypeAffichageRealiseSemaineConcernee::SemainePrecedente:
    case TypeAffichageRealiseSemaineConcernee::SemaineCourante:
        return TMethodesDomaine::CreerDepuisDate(
            temps.DateCouranteDansAnnee(), temps.GetPremiereDate(), true,
            FAffichageRealiseSemaineConcernee == TypeAffichageRealiseSemaineConcernee::SemaineCourante);
    case TypeAffichageRealiseSemaineConcernee::SemaineFiltre:
        break;
    }
    TypeDomaine domaine;
    if (!FDomaineAffichage.EstVide())
        domaine.AjouterIntervalle(1, FDomaineAffichage.DerniereSemaine());
    return domaine;
}

void TParametresUtilisateur::SetGenreAffichageVolumeRestant(TypeGenreAffichageVolumeRestant AValeur) {
    Affecter(FGenreAffichageVolumeRestant, AValeur);
}
void TParametresUtilisateur::SetCumulApportMatiere(uint32_t AValeur) { Affecter(FCumulApportMatiere, AValeur); }
void TParametresUtilisateur::SetApportAfficherModules(bool AValeur) { Affecter(FApportAfficherModules, AValeur); }
void TParametresUtilisateur::SetServiceNotationCourant(int32_t AValeur) { Affecter(FServiceNotationCourant, AValeur); }
void TParametresUtilisateur::SetOptionGenerationServicesNotation(TypeOptionGenerationServicesNotation AValeur) {
    Affecter(FOptionGenerationServicesNotation, AValeur);
}

void TParametresUtilisateur::SetParametresNote(const TypeParametresNote& AValeur) {
    const TypeParametresNote& n = FParametresNote;
    const bool change = n.AfficherMoyenneBrute != AValeur.AfficherMoyenneBrute ||
                        n.AfficherClassementEleve != AValeur.AfficherClassementEleve ||
                        n.AfficherNbNotesSupAMoyenneClasse != AValeur.AfficherNbNotesSupAMoyenneClasse ||
                        n.AfficherNbNotesSupADix != AValeur.AfficherNbNotesSupADix ||
                        n.AfficherColonnesSousServices != AValeur.AfficherColonnesSousServices ||
                        n.AfficherParOrdreChronologique != AValeur.AfficherParOrdreChronologique ||
                        n.AfficherAnciensEleves != AValeur.AfficherAnciensEleves ||
                        !(n.ListeGenresAAfficher == AValeur.ListeGenresAAfficher);
    ChangerEtatModification(SontModifies() || change);
    FParametresNote = AValeur;
}

// ---- Letters, SMS and e-mail.

void TParametresUtilisateur::SetDatesArchivage(TypeGenreArchivageCourriers AGenre, const TypeIntervalDateTime& AValeur) {
    Affecter(FDatesArchivage.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetTrisArchivage(TypeGenreArchivageCourriers AGenre, const TypeTrisArchivageCourriers& AValeur) {
    Affecter(FTrisArchivage.at(size_t(AGenre)), AValeur);
}

void TParametresUtilisateur::SetArchivagePeriodeActive(const std::array<bool, cNombreGenresArchivageCourriers>& AValeur) {
    ChangerEtatModification(true);
    FArchivagePeriodeActive = AValeur;
}

void TParametresUtilisateur::SetIndexesListesModelesCourrier(TypeGenreMediaCourrier AMedia, int32_t AValeur) {
    Affecter(FIndexesListesModelesCourrier.at(size_t(AMedia)), AValeur);
}
void TParametresUtilisateur::SetDateArchivageSMS(TypeGenreIndividu AGenre, const TypeIntervalDateTime& AValeur) {
    Affecter(FDateArchivageSMS.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetPeriodeArchivageSMS(TypeGenreIndividu AGenre, TypePeriodeEtDates AValeur) {
    Affecter(FPeriodeArchivageSMS.at(size_t(AGenre)), AValeur);
}
void TParametresUtilisateur::SetFermerFenetreApresEnvoiEmail(bool AValeur) {
    Affecter(FFermerFenetreApresEnvoiEmail, AValeur);
}
void TParametresUtilisateur::SetAvecCorrecteurOrthographique(bool AValeur) {
    Affecter(FAvecCorrecteurOrthographique, AValeur);
}

bool TParametresUtilisateur::CorrecteurOrthographiqueActif() const {
    if (!FAvecCorrecteurOrthographique)
        return false;
    // Ready: registered, with its main dictionary loaded.
    Ref<ICorrecteurOrthographique> correcteur;
    if (!TSingletonDictionnaireExtensions::TryGet(correcteur))
        return false;
    const TVerificateurOrthographe* verificateur = correcteur->CorrecteurAddict();
    return verificateur && verificateur->DictionnairePrincipalCharge();
}

// ---- Other screens.

void TParametresUtilisateur::SetChoixLangue(TypeChoixLangue AValeur) {
    Affecter(FChoixLangue, AValeur);
    Publier(TypeEvemementParametreUtilisateur::cChangementLangue, &FChoixLangue);
}

void TParametresUtilisateur::SetEtatsDemandesReservationAffiches(const TypeEnsembleEtatDemandeReservation& AValeur) {
    Affecter(FEtatsDemandesReservationAffiches, AValeur);
}
void TParametresUtilisateur::SetDestinatairesDemandesReservationAffiches(
    TypeAffichageDestinataireDemandeReservation AValeur) {
    Affecter(FDestinatairesDemandesReservationAffiches, AValeur);
}
void TParametresUtilisateur::SetPublicationAfficherModifies(bool AValeur) { Affecter(FPublicationAfficherModifies, AValeur); }
void TParametresUtilisateur::SetPublicationAfficherAJour(bool AValeur) { Affecter(FPublicationAfficherAJour, AValeur); }
void TParametresUtilisateur::SetRepertoireExportTirosco(const QString& AValeur) { Affecter(FRepertoireExportTirosco, AValeur); }
void TParametresUtilisateur::SetTrombinoscopeFiltrePhotos(bool AValeur) { Affecter(FTrombinoscopeFiltrePhotos, AValeur); }
void TParametresUtilisateur::SetLargeurPanneauProgramme(uint32_t AValeur) { Affecter(FLargeurPanneauProgramme, AValeur); }
void TParametresUtilisateur::SetLargeurPanneauAPublier(int32_t AValeur) { Affecter(FLargeurPanneauAPublier, AValeur); }
void TParametresUtilisateur::SetAfficherAvertissementHorairesPanneaux(bool AValeur) {
    Affecter(FAfficherAvertissementHorairesPanneaux, AValeur);
}
void TParametresUtilisateur::SetRepartitionOral(TypeRepartitionOral AValeur) { Affecter(FRepartitionOral, AValeur); }
void TParametresUtilisateur::SetParametreOral(int32_t AValeur) { Affecter(FParametreOral, AValeur); }
void TParametresUtilisateur::SetSupportServiceTousServices(bool AValeur) { Affecter(FSupportServiceTousServices, AValeur); }
void TParametresUtilisateur::SetURLAvecCaseCochee(bool AValeur) { Affecter(FURLAvecCaseCochee, AValeur); }

void TParametresUtilisateur::SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur) {
    const TypeParametresSauvegarde& s = FParametresSauvegarde;
    const bool change = s.SauvegardeActive != AValeur.SauvegardeActive ||
                        s.FrequenceSauvegarde != AValeur.FrequenceSauvegarde ||
                        s.RepertoireSauvegarde != AValeur.RepertoireSauvegarde ||
                        s.CompteurDerniereSauvegarde != AValeur.CompteurDerniereSauvegarde ||
                        !(s.DateDerniereSauvegarde == AValeur.DateDerniereSauvegarde);
    ChangerEtatModification(SontModifies() || change);
    FParametresSauvegarde = AValeur;
}

void TParametresUtilisateur::SetProgrammesExtraits(const TypeEnsembleCardinal& AValeur) { Affecter(FProgrammesExtraits, AValeur); }
void TParametresUtilisateur::SetPartitionsExtraites(const TypeEnsembleCardinal& AValeur) {
    Affecter(FPartitionsExtraites, AValeur);
}
void TParametresUtilisateur::SetCalendriersNotationExtraits(const TypeEnsembleCardinal& AValeur) {
    Affecter(FCalendriersNotationExtraits, AValeur);
}

int32_t TParametresUtilisateur::TriSelectionPromoEtudiants() {
    TProprietesAvecEtats& sac = ParamsSelectionPromoEtudiants();
    const QString& cle = CleTriSelectionPromoEtudiants();
    if (!sac.ProprieteExiste(cle))
        sac.Affecter(cle, int32_t(-1));
    const int32_t valeur = sac.Get(cle, int32_t(-1));
    if (valeur <= 0)
        return valeur;
    TXiFamille* familles = FBaseXi->XiFamille;
    const uint32_t famille = familles->NumeroDepuisIdent(uint32_t(valeur));
    if (famille == 0 || !familles->EstDeGenre(famille, TypeGenreFamilles::GF_Classes)) {
        sac.Affecter(cle, int32_t(-1));
        return -1;
    }
    return int32_t(famille);
}

void TParametresUtilisateur::SetTriSelectionPromoEtudiants(int32_t AValeur) {
    TProprietesAvecEtats& sac = ParamsSelectionPromoEtudiants();
    const QString& cle = CleTriSelectionPromoEtudiants();
    int32_t valeur = AValeur;
    if (AValeur > 0) {
        // A family kept by its ident; one that does not exist is no family sort, as it reads back.
        const uint32_t ident = FBaseXi->XiFamille->IdentDepuisNumero(uint32_t(AValeur));
        valeur = ident ? int32_t(ident) : -1;
    }
    ChangerEtatModification(SontModifies() || !sac.ProprieteExiste(cle) || sac.Get(cle, int32_t(-1)) != valeur);
    sac.Affecter(cle, valeur);
}

} // namespace zv
