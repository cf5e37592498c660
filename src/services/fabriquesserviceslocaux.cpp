#include "services/fabriquesserviceslocaux.h"

#include "services/serviceabsenceeleve.h"
#include "services/serviceannulationcours.h"
#include "services/serviceappel.h"
#include "services/serviceauthentifiant.h"
#include "services/servicecalendrier.h"
#include "services/servicecopiesutilisateurs.h"
#include "services/serviceeleve.h"
#include "services/serviceentete.h"
#include "services/servicefamille.h"
#include "services/servicelettreenvoyee.h"
#include "services/servicelettretype.h"
#include "services/servicemailtype.h"
#include "services/servicemaquettes.h"
#include "services/servicemodificationtraduction.h"
#include "services/serviceprofesseur.h"
#include "services/servicepublicationsurinternet.h"
#include "services/serviceressource.h"
#include "services/servicescommuns.h"
#include "services/servicesechanges.h"
#include "services/servicesetablissements.h"
#include "services/servicesignature.h"
#include "services/serviceslibelles.h"
#include "services/servicesparametres.h"
#include "services/servicesreferences.h"
#include "services/servicessms.h"

namespace zv {

void RecenserFabriquesServicesLocauxZV() {
    RecenserFabriqueServiceLocalZV(1, &FabriqueServiceZV<TServiceArchivage>);
    RecenserFabriqueServiceLocalZV(2, &FabriqueServiceZV<TServiceSauvegardeCP>);
    RecenserFabriqueServiceLocalZV(3, &FabriqueServiceZV<TServiceParametresStatutProfesseur>);
    RecenserFabriqueServiceLocalZV(4, &FabriqueServiceZV<TServiceParametresConfiguration>);
    RecenserFabriqueServiceLocalZV(6, &FabriqueServiceZV<TServiceParametresIndispoParDefaut>);
    RecenserFabriqueServiceLocalZV(7, &FabriqueServiceZV<TServiceParametresPropriete>);
    RecenserFabriqueServiceLocalZV(8, &FabriqueServiceZV<TServiceParametresNotation>);
    RecenserFabriqueServiceLocalZV(9, &FabriqueServiceZV<TServiceLettreEnvoyee>);
    RecenserFabriqueServiceLocalZV(10, &FabriqueServiceZV<TServiceLettreType>);
    RecenserFabriqueServiceLocalZV(11, &FabriqueServiceZV<TServiceMailType>);
    RecenserFabriqueServiceLocalZV(12, &FabriqueServiceZV<TServiceRapportDImport>);
    RecenserFabriqueServiceLocalZV(13, &FabriqueServiceZV<TServiceSMSEnvoye>);
    RecenserFabriqueServiceLocalZV(14, &FabriqueServiceZV<TServiceSMSType>);
    RecenserFabriqueServiceLocalZV(15, &FabriqueServiceZV<TServiceEntete>);
    RecenserFabriqueServiceLocalZV(16, &FabriqueServiceZV<TServiceSignature>);
    RecenserFabriqueServiceLocalZV(17, &FabriqueServiceZV<TServiceSourceImportAuto>);
    RecenserFabriqueServiceLocalZV(18, &FabriqueServiceZV<TServiceAbsenceEleve>);
    RecenserFabriqueServiceLocalZV(19, &FabriqueServiceZV<TServiceActiviteEntreprise>);
    RecenserFabriqueServiceLocalZV(20, &FabriqueServiceZV<TServiceAdministreUtilisateur>);
    RecenserFabriqueServiceLocalZV(21, &FabriqueServiceZV<TServiceAnnulationCours>);
    RecenserFabriqueServiceLocalZV(22, &FabriqueServiceZV<TServiceAppel>);
    RecenserFabriqueServiceLocalZV(23, &FabriqueServiceZV<TServiceAppreciation>);
    RecenserFabriqueServiceLocalZV(24, &FabriqueServiceZV<TServiceAssurance>);
    RecenserFabriqueServiceLocalZV(25, &FabriqueServiceZV<TServiceAuthentifiant>);
    RecenserFabriqueServiceLocalZV(26, &FabriqueServiceZV<TServiceAutorisationProfesseur>);
    RecenserFabriqueServiceLocalZV(27, &FabriqueServiceZV<TServiceAvantageEnNature>);
    RecenserFabriqueServiceLocalZV(28, &FabriqueServiceZV<TServiceCalendrier>);
    RecenserFabriqueServiceLocalZV(29, &FabriqueServiceZV<TServiceCalendrierNotation>);
    RecenserFabriqueServiceLocalZV(30, &FabriqueServiceZV<TServiceCalendrierNotationHistorique>);
    RecenserFabriqueServiceLocalZV(31, &FabriqueServiceZV<TServiceCivilite>);
    RecenserFabriqueServiceLocalZV(33, &FabriqueServiceZV<TServiceCopieGroupeUtilisateur>);
    RecenserFabriqueServiceLocalZV(34, &FabriqueServiceZV<TServiceCopieUtilisateur>);
    RecenserFabriqueServiceLocalZV(44, &FabriqueServiceZV<TServiceEleve>);
    RecenserFabriqueServiceLocalZV(47, &FabriqueServiceZV<TServiceEtablissement>);
    RecenserFabriqueServiceLocalZV(48, &FabriqueServiceZV<TServiceExportICAL>);
    RecenserFabriqueServiceLocalZV(49, &FabriqueServiceZV<TServiceExportTirosco>);
    RecenserFabriqueServiceLocalZV(50, &FabriqueServiceZV<TServiceExportSQL>);
    RecenserFabriqueServiceLocalZV(51, &FabriqueServiceZV<TServiceExportTexte>);
    RecenserFabriqueServiceLocalZV(52, &FabriqueServiceZV<TServiceFamille>);
    RecenserFabriqueServiceLocalZV(54, &FabriqueServiceZV<TServiceFormatImpression>);
    RecenserFabriqueServiceLocalZV(55, &FabriqueServiceZV<TServiceGenreEtablissement>);
    RecenserFabriqueServiceLocalZV(58, &FabriqueServiceZV<TServiceImportSQL>);
    RecenserFabriqueServiceLocalZV(59, &FabriqueServiceZV<TServiceImportTexte>);
    RecenserFabriqueServiceLocalZV(62, &FabriqueServiceZV<TServiceLibelleHeure>);
    RecenserFabriqueServiceLocalZV(63, &FabriqueServiceZV<TServiceLibelleSequence>);
    RecenserFabriqueServiceLocalZV(64, &FabriqueServiceZV<TServiceLienParente>);
    RecenserFabriqueServiceLocalZV(65, &FabriqueServiceZV<TServiceLieu>);
    RecenserFabriqueServiceLocalZV(67, &FabriqueServiceZV<TServiceMaquetteBulletin>);
    RecenserFabriqueServiceLocalZV(68, &FabriqueServiceZV<TServiceMaquetteReleve>);
    RecenserFabriqueServiceLocalZV(73, &FabriqueServiceZV<TServiceModificationTraduction>);
    RecenserFabriqueServiceLocalZV(94, &FabriqueServiceZV<TServiceProfesseur>);
    RecenserFabriqueServiceLocalZV(99, &FabriqueServiceZV<TServicePublicationSurInternet>);
    RecenserFabriqueServiceLocalZV(108, &FabriqueServiceZV<TServiceRessource>);
    RecenserFabriqueServiceLocalZV(122, &FabriqueServiceZV<TServiceFichierParametreUtilisateur>);
}

} // namespace zv
