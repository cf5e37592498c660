#include "model/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/backups/ordrerechercherinfosarchive.h"
#include "model/courses/interfaceslistescours.h"
#include "model/courses/interfacestests.h"
#include "model/courses/servicecours.h"
#include "model/curricula/interfacescursus.h"
#include "model/subjects/interfacesmatieres.h"
#include "model/grading/interfacesnotation.h"
#include "model/orals/interfacesoraux.h"
#include "model/people/interfacesresponsables.h"
#include "model/bookings/interfacesreservations.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/documents/interfacesmodificationtraduction.h"
#include "model/messages/interfacesmessages.h"
#include "model/internships/interfacesstages.h"
#include "model/links/servicepartition.h"
#include "model/resources/servicesressource.h"
#include "model/internships/servicesstages.h"
#include "model/parameters/interfacesdemipension.h"
#include "model/people/servicesauthentifiant.h"
#include "model/references/interfacesreferences.h"
#include "model/references/servicesreference.h"
#include "model/resources/interfacesressources.h"
#include "model/subjects/servicestypologiecours.h"
#include "model/users/servicesautorisationprofesseur.h"
#include "model/calendars/servicescalendriers.h"
#include "model/families/servicesfamilles.h"
#include "model/families/servicessousfamille.h"
#include "model/people/serviceseleve.h"
#include "model/absences/interfacesannulations.h"
#include "model/absences/interfacessuivieleves.h"
#include "model/absences/servicesabsences.h"
#include "model/calendars/interfacesjoursferies.h"
#include "model/courses/servicesmodelecours.h"
#include "model/curricula/interfacesprogrammes.h"
#include "model/resources/interfacessites.h"
#include "model/references/interfacesetablissements.h"
#include "model/users/interfacescopiesutilisateurs.h"
#include "model/curricula/interfacesdocumentsjoints.h"
#include "model/messages/interfacessignatures.h"
#include "model/documents/interfacesentetes.h"
#include "model/documents/interfacesmaquettes.h"
#include "model/messages/interfacesmodelesmail.h"
#include "model/grading/interfaceshistorique.h"
#include "model/grading/interfacesnotes.h"
#include "model/panels/interfacespanneaux.h"
#include "model/people/interfacesphotos.h"
#include "model/staffing/interfacespersonnel.h"
#include "model/grading/creationsnotation.h"
#include "model/messages/servicesmessages.h"
#include "model/publication/servicespublication.h"
#include "model/statuses/servicesstatutprofesseur.h"
#include "model/subjects/netponderation.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametretype.h"
#include "model/backups/servicesauvegarde.h"
#include "model/documents/interfacesimportations.h"
#include "model/parameters/interfacesechanges.h"
#include "model/parameters/interfacesparametres.h"
#include "stored/initialisation.h"

namespace zv {

void InitialiserModele() {
    InitialiserDeclarationsStockees();
    InitialiserParametresTypes();
    InitialiserFichiersExternes();
    DeclarerServiceCours();
    DeclarerServicesStage();
    DeclarerServicesCursus();
    DeclarerServicesMatieres();
    DeclarerServicesNotation();
    DeclarerServicesResponsables();
    DeclarerServicesReservations();
    DeclarerServicesLibellesHeures();
    DeclarerServicesModificationTraduction();
    DeclarerServicesMessages();
    DeclarerServicePartition();
    DeclarerServiceRessource();
    DeclarerServicesRessourcesSpecifiques();
    DeclarerServicesReference();
    DeclarerServicesListesReference();
    DeclarerServiceDemiPension();
    DeclarerServiceTests();
    DeclarerServiceTypologieCours();
    DeclarerServiceAvantageEnNature();
    DeclarerServiceAutorisationProfesseur();
    DeclarerServiceAuthentifiant();
    DeclarerServicesModelesMessages();
    DeclarerServiceSousFamille();
    DeclarerServiceFamille();
    DeclarerServiceEleve();
    DeclarerServicePersonnel();
    DeclarerServicesPhotos();
    DeclarerServicePanneauLumineux();
    DeclarerServicesDocumentsJoints();
    DeclarerServicesNotes();
    DeclarerServicesHistorique();
    DeclarerServicesSignatures();
    DeclarerServicesEntetes();
    DeclarerServicesMaquettes();
    DeclarerServicesModelesMail();
    DeclarerServicesMotifs();
    DeclarerServicesSuiviEleves();
    DeclarerServiceModeleCours();
    DeclarerServiceSite();
    DeclarerServicesProgrammes();
    DeclarerServiceAnnulationCours();
    DeclarerServiceJourFerie();
    DeclarerServicesEtablissements();
    DeclarerServicesCopiesUtilisateurs();
    DeclarerServicesCalendriers();
    DeclarerServiceCalendrierNotation();
    DeclarerServicePublicationSurInternet();
    DeclarerServiceStatutProfesseur();
    DeclarerServicePonderation();
    DeclarerServicesListesCours();
    DeclarerServiceOral();
    DeclarerServicesSauvegarde();
    DeclarerServicesParametres();
    DeclarerServicesImportations();
    DeclarerServicesEchanges();
    DeclarerMetaInfoClasse(TOrdreRechercherInfosArchive::Classe());
}

} // namespace zv
