// The rows of the composition root of a base's local services, apart from the list so that the
// interfaces it names are read in a file of their own.
#include "model/base/proxiesserviceslocauxzv.h"

#include "model/absences/interfacesannulations.h"
#include "model/absences/interfacessuivieleves.h"
#include "model/absences/servicesabsences.h"
#include "model/backups/servicesauvegarde.h"
#include "model/bookings/interfacesreservations.h"
#include "model/calendars/interfacesjoursferies.h"
#include "model/calendars/servicescalendriers.h"
#include "model/courses/interfaceslistescours.h"
#include "model/courses/servicecours.h"
#include "model/courses/servicesmodelecours.h"
#include "model/curricula/interfacescursus.h"
#include "model/curricula/interfacesdocumentsjoints.h"
#include "model/curricula/interfacesprogrammes.h"
#include "model/documents/interfacesentetes.h"
#include "model/documents/interfacesimportations.h"
#include "model/documents/interfacesmaquettes.h"
#include "model/documents/interfacesmodificationtraduction.h"
#include "model/families/servicesfamilles.h"
#include "model/families/servicessousfamille.h"
#include "model/grading/creationsnotation.h"
#include "model/grading/interfaceshistorique.h"
#include "model/grading/interfacesnotation.h"
#include "model/grading/interfacesnotes.h"
#include "model/internships/interfacesstages.h"
#include "model/internships/servicesstages.h"
#include "model/links/servicepartition.h"
#include "model/messages/interfacesmessages.h"
#include "model/messages/interfacesmodelesmail.h"
#include "model/messages/interfacessignatures.h"
#include "model/messages/servicesmessages.h"
#include "model/orals/interfacesoraux.h"
#include "model/panels/interfacespanneaux.h"
#include "model/parameters/interfacesdemipension.h"
#include "model/parameters/interfacesechanges.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/parameters/interfacesparametres.h"
#include "model/people/interfacesphotos.h"
#include "model/people/interfacesresponsables.h"
#include "model/people/servicesauthentifiant.h"
#include "model/people/serviceseleve.h"
#include "model/publication/servicespublication.h"
#include "model/references/interfacesetablissements.h"
#include "model/references/interfacesreferences.h"
#include "model/references/servicesreference.h"
#include "model/resources/interfacesressources.h"
#include "model/resources/interfacessites.h"
#include "model/resources/servicesressource.h"
#include "model/staffing/interfacespersonnel.h"
#include "model/statuses/servicesstatutprofesseur.h"
#include "model/subjects/interfacesmatieres.h"
#include "model/subjects/netponderation.h"
#include "model/subjects/servicestypologiecours.h"
#include "model/users/interfacescopiesutilisateurs.h"
#include "model/users/servicesautorisationprofesseur.h"

#include <array>

namespace zv {

namespace lignesserviceslocauxzv {

constexpr std::array<TypeLigneServiceLocalZV, CNombreServicesLocauxZV> CLignes{{
    {1, "IServiceArchivage", IServiceArchivage::IID},
    {2, "IServiceSauvegarde", IServiceSauvegarde::IID},
    {3, "IServiceParametresStatutProfesseur", IServiceParametresStatutProfesseur::IID},
    {4, "IServiceParametresConfiguration", IServiceParametresConfiguration::IID},
    {5, "IServiceParametresTemps", IServiceParametresTemps::IID},
    {6, "IServiceParametresIndispoParDefaut", IServiceParametresIndispoParDefaut::IID},
    {7, "IServiceParametresPropriete", IServiceParametresPropriete::IID},
    {8, "IServiceParametresNotation", IServiceParametresNotation::IID},
    {9, "IServiceLettreEnvoyee", IServiceLettreEnvoyee::IID},
    {10, "IServiceLettreType", IServiceLettreType::IID},
    {11, "IServiceMailType", IServiceMailType::IID},
    {12, "IServiceRapportDImport", IServiceRapportDImport::IID},
    {13, "IServiceSMSEnvoye", IServiceSMSEnvoye::IID},
    {14, "IServiceSMSType", IServiceSMSType::IID},
    {15, "IServiceEntete", IServiceEntete::IID},
    {16, "IServiceSignature", IServiceSignature::IID},
    {17, "IServiceSourceImportAuto", IServiceSourceImportAuto::IID},
    {18, "IServiceAbsenceEleve", IServiceAbsenceEleve::IID},
    {19, "IServiceActiviteEntreprise", IServiceActiviteEntreprise::IID},
    {20, "IServiceAdministreUtilisateur", IServiceAdministreUtilisateur::IID},
    {21, "IServiceAnnulationCours", IServiceAnnulationCours::IID},
    {22, "IServiceAppel", IServiceAppel::IID},
    {23, "IServiceAppreciation", IServiceAppreciation::IID},
    {24, "IServiceAssurance", IServiceAssurance::IID},
    {25, "IServiceAuthentifiant", IServiceAuthentifiant::IID},
    {26, "IServiceAutorisationProfesseur", IServiceAutorisationProfesseur::IID},
    {27, "IServiceAvantageEnNature", IServiceAvantageEnNature::IID},
    {28, "IServiceCalendrier", IServiceCalendrier::IID},
    {29, "IServiceCalendrierNotation", IServiceCalendrierNotation::IID},
    {30, "IServiceCalendrierNotationHistorique", IServiceCalendrierNotationHistorique::IID},
    {31, "IServiceCivilite", IServiceCivilite::IID},
    {32, "IServiceClasse", IServiceClasse::IID},
    {33, "IServiceCopieGroupeUtilisateur", IServiceCopieGroupeUtilisateur::IID},
    {34, "IServiceCopieUtilisateur", IServiceCopieUtilisateur::IID},
    {35, "IServiceCours", IServiceCours::IID},
    {36, "IServiceCoutHoraire", IServiceCoutHoraire::IID},
    {37, "IServiceCursus", IServiceCursus::IID},
    {38, "IServiceDecision", IServiceDecision::IID},
    {39, "IServiceDemandeReservation", IServiceDemandeReservation::IID},
    {40, "IServiceDemiPension", IServiceDemiPension::IID},
    {41, "IServiceDevoir", IServiceDevoir::IID},
    {42, "IServiceDocumentDeStage", IServiceDocumentDeStage::IID},
    {43, "IServiceDocumentJoint", IServiceDocumentJoint::IID},
    {44, "IServiceEleve", IServiceEleve::IID},
    {45, "IServiceEleveHistorique", IServiceEleveHistorique::IID},
    {46, "IServiceEntreprise", IServiceEntreprise::IID},
    {47, "IServiceEtablissement", IServiceEtablissement::IID},
    {48, "IServiceExportICAL", IServiceExportICAL::IID},
    {49, "IServiceExportTirosco", IServiceExportTirosco::IID},
    {50, "IServiceExportSQL", IServiceExportSQL::IID},
    {51, "IServiceExportTexte", IServiceExportTexte::IID},
    {52, "IServiceFamille", IServiceFamille::IID},
    {53, "IServiceFonctionDansEntreprise", IServiceFonctionDansEntreprise::IID},
    {54, "IServiceFormatImpression", IServiceFormatImpression::IID},
    {55, "IServiceGenreEtablissement", IServiceGenreEtablissement::IID},
    {56, "IServiceGenreNotation", IServiceGenreNotation::IID},
    {57, "IServiceGroupe", IServiceGroupe::IID},
    {58, "IServiceImportSQL", IServiceImportSQL::IID},
    {59, "IServiceImportTexte", IServiceImportTexte::IID},
    {60, "IServiceIncompatibiliteMatieres", IServiceIncompatibiliteMatieres::IID},
    {61, "IServiceJourFerie", IServiceJourFerie::IID},
    {62, "IServiceLibelleHeure", IServiceLibelleHeure::IID},
    {63, "IServiceLibelleSequence", IServiceLibelleSequence::IID},
    {64, "IServiceLienParente", IServiceLienParente::IID},
    {65, "IServiceLieu", IServiceLieu::IID},
    {66, "IServiceMaitreDeStage", IServiceMaitreDeStage::IID},
    {67, "IServiceMaquetteBulletin", IServiceMaquetteBulletin::IID},
    {68, "IServiceMaquetteReleve", IServiceMaquetteReleve::IID},
    {69, "IServiceMatiere", IServiceMatiere::IID},
    {70, "IServiceMatiereCursus", IServiceMatiereCursus::IID},
    {71, "IServiceModaliteAdmission", IServiceModaliteAdmission::IID},
    {72, "IServiceModeleCours", IServiceModeleCours::IID},
    {73, "IServiceModificationTraduction", IServiceModificationTraduction::IID},
    {74, "IServiceModule", IServiceModule::IID},
    {75, "IServiceModuleNotation", IServiceModuleNotation::IID},
    {76, "IServiceModuleNotationHistorique", IServiceModuleNotationHistorique::IID},
    {77, "IServiceMotifAbsence", IServiceMotifAbsence::IID},
    {78, "IServiceMotifAnnulation", IServiceMotifAnnulation::IID},
    {79, "IServiceMotifCotisation", IServiceMotifCotisation::IID},
    {80, "IServiceMoyenneHistorique", IServiceMoyenneHistorique::IID},
    {81, "IServiceMutuelle", IServiceMutuelle::IID},
    {82, "IServiceNoteDEleve", IServiceNoteDEleve::IID},
    {83, "IServiceOption", IServiceOption::IID},
    {84, "IServiceOral", IServiceOral::IID},
    {85, "IServicePanneauLumineux", IServicePanneauLumineux::IID},
    {86, "IServicePartition", IServicePartition::IID},
    {87, "IServicePays", IServicePays::IID},
    {88, "IServicePeriode", IServicePeriode::IID},
    {89, "IServicePeriodeNotation", IServicePeriodeNotation::IID},
    {90, "IServicePeriodeNotationHistorique", IServicePeriodeNotationHistorique::IID},
    {91, "IServicePersonnel", IServicePersonnel::IID},
    {92, "IServicePhoto", IServicePhoto::IID},
    {93, "IServicePonderation", IServicePonderation::IID},
    {94, "IServiceProfesseur", IServiceProfesseur::IID},
    {95, "IServiceProfession", IServiceProfession::IID},
    {96, "IServiceProgramme", IServiceProgramme::IID},
    {97, "IServiceProgrammeContenu", IServiceProgrammeContenu::IID},
    {98, "IServiceProvince", IServiceProvince::IID},
    {99, "IServicePublicationSurInternet", IServicePublicationSurInternet::IID},
    {100, "IServiceRegroupementCours", IServiceRegroupementCours::IID},
    {101, "IServiceRelationEleveResponsable", IServiceRelationEleveResponsable::IID},
    {102, "IServiceRelationHistoriquePeriodeNotationModuleNotation", IServiceRelationHistoriquePeriodeNotationModuleNotation::IID},
    {103, "IServiceRelationHistoriquePeriodeNotationServiceNotation", IServiceRelationHistoriquePeriodeNotationServiceNotation::IID},
    {104, "IServiceRelationHistoriqueRessourceEleve", IServiceRelationHistoriqueRessourceEleve::IID},
    {105, "IServiceRelationHistoriqueRessourcePeriodeNotation", IServiceRelationHistoriqueRessourcePeriodeNotation::IID},
    {106, "IServiceRelationHistoriqueServiceNotationModuleNotation", IServiceRelationHistoriqueServiceNotationModuleNotation::IID},
    {107, "IServiceResponsable", IServiceResponsable::IID},
    {108, "IServiceRessource", IServiceRessource::IID},
    {109, "IServiceRessourceCursus", IServiceRessourceCursus::IID},
    {110, "IServiceRessourceHistorique", IServiceRessourceHistorique::IID},
    {111, "IServiceSalle", IServiceSalle::IID},
    {112, "IServiceServiceNotation", IServiceServiceNotation::IID},
    {113, "IServiceServiceNotationHistorique", IServiceServiceNotationHistorique::IID},
    {114, "IServiceSite", IServiceSite::IID},
    {115, "IServiceSituation", IServiceSituation::IID},
    {116, "IServiceSousFamille", IServiceSousFamille::IID},
    {117, "IServiceStage", IServiceStage::IID},
    {118, "IServiceStatutProfesseur", IServiceStatutProfesseur::IID},
    {119, "IServiceTD", IServiceTD::IID},
    {120, "IServiceTypologieCours", IServiceTypologieCours::IID},
    {121, "IServiceURL", IServiceURL::IID},
    {122, "IServiceFichierParametreUtilisateur", IServiceFichierParametreUtilisateur::IID},
}};

static_assert([] {
    for (size_t i = 0; i < CLignes.size(); ++i)
        if (CLignes[i].Ordre != int32_t(i) + 1)
            return false;
    return true;
}(), "the rows are numbered 1 to 122 in order");

} // namespace lignesserviceslocauxzv

std::span<const TypeLigneServiceLocalZV> LignesServicesLocauxZV() {
    return lignesserviceslocauxzv::CLignes;
}

} // namespace zv
