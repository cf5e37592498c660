#include "model/internships/stages.h"

#include "model/curricula/programmes.h"
#include "model/documents/fichierexterne.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"

#include <QtCore/QHash>

namespace zv {

// ---- Companies

TXiEntreprise::TXiEntreprise(const TTablesEntreprise& ATables) : FTables(ATables) {
    CreerIndex(false, {QStringLiteral("Nom")});
    CreerIndex(false, {QStringLiteral("NumeroActiviteEntreprise")});
    CreerIndex(false, {QStringLiteral("Responsable.NumeroCivilite")});
    FIndexProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});
    CreerIndex(false, {QStringLiteral("Responsable.NumeroFonction")});
    CreerIndex(false, {QStringLiteral("Adresse.Ville")});
    CreerIndex(false, {QStringLiteral("Adresse.NumeroPays")});
    CreerIndex(false, {QStringLiteral("Adresse.NumeroProvince")});
}

void TXiEntreprise::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    const std::pair<const char*, TXiClientServeur_*> references[] = {
        {"NumeroActiviteEntreprise", FTables.XiActivite}, {"Responsable.NumeroCivilite", FTables.XiCivilite},
        {"Proprietaire", FTables.XiCopieUtilisateur},     {"Responsable.NumeroFonction", FTables.XiFonction},
        {"Adresse.Ville", FTables.XiLieu},                {"Adresse.NumeroPays", FTables.XiPays},
        {"Adresse.NumeroProvince", FTables.XiProvince}};
    for (const auto& [champ, table] : references)
        if (table)
            DeclarerReference(QString::fromLatin1(champ), table, true);
}

void TXiEntreprise::InitialiserArticle(TypeEntreprise& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Proprietaire = FTables.XiCopieUtilisateur ? FTables.XiCopieUtilisateur->NumeroCopieUtilisateurCourant() : 0;
}

TCardinalDynArray TXiEntreprise::EntreprisesDeCopieGroupe(uint32_t ACopieGroupe) const {
    return FTables.XiCopieUtilisateur
               ? NumerosDeCopieGroupe(*this, &TypeEntreprise::Proprietaire, *FTables.XiCopieUtilisateur, ACopieGroupe)
               : TCardinalDynArray();
}

// ---- Supervisors

TXiMaitreDeStage::TXiMaitreDeStage(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopies,
                                   TXiEntreprise* AXiEntreprise, TXiFonctionDansEntreprise* AXiFonction)
    : FXiCivilite(AXiCivilite), FXiCopies(AXiCopies), FXiEntreprise(AXiEntreprise), FXiFonction(AXiFonction) {
    CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenoms"), QStringLiteral("NumeroEntreprise")});
    CreerIndex(false, {QStringLiteral("NumeroCivilite")});
    FIndexProprietaire = CreerIndex(false, {QStringLiteral("Proprietaire")});
    CreerIndex(false, {QStringLiteral("NumeroEntreprise")});
    CreerIndex(false, {QStringLiteral("NumeroFonction")});
}

void TXiMaitreDeStage::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiCivilite)
        DeclarerReference(QStringLiteral("NumeroCivilite"), FXiCivilite, true);
    if (FXiCopies)
        DeclarerReference(QStringLiteral("Proprietaire"), FXiCopies, true);
    DeclarerReference(QStringLiteral("NumeroEntreprise"), FXiEntreprise, false);
    if (FXiFonction)
        DeclarerReference(QStringLiteral("NumeroFonction"), FXiFonction, true);
}

void TXiMaitreDeStage::InitialiserArticle(TypeMaitreDeStage& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Proprietaire = FXiCopies ? FXiCopies->NumeroCopieUtilisateurCourant() : 0;
}

TCardinalDynArray TXiMaitreDeStage::MaitresDeStageDeCopieGroupe(uint32_t ACopieGroupe) const {
    return FXiCopies ? NumerosDeCopieGroupe(*this, &TypeMaitreDeStage::Proprietaire, *FXiCopies, ACopieGroupe)
                     : TCardinalDynArray();
}

// ---- Internships

TXiStage::TXiStage(const TParametresConfiguration* AConfiguration, TXiEleve* AXiEleve, TXiEntreprise* AXiEntreprise,
                   TXiMaitreDeStage* AXiMaitreDeStage, TXiRessource* AXiRessource)
    : FConfiguration(AConfiguration), FXiEleve(AXiEleve), FXiEntreprise(AXiEntreprise),
      FXiMaitreDeStage(AXiMaitreDeStage), FXiRessource(AXiRessource),
      FIndexEtudiant(CreerIndex(true, {QStringLiteral("NumeroEtudiant"), QStringLiteral("NumeroEntreprise"),
                                       QStringLiteral("NumeroMaitreDeStage")})) {
    CreerIndex(false, {QStringLiteral("NumeroEntreprise")});
    CreerIndex(false, {QStringLiteral("NumeroMaitreDeStage")});
    CreerIndex(false, {QStringLiteral("NumeroEnseignantResponsable")});
    CreerIndex(false, {QStringLiteral("NumeroEnseignantTuteur")});
}

void TXiStage::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroEtudiant"), FXiEleve, false);
    DeclarerReference(QStringLiteral("NumeroEntreprise"), FXiEntreprise, true);
    DeclarerReference(QStringLiteral("NumeroMaitreDeStage"), FXiMaitreDeStage, true);
    if (FXiRessource) {
        DeclarerReference(QStringLiteral("NumeroEnseignantResponsable"), FXiRessource, true);
        DeclarerReference(QStringLiteral("NumeroEnseignantTuteur"), FXiRessource, true);
    }
}

TypeDevise TXiStage::DeviseConfiguree() const {
    return FConfiguration ? FConfiguration->GetDeviseCoutHoraire() : TypeDevise::DCH_Euro;
}

void TXiStage::InitialiserArticle(TypeStage& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Devise = DeviseConfiguree();
}

TCardinalDynArray TXiStage::TrierStagesParEtudiant(const TCardinalDynArray& AStages) const {
    QHash<uint32_t, uint32_t> stageDeEtudiant;
    stageDeEtudiant.reserve(AStages.size());
    TCardinalDynArray etudiants;
    for (uint32_t stage : AStages) {
        const TypeStage* article = ArticleDeNumero(stage, cAbsentNil);
        if (!article)
            continue;
        if (!stageDeEtudiant.contains(article->NumeroEtudiant))
            etudiants.append(article->NumeroEtudiant);
        stageDeEtudiant.insert(article->NumeroEtudiant, stage);
    }
    TCardinalDynArray tries;
    if (FXiEleve)
        FXiEleve->IndexNomPrenom()->TrierNumeros(etudiants, tries, false);
    TCardinalDynArray resultat;
    for (uint32_t etudiant : std::as_const(tries))
        resultat.append(stageDeEtudiant.value(etudiant));
    return resultat;
}

// ---- Periods, benefits and documents of an internship

TXiDatesDeStage::TXiDatesDeStage(TXiStage* AXiStage) : FXiStage(AXiStage) {
    CreerIndex(false, {QStringLiteral("DateDebut")});
    FIndexStage = CreerIndex(false, {QStringLiteral("NumeroStage")});
}

void TXiDatesDeStage::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroStage"), FXiStage, false);
}

TXiRelationStageAvantageEnNature::TXiRelationStageAvantageEnNature(TXiAvantageEnNature* AXiAvantage,
                                                                   TXiStage* AXiStage)
    : FXiAvantage(AXiAvantage), FXiStage(AXiStage),
      FIndexStageAvantage(CreerIndex(true, {QStringLiteral("NumeroStage"), QStringLiteral("NumeroAvantageEnNature")})),
      FIndexAvantage(CreerIndex(false, {QStringLiteral("NumeroAvantageEnNature")})) {}

void TXiRelationStageAvantageEnNature::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroAvantageEnNature"), FXiAvantage, false);
    DeclarerReference(QStringLiteral("NumeroStage"), FXiStage, false);
}

uint32_t TXiRelationStageAvantageEnNature::RelationDe(uint32_t AStage, uint32_t AAvantage) const {
    const TypeRelationStageAvantageEnNature cle{0, AStage, AAvantage};
    return FIndexStageAvantage->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationStageAvantageEnNature::AvantagesDeStage(uint32_t AStage) const {
    TCardinalDynArray avantages;
    for (uint32_t numero : RelationsDeStage(AStage))
        avantages.append(Donnees(numero)->NumeroAvantageEnNature);
    return avantages;
}

TXiDocumentDeStage::TXiDocumentDeStage(TXiFichierExterne* AXiFichierExterne, TXiStage* AXiStage)
    : FXiFichierExterne(AXiFichierExterne), FXiStage(AXiStage),
      FIndexStage(CreerIndex(false, {QStringLiteral("NumeroStage")})) {
    CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});
}

void TXiDocumentDeStage::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FXiFichierExterne, false);
    DeclarerReference(QStringLiteral("NumeroStage"), FXiStage, false);
}

QString TXiDocumentDeStage::CheminRelatifDocument(uint32_t AStage, const QString& ANomFichier) const {
    const uint32_t ident = FXiStage->IdentDepuisNumeroExistant(AStage);
    return CheminDocumentDansDossier(FXiFichierExterne, genres_fichier_externe::DocStage, ident, ANomFichier);
}

} // namespace zv
