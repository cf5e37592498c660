#pragma once
// The columns of the lists by which a user sorts them, one enumeration per catalogue, in the
// catalogue's order; the first value of each (its "Bidon") is the placeholder column, which no
// list shows. A sort column of a list whose key may be a family's rubric is a record of the column
// and the family (TypeColonneAffichage...).

#include "foundation/types/typeinfo.h"

#include <cstdint>

namespace zv {

enum class TypeColonneDemandeReservation : uint8_t {
    ColBidonDR, ColDateDR, ColDemandeurDR, ColDureeDR, ColPlaceDR, ColTypologieDR, ColDiplomeDR, ColMatiereDR,
    ColCapaciteDR, ColFamilleDR, ColSiteDR, ColCalendrierEtPeriodeDR, ColSalleDR, ColCompareSalleDR,
    ColSalleAffecteesDR, ColDestinataireDR, ColEtatDR, ColDateTraitement, ColTraiterPar, ColCommentaireDemandeur,
    ColMotifTransfert, ColTransfererPar, ColProfesseurDR
};
ZV_ENUMERATION(TypeColonneDemandeReservation, ColBidonDR, ColProfesseurDR)

enum class TypeColonneSuiviDeDemandes : uint8_t {
    ColBidonSD, ColDateSD, ColDureeSD, ColPeriodeSD, ColCreneauSD, ColTypologieSD, ColDiplomeSD, ColMatiereSD,
    ColCapaciteSD, ColFamilleSD, ColSiteSD, ColSalleSD, ColCommentaireSD, ColValidationSD, ColDestinataireSD
};
ZV_ENUMERATION(TypeColonneSuiviDeDemandes, ColBidonSD, ColDestinataireSD)

enum class TypeColonneCours : uint8_t {
    ColCoursBidon, ColCoursRegroupement, ColCoursDuree, ColCoursDureePlaceeSurPeriode, ColCoursDureeAnnuelle,
    ColCoursPeriode, ColCoursPeriodeAnnuelle, ColCoursJourHeure, ColCoursFractionnement, ColCoursMobile,
    ColCoursNbSeance, ColCoursEtat, ColCoursTypologie, ColCoursFamille, ColCoursMatiere, ColCoursProf, ColCoursClasse,
    ColCoursSalle, ColCoursSite, ColCoursEff, ColCoursEffCalcule, ColCoursPondAvantApport, ColCoursPondApresApport,
    ColCoursPondT2, ColCoursProprietaire, ColCoursProfil, ColCoursMemo, ColCoursDemandeReservation,
    ColCoursStatusExportTirosco, ColCoursCreateur, ColCoursDernierModifiant, ColCoursDateModif,
    ColCoursDerniereModif, ColCoursRespecterPause, ColCoursNbSeancesPlacables, ColCoursAppelOblig, ColCoursCursus
};
ZV_ENUMERATION(TypeColonneCours, ColCoursBidon, ColCoursCursus)

enum class TypeColonneMatiere : uint8_t {
    ColMatiereBidon, ColMatiereCouleur, ColMatiereCode, ColMatiereLibelle, ColMatiereFamille, ColMatiereImprimable,
    ColMatiereCoeff, ColMatiereMHJ, ColMatiereMHH, ColMatiereLibelleLong, ColMatiereProprietaire, ColMatiereProfil,
    ColMatiereVisible, ColMatierePubliable, ColMatiereIdentifiant
};
ZV_ENUMERATION(TypeColonneMatiere, ColMatiereBidon, ColMatiereIdentifiant)

enum class TypeColonneGroupe : uint8_t {
    ColGroupeBidon, ColGroupeCouleur, ColGroupeCode, ColGroupeNom, ColGroupeOccAnnuelle, ColGroupeOccPeriode,
    ColGroupeEffSaisi, ColGroupeEffCalcule, ColGroupeProprietaire, ColGroupeProfil, ColGroupeVisible,
    ColGroupeIdentifiant, ColGroupeCoutAnnuel, ColGroupeCoutPeriode
};
ZV_ENUMERATION(TypeColonneGroupe, ColGroupeBidon, ColGroupeCoutPeriode)

enum class TypeColonneEleve : uint8_t {
    ColEleveBidon, ColEleveNom, ColElevePrenom, ColEleveNaissance, ColEleveSexe, ColEleveClasse, ColEleveTD,
    ColEleveOption, ColEleveMajeur, ColEleveNoNation, ColEleveFamille, ColEleveGroupes, ColEleveProprietaire,
    ColEleveProfil, ColEleveNbJoursPresent, ColElevePresents, ColEleveVisible, ColElevePubliable, ColEleveEmail,
    ColEleveMotDePasse, ColEleveIdentifiant, ColEleveIdentifiantCAS, ColEleveIdentifiantConnexion, ColEleveSMS,
    ColEleveCivilite, ColEleveDateEntree, ColEleveDateSortie
};
ZV_ENUMERATION(TypeColonneEleve, ColEleveBidon, ColEleveDateSortie)

enum class TypeColonneModule : uint8_t {
    ColModuleBidon, ColModuleCode, ColModuleLibelle, ColModuleFamille, ColModuleDuree, ColModuleCursus,
    ColModuleProprietaire, ColModuleProfil, ColModuleVisible
};
ZV_ENUMERATION(TypeColonneModule, ColModuleBidon, ColModuleVisible)

enum class TypeColonneCursus : uint8_t {
    ColCursusBidon, ColCursusCode, ColCursusLibelle, ColCursusFamille, ColCursusDuree, ColCursusPromotions,
    ColCursusProprietaire, ColCursusProfil, ColCursusVisible
};
ZV_ENUMERATION(TypeColonneCursus, ColCursusBidon, ColCursusVisible)

enum class TypeColonneSalle : uint8_t {
    ColSalleBidon, ColSalleCode, ColSalleNom, ColSalleNomComplet, ColSalleSite, ColSalleLibelleLong, ColSalleFamille,
    ColSalleEff, ColSalleNb, ColSalleOccAnnuelle, ColSalleOccPeriode, ColSalleAcces, ColSalleProfil, ColSalleVisible,
    ColSallePubliable, ColSalleIdentifiant, ColSalleAccessibleALaReservation, ColSalleReservationEnAttente,
    ColSalleDocumentJoint, ColSalleAppariteurs, ColSalleIdentifiantConnexion, ColSallePeriodeQRXDeporteSalle,
    ColSalleNumeroTelephone, ColSalleMemo, ColSalleCout, ColSalleCoutPeriode, ColSalleCoutAnnuel
};
ZV_ENUMERATION(TypeColonneSalle, ColSalleBidon, ColSalleCoutAnnuel)

enum class TypeColonneClasse : uint8_t {
    ColClasseBidon, ColClasseCouleur, ColClasseCode, ColClasseNom, ColClasseNomComplet, ColClassePeriodeNotation,
    ColClassePeriodeNotationHC, ColClasseMaquetteReleve, ColClasseMaquetteBulletin, ColClasseCoordinateur,
    ColClasseCursus, ColClasseFamille, ColClasseEffectif, ColClasseEffSaisi, ColClasseEffCalcule, ColClasseMHJ,
    ColClasseMHH, ColClasseOccAnnuel, ColClasseOccPeriode, ColClasseCalendrier, ColClasseNbJoursPresent,
    ColClassePresents, ColClasseLibelleLong, ColClasseProprietaire, ColClasseProfil, ColClasseLiensEleve,
    ColClasseVisible, ColClassePubliable, ColClasseIdentifiant, ColClasseNbProfs, ColClasseDebugNbTDs,
    ColClasseDebugNbLiens, ColClasseEmail, ColClasseCoutAnnuel, ColClasseCoutPeriode
};
ZV_ENUMERATION(TypeColonneClasse, ColClasseBidon, ColClasseCoutPeriode)

enum class TypeColonneProf : uint8_t {
    ColProfBidon, ColProfCivilite, ColProfCode, ColProfNom, ColProfNomComplet, ColProfPrenom, ColProfEmail,
    ColProfAutorisation, ColProfNbMois, ColProfQuotiteMensuelle, ColProfModeCalcul, ColProfT1, ColProfStatut,
    ColProfCoefficient, ColProfT2Th, ColProfT3, ColProfT1MaxHebdo, ColProfT1MaxCycle, ColProfT1Annuel,
    ColProfT2ThAnnuel, ColProfT3AnnuelPourHS, ColProfA1, ColProfT1Disponible, ColProfT3Disponible,
    ColProfTempDisponible, ColProfHSS, ColProfHSA, ColProfA2, ColProfHC, ColProfT1Realise, ColProfT2ThRealise,
    ColProfT3Realise, ColProfA1Realise, ColProfTotal1Realise, ColProfA2Realise, ColProfT1Restant,
    ColProfT2ThRestant, ColProfT3Restant, ColProfA1Restant, ColProfA2Restant, ColProfFamille, ColProfMHJ, ColProfMHH,
    ColProfApportAnnuel, ColProfOccAnnuel, ColProfPond, ColProfOccPond, ColProfEcartAnnuel, ColProfOccPeriode,
    ColProfNbJoursPresent, ColProfPresents, ColProfMotDePasse, ColProfT1Periode, ColProfT2ThPeriode,
    ColProfT2ThRealisePeriode, ColProfT3RealisePeriode, ColProfProprietaire, ColProfProfil, ColProfMatiere,
    ColProfVisible, ColProfPubliable, ColProfIdentifiant, ColProfIdentifiantCAS, ColProfIdentifiantConnexion,
    ColProfJoursParAnMaximum, ColProfJoursParSemaineMaximum, ColProfDemiJoursParSemaineMaximum, ColProfDiplomes,
    ColProfCoordPeda, ColProfSMS, ColProfCout, ColProfCoutPeriode, ColProfCoutAnnuel
};
ZV_ENUMERATION(TypeColonneProf, ColProfBidon, ColProfCoutAnnuel)

// The sort of the free-room search.
enum class TypeChampsDuTriSallesLibres : uint8_t { TriBidonSL, TriNomSL, TriDomaineSL };
ZV_ENUMERATION(TypeChampsDuTriSallesLibres, TriBidonSL, TriDomaineSL)

enum class TypeColonneAbsenceEleve : uint8_t {
    ColAbsenceEleveBidon, ColAbsenceEleveEtudiant, ColAbsenceElevePromotion, ColAbsenceEleveDateEtHeure,
    ColAbsenceEleveHCours, ColAbsenceEleveMotif, ColAbsenceEleveCourrier, ColAbsenceEleveSms, ColAbsenceEleveJustif
};
ZV_ENUMERATION(TypeColonneAbsenceEleve, ColAbsenceEleveBidon, ColAbsenceEleveJustif)

enum class TypeColonneParents : uint8_t {
    ColParentsBidon, ColParentsCivilite, ColParentsNom, ColParentsPrenom, ColParentsProfession, ColParentsSituation,
    ColParentsAdresse, ColParentsCodePostal, ColParentsVille, ColParentsPays, ColParentsTelFixe,
    ColParentsTelPortIndicatif, ColParentsTelPort, ColParentsTelBureau, ColParentsEmail, ColParentMotDePasse,
    ColParentIdentifiantCAS, ColParentIdentifiantConnexion, ColParentsDestinataireAbsence, ColParentsSMSAutorise,
    ColParentsProvince
};
ZV_ENUMERATION(TypeColonneParents, ColParentsBidon, ColParentsProvince)

enum class TypeColonneEntreprise : uint8_t {
    ColEntrepriseBidon, ColEntrepriseNom, ColEntrepriseAdresse1, ColEntrepriseAdresse2, ColEntrepriseAdresse3,
    ColEntrepriseAdresse4, ColEntrepriseCodePostal, ColEntrepriseVille, ColEntrepriseProvince, ColEntreprisePays,
    ColEntrepriseTelephoneFixe, ColEntrepriseTelephonePortable, ColEntrepriseFax, ColEntrepriseActivite,
    ColEntrepriseAPE, ColEntrepriseCiviliteResponsable, ColEntrepriseNomResponsable, ColEntreprisePrenomsResponsable,
    ColEntrepriseFonctionResponsable, ColEntrepriseEmailResponsable, ColEntrepriseTelephoneFixeResponsable,
    ColEntrepriseTelephonePortableResponsable, ColEntrepriseFaxResponsable, ColEntrepriseProprietaire,
    ColEntrepriseVisible, ColEntrepriseFamille
};
ZV_ENUMERATION(TypeColonneEntreprise, ColEntrepriseBidon, ColEntrepriseFamille)

enum class TypeColonneMaitreDeStage : uint8_t {
    ColMaitreDeStageBidon, ColMaitreDeStageCivilite, ColMaitreDeStageNom, ColMaitreDeStagePrenoms,
    ColMaitreDeStageEmail, ColMaitreDeStageTelephoneFixe, ColMaitreDeStageTelephonePortable, ColMaitreDeStageFax,
    ColMaitreDeStageEntreprise, ColMaitreDeStageFonction, ColMaitreDeStageVisible, ColMaitreDeStageProprietaire,
    ColMaitreDeStageFamille
};
ZV_ENUMERATION(TypeColonneMaitreDeStage, ColMaitreDeStageBidon, ColMaitreDeStageFamille)

enum class TypeColonneStage : uint8_t {
    ColStageBidon, ColStageEtudiant, ColStagePromoEtudiant, ColStageDates, ColStageEntreprise, ColStageMaitreDeStage,
    ColStageSujet, ColStagePieceJointe, ColStageEnseignantTuteur, ColStageEnseignantResponsable,
    ColStageRemuneration, ColStageDevise, ColStageAvantagesEnNature
};
ZV_ENUMERATION(TypeColonneStage, ColStageBidon, ColStageAvantagesEnNature)

enum class TypeColonnePanneauLumineux : uint8_t {
    ColPanneauBidon, ColPanneauNom, ColPanneauFamille, ColPanneauProprietaire, ColPanneauProfil, ColPanneauVisible,
    ColPanneauIdentifiantConnexion, ColPanneauPubliable
};
ZV_ENUMERATION(TypeColonnePanneauLumineux, ColPanneauBidon, ColPanneauPubliable)

// No placeholder.
enum class TypeColonneArchiveSMS : uint8_t {
    ColArcSMSDate, ColArcSMSDestinataire, ColArcSMSCategorie, ColArcSMSCible, ColArcSMSModele, ColArcSMSTexte,
    ColArcSMSEtat
};
ZV_ENUMERATION(TypeColonneArchiveSMS, ColArcSMSDate, ColArcSMSEtat)

enum class TypeColonneOral : uint8_t {
    ColOralBidon, ColOralDuree, ColOralJourHeure, ColOralTypologie, ColOralFamille, ColOralMatiere, ColOralProf,
    ColOralClasse, ColOralSalle, ColOralProprietaire, ColOralProfil, ColOralEtat, ColOralPublication,
    ColOralLettreType
};
ZV_ENUMERATION(TypeColonneOral, ColOralBidon, ColOralLettreType)

// A sort column and, when it is the family column, the family whose rubric is the key (0: none).
template <class E>
struct TypeColonneAffichageDe {
    E GenreColonne{};
    uint32_t NumeroFamille = 0;

    static constexpr TypeColonneAffichageDe Init(E AGenre, uint32_t ANumeroFamille = 0) {
        return {AGenre, ANumeroFamille};
    }
    friend constexpr bool operator==(const TypeColonneAffichageDe&, const TypeColonneAffichageDe&) = default;
};

using TypeColonneAffichageCours = TypeColonneAffichageDe<TypeColonneCours>;
using TypeColonneAffichageMatiere = TypeColonneAffichageDe<TypeColonneMatiere>;
using TypeColonneAffichageEleve = TypeColonneAffichageDe<TypeColonneEleve>;
using TypeColonneAffichageModule = TypeColonneAffichageDe<TypeColonneModule>;
using TypeColonneAffichageCursus = TypeColonneAffichageDe<TypeColonneCursus>;
using TypeColonneAffichageSalle = TypeColonneAffichageDe<TypeColonneSalle>;
using TypeColonneAffichageClasses = TypeColonneAffichageDe<TypeColonneClasse>;
using TypeColonneAffichageProf = TypeColonneAffichageDe<TypeColonneProf>;
using TypeColonneAffichageEntreprise = TypeColonneAffichageDe<TypeColonneEntreprise>;
using TypeColonneAffichageMaitreDeStage = TypeColonneAffichageDe<TypeColonneMaitreDeStage>;
using TypeColonneAffichagePanneauLumineux = TypeColonneAffichageDe<TypeColonnePanneauLumineux>;
using TypeColonneAffichageOral = TypeColonneAffichageDe<TypeColonneOral>;

} // namespace zv
