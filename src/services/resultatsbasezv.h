#pragma once
// The refusals of the application's services: each result names one reason with a fixed text and
// is an error; a few are also cancellations, which array operations count among the cancelled
// elements. TResultatBaseContexteIncorrect answers a call made with a missing argument.
//
//     Ref<IResultat> resultat = Creer<TResultatBaseArticleProtege>(true);
//     resultat->CreerException()->Raise();

#include "storage/errors/resultatsbase.h"

namespace zv {

class TResultatBaseArticleProtege : public TResultatBase {
    ZV_CLASSE(TResultatBaseArticleProtege, TResultatBase)
public:
    explicit TResultatBaseArticleProtege(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseIdentifiantDejaAffecte : public TResultatBase {
    ZV_CLASSE(TResultatBaseIdentifiantDejaAffecte, TResultatBase)
public:
    explicit TResultatBaseIdentifiantDejaAffecte(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseIdentifiantCASDejaAffecte : public TResultatBase {
    ZV_CLASSE(TResultatBaseIdentifiantCASDejaAffecte, TResultatBase)
public:
    explicit TResultatBaseIdentifiantCASDejaAffecte(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBasePasAccesAuCours : public TResultatBase {
    ZV_CLASSE(TResultatBasePasAccesAuCours, TResultatBase)
public:
    explicit TResultatBasePasAccesAuCours(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseCreationTDOuOptionSansPartition : public TResultatBase {
    ZV_CLASSE(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase)
public:
    explicit TResultatBaseCreationTDOuOptionSansPartition(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseRessourceDansGroupe : public TResultatBase {
    ZV_CLASSE(TResultatBaseRessourceDansGroupe, TResultatBase)
public:
    explicit TResultatBaseRessourceDansGroupe(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseRessourceErronnee : public TResultatBase {
    ZV_CLASSE(TResultatBaseRessourceErronnee, TResultatBase)
public:
    explicit TResultatBaseRessourceErronnee(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseNombreSallesTropFaible : public TResultatBase {
    ZV_CLASSE(TResultatBaseNombreSallesTropFaible, TResultatBase)
public:
    explicit TResultatBaseNombreSallesTropFaible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseCapaciteSalleInsuffisante : public TResultatBase {
    ZV_CLASSE(TResultatBaseCapaciteSalleInsuffisante, TResultatBase)
public:
    explicit TResultatBaseCapaciteSalleInsuffisante(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBasePlusDUneSalleUtilisee : public TResultatBase {
    ZV_CLASSE(TResultatBasePlusDUneSalleUtilisee, TResultatBase)
public:
    explicit TResultatBasePlusDUneSalleUtilisee(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBasePlusDUneSalleSimultanee : public TResultatBase {
    ZV_CLASSE(TResultatBasePlusDUneSalleSimultanee, TResultatBase)
public:
    explicit TResultatBasePlusDUneSalleSimultanee(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseGroupeDeSalleNonVide : public TResultatBase {
    ZV_CLASSE(TResultatBaseGroupeDeSalleNonVide, TResultatBase)
public:
    explicit TResultatBaseGroupeDeSalleNonVide(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseMatiereExisteDansCursus : public TResultatBase {
    ZV_CLASSE(TResultatBaseMatiereExisteDansCursus, TResultatBase)
public:
    explicit TResultatBaseMatiereExisteDansCursus(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseLibelleMatiereExisteDansCursus : public TResultatBase {
    ZV_CLASSE(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase)
public:
    explicit TResultatBaseLibelleMatiereExisteDansCursus(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseLiensPartieEntreClasseEtTDOption : public TResultatBase {
    ZV_CLASSE(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase)
public:
    explicit TResultatBaseLiensPartieEntreClasseEtTDOption(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseIncompatibiliteAffiliationLiensPartie : public TResultatBase {
    ZV_CLASSE(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase)
public:
    explicit TResultatBaseIncompatibiliteAffiliationLiensPartie(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseIncompatibiliteEdtLiensPartie : public TResultatBase {
    ZV_CLASSE(TResultatBaseIncompatibiliteEdtLiensPartie, TResultatBase)
public:
    explicit TResultatBaseIncompatibiliteEdtLiensPartie(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseElementAffecteAAutreElement : public TResultatBase {
    ZV_CLASSE(TResultatBaseElementAffecteAAutreElement, TResultatBase)
public:
    explicit TResultatBaseElementAffecteAAutreElement(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseAnnulationElementAffecteAAutreElement : public TResultatBase {
    ZV_CLASSE(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase)
public:
    explicit TResultatBaseAnnulationElementAffecteAAutreElement(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseModificationHorsDomaine : public TResultatBase {
    ZV_CLASSE(TResultatBaseModificationHorsDomaine, TResultatBase)
public:
    explicit TResultatBaseModificationHorsDomaine(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseCompactageImpossible : public TResultatBase {
    ZV_CLASSE(TResultatBaseCompactageImpossible, TResultatBase)
public:
    explicit TResultatBaseCompactageImpossible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseFractionnementImpossible : public TResultatBase {
    ZV_CLASSE(TResultatBaseFractionnementImpossible, TResultatBase)
public:
    explicit TResultatBaseFractionnementImpossible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseDepassementNbMaxProfesseurs : public TResultatBase {
    ZV_CLASSE(TResultatBaseDepassementNbMaxProfesseurs, TResultatBase)
public:
    explicit TResultatBaseDepassementNbMaxProfesseurs(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseModifArticleParDefautFamilles : public TResultatBaseArticleParDefaut {
    ZV_CLASSE(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut)
public:
    explicit TResultatBaseModifArticleParDefautFamilles(bool ALibererAZero = false) : TResultatBaseArticleParDefaut(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseSMSimpossibleResponsableSansNoTelephone : public TResultatBaseArticleParDefaut {
    ZV_CLASSE(TResultatBaseSMSimpossibleResponsableSansNoTelephone, TResultatBaseArticleParDefaut)
public:
    explicit TResultatBaseSMSimpossibleResponsableSansNoTelephone(bool ALibererAZero = false) : TResultatBaseArticleParDefaut(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseSMSimpossibleProfSansNoTelephone : public TResultatBaseArticleParDefaut {
    ZV_CLASSE(TResultatBaseSMSimpossibleProfSansNoTelephone, TResultatBaseArticleParDefaut)
public:
    explicit TResultatBaseSMSimpossibleProfSansNoTelephone(bool ALibererAZero = false) : TResultatBaseArticleParDefaut(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseSMSimpossibleEtudiantSansNoTelephone : public TResultatBaseArticleParDefaut {
    ZV_CLASSE(TResultatBaseSMSimpossibleEtudiantSansNoTelephone, TResultatBaseArticleParDefaut)
public:
    explicit TResultatBaseSMSimpossibleEtudiantSansNoTelephone(bool ALibererAZero = false) : TResultatBaseArticleParDefaut(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseReceptionEmailimpossibleSansEmail : public TResultatBaseArticleParDefaut {
    ZV_CLASSE(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut)
public:
    explicit TResultatBaseReceptionEmailimpossibleSansEmail(bool ALibererAZero = false) : TResultatBaseArticleParDefaut(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseAffectationSiteParDefaut : public TResultatBase {
    ZV_CLASSE(TResultatBaseAffectationSiteParDefaut, TResultatBase)
public:
    explicit TResultatBaseAffectationSiteParDefaut(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseAffectationCalendrierParDefaut : public TResultatBase {
    ZV_CLASSE(TResultatBaseAffectationCalendrierParDefaut, TResultatBase)
public:
    explicit TResultatBaseAffectationCalendrierParDefaut(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

// Both layout services' refusal to take the default flag off a layout directly.
class TResultatBaseAffectationMaquetteParDefaut : public TResultatBase {
    ZV_CLASSE(TResultatBaseAffectationMaquetteParDefaut, TResultatBase)
public:
    explicit TResultatBaseAffectationMaquetteParDefaut(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseNommerRegroupementImpossibleCauseDomaine : public TResultatBase {
    ZV_CLASSE(TResultatBaseNommerRegroupementImpossibleCauseDomaine, TResultatBase)
public:
    explicit TResultatBaseNommerRegroupementImpossibleCauseDomaine(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseNommerRegroupementImpossiblePasPublics : public TResultatBase {
    ZV_CLASSE(TResultatBaseNommerRegroupementImpossiblePasPublics, TResultatBase)
public:
    explicit TResultatBaseNommerRegroupementImpossiblePasPublics(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseNommerRegroupementImpossibleCausePasCree : public TResultatBase {
    ZV_CLASSE(TResultatBaseNommerRegroupementImpossibleCausePasCree, TResultatBase)
public:
    explicit TResultatBaseNommerRegroupementImpossibleCausePasCree(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

// Not an error class, yet an error: a transaction ends rolled back and a facade answers false.
class TResultatBaseContexteIncorrect : public TResultat {
    ZV_CLASSE(TResultatBaseContexteIncorrect, TResultat)
public:
    explicit TResultatBaseContexteIncorrect(bool ALibererAZero = false) : TResultat(ALibererAZero) {}
    QString GetMessage() override;
    bool EstErreur() override { return true; }
};

} // namespace zv
