#include "model/base/tablesstockeeszv.h"

#include "model/absences/netabsences.h"
#include "model/absences/netannulationscours.h"
#include "model/base/basexizv.h"
#include "model/bookings/netdemandesreservation.h"
#include "model/calendars/netcalendriers.h"
#include "model/courses/netcours.h"
#include "model/courses/netmodelescours.h"
#include "model/curricula/netcursus.h"
#include "model/curricula/netdocumentsjoints.h"
#include "model/curricula/netprogrammes.h"
#include "model/documents/fichierexternenet.h"
#include "model/documents/netdocuments.h"
#include "model/documents/netentetes.h"
#include "model/documents/netmaquettes.h"
#include "model/families/netfamilles.h"
#include "model/families/netsousfamilles.h"
#include "model/grading/netdevoirs.h"
#include "model/grading/nethistoriquenotation.h"
#include "model/grading/netnotation.h"
#include "model/internships/netstages.h"
#include "model/links/netliensressources.h"
#include "model/links/netpartitions.h"
#include "model/messages/netmessagesenvoyes.h"
#include "model/messages/netmodelesmessages.h"
#include "model/messages/netsignatures.h"
#include "model/orals/netoraux.h"
#include "model/panels/netpanneaux.h"
#include "model/people/neteleves.h"
#include "model/people/netresponsables.h"
#include "model/publication/netpublication.h"
#include "model/references/netreferences.h"
#include "model/resources/netlibelles.h"
#include "model/resources/netressources.h"
#include "model/resources/netsites.h"
#include "model/staffing/netpersonnel.h"
#include "model/staffing/netprofesseurs.h"
#include "model/statuses/netstatutsprofesseur.h"
#include "model/subjects/netmatieres.h"
#include "model/subjects/netponderation.h"
#include "model/subjects/nettypologiescours.h"
#include "model/users/netacces.h"
#include "stored/tables/declarationnetxi.h"

#include <vector>

namespace zv {

namespace tablesstockeeszv {

// The publication settings' initial rows read the time grid and its labels.
void InstancierPublication(TNetBase* ABase, TBaseXiZV& ABaseXi) {
    TSourcesPublication sources;
    sources.Temps = ABaseXi.ParametresTemps;
    sources.LibellesHeure = ABaseXi.ParametresLibelleHeure;
    sources.LibellesSequence = ABaseXi.ParametresLibelleSequence;
    sources.XiEtablissement = ABaseXi.XiEtablissement;
    InstancierNetPublicationSurInternet(ABase, sources);
}

} // namespace tablesstockeeszv

std::span<const TTableStockeeZV> TablesStockeesZV() {
    static const std::vector<TTableStockeeZV> tables{
        {QStringLiteral("ACTIVITEENTREPRISE"), DeclarationNetActiviteEntreprise},
        {QStringLiteral("ASSURANCE"), DeclarationNetAssurance},
        {QStringLiteral("AUTORISATIONPROFESSEUR"), DeclarationNetAutorisationProfesseur},
        {QStringLiteral("AVANTAGEENNATURE"), DeclarationNetAvantageEnNature},
        {QStringLiteral("CALENDRIERNOTATIONHISTORIQUE"), DeclarationNetCalendrierNotationHistorique},
        {QStringLiteral("CIVILITE"), DeclarationNetCivilite},
        {QStringLiteral("CopieGroupeUtilisateur"), DeclarationNetCopieGroupeUtilisateur},
        {QStringLiteral("COPIEUTILISATEUR"), DeclarationNetCopieUtilisateur},
        {QStringLiteral("CALENDRIER"), DeclarationNetCalendrier},
        {QStringLiteral("CALENDRIERNOTATION"), DeclarationNetCalendrierNotation},
        {QStringLiteral("COUTHORAIRE"), DeclarationNetCoutHoraire},
        {QStringLiteral("CURSUS"), DeclarationNetCursus},
        {QStringLiteral("DECISION"), DeclarationNetDecision},
        {QStringLiteral("ELEVEHISTORIQUE"), DeclarationNetEleveHistorique},
        {QStringLiteral("ENTETE"), DeclarationNetEntete,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetEntete(ABase); }},
        {QStringLiteral("FAMILLE"), DeclarationNetFamille},
        {QStringLiteral("FICHIEREXTERNE"), DeclarationNetFichierExterne},
        {QStringLiteral("FONCTIONDANSENTREPRISE"), DeclarationNetFonctionDansEntreprise},
        {QStringLiteral("FIM"), DeclarationNetFormatImpression},
        {QStringLiteral("GENREETABLISSEMENT"), DeclarationNetGenreEtablissement},
        {QStringLiteral("ETABLISSEMENT"), DeclarationNetEtablissement},
        {QStringLiteral("GENRENOTATION"), DeclarationNetGenreNotation},
        {QStringLiteral("JOURFERIE"), DeclarationNetJourFerie},
        {QStringLiteral("LIBELLEMATIERECURSUS"), DeclarationNetLibelleMatiereCursus},
        {QStringLiteral("LPA"), DeclarationNetLienParente},
        {QStringLiteral("QUILLOR"), DeclarationNetQuillor},
        {QStringLiteral("MAILTYPE"), DeclarationNetMailType},
        {QStringLiteral("MATIERE"), DeclarationNetMatiere},
        {QStringLiteral("MODALITEADMISSION"), DeclarationNetModaliteAdmission},
        {QStringLiteral("MODIFICATIONTRADUCTION"), DeclarationNetModificationTraduction},
        {QStringLiteral("MODULE"), DeclarationNetModule},
        {QStringLiteral("MATIERECURSUS"), DeclarationNetMatiereCursus},
        {QStringLiteral("MOTIFANNULATION"), DeclarationNetMotifAnnulation},
        {QStringLiteral("MOTIFCOTISATION"), DeclarationNetMotifCotisation},
        {QStringLiteral("MUTUELLE"), DeclarationNetMutuelle},
        {QStringLiteral("PANNEAULUMINEUX"), DeclarationNetPanneauLumineux},
        {QStringLiteral("INFOAFFICHEEPANNEAULUMINEUX"), DeclarationNetInfoAfficheePanneauLumineux},
        {QStringLiteral("PAYS"), DeclarationNetPays},
        {QStringLiteral("LIEU"), DeclarationNetLieu},
        {QStringLiteral("PERIODE"), DeclarationNetPeriode},
        {QStringLiteral("PERIODENOTATION"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetPeriodeNotation(ABase); }},
        {QStringLiteral("PERIODENOTATIONHISTORIQUE"), DeclarationNetPeriodeNotationHistorique},
        {QStringLiteral("PERSONNEL"), DeclarationNetPersonnel,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetPersonnel(ABase); }},
        {QStringLiteral("PONDERATION"), DeclarationNetPonderation},
        {QStringLiteral("PON"), DeclarationNetProfession},
        {QStringLiteral("PROVINCE"), DeclarationNetProvince},
        {QStringLiteral("ELEVE"), DeclarationNetEleve},
        {QStringLiteral("ENTREPRISE"), DeclarationNetEntreprise},
        {QStringLiteral("MAITREDESTAGE"), DeclarationNetMaitreDeStage},
        {QStringLiteral("PUBLICATIONSURINTERNET"), DeclarationNetPublicationSurInternet,
         tablesstockeeszv::InstancierPublication},
        {QStringLiteral("RAPPORTDIMPORT"), DeclarationNetRapportDImport,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetImportation(ABase, true); }},
        {QStringLiteral("REGROUPEMENTCOURS"), DeclarationNetRegroupementCours},
        {QStringLiteral("RELATIONCURSUSMODULE"), DeclarationNetRelationCursusModule},
        {QStringLiteral("RELATIONMATIERE"), DeclarationNetRelationMatieres},
        {QStringLiteral("RESSOURCEHISTORIQUE"), DeclarationNetRessourceHistorique},
        {QStringLiteral("SERVICENOTATION"), DeclarationNetServiceNotation},
        {QStringLiteral("DEVOIR"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetDevoir(ABase); }},
        {QStringLiteral("NOTEDELEVE"), DeclarationNetNoteDEleve},
        {QStringLiteral("RELATIONPERIODENOTATIONSERVICENOTATION"), DeclarationNetRelationPeriodeNotationServiceNotation},
        {QStringLiteral("APPRECIATION"), DeclarationNetAppreciation},
        {QStringLiteral("RELATIONELEVESERVICENOTATION"), DeclarationNetRelationEleveServiceNotation},
        {QStringLiteral("RELATIONSERVICENOTATIONGENRENOTATION"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetRelationServiceNotationGenreNotation(ABase); }},
        {QStringLiteral("RELATIONSERVICENOTATION"), DeclarationNetRelationServicesNotation},
        {QStringLiteral("SERVICENOTATIONHISTORIQUE"), DeclarationNetServiceNotationHistorique},
        {QStringLiteral("RELATIONHISTORIQUEPERIODENOTATIONSERVICENOTATION"), DeclarationNetRelationHistoriquePeriodeNotationServiceNotation},
        {QStringLiteral("SIGNATURE"), DeclarationNetSignature},
        {QStringLiteral("MAQUETTEBULLETIN"), DeclarationNetMaquetteBulletin},
        {QStringLiteral("MAQUETTERELEVE"), DeclarationNetMaquetteReleve},
        {QStringLiteral("SITE"), DeclarationNetSite},
        {QStringLiteral("SIT"), DeclarationNetSituation},
        {QStringLiteral("RSP"), DeclarationNetResponsable,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetResponsable(ABase); }},
        {QStringLiteral("REB"), DeclarationNetRelationEleveResponsable},
        {QStringLiteral("SOURCEIMPORTAUTO"), DeclarationNetSourceImportAuto,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetImportation(ABase, false); }},
        {QStringLiteral("SOUSFAMILLE"), DeclarationNetSousFamille},
        {QStringLiteral("STATUTPROFESSEUR"), DeclarationNetStatutProfesseur},
        {QStringLiteral("RESSOURCE"), DeclarationNetRessource,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetRessource(ABase); }},
        {QStringLiteral("AUTHENTIFIANT"), DeclarationNetAuthentifiant},
        {QStringLiteral("DISPONIBILITERESSOURCE"), DeclarationNetDisponibiliteRessource},
        {QStringLiteral("DOJ"), DeclarationNetDocumentJoint},
        {QStringLiteral("LETTRETYPE"), DeclarationNetLettreType},
        {QStringLiteral("LETTREENVOYEE"), DeclarationNetLettreEnvoyee},
        {QStringLiteral("LIENSPARTIE"), DeclarationNetLiensPartie},
        {QStringLiteral("MODULENOTATION"), DeclarationNetModuleNotation},
        {QStringLiteral("MODULENOTATIONHISTORIQUE"), DeclarationNetModuleNotationHistorique},
        {QStringLiteral("PARTITION"), DeclarationNetPartition},
        {QStringLiteral("PRO"), DeclarationNetProgramme},
        {QStringLiteral("CTN"), DeclarationNetProgrammeContenu},
        {QStringLiteral("PROTECTIONRESSOURCE"), DeclarationNetProtectionRessource},
        {QStringLiteral("QUOTITEPROF"), DeclarationNetQuotitesProfesseur},
        {QStringLiteral("RELATIONCOORDINATEURPROMOTION"), DeclarationNetRelationCoordinateurPromotion},
        {QStringLiteral("RELATIONCOUTPROFESSEUR"), DeclarationNetRelationCoutProfesseur},
        {QStringLiteral("RELATIONDEVOIRRESSOURCEPERIODENOTATION"), DeclarationNetRelationDevoirRessourcePeriodeNotation},
        {QStringLiteral("RDJ"), DeclarationNetRelationDocumentJoint},
        {QStringLiteral("RELATIONELEVERESSOURCEPERIODENOTATION"), DeclarationNetRelationEleveRessourcePeriodeNotation},
        {QStringLiteral("RELATIONHISTORIQUEPERIODENOTATIONMODULENOTATION"), DeclarationNetRelationHistoriquePeriodeNotationModuleNotation},
        {QStringLiteral("RELATIONHISTORIQUERESSOURCEELEVE"), DeclarationNetRelationHistoriqueRessourceEleve},
        {QStringLiteral("MOYENNEHISTORIQUE"), DeclarationNetMoyenneHistorique},
        {QStringLiteral("RELATIONHISTORIQUERESSOURCEPERIODENOTATION"), DeclarationNetRelationHistoriqueRessourcePeriodeNotation},
        {QStringLiteral("RELATIONHISTORIQUESERVICENOTATIONMODULENOTATION"), DeclarationNetRelationHistoriqueServiceNotationModuleNotation},
        {QStringLiteral("RELATIONLOGISTICIENSALLE"), DeclarationNetRelationLogisticienSalle},
        {QStringLiteral("PANNEAULUMINEUXRESSOURCE"), DeclarationNetPanneauLumineuxRessource},
        {QStringLiteral("RELATIONPERIODENOTATIONMODULENOTATION"), DeclarationNetRelationPeriodeNotationModuleNotation},
        {QStringLiteral("RELPROFDIPLOME"), DeclarationNetRelationProfesseurDiplome},
        {QStringLiteral("RELATIONPROGRAMMERESSOURCE"), DeclarationNetRelationProgrammeRessource},
        {QStringLiteral("RelationRessourceEleve"), DeclarationNetRelationRessourceEleve},
        {QStringLiteral("RELATIONRESSOURCEMATIERE"), DeclarationNetRelationRessourceMatiere},
        {QStringLiteral("RELATIONRESSOURCEPARTITION"), DeclarationNetRelationRessourcePartition},
        {QStringLiteral("RELATIONRESSOURCEPERIODENOTATION"), DeclarationNetRelationRessourcePeriodeNotation},
        {QStringLiteral("RELATIONRESSOURCES"), DeclarationNetRelationRessources},
        {QStringLiteral("RELATIONRESSOURCESERVICENOTATION"), DeclarationNetRelationRessourceServiceNotation},
        {QStringLiteral("RELATIONSERVICENOTATIONMODULENOTATION"), DeclarationNetRelationServiceNotationModuleNotation},
        {QStringLiteral("RESSOURCECURSUS"), DeclarationNetRessourceCursus},
        {QStringLiteral("SMSTYPE"), DeclarationNetSMSType},
        {QStringLiteral("MOTIFABSENCE"), DeclarationNetMotifAbsence},
        {QStringLiteral(".ABE"), DeclarationNetAbsenceEleve},
        {QStringLiteral("SMSENVOYE"), DeclarationNetSMSEnvoye},
        {QStringLiteral("STAGE"), DeclarationNetStage},
        {QStringLiteral("DATESDESTAGE"), DeclarationNetDatesDeStage},
        {QStringLiteral("DOS"), DeclarationNetDocumentDeStage},
        {QStringLiteral("RELATIONSTAGEAVANTAGEENNATURE"), DeclarationNetRelationStageAvantageEnNature},
        {QStringLiteral("TRAJETSITE"), DeclarationNetTrajetSite},
        {QStringLiteral("TYPOLOGIECOURS"), DeclarationNetTypologieCours,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetTypologieCours(ABase); }},
        {QStringLiteral("APPORTCURSUS"), DeclarationNetApportCursus},
        {QStringLiteral("COURS"), DeclarationNetCours},
        {QStringLiteral("RELATIONPARENTECOURS"), DeclarationNetRelationParenteCours},
        {QStringLiteral("ANNULATIONCOURS"), DeclarationNetAnnulationCours},
        {QStringLiteral("APPEL"), DeclarationNetAppel},
        {QStringLiteral("DEMRESERVATION"), DeclarationNetDemandeReservation},
        {QStringLiteral("DEMRESHISTORIQUECOURS"), DeclarationNetDemandeReservationHistoriqueCours},
        {QStringLiteral("DISPONIBILITECOURS"), DeclarationNetDisponibiliteCours},
        {QStringLiteral("MODELECOURS"), DeclarationNetModeleCours},
        {QStringLiteral("ORAL"), DeclarationNetOral},
        {QStringLiteral("PERSONNALISATIONCURSUS"), DeclarationNetPersonnalisationCursus},
        {QStringLiteral("PROTECTIONCOURS"), DeclarationNetProtectionCours},
        {QStringLiteral("PROTECTIONMODELECOURS"), DeclarationNetProtectionModeleCours},
        {QStringLiteral("RELATIONANNULATIONCOURSRESSOURCE"), DeclarationNetRelationAnnulationCoursRessource,
         [](TNetBase* ABase, TBaseXiZV& ABaseXi) {
         InstancierNetRelationAnnulationCoursRessource(ABase, ABaseXi.RessourcesComposantes);
     }},
        {QStringLiteral("RELATIONCOURS"), DeclarationNetRelationCours},
        {QStringLiteral("RELATIONCOURSCURSUS"), DeclarationNetRelationCoursCursus},
        {QStringLiteral("DEMRESERVATIONDESTINATAIRE"), DeclarationNetRelationDemandeReservationDestinataire,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetRelationDemandeReservationDestinataire(ABase); }},
        {QStringLiteral("RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE"), DeclarationNetRelationDemandeReservationHistoriqueCoursRessource},
        {QStringLiteral("RELATIONDEMANDERESERVATIONRELATIONCOURS"), DeclarationNetRelationDemandeReservationRelationCours},
        {QStringLiteral("DEMRESERVATIONRESSOURCE"), DeclarationNetRelationDemandeReservationSalleInitiale},
        {QStringLiteral("DEMRESERVATIONFAMILLE"), DeclarationNetRelationDemandeReservationSousFamille},
        {QStringLiteral("RELATIONFAMILLE"), DeclarationNetRelationFamille},
        {QStringLiteral("RELATIONMODELECOURSFAMILLE"), DeclarationNetRelationModeleCoursFamille},
        {QStringLiteral("RELATIONORALELEVE"), DeclarationNetRelationOralEleve},
        {QStringLiteral("URL"), DeclarationNetURL},
        {QStringLiteral("RELATIONURLPROGRAMMECONTENU"), DeclarationNetRelationURLProgrammeContenu},
        {QStringLiteral("LIBELLECLASSE"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetLibellesRessources(ABase); }},
        // Registered with the class labels.
        {QStringLiteral("LIBELLESALLE"), nullptr},
        {QStringLiteral("PHO"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetPhoto(ABase); }},
        {QStringLiteral("MEMOCOURS"), nullptr,
         [](TNetBase* ABase, TBaseXiZV&) { InstancierNetMemoCours(ABase); }},
    };
    return tables;
}

void InstancierTableStockeeZV(const TTableStockeeZV& ATable, TNetBase* ABase, TBaseXiZV& ABaseXi) {
    if (ATable.FInstancier)
        ATable.FInstancier(ABase, ABaseXi);
    else if (ATable.FDeclaration)
        InstancierNetXiZV(ABase, ATable.FDeclaration());
}

} // namespace zv
