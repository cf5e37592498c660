#include "services/resultatsbasezv.h"

namespace zv {

QString TResultatBaseArticleProtege::GetMessage() {
    return QStringLiteral("Article protégé");
}

QString TResultatBaseIdentifiantDejaAffecte::GetMessage() {
    return QStringLiteral("Cet identifiant est déjà affecté à un autre élément");
}

QString TResultatBaseIdentifiantCASDejaAffecte::GetMessage() {
    return QStringLiteral("Modification de l'identifiant CAS interdite car une valeur est déjà renseignée");
}

QString TResultatBasePasAccesAuCours::GetMessage() {
    return QStringLiteral("Vous n'avez pas accès au cours");
}

QString TResultatBaseCreationTDOuOptionSansPartition::GetMessage() {
    return QStringLiteral("Impossible de créer un TD ou une option sans partition");
}

QString TResultatBaseRessourceDansGroupe::GetMessage() {
    return QStringLiteral("La ressource est déjà dans un groupe");
}

QString TResultatBaseRessourceErronnee::GetMessage() {
    return QStringLiteral("La ressource est érronée");
}

QString TResultatBaseNombreSallesTropFaible::GetMessage() {
    return QStringLiteral("Le nombre de salles est trop faible");
}

QString TResultatBaseCapaciteSalleInsuffisante::GetMessage() {
    return QStringLiteral("Cette salle a une capacité insuffisante pour appartenir au groupe.");
}

QString TResultatBasePlusDUneSalleUtilisee::GetMessage() {
    return QStringLiteral("Plus d'une salle est utilisée");
}

QString TResultatBasePlusDUneSalleSimultanee::GetMessage() {
    return QStringLiteral("Plus d'une salle simultanée");
}

QString TResultatBaseGroupeDeSalleNonVide::GetMessage() {
    return QStringLiteral("Le groupe de salles est non vide");
}

QString TResultatBaseMatiereExisteDansCursus::GetMessage() {
    return QStringLiteral("Le cursus contient déjà au moins une matière de ce module");
}

QString TResultatBaseLibelleMatiereExisteDansCursus::GetMessage() {
    return QStringLiteral("Le libellé existe déjà dans les cursus liés");
}

QString TResultatBaseLiensPartieEntreClasseEtTDOption::GetMessage() {
    return QStringLiteral("On ne peut pas créer de PointeurLiensPartie entre une promotion et un de ses TD/options");
}

QString TResultatBaseIncompatibiliteAffiliationLiensPartie::GetMessage() {
    return QStringLiteral("Incompatibilité d'affiliation");
}

QString TResultatBaseIncompatibiliteEdtLiensPartie::GetMessage() {
    return QStringLiteral("Les ressources ont un emploi du temps incompatible");
}

QString TResultatBaseElementAffecteAAutreElement::GetMessage() {
    return QStringLiteral("L'élement est déjà affecté");
}

QString TResultatBaseAnnulationElementAffecteAAutreElement::GetMessage() {
    return QStringLiteral("L'élement est déjà affecté");
}

QString TResultatBaseModificationHorsDomaine::GetMessage() {
    return QStringLiteral("La modification demandée est inefficace sur le domaine");
}

QString TResultatBaseCompactageImpossible::GetMessage() {
    return QStringLiteral("Les cours fils ne sont pas compactables");
}

QString TResultatBaseFractionnementImpossible::GetMessage() {
    return QStringLiteral("Le cours n'est pas fractionnable avec les paramètres passés");
}

QString TResultatBaseDepassementNbMaxProfesseurs::GetMessage() {
    return QStringLiteral("Le nombre maximal d'enseignants est déjà atteint.");
}

QString TResultatBaseModifArticleParDefautFamilles::GetMessage() {
    return QStringLiteral("Pour la famille CFA, \"Matière\" est obligatoire");
}

QString TResultatBaseSMSimpossibleResponsableSansNoTelephone::GetMessage() {
    return QStringLiteral("Seuls les parents ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
}

QString TResultatBaseSMSimpossibleProfSansNoTelephone::GetMessage() {
    return QStringLiteral("Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
}

QString TResultatBaseSMSimpossibleEtudiantSansNoTelephone::GetMessage() {
    return QStringLiteral("Seuls les étudiants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
}

QString TResultatBaseReceptionEmailimpossibleSansEmail::GetMessage() {
    return QStringLiteral("Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.");
}

QString TResultatBaseAffectationMaquetteParDefaut::GetMessage() {
    return QStringLiteral("Pour modifier la maquette par défaut, vous devez désigner la nouvelle.");
}

QString TResultatBaseAffectationSiteParDefaut::GetMessage() {
    return QStringLiteral("Pour modifier le site par défaut, vous devez désigner le nouveau.");
}

QString TResultatBaseAffectationCalendrierParDefaut::GetMessage() {
    return QStringLiteral("Pour modifier le calendrier par défaut, vous devez désigner le nouveau.");
}

QString TResultatBaseNommerRegroupementImpossibleCauseDomaine::GetMessage() {
    return QStringLiteral("Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.");
}

QString TResultatBaseNommerRegroupementImpossiblePasPublics::GetMessage() {
    return QStringLiteral("Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.");
}

QString TResultatBaseNommerRegroupementImpossibleCausePasCree::GetMessage() {
    return QStringLiteral("La création du regroupement a échoué.");
}

QString TResultatBaseContexteIncorrect::GetMessage() {
    return QStringLiteral("Contexte d'appel incorrect");
}

} // namespace zv
