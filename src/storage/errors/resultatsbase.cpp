#include "storage/errors/resultatsbase.h"

#include "foundation/text/format.h"
#include "records/tables/optionslibrairies.h"

namespace zv {

QString TResultatBaseArticleInexistant::GetMessage() {
    return QStringLiteral("Article Inexistant");
}

void TResultatBaseInfosIndex::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FInfosIndex);
}

QString TResultatBaseInfosIndex::MessageAvecIndex(const QString& ATexte) {
    if (FInfosIndex.isEmpty() || !OptionsLibrairies().debug)
        return ATexte;
    const QString table = FNetXi || !FNomTable.isEmpty() ? FNomTable : QStringLiteral("???");
    return ATexte + Format(QStringLiteral(": %s (%s)"), {FInfosIndex, table});
}

QString TResultatBaseCreationImpossible::GetMessage() {
    return MessageAvecIndex(QStringLiteral("Cet article existe déjà"));
}

QString TResultatBaseModificationImpossible::GetMessage() {
    return MessageAvecIndex(QStringLiteral("Modification impossible"));
}

QString TResultatBaseSuppressionImpossible::GetMessage() {
    return QStringLiteral("Suppression impossible");
}

QString TResultatBaseArticleParDefaut::GetMessage() {
    return QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
}

QString TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
    return QStringLiteral("Erreur sur traitement comptabilisée dans les Echecs");
}

QString TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
    return QStringLiteral("Erreur sur traitement comptabilisée dans les Succes");
}

QString TResultatBaseDroitsInsuffisants::GetMessage() {
    return QStringLiteral("Droits insuffisants");
}

QString TResultatBaseSuppressionElementImpossible::GetMessage() {
    return QStringLiteral("Erreur(s) lors de la suppression d'un article");
}

QString TResultatBaseModificationElementImpossible::GetMessage() {
    return QStringLiteral("Modification impossible");
}

QString TResultatBaseModificationElementParDefautImpossible::GetMessage() {
    return QStringLiteral("C'est un article par défaut !!");
}

QString TResultatLettreOriginaleInexistante::GetMessage() {
    return QStringLiteral("Le modèle original de la lettre type est introuvable sur le disque.");
}

QString TResultatRepertoireLettresOriginalesInexistant::GetMessage() {
    return QStringLiteral("Le répertoire contenant les lettres types originales n'existe pas.");
}

QString TResultatBaseLoginDejaUtilise::GetMessage() {
    return QStringLiteral("Cet identifiant est déjà utilisé !");
}

QString TResultatErreurFichierPhoto::GetMessage() {
    return QStringLiteral("Erreur lors de la manipulation d'un fichier photo");
}

QString TResultatBaseSuppressionTableauPartielle::GetMessage() {
    return QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles");
}

QString TResultatBaseModificationTableauPartielle::GetMessage() {
    return QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles");
}

QString TResultatBaseCreationTableauPartielle::GetMessage() {
    return QStringLiteral("Erreur(s) lors de la création d'un tableau d'articles");
}

namespace resultatsbase {

template <class T>
Ref<IEditionResultatOperationTableau> CreerPartiel(IResultat* AResultat, uint32_t AElement) {
    Ref<T> resultat = Creer<T>(true);
    resultat->AjouterResultatElement(AResultat, AElement, true);
    return resultat.template As<IEditionResultatOperationTableau>();
}

} // namespace resultatsbase

Ref<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle(IResultat* AResultat, uint32_t AElement) {
    return resultatsbase::CreerPartiel<TResultatBaseSuppressionTableauPartielle>(AResultat, AElement);
}

Ref<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle(IResultat* AResultat, uint32_t AElement) {
    return resultatsbase::CreerPartiel<TResultatBaseModificationTableauPartielle>(AResultat, AElement);
}

Ref<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle(IResultat* AResultat, uint32_t AElement) {
    return resultatsbase::CreerPartiel<TResultatBaseCreationTableauPartielle>(AResultat, AElement);
}

} // namespace zv
