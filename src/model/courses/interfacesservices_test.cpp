// The call descriptions of the service interfaces the model declares: each interface's operation
// count and its first and last operations, in slot order.

#include "foundation/invocation/serviceinvocable.h"
#include "model/courses/interfaceslistescours.h"
#include "model/courses/servicecours.h"
#include "model/orals/interfacesoraux.h"
#include "records/formatters/binaryformatter.h"
#include "foundation/serialisation/flux.h"
#include "model/initialisation.h"
#include "model/curricula/interfacescursus.h"
#include "model/subjects/interfacesmatieres.h"
#include "model/grading/interfacesnotation.h"
#include "model/people/interfacesresponsables.h"
#include "model/bookings/interfacesreservations.h"
#include "model/parameters/interfaceslibellesheures.h"
#include "model/messages/interfacesmessages.h"
#include "model/internships/interfacesstages.h"
#include "model/internships/servicesstages.h"
#include "model/parameters/interfacesdemipension.h"
#include "model/people/servicesauthentifiant.h"
#include "model/references/interfacesreferences.h"
#include "model/references/servicesreference.h"
#include "model/resources/interfacesressources.h"
#include "model/subjects/servicestypologiecours.h"
#include "model/users/servicesautorisationprofesseur.h"
#include "model/resources/servicesressource.h"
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

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace interfacesservices_test {

struct TInterfaceAttendue {
    Ref<IInfoServiceInvocable> FInfo;
    const char* FNom;
    int32_t FNombre;
    const char* FPremiere;
    const char* FDerniere;
};

TEST(InterfacesServices, CallDescriptionsFollowTheSlotOrder) {
    InitialiserModele();
    const TInterfaceAttendue attendues[] = {
        {InfoServiceInvocable<IServiceCours>(), "IServiceCours", 64, "Creer", "RemplacerSallesParGroupeDeSalle"},
        {InfoServiceInvocable<IServiceEntreprise>(), "IServiceEntreprise", 29, "Creer", "ModifierFaxResponsable"},
        {InfoServiceInvocable<IServiceMaitreDeStage>(), "IServiceMaitreDeStage", 15, "Creer", "ModifierProprietaireTableau"},
        {InfoServiceInvocable<IServiceStage>(), "IServiceStage", 23, "CreerStage", "ModifierAvantagesEnNatureTableau"},
        {InfoServiceInvocable<IServiceCursus>(), "IServiceCursus", 15, "Creer", "Enlever"},
        {InfoServiceInvocable<IServiceModule>(), "IServiceModule", 10, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceRessourceCursus>(), "IServiceRessourceCursus", 12, "AffecterUnCursusALaRessource", "ModifierCursusDeRessourcePourPeriode"},
        {InfoServiceInvocable<IServiceMatiere>(), "IServiceMatiere", 21, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceRegroupementCours>(), "IServiceRegroupementCours", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServicePeriodeNotation>(), "IServicePeriodeNotation", 23, "Creer", "CloturerPeriodesEcoulees"},
        {InfoServiceInvocable<IServiceDevoir>(), "IServiceDevoir", 18, "CreerSimple", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceResponsable>(), "IServiceResponsable", 28, "CreerSurModele", "ModifierMotDePasseDuTableau"},
        {InfoServiceInvocable<IServiceDemandeReservation>(), "IServiceDemandeReservation", 11, "CreerSansCourExistant", "AjouterSalleDansCoursAssocie"},
        {InfoServiceInvocable<IServiceLibelleHeure>(), "IServiceLibelleHeure", 10, "ModifierHoraire", "ModifierTableauVisibleImpressionPlanning"},
        {InfoServiceInvocable<IServiceLettreEnvoyeeCP>(), "IServiceLettreEnvoyeeCP", 10, "ModifierLettreType", "SupprimerToutes"},
        {InfoServiceInvocable<IServiceLettreEnvoyeeServeur>(), "IServiceLettreEnvoyeeServeur", 1, "RecupererStreamFichier", "RecupererStreamFichier"},
        {InfoServiceInvocable<IServiceLettreTypeCP>(), "IServiceLettreTypeCP", 15, "ModifierNomFichier", "SupprimerToutes"},
        {InfoServiceInvocable<IServiceLettreTypeServeur>(), "IServiceLettreTypeServeur", 1, "RecupererStreamFichier", "RecupererStreamFichier"},
        {InfoServiceInvocable<IServiceSMSEnvoyeCP>(), "IServiceSMSEnvoyeCP", 6, "ModifierSMSType", "SupprimerTous"},
        {InfoServiceInvocable<IServiceSMSTypeCP>(), "IServiceSMSTypeCP", 6, "ModifierLibelle", "Supprimer"},
        {InfoServiceInvocable<IServiceRessource>(), "IServiceRessource", 66, "CreerRessource", "RepartirTDDePartitionDansRegroupement"},
        {InfoServiceInvocable<IServiceCivilite>(), "IServiceCivilite", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceGenreEtablissement>(), "IServiceGenreEtablissement", 4, "CreerSurModele", "Supprimer"},
        {InfoServiceInvocable<IServiceTypologieCours>(), "IServiceTypologieCours", 5, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAvantageEnNature>(), "IServiceAvantageEnNature", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAutorisationProfesseur>(), "IServiceAutorisationProfesseur", 5, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAuthentifiant>(), "IServiceAuthentifiant", 9, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAssurance>(), "IServiceAssurance", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceActiviteEntreprise>(), "IServiceActiviteEntreprise", 3, "Ajouter", "Supprimer"},
        {InfoServiceInvocable<IServiceLieu>(), "IServiceLieu", 5, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceLienParente>(), "IServiceLienParente", 6, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceModaliteAdmission>(), "IServiceModaliteAdmission", 3, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceMotifCotisation>(), "IServiceMotifCotisation", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceMutuelle>(), "IServiceMutuelle", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceProfession>(), "IServiceProfession", 5, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceSituation>(), "IServiceSituation", 5, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServicePays>(), "IServicePays", 5, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceProvince>(), "IServiceProvince", 3, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceDemiPension>(), "IServiceDemiPension", 11, "ModifierActivation", "ModifierPausePlace"},
        // The interfaces extending the resource service: its 66 operations, then their own.
        {InfoServiceInvocable<IServiceProfesseur>(), "IServiceProfesseur", 66 + 59, "CreerRessource", "SupprimerAffectationsCoutPromo"},
        {InfoServiceInvocable<IServiceSalle>(), "IServiceSalle", 66 + 10, "CreerRessource", "ModifierCoutHoraireTableau"},
        {InfoServiceInvocable<IServiceTD>(), "IServiceTD", 66 + 2, "CreerRessource", "CreerPourTableauPartition"},
        {InfoServiceInvocable<IServiceOption>(), "IServiceOption", 66 + 2, "CreerRessource", "CreerPourTableauPartition"},
        {InfoServiceInvocable<IServiceGroupe>(), "IServiceGroupe", 66 + 4, "CreerRessource", "TransfererComposante"},
        {InfoServiceInvocable<IServiceClasse>(), "IServiceClasse", 66 + 8, "CreerRessource", "RepartirLesEtudiantsDansLesPartitions"},
        {InfoServiceInvocable<IServiceLettreEnvoyee>(), "IServiceLettreEnvoyee", 12, "ModifierLettreType", "GererSuppressionCibleOuDestinataire"},
        {InfoServiceInvocable<IServiceSMSEnvoye>(), "IServiceSMSEnvoye", 8, "ModifierSMSType", "GererSuppressionCibleOuDestinataire"},
        {InfoServiceInvocable<IServiceLettreType>(), "IServiceLettreType", 17, "ModifierNomFichier", "ModifierCategorie"},
        {InfoServiceInvocable<IServiceSMSType>(), "IServiceSMSType", 10, "ModifierLibelle", "ModifierCategorie"},
        {InfoServiceInvocable<IServiceSousFamille>(), "IServiceSousFamille", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceCalendrierNotation>(), "IServiceCalendrierNotation", 6, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServicePublicationSurInternet>(), "IServicePublicationSurInternet", 5, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceStatutProfesseur>(), "IServiceStatutProfesseur", 14, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServicePonderation>(), "IServicePonderation", 4, "CreerPonderation", "SupprimerTableauPonderations"},
        {InfoServiceInvocable<IServiceCalendrier>(), "IServiceCalendrier", 9, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServicePeriode>(), "IServicePeriode", 8, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceFamille>(), "IServiceFamille", 17, "Creer", "EnleverGenre"},
        {InfoServiceInvocable<IServiceEleve>(), "IServiceEleve", 78, "Creer", "SupprimerTableauRelationsRessourceEleve"},
        {InfoServiceInvocable<IServicePersonnel>(), "IServicePersonnel", 22, "Creer", "EffacerIdentifiantCASTableau"},
        {InfoServiceInvocable<IServicePhoto>(), "IServicePhoto", 4, "CreerEtAffecterPhotoIndividu", "SupprimerPhotosTableauIndividus"},
        {InfoServiceInvocable<IServicePhotoServeur>(), "IServicePhotoServeur", 3, "LirePhotoIndividu", "FiltrerIndividusAvecPhoto"},
        {InfoServiceInvocable<IServicePanneauLumineux>(), "IServicePanneauLumineux", 19, "Creer", "ModifierPublication"},
        {InfoServiceInvocable<IServiceDocumentJointServeur>(), "IServiceDocumentJointServeur", 1, "RecupererDocumentJointClient", "RecupererDocumentJointClient"},
        {InfoServiceInvocable<IServiceDocumentJoint>(), "IServiceDocumentJoint", 6, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceNoteDEleve>(), "IServiceNoteDEleve", 3, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceDecision>(), "IServiceDecision", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceGenreNotation>(), "IServiceGenreNotation", 3, "ModifierLibelle", "ModifierAbreviation"},
        {InfoServiceInvocable<IServiceEleveHistorique>(), "IServiceEleveHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRessourceHistorique>(), "IServiceRessourceHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceMoyenneHistorique>(), "IServiceMoyenneHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRelationHistoriqueRessourceEleve>(), "IServiceRelationHistoriqueRessourceEleve", 3, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRelationHistoriqueRessourcePeriodeNotation>(), "IServiceRelationHistoriqueRessourcePeriodeNotation", 3, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRelationHistoriquePeriodeNotationModuleNotation>(), "IServiceRelationHistoriquePeriodeNotationModuleNotation", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRelationHistoriquePeriodeNotationServiceNotation>(), "IServiceRelationHistoriquePeriodeNotationServiceNotation", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceRelationHistoriqueServiceNotationModuleNotation>(), "IServiceRelationHistoriqueServiceNotationModuleNotation", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceServiceNotationHistorique>(), "IServiceServiceNotationHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceModuleNotationHistorique>(), "IServiceModuleNotationHistorique", 4, "Creer", "SupprimerAnneeDeRessource"},
        {InfoServiceInvocable<IServicePeriodeNotationHistorique>(), "IServicePeriodeNotationHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceSignatureCP>(), "IServiceSignatureCP", 4, "Creer", "_Supprimer"},
        {InfoServiceInvocable<IServiceSignature>(), "IServiceSignature", 5, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceCalendrierNotationHistorique>(), "IServiceCalendrierNotationHistorique", 2, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceSite>(), "IServiceSite", 10, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceMotifAnnulation>(), "IServiceMotifAnnulation", 11, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceMotifAbsence>(), "IServiceMotifAbsence", 15, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAbsenceEleve>(), "IServiceAbsenceEleve", 24, "AjouterPeriode", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAppel>(), "IServiceAppel", 4, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAppreciation>(), "IServiceAppreciation", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceIncompatibiliteMatieres>(), "IServiceIncompatibiliteMatieres", 5, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceJourFerie>(), "IServiceJourFerie", 4, "Ajouter", "SupprimerHorsDates"},
        {InfoServiceInvocable<IServiceLibelleSequence>(), "IServiceLibelleSequence", 10, "ModifierLibelle", "ModifierTableauVisibleImpressionPlanning"},
        {InfoServiceInvocable<IServiceProgramme>(), "IServiceProgramme", 7, "Creer", "EnleverLeServiceAssocieI"},
        {InfoServiceInvocable<IServiceProgrammeContenu>(), "IServiceProgrammeContenu", 11, "Creer", "EnleverURLs"},
        {InfoServiceInvocable<IServiceModeleCours>(), "IServiceModeleCours", 24, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceRelationEleveResponsable>(), "IServiceRelationEleveResponsable", 6, "CreerSurModele", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceAnnulationCours>(), "IServiceAnnulationCours", 5, "ModifierMotif", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceFormatImpression>(), "IServiceFormatImpression", 7, "Creer", "VerifierStreamFichier"},
        {InfoServiceInvocable<IServiceEtablissement>(), "IServiceEtablissement", 13, "Creer", "ModifierNumeroHebergement"},
        {InfoServiceInvocable<IServiceCopieGroupeUtilisateur>(), "IServiceCopieGroupeUtilisateur", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceCopieUtilisateur>(), "IServiceCopieUtilisateur", 5, "Creer", "TransfererLesDonneesProprietairesA"},
        {InfoServiceInvocable<IServiceMatiereCursus>(), "IServiceMatiereCursus", 18, "CreerLibelle", "EnleverTableauApportsCursus"},
        {InfoServiceInvocable<IServiceModuleNotation>(), "IServiceModuleNotation", 11, "Creer", "Supprimer"},
        {InfoServiceInvocable<IServiceAdministreUtilisateur>(), "IServiceAdministreUtilisateur", 4, "SynchroniserGeneral", "SynchroniserPersonnel"},
        {InfoServiceInvocable<IServiceCoutHoraire>(), "IServiceCoutHoraire", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceURL>(), "IServiceURL", 3, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceDocumentDeStage>(), "IServiceDocumentDeStage", 4, "Creer", "SupprimerTableau"},
        {InfoServiceInvocable<IServiceDocumentDeStageServeur>(), "IServiceDocumentDeStageServeur", 1, "RecupererDocumentDeStageClient", "RecupererDocumentDeStageClient"},
        {InfoServiceInvocable<IServiceFonctionDansEntreprise>(), "IServiceFonctionDansEntreprise", 3, "Ajouter", "Supprimer"},
        {InfoServiceInvocable<IServiceOral>(), "IServiceOral", 7, "CreerAvecCoursExistant", "SupprimerRelationOralEleve"},
        {InfoServiceInvocable<IServiceServiceNotation>(), "IServiceServiceNotation", 31, "Creer", "Supprimer"},
    };
    for (const TInterfaceAttendue& a : attendues) {
        SCOPED_TRACE(a.FNom);
        // The three methods of IInterface come first.
        ASSERT_EQ(a.FInfo->GetNombreMethodes(), a.FNombre + 3);
        EXPECT_EQ(a.FInfo->GetInfoMethodeDIndice(3)->FNom, QLatin1String(a.FPremiere));
        EXPECT_EQ(a.FInfo->GetInfoMethodeDIndice(a.FNombre + 2)->FNom, QLatin1String(a.FDerniere));
        EXPECT_NE(TrouverServiceInvocable(a.FInfo->GetGuid()), nullptr);
    }
}

TEST(InterfacesServices, CourseServiceOperationsInPlaceOrder) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCours>();
    // A few landmarks of the middle of the slot order (operation n at n + 2).
    EXPECT_EQ(info->GetInfoMethodeDIndice(26)->FNom, QStringLiteral("ModifierPlace"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(47)->FNom, QStringLiteral("SupprimerTableau"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(49)->FNom, QStringLiteral("CompacterTableau"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(56)->FNom, QStringLiteral("CreerRelationCours"));
}

TEST(InterfacesServices, ResourceServiceOperationsInSlotOrder) {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRessource>();
    EXPECT_EQ(GUIDToString(info->GetGuid()), QStringLiteral("{32B01E50-A3AD-4153-90CA-120E403F01B4}"));
    // Slot n is method n.
    EXPECT_EQ(info->GetInfoMethodeDIndice(12)->FNom, QStringLiteral("Modifier"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(37)->FNom, QStringLiteral("AjouterUneDisponibilite"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(42)->FNom, QStringLiteral("Supprimer"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(58)->FNom, QStringLiteral("ModifierIdentifiantConnexion"));
    EXPECT_EQ(info->GetInfoMethodeDIndice(65)->FNom, QStringLiteral("GenererAutomatiquementMotDePasseTableau"));
}

// Notes the slot of every call a relay hands over.
class TExecuteurNoteur : public IExecuteurAppel {
public:
    int32_t Executer(int32_t ANumero, TypeCadreAppel) override {
        FNumeros.append(ANumero);
        return 0;
    }
    QList<int32_t> FNumeros;
};

TEST(InterfacesServices, ExtendedResourceInterfacesOwnOperationsFollowSlot68) {
    // The published identifiers, and each interface's own first operation in slot 69.
    EXPECT_EQ(GUIDToString(IServiceClasse::IID), QStringLiteral("{00FD83B8-2466-4365-9788-9B0026804D9A}"));
    EXPECT_EQ(GUIDToString(IServiceGroupe::IID), QStringLiteral("{49E4D733-8DBF-4F74-802A-9A08FB2734DD}"));
    const std::pair<Ref<IInfoServiceInvocable>, const char*> propres[] = {
        {InfoServiceInvocable<IServiceProfesseur>(), "Creer"}, {InfoServiceInvocable<IServiceSalle>(), "Creer"},
        {InfoServiceInvocable<IServiceTD>(), "Creer"},         {InfoServiceInvocable<IServiceOption>(), "Creer"},
        {InfoServiceInvocable<IServiceGroupe>(), "Creer"},     {InfoServiceInvocable<IServiceClasse>(), "Creer"},
    };
    for (const auto& [info, premiere] : propres) {
        EXPECT_EQ(info->GetInfoMethodeDIndice(68)->FNom, QStringLiteral("RepartirTDDePartitionDansRegroupement"));
        EXPECT_EQ(info->GetInfoMethodeDIndice(69)->FNom, QLatin1String(premiere));
    }
    const Ref<IInfoServiceInvocable> prof = InfoServiceInvocable<IServiceProfesseur>();
    EXPECT_EQ(prof->GetInfoMethodeDIndice(68 + 14)->FNom, QStringLiteral("ModifierAdresse1"));
    EXPECT_EQ(prof->GetInfoMethodeDIndice(68 + 31)->FNom, QStringLiteral("ModifierModeCalculHS"));
    EXPECT_EQ(prof->GetInfoMethodeDIndice(68 + 48)->FNom, QStringLiteral("ModifierReceptionSMS"));

    // The relays hand inherited and own operations over in the slots of the description.
    TExecuteurNoteur executeur;
    uint32_t cree = 0;
    TCardinalDynArray crees;
    TypeEnsembleErreursRepartitionEtudiantsDansTD erreurs;
    TRelaisServiceClasse classe(&executeur);
    classe.ModifierNom(1, QStringLiteral("A"));
    classe.Creer(QStringLiteral("C"), QStringLiteral("N"), 0, 0, cree);
    classe.RepartirLesEtudiantsDansLesPartitions({}, true, erreurs);
    TRelaisServiceProfesseur professeur(&executeur);
    professeur.RepartirTDDePartitionDansRegroupement({}, 0, crees);
    professeur.SupprimerAffectationsCoutPromo(1);
    TRelaisServiceSalle salle(&executeur);
    salle.ModifierCoutHoraireTableau({}, 0, TypeOptionOperationTableau{});
    TRelaisServiceTD td(&executeur);
    td.CreerPourTableauPartition(QString(), QString(), 0, {}, true, 0, TypeOptionOperationTableau{}, crees);
    TRelaisServiceGroupe groupe(&executeur);
    groupe.TransfererComposante(1, 2, 3);
    EXPECT_EQ(executeur.FNumeros, (QList<int32_t>{13, 69, 76, 68, 127, 78, 70, 72}));
}

QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("(rien levé)");
}

TEST(InterfacesServices, LeastReferenceServicesKeepThePublishedIdentifiersAndRefuseTheRest) {
    EXPECT_EQ(GUIDToString(IServiceCivilite::IID), QStringLiteral("{2ED23631-3E7F-4261-ACFE-FDB56C96266A}"));
    EXPECT_EQ(GUIDToString(IServiceGenreEtablissement::IID), QStringLiteral("{BDABB81C-79A7-4C2A-B9D7-EA5EA7173EA2}"));
    EXPECT_EQ(GUIDToString(IServiceAvantageEnNature::IID), QStringLiteral("{6266D89B-6729-4731-94D3-FD8F417BCA8B}"));
    EXPECT_EQ(GUIDToString(IServiceAutorisationProfesseur::IID), QStringLiteral("{7B1F46D9-EC2E-4567-90E0-6CDF79EE14B2}"));
    EXPECT_EQ(GUIDToString(IServiceAuthentifiant::IID), QStringLiteral("{1159119B-235C-44B1-9089-8697D7037947}"));
    // An operation the least service does not carry raises, naming itself, and touches no table.
    EXPECT_EQ(MessageDe([] { CreerServiceCivilite(nullptr)->Supprimer(1); }),
              QStringLiteral("Opération non assurée : IServiceCivilite.Supprimer"));
    EXPECT_EQ(MessageDe([] { CreerServiceAuthentifiant(nullptr)->ModifierLogin(1, TypeLoginChiffre()); }),
              QStringLiteral("Opération non assurée : IServiceAuthentifiant.ModifierLogin"));
    EXPECT_EQ(MessageDe([] { CreerServiceTypologieCours(nullptr)->ModifierCouleur(1, 0); }),
              QStringLiteral("Opération non assurée : IServiceTypologieCours.ModifierCouleur"));
}

TEST(InterfacesServices, GradingServiceAndOralOperationsInSlotOrderWithTheirPublishedIdentifiers) {
    EXPECT_EQ(GUIDToString(IServiceAdministreUtilisateur::IID), QStringLiteral("{D63E0EBC-3B26-4041-AE0C-B083254C80B9}"));
    EXPECT_EQ(GUIDToString(IServiceDocumentDeStage::IID), QStringLiteral("{EAD4C607-D7FA-4D07-AF57-FDC9D6CCCEC3}"));
    EXPECT_EQ(GUIDToString(IServiceDocumentDeStageServeur::IID), QStringLiteral("{6158A47C-EF3C-488A-B370-076C7FCFC113}"));
    EXPECT_EQ(GUIDToString(IServiceFonctionDansEntreprise::IID), QStringLiteral("{2D28B893-1F44-4D9E-9A5F-F0B51AFE2C0E}"));
    // Slot n is operation n - 2 of the table of the grading service.
    const Ref<IInfoServiceInvocable> notation = InfoServiceInvocable<IServiceServiceNotation>();
    EXPECT_EQ(notation->GetInfoMethodeDIndice(4)->FNom, QStringLiteral("GenerationAutomatique"));
    EXPECT_EQ(notation->GetInfoMethodeDIndice(13)->FNom, QStringLiteral("AjouterRessources"));
    EXPECT_EQ(notation->GetInfoMethodeDIndice(17)->FNom, QStringLiteral("ModifierPeriodesActives"));
    EXPECT_EQ(notation->GetInfoMethodeDIndice(26)->FNom, QStringLiteral("ModifierBonusMalusDEleve"));
    EXPECT_EQ(notation->GetInfoMethodeDIndice(29)->FNom, QStringLiteral("AjouterGenresDeNotation"));

    TExecuteurNoteur executeur;
    uint32_t cree = 0;
    TCardinalDynArray crees;
    TRelaisServiceServiceNotation relaisNotation(&executeur);
    relaisNotation.Fusionner({}, cree);
    relaisNotation.ModifierOptionsBulletin({}, {}, {}, OOT_ContinuerSiErreur);
    TRelaisServiceOral relaisOral(&executeur);
    relaisOral.CreerSansCoursExistant(0, 2, 3, {}, TypeDomaine{1}, false, false, false, 10, TypeRepartitionOral::ro_aleatoire, 0, cree);
    relaisOral.ModifierLettresTypesTableau({}, 0, OOT_ContinuerSiErreur);
    TRelaisServiceAdministreUtilisateur relaisAdministre(&executeur);
    relaisAdministre.SynchroniserCopieUtilisateur(TypeVersion::Create({4, 0}));
    EXPECT_EQ(executeur.FNumeros, (QList<int32_t>{5, 12, 4, 8, 5}));
}

TEST(InterfacesServices, AVersionCrossesThroughTheSerialiserItsTypeDeclares) {
    // The read version of a synchronisation goes to the service as its count, then its components.
    const TSerialiseur_ serialiseur = TInfosGlobalesSerialiseurs::GetInfo(TypeInfo<TypeVersion>(), int(sizeof(TypeVersion)));
    ASSERT_EQ(serialiseur, &TSerializerVersion::SerialiserVersion);
    TypeVersion ecrite = TypeVersion::Create({13, 2, 7});
    TMemoryStream flux;
    TBinaryFormatter ecriture(TEncoding::UTF8(), &flux, false);
    serialiseur(TypeModeSerialisation::mSerialise, &ecrite, &ecriture);
    EXPECT_EQ(flux.Octets(), QByteArray::fromHex("03000000" "0d000000" "02000000" "07000000"));
    TMemoryStream relu(flux.Octets());
    TBinaryFormatter lecture(TEncoding::UTF8(), &relu, false);
    TypeVersion lue = TypeVersion::Create({1});
    serialiseur(TypeModeSerialisation::mDeserialise, &lue, &lecture);
    EXPECT_EQ(lue, ecrite);
}

TEST(InterfacesServices, DiagnosticParametersClearedAcceptOnlyOverridableSymptoms) {
    TypeParametresDiagnostic p;
    p.Clear();
    uint32_t masque = 0;
    for (int32_t s = 0; s <= int32_t(TypeSymptome::_DPauses); ++s)
        if (p.FSymptomesAcceptes.Contient(TypeSymptome(s)))
            masque |= 1u << s;
    EXPECT_EQ(masque, 0x3FFF8C0u);
    EXPECT_FALSE(p.TotalementLibres);
    uint32_t acceptes = 0;
    for (int32_t s = 0; s <= int32_t(TypeSymptome::_DPauses); ++s)
        if (p.SymptomesAcceptes().Contient(TypeSymptome(s)))
            acceptes |= 1u << s;
    EXPECT_EQ(acceptes, 0x3FFF8C0u | 0x601u);
}

} // namespace interfacesservices_test
} // namespace zv
