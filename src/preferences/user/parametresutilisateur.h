#pragma once
// The preferences of the connected user in one opened base: the weeks shown, colours, list
// settings, sorts, extractions, eye marks, selection windows, occupancy rules, archive filters,
// language. One object per base, attached to it and found with ParametresUtilisateur(base):
//
//     if (TParametresUtilisateur* preferences = ParametresUtilisateur(base))
//         preferences->SetNombreJours(5);
//
// A setter stores the value and marks the object modified when the value changes (the mark then
// stays until ChangerEtatModification(false)); the setters the comments name also announce their
// change on the base's publisher under TEvenementUtilitaire::EvenementParametreUtilisateur. Setters
// test no range, except NombreJours. On the user-interface thread only.
//
// Stored form (Ecrire, LireEntete, Lire): parametresutilisateurflux.cpp.

#include "application/identity/choixlangue.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/containers/ensemble.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/types/methodesbitset.h"
#include "model/courses/etatcours.h"
#include "model/families/genrefamilles.h"
#include "model/messages/typesmessages.h"
#include "model/orals/oraux.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/tables/genresressource.h"
#include "preferences/courseblocks/genreaffichagecouleurcours.h"
#include "records/database/evenementutilitaire.h"
#include "preferences/user/typesparametresutilisateur.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

namespace zv {

class ISessionDeTravail;
class TBaseXi;
class TBaseXiZV;
class TBinaryFormatter;
class TExtractionCours;
class TExtractionElements;
class TExtractionMesDemandes;
class TGestionnaireInvocateursMultiples;
class TParametresFenetresSelection;
class TParametresFenetresSelectionCalendrier;
class TParametresFenetresSelectionCalendrierNotation;
class TParametresFenetresSelectionCursus;
class TParametresFenetresSelectionEntreprise;
class TParametresFenetresSelectionEtudiant;
class TParametresFenetresSelectionGroupes;
class TParametresFenetresSelectionMaitreDeStage;
class TParametresFenetresSelectionMatieres;
class TParametresFenetresSelectionModule;
class TParametresFenetresSelectionOptions;
class TParametresFenetresSelectionProf;
class TParametresFenetresSelectionPromotions;
class TParametresFenetresSelectionSalles;
class TParametresFenetresSelectionSallesDemandees;
class TParametresFenetresSelectionTD;
class TParametresFenetresSelectionTypes;
class TParametresUtilisateurAffichageTri;
class TParametresUtilisateurAffPeriodeNotationParPromo;
class TParametresUtilisateurCalculateur;
class TParametresUtilisateurEnsembleInteger;
class TParametresUtilisateurHoraire;
class TParametresUtilisateurJours;
class TParametresUtilisateurSelectionTri;
class TParametresUtilisateurSequence;
class TParametresUtilisateursAffExtractionCoursAvecContraintes;
class TParametresUtilisateursAffMaquetteBulletinEtReleve;
class TParametresUtilisateursDecomptesHoraires;
class TParametreVoeuxEtIndispo;
class TProprietesAvecEtats;
class TRessourcesCoursDecomptesRequetes;
class TTableChampsTri;
class TTableParametresAffichage;
class TVisibilite;
class TXiInfoAfficheePlanning;
struct TypeVersion;

// Lets code that holds only the interface ask for the weeks shown.
class IParametresClients : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A8A22D1F-A009-44C7-AC8F-50E972B8E6BF}");
    virtual TypeDomaine GetDomaineAffichage() = 0;
};

inline constexpr int cNombreGenresRessource = int(TypeGenreRessource::Salle) + 1;
inline constexpr int cNombreGenresRessourceCouleurCours = int(TypeGenreRessourceCouleurCours::gracc_Matiere) + 1;
// GI_Enseignant to GI_Personnel.
inline constexpr int cNombreGenresIndividuSMSArchive = 4;
// The most places a week holds: 144 a day, seven days.
inline constexpr int cNombrePlacesAIgnorer = 1008;

// The hour-count displays, in their stored order.
enum class TypeDecompteHoraire : uint8_t { dhProfesseur, dhPromotion, dhGroupe, dhSalle, dhMatiere };
inline constexpr int cNombreDecomptesHoraires = 5;

class TParametresUtilisateur : public TImplemente<TObjetInterfacable, IParametresClients> {
    ZV_CLASSE(TParametresUtilisateur, TObjetInterfacable)
public:
    // Freed by its owner. Follows the base's work session through AGestionnaire (may be none), sets
    // every value to its default, attaches itself to the base (not handing itself over) and
    // publishes the current values.
    TParametresUtilisateur(TBaseXiZV* ABaseXi, TGestionnaireInvocateursMultiples* AGestionnaire);
    // Detaches itself from the base.
    ~TParametresUtilisateur() override;

    TypeDomaine GetDomaineAffichage() override { return FDomaineAffichage; }

    // ---- Stored form (parametresutilisateurflux.cpp).
    // The body, at the formatter's position; the caller wrote the header.
    void Ecrire(TBinaryFormatter& AFormatter);
    // False, AVersion left empty, when the stream does not begin with the preferences' mark.
    bool LireEntete(TBinaryFormatter& AFormatter, TypeVersion& AVersion);
    void Lire(TBinaryFormatter& AFormatter, const TypeVersion& AVersion);

    // ---- Modified state.
    // The object's own mark, or a change reported by a component (the extractions and the
    // visibility aside).
    bool SontModifies() const;
    // Stores the mark; false also clears every component's, except the sort-field table of the
    // resources, the hour and sequence sets and the days shown.
    void ChangerEtatModification(bool AEtat);

    TBaseXiZV* BaseXi() const noexcept { return FBaseXi; }
    TGestionnaireInvocateursMultiples* GestionnaireInvocateurs() const noexcept { return FGestionnaireInvocateurs; }

    // ---- Weeks, days and grids.
    TypeDomaine DomaineAffichage() const noexcept { return FDomaineAffichage; }
    // Keeps weeks 1 to 52, moves the archive dates into them and publishes cDomaineAffichage.
    void SetDomaineAffichage(const TypeDomaine& AValeur);
    // DomaineAffichage without the base's locked weeks.
    TypeDomaine DomaineSansSemainesExclues() const;
    int32_t NombreJours() const noexcept { return FNombreJours; }
    // At most the base's number of working days.
    void SetNombreJours(int32_t AValeur);
    int32_t NombreSemainesMaximum() const noexcept { return FNombreSemainesMaximum; }
    void SetNombreSemainesMaximum(int32_t AValeur);
    int32_t NombreRessourcesMaximum() const noexcept { return FNombreRessourcesMaximum; }
    void SetNombreRessourcesMaximum(int32_t AValeur);
    bool AxesPermutesGrille() const noexcept { return FAxesPermutesGrille; }
    void SetAxesPermutesGrille(bool AValeur);
    bool AxesPermutesPlanning() const noexcept { return FAxesPermutesPlanning; }
    void SetAxesPermutesPlanning(bool AValeur);
    bool AfficherDateDansBulleGrille() const noexcept { return FAfficherDateDansBulleGrille; }
    void SetAfficherDateDansBulleGrille(bool AValeur);
    bool AfficherLibellesHoraires() const noexcept { return FAfficherLibellesHoraires; }
    void SetAfficherLibellesHoraires(bool AValeur);
    bool GrilleJoursAfficherDuree() const noexcept { return FGrilleJoursAfficherDuree; }
    void SetGrilleJoursAfficherDuree(bool AValeur);
    int32_t OngletGrillePlanning() const noexcept { return FOngletGrillePlanning; }
    void SetOngletGrillePlanning(int32_t AValeur);
    TParametresUtilisateurJours& Jours() const noexcept { return *FJours; }
    // ACP_Matiere for ACP_Site while the base does not use sites.
    TypeGenreAffichageCouleurCours GenreAffichageCouleurCours(TypeGenreRessourceCouleurCours AGenre) const;
    void SetGenreAffichageCouleurCours(TypeGenreRessourceCouleurCours AGenre, TypeGenreAffichageCouleurCours AValeur);
    TypeNumeroOrdreSeance NumeroOrdreSeance() const noexcept { return FNumeroOrdreSeance; }
    void SetNumeroOrdreSeance(TypeNumeroOrdreSeance AValeur);
    TypeParametresCoursAAfficherRessourceLiee CoursAAfficherRessourceLiee() const noexcept {
        return FCoursAAfficherRessourceLiee;
    }
    // Publishes cCoursAAfficherRessourceLiee with the set, only when it changes.
    void SetCoursAAfficherRessourceLiee(const TypeParametresCoursAAfficherRessourceLiee& AValeur);
    TypeGenreLibelleGrille GenreLibelleGrille() const noexcept { return FGenreLibelleGrille; }
    // Publishes cGenreLibelleGrille with the value, only when it changes.
    void SetGenreLibelleGrille(TypeGenreLibelleGrille AValeur);
    // Each change of a visible set publishes its event with the set.
    TParametresUtilisateurHoraire& HorairesVisiblesGrille() const noexcept { return *FHorairesVisiblesGrille; }
    TParametresUtilisateurHoraire& HorairesVisiblesPlanning() const noexcept { return *FHorairesVisiblesPlanning; }
    TParametresUtilisateurHoraire& HorairesImprimesGrille() const noexcept { return *FHorairesImprimesGrille; }
    TParametresUtilisateurHoraire& HorairesImprimesPlanning() const noexcept { return *FHorairesImprimesPlanning; }
    TParametresUtilisateurSequence& SequencesVisiblesGrille() const noexcept { return *FSequencesVisiblesGrille; }
    TParametresUtilisateurSequence& SequencesVisiblesPlanning() const noexcept { return *FSequencesVisiblesPlanning; }
    TParametresUtilisateurSequence& SequencesImprimeesGrille() const noexcept { return *FSequencesImprimeesGrille; }
    TParametresUtilisateurSequence& SequencesImprimeesPlanning() const noexcept { return *FSequencesImprimeesPlanning; }
    bool RepartirHoraires() const noexcept { return FRepartirHoraires; }
    void SetRepartirHoraires(bool AValeur);
    TXiInfoAfficheePlanning& InfoAfficheePlanning() const noexcept { return *FInfoAfficheePlanning; }
    TTableParametresAffichage& ParametresAffichageRessources() const noexcept { return *FParametresAffichageRessources; }
    TTableChampsTri& ChampsTriRessources() const noexcept { return *FChampsTriRessources; }
    TypeOngletConfigurationPlanning OngletConfigurationPlanning() const noexcept { return FOngletConfigurationPlanning; }
    void SetOngletConfigurationPlanning(TypeOngletConfigurationPlanning AValeur);
    TypeCoursPresentDiagnostique CoursPresentDiagnostique() const noexcept { return FCoursPresentDiagnostique; }
    void SetCoursPresentDiagnostique(TypeCoursPresentDiagnostique AValeur);
    TypeChoixSaisieVoeuxIndispo ChoixSaisieVoeuxIndispo() const noexcept { return FChoixSaisieVoeuxIndispo; }
    void SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo AValeur);
    bool SitesSaufSiteParDefaut() const noexcept { return FSitesSaufSiteParDefaut; }
    void SetSitesSaufSiteParDefaut(bool AValeur);
    bool MemoSurUneLigne() const noexcept { return FMemoSurUneLigne; }
    void SetMemoSurUneLigne(bool AValeur);
    bool ConserverNumerosCalendaires() const noexcept { return FConserverNumerosCalendaires; }
    void SetConserverNumerosCalendaires(bool AValeur);
    const QString& GroupeDeTravailCourant() const noexcept { return FGroupeDeTravailCourant; }
    void SetGroupeDeTravailCourant(const QString& AValeur);
    const QString& OngletCourant() const noexcept { return FOngletCourant; }
    void SetOngletCourant(const QString& AValeur);
    const QString& AffichageCourant() const noexcept { return FAffichageCourant; }
    void SetAffichageCourant(const QString& AValeur);
    uint32_t CalendrierCourant() const noexcept { return FCalendrierCourant; }
    void SetCalendrierCourant(uint32_t AValeur);

    // ---- Placement and course editing.
    TParametresUtilisateurCalculateur& Calculateur() const noexcept { return *FCalculateur; }
    bool ArretSur1Echec() const noexcept { return FArretSur1Echec; }
    void SetArretSur1Echec(bool AValeur);
    bool PlacementAutoAvecResoluteur() const noexcept { return FPlacementAutoAvecResoluteur; }
    void SetPlacementAutoAvecResoluteur(bool AValeur);
    TypeEtatCours EtatCoursPlacesALaMain() const noexcept { return FEtatCoursPlacesALaMain; }
    void SetEtatCoursPlacesALaMain(TypeEtatCours AValeur);
    bool AfficherCoursFilsHorsFiltre() const noexcept { return FAfficherCoursFilsHorsFiltre; }
    void SetAfficherCoursFilsHorsFiltre(bool AValeur);
    bool SansAfficherCoursPere() const noexcept { return FSansAfficherCoursPere; }
    void SetSansAfficherCoursPere(bool AValeur);
    // The flag the course queries take to judge a course shown in DomaineAffichage.
    bool AfficherCoursFilsHorsFiltreSansCoursPere() const noexcept {
        return FAfficherCoursFilsHorsFiltre && !FSansAfficherCoursPere;
    }
    bool AfficherMessagesConfirmation() const noexcept { return FAfficherMessagesConfirmation; }
    void SetAfficherMessagesConfirmation(bool AValeur);
    TypeConfirmationSuppressionCours ConfirmationSuppressionCours() const noexcept { return FConfirmationSuppressionCours; }
    void SetConfirmationSuppressionCours(TypeConfirmationSuppressionCours AValeur);
    bool ChoixDialogueAnnulationCours() const noexcept { return FChoixDialogueAnnulationCours; }
    void SetChoixDialogueAnnulationCours(bool AValeur);
    bool ChoixDialogueConfigurationCours() const noexcept { return FChoixDialogueConfigurationCours; }
    void SetChoixDialogueConfigurationCours(bool AValeur);
    uint32_t ModeleCoursParDefaut() const noexcept { return FModeleCoursParDefaut; }
    void SetModeleCoursParDefaut(uint32_t AValeur);
    bool FicheCoursAvecDate() const noexcept { return FFicheCoursAvecDate; }
    void SetFicheCoursAvecDate(bool AValeur);
    bool FicheCoursAvecDuree() const noexcept { return FFicheCoursAvecDuree; }
    void SetFicheCoursAvecDuree(bool AValeur);
    bool FicheCoursAvecProprietePlacement() const noexcept { return FFicheCoursAvecProprietePlacement; }
    void SetFicheCoursAvecProprietePlacement(bool AValeur);
    bool FicheCoursAvecEffectif() const noexcept { return FFicheCoursAvecEffectif; }
    void SetFicheCoursAvecEffectif(bool AValeur);
    bool FicheCoursAvecSite() const noexcept { return FFicheCoursAvecSite; }
    void SetFicheCoursAvecSite(bool AValeur);
    bool FicheCoursAvecMemo() const noexcept { return FFicheCoursAvecMemo; }
    void SetFicheCoursAvecMemo(bool AValeur);
    TypeFormatPonderationStr FormatPonderation() const noexcept { return FFormatPonderation; }
    void SetFormatPonderation(TypeFormatPonderationStr AValeur);
    TypeParametresCreationAutoTDOpt CreationAutoTD() const noexcept { return FCreationAutoTD; }
    void SetCreationAutoTD(TypeParametresCreationAutoTDOpt AValeur);
    TypeParametresCreationAutoTDOpt CreationAutoOptions() const noexcept { return FCreationAutoOptions; }
    void SetCreationAutoOptions(TypeParametresCreationAutoTDOpt AValeur);

    // ---- Lists, defaults for new elements and families.
    uint32_t EffectifParDefautPromotion() const noexcept { return FEffectifParDefautPromotion; }
    void SetEffectifParDefautPromotion(uint32_t AValeur);
    int32_t EffectifParDefautSalle() const noexcept { return FEffectifParDefautSalle; }
    void SetEffectifParDefautSalle(int32_t AValeur);
    int32_t CouleurParDefautPromotion() const noexcept { return FCouleurParDefautPromotion; }
    void SetCouleurParDefautPromotion(int32_t AValeur);
    int32_t CouleurParDefautTDOption() const noexcept { return FCouleurParDefautTDOption; }
    void SetCouleurParDefautTDOption(int32_t AValeur);
    int32_t CouleurParDefautGroupe() const noexcept { return FCouleurParDefautGroupe; }
    void SetCouleurParDefautGroupe(int32_t AValeur);
    int32_t CouleurParDefautMatiere() const noexcept { return FCouleurParDefautMatiere; }
    void SetCouleurParDefautMatiere(int32_t AValeur);
    bool CodeMatiereFacultatif() const noexcept { return FCodeMatiereFacultatif; }
    void SetCodeMatiereFacultatif(bool AValeur);
    // Minutes.
    int32_t QuotiteParDefautEnseignant() const noexcept { return FQuotiteParDefautEnseignant; }
    void SetQuotiteParDefautEnseignant(int32_t AValeur);
    bool AfficherPartitionsDansListePromotions() const noexcept { return FAfficherPartitionsDansListePromotions; }
    void SetAfficherPartitionsDansListePromotions(bool AValeur);
    bool UniquementMatieresDuDiplome() const noexcept { return FUniquementMatieresDuDiplome; }
    void SetUniquementMatieresDuDiplome(bool AValeur);
    bool UniquementTypesUtilises() const noexcept { return FUniquementTypesUtilises; }
    void SetUniquementTypesUtilises(bool AValeur);
    int32_t ChoixListeEtudiants1() const noexcept { return FChoixListeEtudiants1; }
    void SetChoixListeEtudiants1(int32_t AValeur);
    int32_t ChoixListeEtudiants2() const noexcept { return FChoixListeEtudiants2; }
    void SetChoixListeEtudiants2(int32_t AValeur);
    int32_t ChoixListeEtudiants3() const noexcept { return FChoixListeEtudiants3; }
    void SetChoixListeEtudiants3(int32_t AValeur);
    int32_t ChoixListeParents1() const noexcept { return FChoixListeParents1; }
    void SetChoixListeParents1(int32_t AValeur);
    int32_t ChoixListeParents2() const noexcept { return FChoixListeParents2; }
    void SetChoixListeParents2(int32_t AValeur);
    bool AvecComposantes(TypeGenreRessource AGenre) const { return FAvecComposantes.at(size_t(AGenre)); }
    void SetAvecComposantes(TypeGenreRessource AGenre, bool AValeur);
    uint32_t NumeroFamilleCourante(TypeGenreFamilles AGenre) const { return FNumeroFamilleCourante.at(size_t(AGenre)); }
    void SetNumeroFamilleCourante(TypeGenreFamilles AGenre, uint32_t AValeur);
    uint32_t NumeroFamillePourCumul(TypeGenreFamilles AGenre) const { return FNumeroFamillePourCumul.at(size_t(AGenre)); }
    void SetNumeroFamillePourCumul(TypeGenreFamilles AGenre, uint32_t AValeur);
    bool AffichageParCumulFamilleCourante(TypeGenreFamilles AGenre) const {
        return FAffichageParCumulFamilleCourante.at(size_t(AGenre));
    }
    void SetAffichageParCumulFamilleCourante(TypeGenreFamilles AGenre, bool AValeur);
    // 1, 2, 3, 4 when empty, without marking the object modified.
    const TIntegerDynArray& ColonnesCumulCoursManques();
    void SetColonnesCumulCoursManques(const TIntegerDynArray& AValeur);
    bool CoursManquesCumulParPromotion() const noexcept { return FCoursManquesCumulParPromotion; }
    void SetCoursManquesCumulParPromotion(bool AValeur);
    bool ListeAbsencesFiltreRessources() const noexcept { return FListeAbsencesFiltreRessources; }
    void SetListeAbsencesFiltreRessources(bool AValeur);
    const TypeEnsembleCardinal& ListeAbsencesRessourcesFiltrees() const noexcept { return FListeAbsencesRessourcesFiltrees; }
    void SetListeAbsencesRessourcesFiltrees(const TypeEnsembleCardinal& AValeur);
    bool JourPresenceCouleurPromotion() const noexcept { return FJourPresenceCouleurPromotion; }
    void SetJourPresenceCouleurPromotion(bool AValeur);

    // ---- Occupancy rates.
    TypeAffichageOccupation GenreAffichageOccup(TypeGenreOccupation AGenre) const {
        return FGenreAffichageOccup.at(size_t(AGenre));
    }
    // Always marks the object modified.
    void SetGenreAffichageOccup(TypeGenreOccupation AGenre, TypeAffichageOccupation AValeur);
    bool OccupationSurTotalitePlacesLibres() const noexcept { return FOccupationSurTotalitePlacesLibres; }
    void SetOccupationSurTotalitePlacesLibres(bool AValeur);
    bool OccupationSurApport() const noexcept { return FOccupationSurApport; }
    void SetOccupationSurApport(bool AValeur);
    // The three publish their event with the value, even when it did not change.
    bool OccupationCompterJoursFeries() const noexcept { return FOccupationCompterJoursFeries; }
    void SetOccupationCompterJoursFeries(bool AValeur);
    bool OccupationCompterCoursNonPlaces() const noexcept { return FOccupationCompterCoursNonPlaces; }
    void SetOccupationCompterCoursNonPlaces(bool AValeur);
    bool OccupationCompterCoursNonPlacables() const noexcept { return FOccupationCompterCoursNonPlacables; }
    void SetOccupationCompterCoursNonPlacables(bool AValeur);
    bool OccupationCoursExtraits() const noexcept { return FOccupationCoursExtraits; }
    void SetOccupationCoursExtraits(bool AValeur);
    bool OccupationListeCoursNonPlaces() const noexcept { return FOccupationListeCoursNonPlaces; }
    void SetOccupationListeCoursNonPlaces(bool AValeur);
    bool OccupationListeCoursNonPlacables() const noexcept { return FOccupationListeCoursNonPlacables; }
    void SetOccupationListeCoursNonPlacables(bool AValeur);
    bool OccupationAfficherTaux() const noexcept { return FOccupationAfficherTaux; }
    void SetOccupationAfficherTaux(bool AValeur);
    bool OccupationDureeBrute() const noexcept { return FOccupationDureeBrute; }
    void SetOccupationDureeBrute(bool AValeur);
    // False, and nothing stored, for a place outside 0 to 1007.
    bool PlaceAIgnorerTauxOccupationRessource(int32_t APlace) const;
    void SetPlaceAIgnorerTauxOccupationRessource(int32_t APlace, bool AValeur);
    // The places marked, 0 to the last place of the base's time grid.
    TypeEnsembleInteger PlacesAIgnorer() const;
    bool OccupationMatiereCoursExtraits() const noexcept { return FOccupationMatiereCoursExtraits; }
    void SetOccupationMatiereCoursExtraits(bool AValeur);
    bool OccupationMatiereJoursFeries() const noexcept { return FOccupationMatiereJoursFeries; }
    void SetOccupationMatiereJoursFeries(bool AValeur);
    bool OccupationMatiereCoursNonPlaces() const noexcept { return FOccupationMatiereCoursNonPlaces; }
    void SetOccupationMatiereCoursNonPlaces(bool AValeur);

    // ---- Apprentice-centre follow-up, contributions, grading.
    bool AffichageCFA() const noexcept { return FAffichageCFA; }
    void SetAffichageCFA(bool AValeur);
    BitSet OptionsSuiviHebdomadaireCFA() const noexcept { return FOptionsSuiviHebdomadaireCFA; }
    void SetOptionsSuiviHebdomadaireCFA(BitSet AValeur);
    BitSet OptionsRecapitulatifAnnuelCFA() const noexcept { return FOptionsRecapitulatifAnnuelCFA; }
    void SetOptionsRecapitulatifAnnuelCFA(BitSet AValeur);
    TypeAffichageRealiseSemaineConcernee AffichageRealiseSemaineConcernee() const noexcept {
        return FAffichageRealiseSemaineConcernee;
    }
    void SetAffichageRealiseSemaineConcernee(TypeAffichageRealiseSemaineConcernee AValeur);
    // The weeks over which what was done is counted.
    TypeDomaine DomaineRealiseSemaineConcernee() const;
    TypeGenreAffichageVolumeRestant GenreAffichageVolumeRestant() const noexcept { return FGenreAffichageVolumeRestant; }
    void SetGenreAffichageVolumeRestant(TypeGenreAffichageVolumeRestant AValeur);
    uint32_t CumulApportMatiere() const noexcept { return FCumulApportMatiere; }
    void SetCumulApportMatiere(uint32_t AValeur);
    bool ApportAfficherModules() const noexcept { return FApportAfficherModules; }
    void SetApportAfficherModules(bool AValeur);
    int32_t ServiceNotationCourant() const noexcept { return FServiceNotationCourant; }
    void SetServiceNotationCourant(int32_t AValeur);
    TypeOptionGenerationServicesNotation OptionGenerationServicesNotation() const noexcept {
        return FOptionGenerationServicesNotation;
    }
    void SetOptionGenerationServicesNotation(TypeOptionGenerationServicesNotation AValeur);
    const TypeParametresNote& ParametresNote() const noexcept { return FParametresNote; }
    void SetParametresNote(const TypeParametresNote& AValeur);

    // ---- Letters, SMS and e-mail.
    const TypeIntervalDateTime& DatesArchivage(TypeGenreArchivageCourriers AGenre) const {
        return FDatesArchivage.at(size_t(AGenre));
    }
    void SetDatesArchivage(TypeGenreArchivageCourriers AGenre, const TypeIntervalDateTime& AValeur);
    const TypeTrisArchivageCourriers& TrisArchivage(TypeGenreArchivageCourriers AGenre) const {
        return FTrisArchivage.at(size_t(AGenre));
    }
    void SetTrisArchivage(TypeGenreArchivageCourriers AGenre, const TypeTrisArchivageCourriers& AValeur);
    bool ArchivagePeriodeActive(TypeGenreArchivageCourriers AGenre) const {
        return FArchivagePeriodeActive.at(size_t(AGenre));
    }
    // The nine at once; always marks the object modified.
    void SetArchivagePeriodeActive(const std::array<bool, cNombreGenresArchivageCourriers>& AValeur);
    int32_t IndexesListesModelesCourrier(TypeGenreMediaCourrier AMedia) const {
        return FIndexesListesModelesCourrier.at(size_t(AMedia));
    }
    void SetIndexesListesModelesCourrier(TypeGenreMediaCourrier AMedia, int32_t AValeur);
    // AGenre: GI_Enseignant to GI_Personnel.
    const TypeIntervalDateTime& DateArchivageSMS(TypeGenreIndividu AGenre) const {
        return FDateArchivageSMS.at(size_t(AGenre));
    }
    void SetDateArchivageSMS(TypeGenreIndividu AGenre, const TypeIntervalDateTime& AValeur);
    TypePeriodeEtDates PeriodeArchivageSMS(TypeGenreIndividu AGenre) const {
        return FPeriodeArchivageSMS.at(size_t(AGenre));
    }
    void SetPeriodeArchivageSMS(TypeGenreIndividu AGenre, TypePeriodeEtDates AValeur);
    bool FermerFenetreApresEnvoiEmail() const noexcept { return FFermerFenetreApresEnvoiEmail; }
    void SetFermerFenetreApresEnvoiEmail(bool AValeur);
    bool AvecCorrecteurOrthographique() const noexcept { return FAvecCorrecteurOrthographique; }
    void SetAvecCorrecteurOrthographique(bool AValeur);
    // False without AvecCorrecteurOrthographique, else whether the spell checker is ready.
    bool CorrecteurOrthographiqueActif() const;

    // ---- Other screens.
    TypeChoixLangue ChoixLangue() const noexcept { return FChoixLangue; }
    // Publishes cChangementLangue with the value, even when it did not change.
    void SetChoixLangue(TypeChoixLangue AValeur);
    TypeEnsembleEtatDemandeReservation EtatsDemandesReservationAffiches() const noexcept {
        return FEtatsDemandesReservationAffiches;
    }
    void SetEtatsDemandesReservationAffiches(const TypeEnsembleEtatDemandeReservation& AValeur);
    TypeAffichageDestinataireDemandeReservation DestinatairesDemandesReservationAffiches() const noexcept {
        return FDestinatairesDemandesReservationAffiches;
    }
    void SetDestinatairesDemandesReservationAffiches(TypeAffichageDestinataireDemandeReservation AValeur);
    bool PublicationAfficherModifies() const noexcept { return FPublicationAfficherModifies; }
    void SetPublicationAfficherModifies(bool AValeur);
    bool PublicationAfficherAJour() const noexcept { return FPublicationAfficherAJour; }
    void SetPublicationAfficherAJour(bool AValeur);
    const QString& RepertoireExportTirosco() const noexcept { return FRepertoireExportTirosco; }
    void SetRepertoireExportTirosco(const QString& AValeur);
    bool TrombinoscopeFiltrePhotos() const noexcept { return FTrombinoscopeFiltrePhotos; }
    void SetTrombinoscopeFiltrePhotos(bool AValeur);
    uint32_t LargeurPanneauProgramme() const noexcept { return FLargeurPanneauProgramme; }
    void SetLargeurPanneauProgramme(uint32_t AValeur);
    int32_t LargeurPanneauAPublier() const noexcept { return FLargeurPanneauAPublier; }
    void SetLargeurPanneauAPublier(int32_t AValeur);
    bool AfficherAvertissementHorairesPanneaux() const noexcept { return FAfficherAvertissementHorairesPanneaux; }
    void SetAfficherAvertissementHorairesPanneaux(bool AValeur);
    TypeRepartitionOral RepartitionOral() const noexcept { return FRepartitionOral; }
    void SetRepartitionOral(TypeRepartitionOral AValeur);
    int32_t ParametreOral() const noexcept { return FParametreOral; }
    void SetParametreOral(int32_t AValeur);
    bool SupportServiceTousServices() const noexcept { return FSupportServiceTousServices; }
    void SetSupportServiceTousServices(bool AValeur);
    bool URLAvecCaseCochee() const noexcept { return FURLAvecCaseCochee; }
    void SetURLAvecCaseCochee(bool AValeur);
    const TypeParametresSauvegarde& ParametresSauvegarde() const noexcept { return FParametresSauvegarde; }
    void SetParametresSauvegarde(const TypeParametresSauvegarde& AValeur);
    const TypeEnsembleCardinal& ProgrammesExtraits() const noexcept { return FProgrammesExtraits; }
    void SetProgrammesExtraits(const TypeEnsembleCardinal& AValeur);
    const TypeEnsembleCardinal& PartitionsExtraites() const noexcept { return FPartitionsExtraites; }
    void SetPartitionsExtraites(const TypeEnsembleCardinal& AValeur);
    const TypeEnsembleCardinal& CalendriersNotationExtraits() const noexcept { return FCalendriersNotationExtraits; }
    void SetCalendriersNotationExtraits(const TypeEnsembleCardinal& AValeur);

    // The sort of the window selecting the students of promotions: a family number, or -1 when
    // none is chosen or the stored family is gone or no longer a promotions family (the bag then
    // holds -1 again).
    int32_t TriSelectionPromoEtudiants();
    // Stores a positive family number as the family's identifier, -1 when no such family exists.
    void SetTriSelectionPromoEtudiants(int32_t AValeur);

    // ---- Values kept while the base is open, not stored.
    bool AfficherDureeCoursPlaces() const noexcept { return FAfficherDureeCoursPlaces; }
    void SetAfficherDureeCoursPlaces(bool AValeur) { FAfficherDureeCoursPlaces = AValeur; }
    TCardinalDynArray& RessourcesAffichees() noexcept { return FRessourcesAffichees; }
    TypeEnsembleCardinal& ElementsSelectionnes() noexcept { return FElementsSelectionnes; }
    // Per family kind: the rubrics unfolded in cumulated lists (0 for none), and the families.
    TypeEnsembleCardinal& RubriquesDeployees(TypeGenreFamilles AGenre) { return FRubriquesDeployees.at(size_t(AGenre)); }
    TypeEnsembleCardinal& FamillesDeployees(TypeGenreFamilles AGenre) { return FFamillesDeployees.at(size_t(AGenre)); }
    int32_t ChoixCursus() const noexcept { return FChoixCursus; }
    void SetChoixCursus(int32_t AValeur) { FChoixCursus = AValeur; }
    // The three dates of the caretakers' screens.
    TDateTime DateLogisticien(int32_t AIndice) const { return FDatesLogisticien.at(size_t(AIndice)); }
    void SetDateLogisticien(int32_t AIndice, TDateTime AValeur) { FDatesLogisticien.at(size_t(AIndice)) = AValeur; }
    const QString& DernierRepertoireDocumentsJoints() const noexcept { return FDernierRepertoireDocumentsJoints; }
    void SetDernierRepertoireDocumentsJoints(const QString& AValeur) { FDernierRepertoireDocumentsJoints = AValeur; }
    int32_t EchelleGrille() const noexcept { return FEchelleGrille; }
    void SetEchelleGrille(int32_t AValeur) { FEchelleGrille = AValeur; }
    int32_t ChoixSelecteurPeriodeNotation(int32_t AIndice) const { return FChoixSelecteurPeriodeNotation.at(size_t(AIndice)); }
    void SetChoixSelecteurPeriodeNotation(int32_t AIndice, int32_t AValeur) {
        FChoixSelecteurPeriodeNotation.at(size_t(AIndice)) = AValeur;
    }
    bool ListeEtudiantsDeployee() const noexcept { return FListeEtudiantsDeployee; }
    void SetListeEtudiantsDeployee(bool AValeur) { FListeEtudiantsDeployee = AValeur; }

    // ---- Components.
    TVisibilite& Visibilite() const noexcept { return *FVisibilite; }
    TParametresUtilisateurAffichageTri& ParametresAffichageTri() const noexcept { return *FParametresAffichageTri; }
    TParametresUtilisateurSelectionTri& ParametresSelectionTri() const noexcept { return *FParametresSelectionTri; }
    TParametreVoeuxEtIndispo& ParametreVoeuxEtIndispo() const noexcept { return *FParametreVoeuxEtIndispo; }
    TParametresUtilisateursDecomptesHoraires& DecomptesHoraires(TypeDecompteHoraire ADecompte) const {
        return *FDecomptesHoraires.at(size_t(ADecompte));
    }
    TParametresUtilisateurAffPeriodeNotationParPromo& AffPeriodeNotationParPromo() const noexcept {
        return *FAffPeriodeNotationParPromo;
    }
    TParametresUtilisateursAffMaquetteBulletinEtReleve& ParametresMaquettes() const noexcept { return *FParametresMaquettes; }
    TParametresUtilisateursAffExtractionCoursAvecContraintes& ExtractionCoursAvecContraintes() const noexcept {
        return *FExtractionCoursAvecContraintes;
    }

    // The selection windows.
    TParametresFenetresSelectionTypes& SelectionTypes() const noexcept { return *FSelectionTypes; }
    TParametresFenetresSelectionMatieres& SelectionMatieres() const noexcept { return *FSelectionMatieres; }
    TParametresFenetresSelectionProf& SelectionProf() const noexcept { return *FSelectionProf; }
    TParametresFenetresSelectionPromotions& SelectionPromotions() const noexcept { return *FSelectionPromotions; }
    TParametresFenetresSelectionTD& SelectionTD() const noexcept { return *FSelectionTD; }
    TParametresFenetresSelectionOptions& SelectionOptions() const noexcept { return *FSelectionOptions; }
    TParametresFenetresSelectionSalles& SelectionSalles() const noexcept { return *FSelectionSalles; }
    TParametresFenetresSelectionSallesDemandees& SelectionSallesDemandees() const noexcept {
        return *FSelectionSallesDemandees;
    }
    TParametresFenetresSelectionGroupes& SelectionGroupes() const noexcept { return *FSelectionGroupes; }
    TParametresFenetresSelectionCursus& SelectionCursus() const noexcept { return *FSelectionCursus; }
    TParametresFenetresSelectionModule& SelectionModule() const noexcept { return *FSelectionModule; }
    TParametresFenetresSelectionEtudiant& SelectionEtudiant() const noexcept { return *FSelectionEtudiant; }
    TParametresFenetresSelectionCalendrier& SelectionCalendrier() const noexcept { return *FSelectionCalendrier; }
    TParametresFenetresSelectionMaitreDeStage& SelectionMaitreDeStage() const noexcept { return *FSelectionMaitreDeStage; }
    TParametresFenetresSelectionEntreprise& SelectionEntreprise() const noexcept { return *FSelectionEntreprise; }
    TParametresFenetresSelectionCalendrierNotation& SelectionCalendrierNotation() const noexcept {
        return *FSelectionCalendrierNotation;
    }

    // The extractions.
    TExtractionElements& ExtractionMatieres() const noexcept { return *FExtractionMatieres; }
    TExtractionElements& ExtractionCursus() const noexcept { return *FExtractionCursus; }
    TExtractionElements& ExtractionModules() const noexcept { return *FExtractionModules; }
    TExtractionElements& ExtractionParents() const noexcept { return *FExtractionParents; }
    TExtractionElements& ExtractionEleves() const noexcept { return *FExtractionEleves; }
    TExtractionElements& ExtractionEntreprises() const noexcept { return *FExtractionEntreprises; }
    TExtractionElements& ExtractionMaitresDeStage() const noexcept { return *FExtractionMaitresDeStage; }
    TExtractionElements& ExtractionStages() const noexcept { return *FExtractionStages; }
    TExtractionElements& ExtractionPeriodesNotation() const noexcept { return *FExtractionPeriodesNotation; }
    TExtractionElements& ExtractionPartitions() const noexcept { return *FExtractionPartitions; }
    TExtractionElements& ExtractionDemandesReservation() const noexcept { return *FExtractionDemandesReservation; }
    TExtractionElements& ExtractionDevoirs() const noexcept { return *FExtractionDevoirs; }
    TExtractionElements& ExtractionPanneauxLumineux() const noexcept { return *FExtractionPanneauxLumineux; }
    TExtractionElements& ExtractionOraux() const noexcept { return *FExtractionOraux; }
    TExtractionCours& ExtractionCours() const noexcept { return *FExtractionCours; }
    TExtractionMesDemandes& ExtractionMesDemandes() const noexcept { return *FExtractionMesDemandes; }

    // The display-parameter bags, one per screen.
    TProprietesAvecEtats& Couleurs() const noexcept { return Sac(sCouleurs); }
    TProprietesAvecEtats& ParamsDetailPlaceCours() const noexcept { return Sac(sDetailPlaceCours); }
    TProprietesAvecEtats& ParamsCoursManques() const noexcept { return Sac(sCoursManques); }
    TProprietesAvecEtats& ParamsAppelsNonFaits() const noexcept { return Sac(sAppelsNonFaits); }
    TProprietesAvecEtats& ParamsReleveAbsences() const noexcept { return Sac(sReleveAbsences); }
    TProprietesAvecEtats& ParamsGrilleAbsence() const noexcept { return Sac(sGrilleAbsence); }
    TProprietesAvecEtats& ParamsFeuilleAppel() const noexcept { return Sac(sFeuilleAppel); }
    TProprietesAvecEtats& ParamsModule() const noexcept { return Sac(sModule); }
    TProprietesAvecEtats& ParamsCursus() const noexcept { return Sac(sCursus); }
    TProprietesAvecEtats& ParamsApportMatiere() const noexcept { return Sac(sApportMatiere); }
    TProprietesAvecEtats& ParamsContactEtPhoto() const noexcept { return Sac(sContactEtPhoto); }
    TProprietesAvecEtats& ParamsCoursDEnseignant() const noexcept { return Sac(sCoursDEnseignant); }
    TProprietesAvecEtats& ParamsCoursDEtudiant() const noexcept { return Sac(sCoursDEtudiant); }
    TProprietesAvecEtats& ParamsCoursDElement() const noexcept { return Sac(sCoursDElement); }
    TProprietesAvecEtats& ParamsCoursDeRegroupement() const noexcept { return Sac(sCoursDeRegroupement); }
    TProprietesAvecEtats& ParamsCoursDeSalle() const noexcept { return Sac(sCoursDeSalle); }
    TProprietesAvecEtats& ParamsCoursDeMatiere() const noexcept { return Sac(sCoursDeMatiere); }
    TProprietesAvecEtats& ParamsAbsenteisme() const noexcept { return Sac(sAbsenteisme); }
    TProprietesAvecEtats& ParamsListeAbsenteisme() const noexcept { return Sac(sListeAbsenteisme); }
    TProprietesAvecEtats& ParamsEntreprises() const noexcept { return Sac(sEntreprises); }
    TProprietesAvecEtats& ParamsMaitresDeStage() const noexcept { return Sac(sMaitresDeStage); }
    TProprietesAvecEtats& ParamsStages() const noexcept { return Sac(sStages); }
    TProprietesAvecEtats& ParamsPersonnel() const noexcept { return Sac(sPersonnel); }
    TProprietesAvecEtats& ParamsSallesLogisticien() const noexcept { return Sac(sSallesLogisticien); }
    TProprietesAvecEtats& ParamsPlanningLogisticien() const noexcept { return Sac(sPlanningLogisticien); }
    TProprietesAvecEtats& ParamsCoursAnnules() const noexcept { return Sac(sCoursAnnules); }
    TProprietesAvecEtats& ParamsServiceNotation() const noexcept { return Sac(sServiceNotation); }
    TProprietesAvecEtats& ParamsCalendrierNotation() const noexcept { return Sac(sCalendrierNotation); }
    TProprietesAvecEtats& ParamsDevoirs() const noexcept { return Sac(sDevoirs); }
    TProprietesAvecEtats& ParamsResultats() const noexcept { return Sac(sResultats); }
    TProprietesAvecEtats& ParamsLiens() const noexcept { return Sac(sLiens); }
    TProprietesAvecEtats& ParamsCalendriers() const noexcept { return Sac(sCalendriers); }
    TProprietesAvecEtats& ParamsSelectionPromoEtudiants() const noexcept { return Sac(sSelectionPromoEtudiants); }
    TProprietesAvecEtats& ParamsPhotos() const noexcept { return Sac(sPhotos); }
    TProprietesAvecEtats& ParamsEquipePedagogique() const noexcept { return Sac(sEquipePedagogique); }
    TProprietesAvecEtats& ParamsElevesDePromotion() const noexcept { return Sac(sElevesDePromotion); }
    TProprietesAvecEtats& ParamsSallesLibres() const noexcept { return Sac(sSallesLibres); }
    TProprietesAvecEtats& ParamsCompositionAffichage1() const noexcept { return Sac(sCompositionAffichage1); }
    TProprietesAvecEtats& ParamsCompositionAffichage2() const noexcept { return Sac(sCompositionAffichage2); }

private:
    enum TypeSac : uint8_t {
        sCouleurs, sDetailPlaceCours, sCoursManques, sAppelsNonFaits, sReleveAbsences, sGrilleAbsence, sFeuilleAppel,
        sModule, sCursus, sApportMatiere, sContactEtPhoto, sCoursDEnseignant, sCoursDEtudiant, sCoursDElement,
        sCoursDeRegroupement, sCoursDeSalle, sCoursDeMatiere, sAbsenteisme, sListeAbsenteisme, sEntreprises,
        sMaitresDeStage, sStages, sPersonnel, sSallesLogisticien, sPlanningLogisticien, sCoursAnnules,
        sServiceNotation, sCalendrierNotation, sDevoirs, sResultats, sLiens, sCalendriers, sSelectionPromoEtudiants,
        sPhotos, sEquipePedagogique, sElevesDePromotion, sSallesLibres, sCompositionAffichage1,
        sCompositionAffichage2, cNombreSacs
    };
    TProprietesAvecEtats& Sac(TypeSac ASac) const noexcept { return *FSacs[ASac]; }

    // The common rule of the setters: modified when already so or when the value changes.
    template <class T>
    void Affecter(T& AChamp, const T& AValeur) {
        ChangerEtatModification(SontModifies() || !(AChamp == AValeur));
        AChamp = AValeur;
    }
    void Publier(TypeEvemementParametreUtilisateur AEvenement, void* AArg);
    // The publications after a creation or a read.
    void PublierValeursCourantes();
    void SurChangementSession(ISessionDeTravail* ASession);
    void InitialiserValeurs();
    void CreerComposants();
    std::array<TParametresUtilisateurEnsembleInteger*, 8> EnsemblesHorairesEtSequences() const;
    std::array<TParametresFenetresSelection*, 15> FenetresSelection() const;
    // The archive dates moved into the weeks of ADomaine.
    void DeplacerDatesArchivage(const TypeDomaine& ADomaine);

    TBaseXiZV* FBaseXi;
    TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs;
    bool FEtatModifie = false;

    // Components.
    std::unique_ptr<TParametresUtilisateurCalculateur> FCalculateur;
    std::unique_ptr<TVisibilite> FVisibilite;
    std::array<std::unique_ptr<TProprietesAvecEtats>, cNombreSacs> FSacs;
    std::unique_ptr<TParametresUtilisateurAffichageTri> FParametresAffichageTri;
    std::unique_ptr<TParametresUtilisateurSelectionTri> FParametresSelectionTri;
    std::unique_ptr<TParametreVoeuxEtIndispo> FParametreVoeuxEtIndispo;
    std::unique_ptr<TRessourcesCoursDecomptesRequetes> FRessourcesDecomptes;
    std::array<std::unique_ptr<TParametresUtilisateursDecomptesHoraires>, cNombreDecomptesHoraires> FDecomptesHoraires;
    std::unique_ptr<TParametresUtilisateurAffPeriodeNotationParPromo> FAffPeriodeNotationParPromo;
    std::unique_ptr<TParametresUtilisateursAffMaquetteBulletinEtReleve> FParametresMaquettes;
    std::unique_ptr<TParametresUtilisateursAffExtractionCoursAvecContraintes> FExtractionCoursAvecContraintes;
    std::unique_ptr<TParametresUtilisateurJours> FJours;
    std::unique_ptr<TParametresUtilisateurHoraire> FHorairesVisiblesGrille;
    std::unique_ptr<TParametresUtilisateurHoraire> FHorairesImprimesGrille;
    std::unique_ptr<TParametresUtilisateurHoraire> FHorairesVisiblesPlanning;
    std::unique_ptr<TParametresUtilisateurHoraire> FHorairesImprimesPlanning;
    std::unique_ptr<TParametresUtilisateurSequence> FSequencesVisiblesGrille;
    std::unique_ptr<TParametresUtilisateurSequence> FSequencesImprimeesGrille;
    std::unique_ptr<TParametresUtilisateurSequence> FSequencesVisiblesPlanning;
    std::unique_ptr<TParametresUtilisateurSequence> FSequencesImprimeesPlanning;
    std::unique_ptr<TParametresFenetresSelectionTypes> FSelectionTypes;
    std::unique_ptr<TParametresFenetresSelectionMatieres> FSelectionMatieres;
    std::unique_ptr<TParametresFenetresSelectionProf> FSelectionProf;
    std::unique_ptr<TParametresFenetresSelectionPromotions> FSelectionPromotions;
    std::unique_ptr<TParametresFenetresSelectionTD> FSelectionTD;
    std::unique_ptr<TParametresFenetresSelectionOptions> FSelectionOptions;
    std::unique_ptr<TParametresFenetresSelectionSalles> FSelectionSalles;
    std::unique_ptr<TParametresFenetresSelectionSallesDemandees> FSelectionSallesDemandees;
    std::unique_ptr<TParametresFenetresSelectionGroupes> FSelectionGroupes;
    std::unique_ptr<TParametresFenetresSelectionCursus> FSelectionCursus;
    std::unique_ptr<TParametresFenetresSelectionModule> FSelectionModule;
    std::unique_ptr<TParametresFenetresSelectionEtudiant> FSelectionEtudiant;
    std::unique_ptr<TParametresFenetresSelectionCalendrier> FSelectionCalendrier;
    std::unique_ptr<TParametresFenetresSelectionMaitreDeStage> FSelectionMaitreDeStage;
    std::unique_ptr<TParametresFenetresSelectionEntreprise> FSelectionEntreprise;
    std::unique_ptr<TParametresFenetresSelectionCalendrierNotation> FSelectionCalendrierNotation;
    std::unique_ptr<TExtractionElements> FExtractionMatieres;
    std::unique_ptr<TExtractionElements> FExtractionCursus;
    std::unique_ptr<TExtractionElements> FExtractionModules;
    std::unique_ptr<TExtractionElements> FExtractionParents;
    std::unique_ptr<TExtractionElements> FExtractionEleves;
    std::unique_ptr<TExtractionElements> FExtractionEntreprises;
    std::unique_ptr<TExtractionElements> FExtractionMaitresDeStage;
    std::unique_ptr<TExtractionElements> FExtractionStages;
    std::unique_ptr<TExtractionElements> FExtractionPeriodesNotation;
    std::unique_ptr<TExtractionElements> FExtractionPartitions;
    std::unique_ptr<TExtractionElements> FExtractionDemandesReservation;
    std::unique_ptr<TExtractionElements> FExtractionDevoirs;
    std::unique_ptr<TExtractionElements> FExtractionPanneauxLumineux;
    std::unique_ptr<TExtractionElements> FExtractionOraux;
    std::unique_ptr<TExtractionCours> FExtractionCours;
    std::unique_ptr<TExtractionMesDemandes> FExtractionMesDemandes;
    std::unique_ptr<TXiInfoAfficheePlanning> FInfoAfficheePlanning;
    std::unique_ptr<TTableParametresAffichage> FParametresAffichageRessources;
    std::unique_ptr<TTableChampsTri> FChampsTriRessources;

    // Weeks, days and grids.
    TypeDomaine FDomaineAffichage;
    int32_t FNombreJours = 3;
    int32_t FNombreSemainesMaximum = 12;
    int32_t FNombreRessourcesMaximum = 12;
    bool FAxesPermutesGrille = true;
    bool FAxesPermutesPlanning = false;
    bool FAfficherDateDansBulleGrille = false;
    bool FAfficherLibellesHoraires = true;
    bool FGrilleJoursAfficherDuree = false;
    int32_t FOngletGrillePlanning = 0;
    std::array<TypeGenreAffichageCouleurCours, cNombreGenresRessourceCouleurCours> FGenreAffichagesCouleurCours{};
    TypeNumeroOrdreSeance FNumeroOrdreSeance = TypeNumeroOrdreSeance::TNOS_Sans;
    TypeParametresCoursAAfficherRessourceLiee FCoursAAfficherRessourceLiee;
    TypeGenreLibelleGrille FGenreLibelleGrille = TypeGenreLibelleGrille::glg_Horaire;
    bool FRepartirHoraires = true;
    TypeOngletConfigurationPlanning FOngletConfigurationPlanning =
        TypeOngletConfigurationPlanning::ocp_ChoixAffichageCoursAffichage;
    TypeCoursPresentDiagnostique FCoursPresentDiagnostique = TypeCoursPresentDiagnostique::Cpd_CoursDomainecommun;
    TypeChoixSaisieVoeuxIndispo FChoixSaisieVoeuxIndispo = TypeChoixSaisieVoeuxIndispo::svi_EnGrille;
    bool FSitesSaufSiteParDefaut = false;
    bool FMemoSurUneLigne = true;
    bool FConserverNumerosCalendaires = true;
    QString FGroupeDeTravailCourant;
    QString FOngletCourant;
    QString FAffichageCourant;
    uint32_t FCalendrierCourant = 0;

    // Placement and course editing.
    bool FArretSur1Echec = false;
    bool FPlacementAutoAvecResoluteur = false;
    TypeEtatCours FEtatCoursPlacesALaMain = TypeEtatCours::Pose;
    bool FAfficherCoursFilsHorsFiltre = false;
    bool FSansAfficherCoursPere = false;
    bool FAfficherMessagesConfirmation = true;
    TypeConfirmationSuppressionCours FConfirmationSuppressionCours = TypeConfirmationSuppressionCours::CSC_Entier;
    bool FChoixDialogueAnnulationCours = false;
    bool FChoixDialogueConfigurationCours = true;
    uint32_t FModeleCoursParDefaut = 0;
    bool FFicheCoursAvecDate = true;
    bool FFicheCoursAvecDuree = true;
    bool FFicheCoursAvecProprietePlacement = true;
    bool FFicheCoursAvecEffectif = true;
    bool FFicheCoursAvecSite = true;
    bool FFicheCoursAvecMemo = true;
    TypeFormatPonderationStr FFormatPonderation = TypeFormatPonderationStr::FPFraction;
    TypeParametresCreationAutoTDOpt FCreationAutoTD = 0;
    TypeParametresCreationAutoTDOpt FCreationAutoOptions = 0;

    // Lists, defaults for new elements and families.
    uint32_t FEffectifParDefautPromotion = 0;
    int32_t FEffectifParDefautSalle = 0;
    int32_t FCouleurParDefautPromotion = 8421504;
    int32_t FCouleurParDefautTDOption = 8421504;
    int32_t FCouleurParDefautGroupe = 8421504;
    int32_t FCouleurParDefautMatiere = 8421504;
    bool FCodeMatiereFacultatif = false;
    int32_t FQuotiteParDefautEnseignant = 0;
    bool FAfficherPartitionsDansListePromotions = true;
    bool FUniquementMatieresDuDiplome = false;
    bool FUniquementTypesUtilises = false;
    int32_t FChoixListeEtudiants1 = 0;
    int32_t FChoixListeEtudiants2 = 0;
    int32_t FChoixListeEtudiants3 = 0;
    int32_t FChoixListeParents1 = 0;
    int32_t FChoixListeParents2 = 0;
    std::array<bool, cNombreGenresRessource> FAvecComposantes{};
    std::array<uint32_t, cNombreGenresFamilles> FNumeroFamilleCourante{};
    std::array<uint32_t, cNombreGenresFamilles> FNumeroFamillePourCumul{};
    std::array<bool, cNombreGenresFamilles> FAffichageParCumulFamilleCourante{};
    TIntegerDynArray FColonnesCumulCoursManques;
    bool FCoursManquesCumulParPromotion = false;
    bool FListeAbsencesFiltreRessources = true;
    TypeEnsembleCardinal FListeAbsencesRessourcesFiltrees;
    bool FJourPresenceCouleurPromotion = false;

    // Occupancy rates.
    std::array<TypeAffichageOccupation, cNombreGenresOccupation> FGenreAffichageOccup{};
    bool FOccupationSurTotalitePlacesLibres = true;
    bool FOccupationSurApport = false;
    bool FOccupationCompterJoursFeries = false;
    bool FOccupationCompterCoursNonPlaces = true;
    bool FOccupationCompterCoursNonPlacables = true;
    bool FOccupationCoursExtraits = false;
    bool FOccupationListeCoursNonPlaces = true;
    bool FOccupationListeCoursNonPlacables = true;
    bool FOccupationAfficherTaux = true;
    bool FOccupationDureeBrute = false;
    std::array<bool, cNombrePlacesAIgnorer> FPlaceAIgnorerTauxOccupationRessource{};
    bool FOccupationMatiereCoursExtraits = false;
    bool FOccupationMatiereJoursFeries = false;
    bool FOccupationMatiereCoursNonPlaces = true;

    // Apprentice-centre follow-up, contributions, grading.
    bool FAffichageCFA = false;
    BitSet FOptionsSuiviHebdomadaireCFA = 0xFF;
    BitSet FOptionsRecapitulatifAnnuelCFA = 0x07;
    TypeAffichageRealiseSemaineConcernee FAffichageRealiseSemaineConcernee =
        TypeAffichageRealiseSemaineConcernee::SemaineCourante;
    TypeGenreAffichageVolumeRestant FGenreAffichageVolumeRestant = TypeGenreAffichageVolumeRestant::VolumeRestantProgramme;
    uint32_t FCumulApportMatiere = 1;
    bool FApportAfficherModules = true;
    int32_t FServiceNotationCourant = 0;
    TypeOptionGenerationServicesNotation FOptionGenerationServicesNotation =
        TypeOptionGenerationServicesNotation::TOGSN_CreerServiceTD;
    TypeParametresNote FParametresNote;

    // Letters, SMS and e-mail.
    std::array<TypeIntervalDateTime, cNombreGenresArchivageCourriers> FDatesArchivage{};
    TypeTableauTrisArchivageCourriers FTrisArchivage;
    std::array<bool, cNombreGenresArchivageCourriers> FArchivagePeriodeActive{};
    std::array<int32_t, cNombreGenresMediaCourrier> FIndexesListesModelesCourrier{};
    std::array<TypeIntervalDateTime, cNombreGenresIndividuSMSArchive> FDateArchivageSMS{};
    std::array<TypePeriodeEtDates, cNombreGenresIndividuSMSArchive> FPeriodeArchivageSMS{};
    bool FFermerFenetreApresEnvoiEmail = false;
    bool FAvecCorrecteurOrthographique = true;

    // Other screens.
    TypeChoixLangue FChoixLangue = TypeChoixLangue::CL_LangueFrancais;
    TypeEnsembleEtatDemandeReservation FEtatsDemandesReservationAffiches;
    TypeAffichageDestinataireDemandeReservation FDestinatairesDemandesReservationAffiches =
        TypeAffichageDestinataireDemandeReservation::add_Toutes;
    bool FPublicationAfficherModifies = true;
    bool FPublicationAfficherAJour = true;
    QString FRepertoireExportTirosco;
    bool FTrombinoscopeFiltrePhotos = true;
    uint32_t FLargeurPanneauProgramme = 0;
    int32_t FLargeurPanneauAPublier = 0;
    bool FAfficherAvertissementHorairesPanneaux = true;
    TypeRepartitionOral FRepartitionOral = TypeRepartitionOral::ro_alphabetique;
    int32_t FParametreOral = 15;
    bool FSupportServiceTousServices = true;
    bool FURLAvecCaseCochee = false;
    TypeParametresSauvegarde FParametresSauvegarde;
    TypeEnsembleCardinal FProgrammesExtraits;
    TypeEnsembleCardinal FPartitionsExtraites;
    TypeEnsembleCardinal FCalendriersNotationExtraits;

    // Stored values no screen reads: five Booleans, six Cardinals, one Cardinal per archive kind.
    std::array<bool, 5> FBooleensSansUsage{true, false, true, false, false};
    std::array<uint32_t, 6> FCardinauxSansUsage{1, 3, 2, 3, 2, 1};
    std::array<uint32_t, cNombreGenresArchivageCourriers> FCardinauxArchivageSansUsage{};

    // Not stored.
    bool FAfficherDureeCoursPlaces = true;
    TCardinalDynArray FRessourcesAffichees;
    TypeEnsembleCardinal FElementsSelectionnes;
    std::array<TypeEnsembleCardinal, cNombreGenresFamilles> FRubriquesDeployees;
    std::array<TypeEnsembleCardinal, cNombreGenresFamilles> FFamillesDeployees;
    int32_t FChoixCursus = 0;
    std::array<TDateTime, 3> FDatesLogisticien{};
    QString FDernierRepertoireDocumentsJoints;
    int32_t FEchelleGrille = 10;
    std::array<int32_t, 2> FChoixSelecteurPeriodeNotation{-1, -1};
    bool FListeEtudiantsDeployee = false;
};

// The preferences attached to the base; none for no base or a base without.
TParametresUtilisateur* ParametresUtilisateur(TBaseXi* ABase);
// Registers AParametres under its class in the base's objects; with APossede the base frees it.
void AttacherParametresUtilisateur(TBaseXi* ABase, TParametresUtilisateur* AParametres, bool APossede);
// Removes the preferences from the base's objects, and frees them when the base owned them.
void DetacherParametresUtilisateur(TBaseXi* ABase);

} // namespace zv
