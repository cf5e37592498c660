#include "services/initialisation.h"

#include "foundation/core/metainfo.h"
#include "model/base/basexizv.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "queries/initialisation.h"
#include "services/exceptionsservices.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"
#include "services/serviceabsenceeleve.h"
#include "services/serviceappel.h"
#include "services/serviceeleve.h"
#include "services/servicefamille.h"
#include "services/servicefichierexterneserveur.h"
#include "services/serviceressource.h"

namespace zv {

namespace initialisationservices {

// The services of this layer on the local proxies of every base.
void RecenserServicesLocaux(TProxiesServicesLocauxZV& AListe, TBaseXiZV& ABaseXi) {
    if (ABaseXi.XiFichierExterne)
        RecenserServiceFichierExterneServeur(&AListe, ABaseXi.XiFichierExterne, &ABaseXi);
    if (ABaseXi.XiRessource)
        RecenserServiceRessource(&AListe, &ABaseXi);
    if (ABaseXi.XiAbsenceEleve)
        RecenserServiceAbsenceEleve(&AListe, &ABaseXi);
    if (ABaseXi.XiEleve && ABaseXi.XiAuthentifiant)
        RecenserServiceEleve(&AListe, &ABaseXi);
    if (ABaseXi.XiAppel)
        RecenserServiceAppel(&AListe, &ABaseXi);
    if (ABaseXi.XiAppreciation)
        RecenserServiceAppreciation(&AListe, &ABaseXi);
    if (ABaseXi.XiFamille && ABaseXi.XiRelationFamille)
        RecenserServiceFamille(&AListe, &ABaseXi);
}

} // namespace initialisationservices

void InitialiserServices() {
    InitialiserRequetes();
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
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossibleCauseDomaine::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossiblePasPublics::Classe());
    DeclarerMetaInfoClasse(TResultatBaseNommerRegroupementImpossibleCausePasCree::Classe());
    DeclarerMetaInfoClasse(TResultatBaseContexteIncorrect::Classe());
    DeclarerMetaInfoClasse(EArgumentInvalide::Classe());
    DeclarerMetaInfoClasse(EContenuArticleAvecRefInvalide::Classe());
    DeclarerMetaInfoClasse(EReferenceInvalide::Classe());
    DeclarerMetaInfoClasse(EEtapeRefusee::Classe());
    DeclarerMetaInfoClasse(EOperationNonApplicable::Classe());
    DeclarerMetaInfoClasse(EErreurAnormale::Classe());
    DeclarerMetaInfoClasse(EAmenagementDomaineFerie::Classe());
    DeclarerMetaInfoClasse(TSerialisateurNumeroArticle::Classe());
    DeclarerMetaInfoClasse(TSerialisateurNumeroEtGenreArticle::Classe());
    DeclarerMetaInfoClasse(TSerialisateurArticle::Classe());
    DeclarerServiceInvocable<IServiceFichierExterneServeur, TRelaisServiceFichierExterneServeur>();
    RecenserEtapeServicesLocauxZV(&initialisationservices::RecenserServicesLocaux);
}

} // namespace zv
