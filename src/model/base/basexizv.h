#pragma once
// TBaseXiZV: the in-memory database of one opened base. It creates the base's parameter blocks and
// every entity table in a fixed order (each table receives the blocks and tables it reads, all made
// before it), binds kind values to tables, lets every table declare its references, then creates
// the query and display-text objects. Everything the program knows of an opened base goes through
// its members, which the rest of the program only reads.
//
// The query and display-text objects belong to the queries layer, which gives the database the two
// steps that create them (RecenserEtapesRequetesBaseZV) when it registers itself at start-up.
//
// Made by CreerBaseXi<TBaseXiZV>(AValeur, AGestionUtilisateurConnecte); on the user-interface
// thread only.

#include "application/session/utilisateurconnecte.h"
#include "records/database/basexi.h"

namespace zv {

struct TVoisinsBaseZV;
struct TypeValeursTemps;
class IRessourcesComposantes;
class TFactoryTypeSemaineEtPlace;
class TParametresArchivage;
class TParametresConfiguration;
class TParametresDemiPension;
class TParametresExportICAL;
class TParametresExportSQL;
class TParametresExportTexte;
class TParametresExportTirosco;
class TParametresImportSQL;
class TParametresImportTexte;
class TParametresIndispoParDefaut;
class TParametresLibelleHeure;
class TParametresLibelleSequence;
class TParametresModificationTraduction;
class TParametresNotation;
class TParametresProprietes;
class TParametresSauvegarde;
class TParametresSauvegardeMonoposte;
class TParametresSite;
class TParametresStatutProfesseur;
class TParametresTemps;
class TRequetesAbsenceEleve;
class TRequetesAdministre;
class TRequetesAdministreUtilisateur;
class TRequetesAnnulationCours;
class TRequetesCalculMoyenne;
class TRequetesCalendrier;
class TRequetesClasses;
class TRequetesCours;
class TRequetesCoursCursus;
class TRequetesCoursProtectionDemande;
class TRequetesCursus;
class TRequetesDemandeReservation;
class TRequetesDisponibilite;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesFamille;
class TRequetesJourFerie;
class TRequetesLiensPartie;
class TRequetesMatieres;
class TRequetesMessage;
class TRequetesModelesCours;
class TRequetesNotation;
class TRequetesNotationHistorique;
class TRequetesOral;
class TRequetesPanneauLumineux;
class TRequetesParametresTemps;
class TRequetesPersonnel;
class TRequetesPhoto;
class TRequetesProfesseurs;
class TRequetesPublicationSurInternet;
class TRequetesResponsable;
class TRequetesRessources;
class TRequetesRessourcesCours;
class TRequetesRessourcesEleves;
class TRequetesSalles;
class TRequetesSeance;
class TRequetesSites;
class TRequetesStage;
class TRequetesTypologieCours;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAnnulationCours;
class TRequetesVisuCPCalculMoyenne;
class TRequetesVisuCalendrier;
class TRequetesVisuClasse;
class TRequetesVisuCours;
class TRequetesVisuCursus;
class TRequetesVisuDemandeReservation;
class TRequetesVisuEleve;
class TRequetesVisuEntreprise;
class TRequetesVisuFamille;
class TRequetesVisuGroupe;
class TRequetesVisuLibelleHeure;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuMatiere;
class TRequetesVisuMessage;
class TRequetesVisuOral;
class TRequetesVisuPanneauLumineux;
class TRequetesVisuParametresTemps;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TRequetesVisuRessources;
class TRequetesVisuSalle;
class TRequetesVisuSites;
class TRequetesVisuStage;
class TRequetesVisuTypologieCours;
class TXiAbsenceEleve;
class TXiActiviteEntreprise;
class TXiAnnulationCours;
class TXiAppel;
class TXiApportCursus;
class TXiAppreciation;
class TXiAssurance;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiAvantageEnNature;
class TXiCalendrier;
class TXiCalendrierNotation;
class TXiCalendrierNotationHistorique;
class TXiCivilite;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCoutHoraire;
class TXiCursus;
class TXiDatesDeStage;
class TXiDecision;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiDevoir;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;
class TXiDocumentDeStage;
class TXiDocumentJoint;
class TXiEleve;
class TXiEleveHistorique;
class TXiEntete;
class TXiEntreprise;
class TXiEtablissement;
class TXiFamille;
class TXiFichierExterne;
class TXiFonctionDansEntreprise;
class TXiFormatImpression;
class TXiGenreEtablissement;
class TXiGenreNotation;
class TXiInfoAfficheePanneauLumineux;
class TXiJourFerie;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiLibelleMatiereCursus;
class TXiLienParente;
class TXiLiensPartie;
class TXiLieu;
class TXiMailType;
class TXiMaitreDeStage;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;
class TXiMatiere;
class TXiMatiereCursus;
class TXiModaliteAdmission;
class TXiModeleCours;
class TXiModificationTraduction;
class TXiModule;
class TXiModuleNotation;
class TXiModuleNotationHistorique;
class TXiMotifAbsence;
class TXiMotifAnnulation;
class TXiMotifCotisation;
class TXiMoyenneHistorique;
class TXiMutuelle;
class TXiNoteDEleve;
class TXiOral;
class TXiPanneauLumineux;
class TXiPartition;
class TXiPays;
class TXiPeriode;
class TXiPeriodeNotation;
class TXiPeriodeNotationHistorique;
class TXiPersonnalisationCursus;
class TXiPersonnel;
class TXiPonderation;
class TXiProfession;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiProtectionCours;
class TXiProtectionModeleCours;
class TXiProtectionRessource;
class TXiProvince;
class TXiPublicationSurInternet;
class TXiQuillor;
class TXiQuotitesProfesseur;
class TXiRapportDImport;
class TXiRegroupementCours;
class TXiRelationAnnulationCoursRessource;
class TXiRelationCoordinateurPromotion;
class TXiRelationCours;
class TXiRelationCoursCursus;
class TXiRelationCoutProfesseur;
class TXiRelationCursusModule;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationSousFamille;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationDocumentJoint;
class TXiRelationEleveResponsable;
class TXiRelationEleveRessourcePeriodeNotation;
class TXiRelationEleveServiceNotation;
class TXiRelationFamille;
class TXiRelationHistoriquePeriodeNotationModuleNotation;
class TXiRelationHistoriquePeriodeNotationServiceNotation;
class TXiRelationHistoriqueRessourceEleve;
class TXiRelationHistoriqueRessourcePeriodeNotation;
class TXiRelationHistoriqueServiceNotationModuleNotation;
class TXiRelationLogisticienSalle;
class TXiRelationMatieres;
class TXiRelationModeleCoursFamille;
class TXiRelationOralEleve;
class TXiRelationPanneauLumineuxRessource;
class TXiRelationParenteCours;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationProfesseurDiplome;
class TXiRelationProgrammeRessource;
class TXiRelationRessourceEleve;
class TXiRelationRessourceMatiere;
class TXiRelationRessourcePartition;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationRessources;
class TXiRelationServiceNotationGenreNotation;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRelationStageAvantageEnNature;
class TXiRelationURLProgrammeContenu;
class TXiResponsable;
class TXiRessource;
class TXiRessourceCursus;
class TXiRessourceHistorique;
class TXiSMSEnvoye;
class TXiSMSType;
class TXiServiceNotation;
class TXiServiceNotationHistorique;
class TXiSignature;
class TXiSite;
class TXiSituation;
class TXiSourceImportAuto;
class TXiSousFamille;
class TXiStage;
class TXiStatutProfesseur;
class TXiTrajetSite;
class TXiTypologieCours;
class TXiURL;

class TBaseXiZV : public TBaseXi {
    ZV_CLASSE(TBaseXiZV, TBaseXi)
public:
    // AValeur is the base's position, passed to TBaseXi unchanged.
    TBaseXiZV(int32_t AValeur, Ref<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte);
    // The week-and-place factory first, then what TBaseXi frees.
    ~TBaseXiZV() override;

    IGestionUtilisateurConnecte* GestionUtilisateurConnecte() const noexcept { return FGestionUtilisateurConnecte.get(); }

    // The course placements under way on this base (TPlacementEnCours holds one); never below 0.
    void IncrementerPlacementsEnCours() noexcept { ++FPlacementsEnCours; }
    void DecrementerPlacementsEnCours() noexcept {
        if (FPlacementsEnCours > 0)
            --FPlacementsEnCours;
    }
    int32_t PlacementsEnCours() const noexcept { return FPlacementsEnCours; }
    bool PlacementEnCours() const noexcept { return FPlacementsEnCours != 0; }

    // The service operations under way on this base: each operation of a service counts itself
    // for its duration (TOperationServiceBaseZV), so an operation called by another one sees more
    // than one. Never below 0.
    void IncrementerOperationsServices() noexcept { ++FOperationsServices; }
    void DecrementerOperationsServices() noexcept {
        if (FOperationsServices > 0)
            --FOperationsServices;
    }
    int32_t OperationsServicesEnCours() const noexcept { return FOperationsServices; }
    // The program's own work, with no client call behind it (patches at opening, synchronisations
    // with the users base, timed closing tasks), runs in the base's internal scope
    // (TPorteeInterneBaseZV), in which the services' checks of rights and of forcing pass.
    void EntrerPorteeInterne() noexcept { ++FPorteesInternes; }
    void SortirPorteeInterne() noexcept {
        if (FPorteesInternes > 0)
            --FPorteesInternes;
    }
    bool EnPorteeInterne() const noexcept { return FPorteesInternes != 0; }

    // Gives the time block ATemps, then resets every other block but the SQL import settings to the
    // values of a new base.
    void ReinitialiserParametres(const TypeValeursTemps& ATemps);
    // The new-base step: the default time grid of a new base (the Monday nearest today, Monday to
    // Saturday, 2 places an hour, 10 hours a day), then ReinitialiserParametres.
    void InitialiserParametres() override;

    // Parameter blocks, in creation order.
    TParametresArchivage* ParametresArchivage = nullptr;
    TParametresConfiguration* ParametresConfiguration = nullptr;
    TParametresExportICAL* ParametresExportICAL = nullptr;
    TParametresExportTirosco* ParametresExportTirosco = nullptr;
    TParametresExportSQL* ParametresExportSQL = nullptr;
    TParametresExportTexte* ParametresExportTexte = nullptr;
    TParametresImportSQL* ParametresImportSQL = nullptr;
    TParametresImportTexte* ParametresImportTexte = nullptr;
    TParametresIndispoParDefaut* ParametresIndispoParDefaut = nullptr;
    TParametresModificationTraduction* ParametresModificationTraduction = nullptr;
    TParametresNotation* ParametresNotation = nullptr;
    TParametresProprietes* ParametresProprietes = nullptr;
    TParametresSauvegarde* ParametresSauvegarde = nullptr;
    TParametresSauvegardeMonoposte* ParametresSauvegardeMonoposte = nullptr;
    TParametresStatutProfesseur* ParametresStatutProfesseur = nullptr;
    TParametresTemps* ParametresTemps = nullptr;
    TParametresLibelleHeure* ParametresLibelleHeure = nullptr;
    TParametresDemiPension* ParametresDemiPension = nullptr;
    TParametresLibelleSequence* ParametresLibelleSequence = nullptr;
    TParametresSite* ParametresSite = nullptr;

    // Tables, in creation order.
    TXiActiviteEntreprise* XiActiviteEntreprise = nullptr;
    TXiAssurance* XiAssurance = nullptr;
    TXiAutorisationProfesseur* XiAutorisationProfesseur = nullptr;
    TXiAvantageEnNature* XiAvantageEnNature = nullptr;
    TXiCalendrierNotationHistorique* XiCalendrierNotationHistorique = nullptr;
    TXiCivilite* XiCivilite = nullptr;
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiCalendrier* XiCalendrier = nullptr;
    TXiCalendrierNotation* XiCalendrierNotation = nullptr;
    TXiCoutHoraire* XiCoutHoraire = nullptr;
    TXiCursus* XiCursus = nullptr;
    TXiDecision* XiDecision = nullptr;
    TXiEleveHistorique* XiEleveHistorique = nullptr;
    TXiEntete* XiEntete = nullptr;
    TXiFamille* XiFamille = nullptr;
    TXiFichierExterne* XiFichierExterne = nullptr;
    TXiFonctionDansEntreprise* XiFonctionDansEntreprise = nullptr;
    TXiFormatImpression* XiFormatImpression = nullptr;
    TXiGenreEtablissement* XiGenreEtablissement = nullptr;
    TXiEtablissement* XiEtablissement = nullptr;
    TXiGenreNotation* XiGenreNotation = nullptr;
    TXiJourFerie* XiJourFerie = nullptr;
    TXiLibelleMatiereCursus* XiLibelleMatiereCursus = nullptr;
    TXiLienParente* XiLienParente = nullptr;
    TXiQuillor* XiQuillor = nullptr;
    TXiMailType* XiMailType = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiModaliteAdmission* XiModaliteAdmission = nullptr;
    TXiModificationTraduction* XiModificationTraduction = nullptr;
    TXiModule* XiModule = nullptr;
    TXiMatiereCursus* XiMatiereCursus = nullptr;
    TXiMotifAnnulation* XiMotifAnnulation = nullptr;
    TXiMotifCotisation* XiMotifCotisation = nullptr;
    TXiMutuelle* XiMutuelle = nullptr;
    TXiPanneauLumineux* XiPanneauLumineux = nullptr;
    TXiInfoAfficheePanneauLumineux* XiInfoAfficheePanneauLumineux = nullptr;
    TXiPays* XiPays = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiPeriode* XiPeriode = nullptr;
    TXiPeriodeNotation* XiPeriodeNotation = nullptr;
    TXiPeriodeNotationHistorique* XiPeriodeNotationHistorique = nullptr;
    TXiPersonnel* XiPersonnel = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiProfession* XiProfession = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiEleve* XiEleve = nullptr;
    TXiEntreprise* XiEntreprise = nullptr;
    TXiMaitreDeStage* XiMaitreDeStage = nullptr;
    TXiPublicationSurInternet* XiPublicationSurInternet = nullptr;
    TXiRapportDImport* XiRapportDImport = nullptr;
    TXiRegroupementCours* XiRegroupementCours = nullptr;
    TXiRelationCursusModule* XiRelationCursusModule = nullptr;
    TXiRelationMatieres* XiRelationMatieres = nullptr;
    TXiRessourceHistorique* XiRessourceHistorique = nullptr;
    TXiServiceNotation* XiServiceNotation = nullptr;
    TXiDevoir* XiDevoir = nullptr;
    TXiNoteDEleve* XiNoteDEleve = nullptr;
    TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation = nullptr;
    TXiAppreciation* XiAppreciation = nullptr;
    TXiRelationEleveServiceNotation* XiRelationEleveServiceNotation = nullptr;
    TXiRelationServiceNotationGenreNotation* XiRelationServiceNotationGenreNotation = nullptr;
    TXiRelationServicesNotation* XiRelationServicesNotation = nullptr;
    TXiServiceNotationHistorique* XiServiceNotationHistorique = nullptr;
    TXiRelationHistoriquePeriodeNotationServiceNotation* XiRelationHistoriquePeriodeNotationServiceNotation = nullptr;
    TXiSignature* XiSignature = nullptr;
    TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
    TXiMaquetteReleve* XiMaquetteReleve = nullptr;
    TXiSite* XiSite = nullptr;
    TXiSituation* XiSituation = nullptr;
    TXiResponsable* XiResponsable = nullptr;
    TXiRelationEleveResponsable* XiRelationEleveResponsable = nullptr;
    TXiSourceImportAuto* XiSourceImportAuto = nullptr;
    TXiSousFamille* XiSousFamille = nullptr;
    TXiStatutProfesseur* XiStatutProfesseur = nullptr;
    TXiRessource* XiRessource = nullptr;
    TXiAuthentifiant* XiAuthentifiant = nullptr;
    TXiDisponibiliteRessource* XiDisponibiliteRessource = nullptr;
    TXiDocumentJoint* XiDocumentJoint = nullptr;
    TXiLettreType* XiLettreType = nullptr;
    TXiLettreEnvoyee* XiLettreEnvoyee = nullptr;
    TXiLiensPartie* XiLiensPartie = nullptr;
    TXiModuleNotation* XiModuleNotation = nullptr;
    TXiModuleNotationHistorique* XiModuleNotationHistorique = nullptr;
    TXiPartition* XiPartition = nullptr;
    TXiProgramme* XiProgramme = nullptr;
    TXiProgrammeContenu* XiProgrammeContenu = nullptr;
    TXiProtectionRessource* XiProtectionRessource = nullptr;
    TXiQuotitesProfesseur* XiQuotitesProfesseur = nullptr;
    TXiRelationCoordinateurPromotion* XiRelationCoordinateurPromotion = nullptr;
    TXiRelationCoutProfesseur* XiRelationCoutProfesseur = nullptr;
    TXiRelationDevoirRessourcePeriodeNotation* XiRelationDevoirRessourcePeriodeNotation = nullptr;
    TXiRelationDocumentJoint* XiRelationDocumentJoint = nullptr;
    TXiRelationEleveRessourcePeriodeNotation* XiRelationEleveRessourcePeriodeNotation = nullptr;
    TXiRelationHistoriquePeriodeNotationModuleNotation* XiRelationHistoriquePeriodeNotationModuleNotation = nullptr;
    TXiRelationHistoriqueRessourceEleve* XiRelationHistoriqueRessourceEleve = nullptr;
    TXiMoyenneHistorique* XiMoyenneHistorique = nullptr;
    TXiRelationHistoriqueRessourcePeriodeNotation* XiRelationHistoriqueRessourcePeriodeNotation = nullptr;
    TXiRelationHistoriqueServiceNotationModuleNotation* XiRelationHistoriqueServiceNotationModuleNotation = nullptr;
    TXiRelationLogisticienSalle* XiRelationLogisticienSalle = nullptr;
    TXiRelationPanneauLumineuxRessource* XiRelationPanneauLumineuxRessource = nullptr;
    TXiRelationPeriodeNotationModuleNotation* XiRelationPeriodeNotationModuleNotation = nullptr;
    TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome = nullptr;
    TXiRelationProgrammeRessource* XiRelationProgrammeRessource = nullptr;
    TXiRelationRessourceEleve* XiRelationRessourceEleve = nullptr;
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere = nullptr;
    TXiRelationRessourcePartition* XiRelationRessourcePartition = nullptr;
    TXiRelationRessourcePeriodeNotation* XiRelationRessourcePeriodeNotation = nullptr;
    TXiRelationRessources* XiRelationRessources = nullptr;
    TXiRelationRessourceServiceNotation* XiRelationRessourceServiceNotation = nullptr;
    TXiRelationServiceNotationModuleNotation* XiRelationServiceNotationModuleNotation = nullptr;
    TXiRessourceCursus* XiRessourceCursus = nullptr;
    TXiSMSType* XiSMSType = nullptr;
    TXiMotifAbsence* XiMotifAbsence = nullptr;
    TXiAbsenceEleve* XiAbsenceEleve = nullptr;
    TXiSMSEnvoye* XiSMSEnvoye = nullptr;
    TXiStage* XiStage = nullptr;
    TXiDatesDeStage* XiDatesDeStage = nullptr;
    TXiDocumentDeStage* XiDocumentDeStage = nullptr;
    TXiRelationStageAvantageEnNature* XiRelationStageAvantageEnNature = nullptr;
    TXiTrajetSite* XiTrajetSite = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
    TXiApportCursus* XiApportCursus = nullptr;
    TXiCours* XiCours = nullptr;
    TXiRelationParenteCours* XiRelationParenteCours = nullptr;
    TXiAnnulationCours* XiAnnulationCours = nullptr;
    TXiAppel* XiAppel = nullptr;
    TXiDemandeReservation* XiDemandeReservation = nullptr;
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours = nullptr;
    TXiDisponibiliteCours* XiDisponibiliteCours = nullptr;
    TXiModeleCours* XiModeleCours = nullptr;
    TXiOral* XiOral = nullptr;
    TXiPersonnalisationCursus* XiPersonnalisationCursus = nullptr;
    TXiProtectionCours* XiProtectionCours = nullptr;
    TXiProtectionModeleCours* XiProtectionModeleCours = nullptr;
    TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource = nullptr;
    TXiRelationCours* XiRelationCours = nullptr;
    TXiRelationCoursCursus* XiRelationCoursCursus = nullptr;
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire = nullptr;
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource = nullptr;
    TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours = nullptr;
    TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale = nullptr;
    TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille = nullptr;
    TXiRelationFamille* XiRelationFamille = nullptr;
    TXiRelationModeleCoursFamille* XiRelationModeleCoursFamille = nullptr;
    TXiRelationOralEleve* XiRelationOralEleve = nullptr;
    TXiURL* XiURL = nullptr;
    TXiRelationURLProgrammeContenu* XiRelationURLProgrammeContenu = nullptr;

    // Query objects, in creation order; the week-and-place factory is owned by the database.
    TRequetesAdministre* RequetesAdministre = nullptr;
    TRequetesAdministreUtilisateur* RequetesAdministreUtilisateur = nullptr;
    TRequetesCalculMoyenne* RequetesCalculMoyenne = nullptr;
    TRequetesCalendrier* RequetesCalendrier = nullptr;
    TRequetesClasses* RequetesClasses = nullptr;
    TRequetesCursus* RequetesCursus = nullptr;
    TRequetesDisponibilite* RequetesDisponibilite = nullptr;
    TRequetesFamille* RequetesFamille = nullptr;
    TRequetesJourFerie* RequetesJourFerie = nullptr;
    TRequetesMessage* RequetesMessage = nullptr;
    TRequetesModelesCours* RequetesModelesCours = nullptr;
    TRequetesNotationHistorique* RequetesNotationHistorique = nullptr;
    TRequetesParametresTemps* RequetesParametresTemps = nullptr;
    TRequetesPersonnel* RequetesPersonnel = nullptr;
    TRequetesPhoto* RequetesPhoto = nullptr;
    TRequetesPublicationSurInternet* RequetesPublicationSurInternet = nullptr;
    TRequetesResponsable* RequetesResponsable = nullptr;
    TRequetesSalles* RequetesSalles = nullptr;
    TRequetesRessources* RequetesRessources = nullptr;
    TRequetesCours* RequetesCours = nullptr;
    TRequetesCoursProtectionDemande* RequetesCoursProtectionDemande = nullptr;
    TRequetesDemandeReservation* RequetesDemandeReservation = nullptr;
    TRequetesEleves* RequetesEleves = nullptr;
    TRequetesElevesCours* RequetesElevesCours = nullptr;
    TRequetesLiensPartie* RequetesLiensPartie = nullptr;
    TRequetesOral* RequetesOral = nullptr;
    TRequetesProfesseurs* RequetesProfesseurs = nullptr;
    TRequetesRessourcesCours* RequetesRessourcesCours = nullptr;
    TRequetesRessourcesEleves* RequetesRessourcesEleves = nullptr;
    TRequetesSeance* RequetesSeance = nullptr;
    TRequetesAbsenceEleve* RequetesAbsenceEleve = nullptr;
    TRequetesNotation* RequetesNotation = nullptr;
    TRequetesSites* RequetesSites = nullptr;
    TRequetesAnnulationCours* RequetesAnnulationCours = nullptr;
    TRequetesMatieres* RequetesMatieres = nullptr;
    TRequetesCoursCursus* RequetesCoursCursus = nullptr;
    TRequetesPanneauLumineux* RequetesPanneauLumineux = nullptr;
    TRequetesStage* RequetesStage = nullptr;
    TRequetesTypologieCours* RequetesTypologieCours = nullptr;
    TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace = nullptr;

    // The components of a group, answered by the resource queries; set by the query step, none before.
    IRessourcesComposantes* RessourcesComposantes = nullptr;

    // Display-text objects, in creation order.
    TRequetesVisuCalendrier* RequetesVisuCalendrier = nullptr;
    TRequetesVisuClasse* RequetesVisuClasse = nullptr;
    TRequetesVisuCPCalculMoyenne* RequetesVisuCPCalculMoyenne = nullptr;
    TRequetesVisuCursus* RequetesVisuCursus = nullptr;
    TRequetesVisuEntreprise* RequetesVisuEntreprise = nullptr;
    TRequetesVisuFamille* RequetesVisuFamille = nullptr;
    TRequetesVisuGroupe* RequetesVisuGroupe = nullptr;
    TRequetesVisuLibelleHeure* RequetesVisuLibelleHeure = nullptr;
    TRequetesVisuMaitreDeStage* RequetesVisuMaitreDeStage = nullptr;
    TRequetesVisuMatiere* RequetesVisuMatiere = nullptr;
    TRequetesVisuAbsenceEleve* RequetesVisuAbsenceEleve = nullptr;
    TRequetesVisuMessage* RequetesVisuMessage = nullptr;
    TRequetesVisuOral* RequetesVisuOral = nullptr;
    TRequetesVisuPanneauLumineux* RequetesVisuPanneauLumineux = nullptr;
    TRequetesVisuParametresTemps* RequetesVisuParametresTemps = nullptr;
    TRequetesVisuPersonnel* RequetesVisuPersonnel = nullptr;
    TRequetesVisuResponsable* RequetesVisuResponsable = nullptr;
    TRequetesVisuRessources* RequetesVisuRessources = nullptr;
    TRequetesVisuEleve* RequetesVisuEleve = nullptr;
    TRequetesVisuProfesseur* RequetesVisuProfesseur = nullptr;
    TRequetesVisuSalle* RequetesVisuSalle = nullptr;
    TRequetesVisuDemandeReservation* RequetesVisuDemandeReservation = nullptr;
    TRequetesVisuSites* RequetesVisuSites = nullptr;
    TRequetesVisuStage* RequetesVisuStage = nullptr;
    TRequetesVisuTypologieCours* RequetesVisuTypologieCours = nullptr;
    TRequetesVisuAnnulationCours* RequetesVisuAnnulationCours = nullptr;
    TRequetesVisuCours* RequetesVisuCours = nullptr;

protected:
    void DeclarerParametres() override;
    void DeclarerTables() override;
    void DeclarerGenres() override;
    void DeclarerRequetes() override;
    void DeclarerRequetesVisu() override;

private:
    Ref<IGestionUtilisateurConnecte> FGestionUtilisateurConnecte;
    int32_t FPlacementsEnCours = 0;
    int32_t FOperationsServices = 0;
    int32_t FPorteesInternes = 0;
    // The adapters some tables see their neighbours through.
    std::unique_ptr<TVoisinsBaseZV> FVoisins;
};

// A course placement under way on a base for the guard's lifetime, ended on every way out.
class TPlacementEnCours {
public:
    explicit TPlacementEnCours(TBaseXiZV& ABase) : FBase(ABase) { FBase.IncrementerPlacementsEnCours(); }
    ~TPlacementEnCours() { FBase.DecrementerPlacementsEnCours(); }
    TPlacementEnCours(const TPlacementEnCours&) = delete;
    TPlacementEnCours& operator=(const TPlacementEnCours&) = delete;

private:
    TBaseXiZV& FBase;
};

// One service operation under way on a base for the guard's lifetime; none without a base.
class TOperationServiceBaseZV {
public:
    explicit TOperationServiceBaseZV(TBaseXiZV* ABase) : FBase(ABase) {
        if (FBase)
            FBase->IncrementerOperationsServices();
    }
    ~TOperationServiceBaseZV() {
        if (FBase)
            FBase->DecrementerOperationsServices();
    }
    TOperationServiceBaseZV(const TOperationServiceBaseZV&) = delete;
    TOperationServiceBaseZV& operator=(const TOperationServiceBaseZV&) = delete;

private:
    TBaseXiZV* FBase;
};

// The base's internal scope for the guard's lifetime, left on every way out.
class TPorteeInterneBaseZV {
public:
    explicit TPorteeInterneBaseZV(TBaseXiZV& ABase) : FBase(ABase) { FBase.EntrerPorteeInterne(); }
    ~TPorteeInterneBaseZV() { FBase.SortirPorteeInterne(); }
    TPorteeInterneBaseZV(const TPorteeInterneBaseZV&) = delete;
    TPorteeInterneBaseZV& operator=(const TPorteeInterneBaseZV&) = delete;

private:
    TBaseXiZV& FBase;
};

// The steps of the queries layer: each creates and registers its objects on the database and sets
// their members. Until they are given, a database has no query or display-text object.
struct TEtapesRequetesBaseZV {
    void (*FRequetes)(TBaseXiZV& ABase) = nullptr;
    void (*FRequetesVisu)(TBaseXiZV& ABase) = nullptr;
};
void RecenserEtapesRequetesBaseZV(const TEtapesRequetesBaseZV& AEtapes);

// The database of the displayed base (position 0 of the open bases); none when no base is shown.
TBaseXiZV* BaseXiZVCourante();

} // namespace zv
