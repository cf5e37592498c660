#include "services/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/base/basexizv.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "queries/initialisation.h"
#include "services/erreursactivationserveur.h"
#include "services/exceptionsservices.h"
#include "services/fabriquesserviceslocaux.h"
#include "services/resultatsbasezv.h"
#include "services/servicecopiesutilisateurs.h"
#include "services/serialisateursarticle.h"
#include "services/servicefichierexterneserveur.h"
#include "services/servicetests.h"

namespace zv {

int32_t HauteurPanneauOutils = 0;

namespace initialisationservices {

// The services of this layer given to the local proxies of every base after the external files'.
void RecenserServicesLocaux(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi) {
    if (ABaseXi.XiFichierExterne)
        RecenserServiceFichierExterneServeur(&AListe, ABaseXi.XiFichierExterne, &ABaseXi);
    RecenserServiceTests(&AListe, &ABaseXi);
}

} // namespace initialisationservices

void InitialiserServices() {
    InitialiserRequetes();
    HauteurPanneauOutils = 25;
    DeclarerMetaInfoClasse(TResultatBaseArticleProtege::Classe());
    DeclarerMetaInfoClasse(TResultatBaseIdentifiantDejaAffecte::Classe());
    DeclarerMetaInfoClasse(TResultatBaseIdentifiantCASDejaAffecte::Classe());
    DeclarerMetaInfoClasse(TResultatBasePasAccesAuCours::Classe());
    DeclarerMetaInfoClasse(TResultatBaseCreationTDOuOptionSansPartition::Classe());
    DeclarerMetaInfoClasse(TResultatBaseRessourceDansGroupe::Classe());
    DeclarerMetaInfoClasse(TResultatBaseRessourceErronnee::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNombreSallesTropFaible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseCapaciteSalleInsuffisante::Classe());
    DeclarerMetaInfoClasse(TResultatBasePlusDUneSalleUtilisee::Classe());
    DeclarerMetaInfoClasse(TResultatBasePlusDUneSalleSimultanee::Classe());
    DeclarerMetaInfoClasse(TResultatBaseGroupeDeSalleNonVide::Classe());
    DeclarerMetaInfoClasse(TResultatBaseMatiereExisteDansCursus::Classe());
    DeclarerMetaInfoClasse(TResultatBaseLibelleMatiereExisteDansCursus::Classe());
    DeclarerMetaInfoClasse(TResultatBaseLiensPartieEntreClasseEtTDOption::Classe());
    DeclarerMetaInfoClasse(TResultatBaseIncompatibiliteAffiliationLiensPartie::Classe());
    DeclarerMetaInfoClasse(TResultatBaseIncompatibiliteEdtLiensPartie::Classe());
    DeclarerMetaInfoClasse(TResultatBaseElementAffecteAAutreElement::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAnnulationElementAffecteAAutreElement::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModificationHorsDomaine::Classe());
    DeclarerMetaInfoClasse(TResultatBaseCompactageImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseFractionnementImpossible::Classe());
    DeclarerMetaInfoClasse(TResultatBaseDepassementNbMaxProfesseurs::Classe());
    DeclarerMetaInfoClasse(TResultatBaseModifArticleParDefautFamilles::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSMSimpossibleResponsableSansNoTelephone::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSMSimpossibleProfSansNoTelephone::Classe());
    DeclarerMetaInfoClasse(TResultatBaseSMSimpossibleEtudiantSansNoTelephone::Classe());
    DeclarerMetaInfoClasse(TResultatBaseReceptionEmailimpossibleSansEmail::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAffectationSiteParDefaut::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAffectationMaquetteParDefaut::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossibleCauseDomaine::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossiblePasPublics::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossibleCausePasCree::Classe());
    DeclarerMetaInfoClasse(TResultatBaseContexteIncorrect::Classe());
    DeclarerMetaInfoClasse(TResultatBaseAffectationCalendrierParDefaut::Classe());
    DeclarerMetaInfoClasse(EArgumentInvalide::Classe());
    DeclarerMetaInfoClasse(EContenuArticleAvecRefInvalide::Classe());
    DeclarerMetaInfoClasse(EReferenceInvalide::Classe());
    DeclarerMetaInfoClasse(EEtapeRefusee::Classe());
    DeclarerMetaInfoClasse(EOperationNonApplicable::Classe());
    DeclarerMetaInfoClasse(EErreurAnormale::Classe());
    DeclarerMetaInfoClasse(EAmenagementDomaineFerie::Classe());
    DeclarerErreursActivationDesactivationServeur();
    DeclarerMetaInfoClasse(TSerialisateurNumeroArticle::Classe());
    DeclarerMetaInfoClasse(TSerialisateurNumeroEtGenreArticle::Classe());
    DeclarerMetaInfoClasse(TSerialisateurArticle::Classe());
    DeclarerServiceInvocable<IServiceFichierExterneServeur, TRelaisServiceFichierExterneServeur>();
    RecenserEtapeServicesLocauxZV(&initialisationservices::RecenserServicesLocaux);
    RecenserEtapeServicesLocauxZV(&EtapeSynchronisationUtilisateurs);
    RecenserFabriquesServicesLocauxZV();
}

} // namespace zv
