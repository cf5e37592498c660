#include "queries/initialisation.h"

#include "model/base/basexizv.h"
#include "model/initialisation.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/baseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/administration/requetesfamille.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/courses/requetescursus.h"
#include "queries/courses/requetesdemandereservation.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/display/requetesvisuserveurs.h"
#include "queries/grading/requetesnotation.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "queries/time/grilletemps.h"
#include "queries/time/requetescalendrier.h"

namespace zv {
namespace initialisationrequetes {

template <class T>
T* Ajouter(TBaseXi& ABase, T* AObjet) {
    ABase.AjouterRequetes(AObjet);
    return AObjet;
}

// Each object receives what it reads, all made before it; registered in creation order.
void CreerRequetes(TBaseXiZV& ABase) {
    ABase.RequetesAdministre = Ajouter(ABase, CreerObjet<TRequetesAdministre>(
        ABase.XiMatiere, ABase.XiModule, ABase.XiModeleCours, ABase.XiFamille, ABase.XiCursus, ABase.XiCalendrier,
        ABase.XiCopieUtilisateur, ABase.XiRelationDemandeReservationDestinataire, ABase.XiDemandeReservation,
        ABase.XiCours, ABase.XiEleve, ABase.XiRessource));
    ABase.RequetesAdministreUtilisateur = Ajouter(ABase, CreerObjet<TRequetesAdministreUtilisateur>(
        ABase.XiCopieUtilisateur, ABase.XiCopieGroupeUtilisateur));
    ABase.RequetesCalculMoyenne = Ajouter(ABase, CreerObjet<TRequetesCalculMoyenne>(ABase.ParametresNotation));
    ABase.RequetesCalendrier = Ajouter(ABase, CreerObjet<TRequetesCalendrier>(ABase.XiCalendrier, ABase.XiPeriode));
    ABase.RequetesClasses = Ajouter(ABase, CreerObjet<TRequetesClasses>(
        ABase.XiRessource, ABase.XiPartition, ABase.XiRelationRessourceEleve, ABase.XiRelationRessourcePartition,
        ABase.XiRelationFamille, ABase.XiRelationRessources));
    ABase.RequetesCursus = Ajouter(ABase, CreerObjet<TRequetesCursus>(
        ABase.XiCursus, ABase.XiLibelleMatiereCursus, ABase.XiRessourceCursus, ABase.XiPersonnalisationCursus,
        ABase.XiApportCursus, ABase.XiMatiereCursus, ABase.XiRelationCursusModule, ABase.XiModule));
    ABase.RequetesDisponibilite = Ajouter(ABase, CreerObjet<TRequetesDisponibilite>(
        ABase.XiDisponibiliteRessource, ABase.ParametresTemps));
    ABase.RequetesFamille = Ajouter(ABase, CreerObjet<TRequetesFamille>(ABase.XiSousFamille, ABase.XiRelationFamille));
    ABase.RequetesJourFerie = Ajouter(ABase, CreerObjet<TRequetesJourFerie>(ABase.XiJourFerie, ABase.ParametresTemps));
    ABase.RequetesMessage = Ajouter(ABase, CreerObjet<TRequetesMessage>(
        ABase.XiFichierExterne, ABase.XiSMSType, ABase.XiLettreEnvoyee, ABase.XiLettreType));
    ABase.RequetesModelesCours = Ajouter(ABase, CreerObjet<TRequetesModelesCours>(
        ABase.XiModeleCours, ABase.ParametresTemps, ABase.XiProtectionModeleCours, ABase.XiCopieUtilisateur,
        ABase.XiCopieGroupeUtilisateur));
    ABase.RequetesNotationHistorique = Ajouter(ABase, CreerObjet<TRequetesNotationHistorique>(
        ABase.RequetesCalculMoyenne, ABase.XiServiceNotationHistorique, ABase.XiRessourceHistorique, ABase.XiRessource,
        ABase.XiRelationRessourceEleve, ABase.XiRelationHistoriqueRessourceEleve,
        ABase.XiRelationHistoriqueServiceNotationModuleNotation, ABase.XiRelationHistoriqueRessourcePeriodeNotation,
        ABase.XiRelationHistoriquePeriodeNotationServiceNotation,
        ABase.XiRelationHistoriquePeriodeNotationModuleNotation, ABase.XiPeriodeNotationHistorique,
        ABase.XiMoyenneHistorique, ABase.XiModuleNotationHistorique, ABase.XiEleveHistorique, ABase.XiEleve,
        ABase.XiCalendrierNotationHistorique));
    ABase.RequetesParametresTemps = Ajouter(ABase, CreerObjet<TRequetesParametresTemps>(ABase.ParametresTemps));
    // Not a query object: the database owns it and frees it.
    ABase.FactoryTypeSemaineEtPlace = new TFactoryTypeSemaineEtPlace(Creer<TGrilleTempsBaseZV>(
        ABase.ParametresTemps, ABase.RequetesParametresTemps, ABase.ParametresLibelleHeure).get());
    ABase.RequetesPersonnel = Ajouter(ABase, CreerObjet<TRequetesPersonnel>(
        ABase.XiPersonnel, ABase.XiCopieUtilisateur, ABase.XiAuthentifiant));
    ABase.RequetesPhoto = Ajouter(ABase, CreerObjet<TRequetesPhoto>(
        ABase.XiFichierExterne, ABase.XiRessource, ABase.XiEleve));
    ABase.RequetesPublicationSurInternet = Ajouter(ABase, CreerObjet<TRequetesPublicationSurInternet>(
        ABase.XiPublicationSurInternet, ABase.ParametresConfiguration, ABase.ParametresSite));
    ABase.RequetesResponsable = Ajouter(ABase, CreerObjet<TRequetesResponsable>(ABase.XiAuthentifiant));
    ABase.RequetesSalles = Ajouter(ABase, CreerObjet<TRequetesSalles>(
        ABase.XiRessource, ABase.XiCoutHoraire, ABase.XiAuthentifiant, ABase.XiRelationRessources));
    ABase.RequetesRessources = Ajouter(ABase, CreerObjet<TRequetesRessources>(
        ABase.ParametresConfiguration, ABase.RequetesClasses, ABase.RequetesSalles, ABase.XiRelationRessourcePartition,
        ABase.XiRelationFamille, ABase.XiRelationRessources, ABase.XiRessource));
    ABase.RessourcesComposantes = ABase.RequetesRessources;
    ABase.RequetesCours = Ajouter(ABase, CreerObjet<TRequetesCours>(
        ABase.XiCours, ABase.ParametresTemps, ABase.XiDisponibiliteCours, ABase.RequetesParametresTemps,
        ABase.RequetesRessources, ABase.XiRelationDocumentJoint, ABase.XiRelationProgrammeRessource,
        ABase.XiProgrammeContenu, ABase.XiProgramme, ABase.XiPonderation, ABase.XiJourFerie, ABase.XiDemandeReservation,
        ABase.XiRessource, ABase.XiRelationCours, ABase.XiRegroupementCours, ABase.XiRelationParenteCours));
    ABase.RequetesCoursProtectionDemande = Ajouter(ABase, CreerObjet<TRequetesCoursProtectionDemande>(
        ABase.XiCours, ABase.XiOral, ABase.XiDisponibiliteCours, ABase.RequetesCours, ABase.ParametresTemps,
        ABase.XiRelationParenteCours, ABase.XiProtectionCours));
    ABase.RequetesDemandeReservation = Ajouter(ABase, CreerObjet<TRequetesDemandeReservation>(
        ABase.XiRessource, ABase.RequetesCours, ABase.RequetesParametresTemps, ABase.RequetesAdministreUtilisateur,
        ABase.ParametresTemps, ABase.XiRelationDemandeReservationSousFamille, ABase.XiRelationCours, ABase.XiCours,
        ABase.XiCopieUtilisateur, ABase.XiRelationDemandeReservationRelationCours,
        ABase.XiRelationDemandeReservationHistoriqueCoursRessource, ABase.XiDemandeReservationHistoriqueCours,
        ABase.XiRelationDemandeReservationDestinataire, ABase.XiRelationDemandeReservationSalleInitiale,
        ABase.XiDemandeReservation));
    ABase.RequetesEleves = Ajouter(ABase, CreerObjet<TRequetesEleves>(
        ABase.XiEleve, ABase.ParametresTemps, ABase.RequetesClasses, ABase.RequetesRessources,
        ABase.XiRelationRessourcePartition, ABase.XiPartition, ABase.XiAuthentifiant, ABase.XiRelationRessourceEleve,
        ABase.XiRessource));
    ABase.RequetesElevesCours = Ajouter(ABase, CreerObjet<TRequetesElevesCours>(
        ABase.XiEleve, ABase.ParametresTemps, ABase.RequetesRessources, ABase.RequetesEleves, ABase.RequetesCours,
        ABase.XiCours, ABase.XiRelationCours, ABase.XiRelationRessourceEleve));
    ABase.RequetesLiensPartie = Ajouter(ABase, CreerObjet<TRequetesLiensPartie>(
        ABase.XiLiensPartie, ABase.RequetesEleves, ABase.RequetesRessources, ABase.ParametresTemps,
        ABase.ParametresConfiguration, ABase.XiRessource));
    ABase.RequetesOral = Ajouter(ABase, CreerObjet<TRequetesOral>(
        ABase.ParametresTemps, ABase.RequetesCours, ABase.RequetesElevesCours, ABase.XiMatiere, ABase.XiCours,
        ABase.XiRelationOralEleve, ABase.XiOral));
    ABase.RequetesProfesseurs = Ajouter(ABase, CreerObjet<TRequetesProfesseurs>(
        ABase.XiRessource, ABase.RequetesRessources, ABase.XiAutorisationProfesseur, ABase.XiQuotitesProfesseur,
        ABase.XiAuthentifiant, ABase.XiStatutProfesseur, ABase.XiRelationCoutProfesseur,
        ABase.XiRelationRessourceMatiere, ABase.XiRelationProfesseurDiplome, ABase.XiRelationCours, ABase.XiMatiere,
        ABase.XiCours));
    ABase.RequetesRessourcesCours = Ajouter(ABase, CreerObjet<TRequetesRessourcesCours>(
        ABase.XiRessource, ABase.ParametresTemps, ABase.RequetesSalles, ABase.RequetesClasses,
        ABase.RequetesProfesseurs, ABase.RequetesRessources, ABase.RequetesCours, ABase.XiCoutHoraire,
        ABase.XiRelationRessources, ABase.XiRelationCours, ABase.XiCours));
    ABase.RequetesRessourcesEleves = Ajouter(ABase, CreerObjet<TRequetesRessourcesEleves>(
        ABase.XiRessource, ABase.RequetesEleves, ABase.RequetesRessources, ABase.XiEleve));
    ABase.RequetesSeance = Ajouter(ABase, CreerObjet<TRequetesSeance>(
        ABase.XiCours, ABase.ParametresTemps, ABase.FactoryTypeSemaineEtPlace, ABase.RequetesElevesCours,
        ABase.RequetesEleves, ABase.RequetesCours, ABase.XiRessource, ABase.XiAbsenceEleve,
        ABase.XiRelationRessourceEleve, ABase.XiRelationCours));
    ABase.RequetesAbsenceEleve = Ajouter(ABase, CreerObjet<TRequetesAbsenceEleve>(
        ABase.XiAbsenceEleve, ABase.ParametresTemps, ABase.RequetesSeance));
    ABase.RequetesNotation = Ajouter(ABase, CreerObjet<TRequetesNotation>(
        ABase.RequetesCalculMoyenne, ABase.XiRessource, ABase.XiRelationCoordinateurPromotion,
        ABase.XiRelationDevoirRessourcePeriodeNotation, ABase.XiRelationEleveServiceNotation,
        ABase.XiRelationServiceNotationModuleNotation, ABase.XiRelationServiceNotationGenreNotation,
        ABase.XiRelationRessourceServiceNotation, ABase.XiRelationEleveRessourcePeriodeNotation,
        ABase.XiRelationRessourcePeriodeNotation, ABase.XiRelationPeriodeNotationServiceNotation,
        ABase.XiRelationPeriodeNotationModuleNotation, ABase.XiMaquetteBulletin, ABase.XiModuleNotation,
        ABase.XiRelationServicesNotation, ABase.XiServiceNotation, ABase.XiCalendrierNotation, ABase.XiPeriodeNotation,
        ABase.XiNoteDEleve, ABase.XiDevoir, ABase.ParametresNotation, ABase.ParametresTemps, ABase.RequetesAbsenceEleve,
        ABase.RequetesClasses, ABase.RequetesRessources, ABase.RequetesEleves));
    ABase.RequetesSites = Ajouter(ABase, CreerObjet<TRequetesSites>(
        ABase.XiCours, ABase.ParametresTemps, ABase.RequetesSalles, ABase.RequetesRessources, ABase.RequetesCours,
        ABase.XiTrajetSite, ABase.XiSite, ABase.XiRessource, ABase.XiRelationCours));
    ABase.RequetesAnnulationCours = Ajouter(ABase, CreerObjet<TRequetesAnnulationCours>(
        ABase.XiAnnulationCours, ABase.RequetesParametresTemps, ABase.ParametresTemps, ABase.RequetesSites,
        ABase.RequetesEleves, ABase.RequetesRessources, ABase.XiPonderation, ABase.XiSite, ABase.XiRessource,
        ABase.XiRelationLogisticienSalle, ABase.XiRelationRessourceEleve, ABase.XiRelationAnnulationCoursRessource,
        ABase.XiPersonnel));
    ABase.RequetesMatieres = Ajouter(ABase, CreerObjet<TRequetesMatieres>(
        ABase.XiMatiere, ABase.RequetesAnnulationCours, ABase.RequetesCours, ABase.RequetesEleves,
        ABase.XiMatiereCursus, ABase.XiDemandeReservationHistoriqueCours, ABase.XiAnnulationCours, ABase.XiCours,
        ABase.XiRessource, ABase.XiRelationRessourceMatiere));
    ABase.RequetesCoursCursus = Ajouter(ABase, CreerObjet<TRequetesCoursCursus>(
        ABase.XiCours, ABase.RequetesCalendrier, ABase.RequetesCursus, ABase.RequetesCours, ABase.RequetesMatieres,
        ABase.XiMatiereCursus, ABase.XiRelationCursusModule, ABase.XiRessourceCursus, ABase.XiRelationCoursCursus,
        ABase.XiRelationCours, ABase.XiPeriode, ABase.XiRessource));
    ABase.RequetesPanneauLumineux = Ajouter(ABase, CreerObjet<TRequetesPanneauLumineux>(
        ABase.XiAuthentifiant, ABase.RequetesAnnulationCours, ABase.RequetesClasses, ABase.XiRessource,
        ABase.XiInfoAfficheePanneauLumineux, ABase.XiAnnulationCours, ABase.XiRelationCours, ABase.XiCours,
        ABase.XiRelationPanneauLumineuxRessource));
    ABase.RequetesStage = Ajouter(ABase, CreerObjet<TRequetesStage>(
        ABase.ParametresTemps, ABase.XiMaitreDeStage, ABase.XiEntreprise, ABase.XiDatesDeStage, ABase.XiStage));
    ABase.RequetesTypologieCours = Ajouter(ABase, CreerObjet<TRequetesTypologieCours>(
        ABase.XiTypologieCours, ABase.ParametresTemps));
}

void CreerRequetesVisu(TBaseXiZV& ABase) {
    ABase.RequetesVisuCalendrier = Ajouter(ABase, CreerObjet<TRequetesVisuCalendrier>(
        ABase.XiCalendrier, ABase.XiPeriode));
    ABase.RequetesVisuClasse = Ajouter(ABase, CreerObjet<TRequetesVisuClasse>(
        ABase.XiRessource, ABase.RequetesClasses, ABase.RequetesRessources, ABase.XiRelationRessourcePartition,
        ABase.XiRelationRessources, ABase.XiPartition));
    ABase.RequetesVisuCPCalculMoyenne = Ajouter(ABase, CreerObjet<TRequetesVisuCPCalculMoyenne>(
        ABase.RequetesCalculMoyenne));
    ABase.RequetesVisuCursus = Ajouter(ABase, CreerObjet<TRequetesVisuCursus>(
        ABase.XiCursus, ABase.RequetesVisuCalendrier, ABase.XiPeriode, ABase.XiCalendrier, ABase.XiRessource,
        ABase.XiRessourceCursus, ABase.XiModule));
    ABase.RequetesVisuEntreprise = Ajouter(ABase, CreerObjet<TRequetesVisuEntreprise>(
        ABase.XiEntreprise, ABase.XiProvince, ABase.XiActiviteEntreprise, ABase.XiFonctionDansEntreprise, ABase.XiPays,
        ABase.XiLieu, ABase.XiCivilite));
    ABase.RequetesVisuFamille = Ajouter(ABase, CreerObjet<TRequetesVisuFamille>(ABase.XiFamille, ABase.XiSousFamille));
    ABase.RequetesVisuGroupe = Ajouter(ABase, CreerObjet<TRequetesVisuGroupe>(ABase.XiRessource));
    ABase.RequetesVisuLibelleHeure = Ajouter(ABase, CreerObjet<TRequetesVisuLibelleHeure>(
        ABase.ParametresTemps, ABase.RequetesParametresTemps, ABase.ParametresLibelleHeure));
    ABase.RequetesVisuMaitreDeStage = Ajouter(ABase, CreerObjet<TRequetesVisuMaitreDeStage>(
        ABase.XiMaitreDeStage, ABase.XiProvince, ABase.XiFonctionDansEntreprise, ABase.XiEntreprise, ABase.XiPays,
        ABase.XiLieu, ABase.XiCivilite));
    ABase.RequetesVisuMatiere = Ajouter(ABase, CreerObjet<TRequetesVisuMatiere>(ABase.XiMatiere));
    ABase.RequetesVisuAbsenceEleve = Ajouter(ABase, CreerObjet<TRequetesVisuAbsenceEleve>(
        ABase.XiAbsenceEleve, ABase.ParametresTemps, ABase.RequetesVisuMatiere, ABase.RequetesSeance,
        ABase.RequetesElevesCours, ABase.XiCours));
    ABase.RequetesVisuMessage = Ajouter(ABase, CreerObjet<TRequetesVisuMessage>(
        ABase.XiLettreType, ABase.XiCopieUtilisateur, ABase.XiMaitreDeStage, ABase.XiEntreprise, ABase.XiPersonnel,
        ABase.XiCivilite, ABase.XiResponsable, ABase.XiEleve, ABase.XiRessource, ABase.XiSMSType,
        ABase.XiLettreEnvoyee));
    ABase.RequetesVisuOral = Ajouter(ABase, CreerObjet<TRequetesVisuOral>(
        ABase.ParametresLibelleHeure, ABase.RequetesOral, ABase.XiCours, ABase.XiRelationOralEleve, ABase.XiOral,
        ABase.ParametresTemps));
    ABase.RequetesVisuPanneauLumineux = Ajouter(ABase, CreerObjet<TRequetesVisuPanneauLumineux>(
        ABase.XiAuthentifiant, ABase.RequetesPanneauLumineux));
    ABase.RequetesVisuParametresTemps = Ajouter(ABase, CreerObjet<TRequetesVisuParametresTemps>(ABase.ParametresTemps));
    ABase.RequetesVisuPersonnel = Ajouter(ABase, CreerObjet<TRequetesVisuPersonnel>(
        ABase.XiPersonnel, ABase.RequetesPersonnel, ABase.XiCivilite, ABase.XiAuthentifiant, ABase.XiCopieUtilisateur,
        ABase.XiRelationLogisticienSalle));
    ABase.RequetesVisuResponsable = Ajouter(ABase, CreerObjet<TRequetesVisuResponsable>(
        ABase.XiResponsable, ABase.RequetesResponsable, ABase.XiProvince, ABase.XiAuthentifiant,
        ABase.XiRelationRessourceEleve, ABase.XiRelationEleveResponsable, ABase.XiEleve, ABase.XiRessource,
        ABase.XiPays, ABase.XiLieu, ABase.XiCivilite));
    ABase.RequetesVisuRessources = Ajouter(ABase, CreerObjet<TRequetesVisuRessources>(
        ABase.XiPartition, ABase.RequetesVisuGroupe, ABase.RequetesVisuClasse, ABase.RequetesClasses,
        ABase.RequetesRessources, ABase.XiRelationRessourcePartition, ABase.XiSite, ABase.XiRessource,
        ABase.XiRelationRessources));
    ABase.RequetesVisuEleve = Ajouter(ABase, CreerObjet<TRequetesVisuEleve>(
        ABase.XiEleve, ABase.ParametresTemps, ABase.RequetesElevesCours, ABase.RequetesEleves, ABase.RequetesVisuGroupe,
        ABase.RequetesVisuClasse, ABase.RequetesVisuRessources, ABase.XiModaliteAdmission, ABase.XiProvince,
        ABase.XiAuthentifiant, ABase.XiCopieGroupeUtilisateur, ABase.XiCopieUtilisateur, ABase.XiPays, ABase.XiLieu,
        ABase.XiCivilite, ABase.XiRelationRessourceEleve));
    ABase.RequetesVisuProfesseur = Ajouter(ABase, CreerObjet<TRequetesVisuProfesseur>(
        ABase.XiRessource, ABase.RequetesVisuClasse, ABase.RequetesVisuRessources, ABase.ParametresConfiguration,
        ABase.RequetesProfesseurs, ABase.XiAutorisationProfesseur, ABase.XiProvince, ABase.XiAuthentifiant,
        ABase.XiRelationCoutProfesseur, ABase.XiCoutHoraire, ABase.XiStatutProfesseur, ABase.XiPays, ABase.XiLieu,
        ABase.XiCivilite));
    ABase.RequetesVisuSalle = Ajouter(ABase, CreerObjet<TRequetesVisuSalle>(
        ABase.XiRessource, ABase.RequetesVisuRessources, ABase.RequetesSalles, ABase.ParametresConfiguration,
        ABase.ParametresSite, ABase.XiCoutHoraire, ABase.XiAuthentifiant, ABase.XiSite));
    ABase.RequetesVisuDemandeReservation = Ajouter(ABase, CreerObjet<TRequetesVisuDemandeReservation>(
        ABase.XiDemandeReservation, ABase.RequetesVisuFamille, ABase.RequetesVisuProfesseur, ABase.RequetesVisuSalle,
        ABase.RequetesVisuClasse, ABase.RequetesVisuGroupe, ABase.RequetesFamille, ABase.RequetesDemandeReservation,
        ABase.RequetesCours, ABase.RequetesAdministreUtilisateur, ABase.RequetesParametresTemps,
        ABase.ParametresLibelleHeure, ABase.ParametresTemps, ABase.XiRessource, ABase.XiPeriode,
        ABase.XiRelationDemandeReservationHistoriqueCoursRessource, ABase.XiDemandeReservationHistoriqueCours,
        ABase.XiRelationCours, ABase.XiCopieUtilisateur, ABase.XiCopieGroupeUtilisateur,
        ABase.XiRelationDemandeReservationDestinataire));
    ABase.RequetesVisuSites = Ajouter(ABase, CreerObjet<TRequetesVisuSites>(
        ABase.XiSite, ABase.ParametresTemps, ABase.RequetesVisuParametresTemps, ABase.RequetesCours,
        ABase.RequetesSites, ABase.XiRessource, ABase.XiTrajetSite));
    ABase.RequetesVisuStage = Ajouter(ABase, CreerObjet<TRequetesVisuStage>(
        ABase.XiStage, ABase.XiRelationStageAvantageEnNature, ABase.XiAvantageEnNature));
    ABase.RequetesVisuTypologieCours = Ajouter(ABase, CreerObjet<TRequetesVisuTypologieCours>(ABase.XiTypologieCours));
    ABase.RequetesVisuAnnulationCours = Ajouter(ABase, CreerObjet<TRequetesVisuAnnulationCours>(
        ABase.XiAnnulationCours, ABase.RequetesVisuTypologieCours, ABase.RequetesVisuParametresTemps,
        ABase.RequetesParametresTemps, ABase.RequetesAnnulationCours, ABase.ParametresLibelleHeure,
        ABase.ParametresTemps, ABase.XiRelationAnnulationCoursRessource, ABase.XiMotifAnnulation));
    ABase.RequetesVisuCours = Ajouter(ABase, CreerObjet<TRequetesVisuCours>(
        ABase.XiCours, ABase.RequetesVisuMatiere, ABase.RequetesVisuCursus, ABase.RequetesVisuTypologieCours,
        ABase.RequetesVisuProfesseur, ABase.RequetesVisuParametresTemps, ABase.RequetesParametresTemps,
        ABase.ParametresLibelleHeure, ABase.ParametresTemps, ABase.XiRelationCoursCursus, ABase.XiCopieUtilisateur));
}

void CreerRequetesVisuBaseUTI(TBaseXiUTI& ABase) {
    ABase.RequetesVisuServeurDonnees =
        Ajouter(ABase, CreerObjet<TRequetesVisuServeurDonnees>(ABase.XiServeurDonnees));
    ABase.RequetesVisuServeurSecondaire = Ajouter(
        ABase, CreerObjet<TRequetesVisuServeurSecondaire>(ABase.XiServeurDonnees, ABase.XiServeurSecondaire));
}

} // namespace initialisationrequetes

void InitialiserRequetes() {
    InitialiserModele();
    DeclarerServiceInvocable<INotifCacheOccupationRessources, TRelaisNotifCacheOccupationRessources>();
    RecenserEtapesRequetesBaseZV({&initialisationrequetes::CreerRequetes, &initialisationrequetes::CreerRequetesVisu});
    RecenserEtapeRequetesVisuBaseUTI(&initialisationrequetes::CreerRequetesVisuBaseUTI);
}

} // namespace zv
