#include "model/subjects/matieres.h"

#include "foundation/types/methodesmathematique.h"
#include "model/users/copiesutilisateurs.h"

#include <cmath>
#include <limits>

namespace zv {

// ---- Subjects

TXiMatiere::TXiMatiere(TXiCopieUtilisateur* AXiCopieUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur),
      FIndexLibelleCode(CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")})) {
    FIndexCodeLibelle = CreerIndex(false, {QStringLiteral("CodeMatiere"), QStringLiteral("Libelle")});
    FIndexNomComplet = CreerIndex(false, {QStringLiteral("NomComplet"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
    CreerIndex(false, {QStringLiteral("Identifiant")});
    FIndexProprietaire =
        CreerIndex(false, {QStringLiteral("Proprietaire"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
    FIndexCouleur = CreerIndex(false, {QStringLiteral("CouleurMatiere"), QStringLiteral("Libelle"), QStringLiteral("CodeMatiere")});
}

void TXiMatiere::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FXiCopieUtilisateur)
        DeclarerReference(QStringLiteral("Proprietaire"), FXiCopieUtilisateur, true);
}

void TXiMatiere::InitialiserArticle(TypeMatiere& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.EstPublie = true;
    if (FXiCopieUtilisateur)
        AArticle.Proprietaire = FXiCopieUtilisateur->NumeroCopieUtilisateurCourant();
    AArticle.CouleurMatiere = 0x808080;
}

uint32_t TXiMatiere::MatiereDeLibelleEtCode(const QString& ALibelle, const QString& ACode) const {
    TypeMatiere cle{};
    cle.Libelle = ALibelle;
    cle.CodeMatiere = ACode;
    return FIndexLibelleCode->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiMatiere::MatieresDeCopieGroupe(uint32_t ACopieGroupe) const {
    if (!FXiCopieUtilisateur)
        return {};
    return NumerosDeCopieGroupe(*this, &TypeMatiere::Proprietaire, *FXiCopieUtilisateur, ACopieGroupe);
}

TypeEnsembleRessourceEx TXiMatiere::EnsembleRessourceEx(const TCardinalDynArray& ANumeros) {
    TypeEnsembleRessourceEx ensemble;
    ensemble.Assign(TableauRessourcesEx(TypeGenreRessourceEx::MatiereEx, ANumeros));
    return ensemble;
}

// ---- Incompatibilities

TXiRelationMatieres::TXiRelationMatieres(TXiMatiere* AXiMatiere)
    : FXiMatiere(AXiMatiere),
      FIndexMatieres(CreerIndex(true, {QStringLiteral("NumeroMatiere1"), QStringLiteral("NumeroMatiere2")})) {
    CreerIndex(false, {QStringLiteral("NumeroMatiere2"), QStringLiteral("NumeroMatiere1")});
}

void TXiRelationMatieres::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroMatiere1"), FXiMatiere, false);
    DeclarerReference(QStringLiteral("NumeroMatiere2"), FXiMatiere, false);
}

uint32_t TXiRelationMatieres::RelationDeMatieres(uint32_t AMatiere1, uint32_t AMatiere2) const {
    TypeRelationMatieres cle{};
    cle.NumeroMatiere1 = AMatiere1;
    cle.NumeroMatiere2 = AMatiere2;
    return FIndexMatieres->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationMatieres::MatieresIncompatibles(uint32_t AMatiere) const {
    const TypeMatiere* matiere = FXiMatiere->ArticleDeNumero(AMatiere, cAbsentNil);
    if (!matiere)
        return {};
    TCardinalDynArray matieres;
    for (uint32_t relation : RelationsDeMatiere(AMatiere)) {
        const uint32_t autre = Donnees(relation)->NumeroMatiere2;
        if (autre != AMatiere || matiere->MaxHeuresJour == 0)
            matieres.append(autre);
    }
    return matieres;
}

bool TXiRelationMatieres::MatieresSontIncompatibles(uint32_t AMatiere1, uint32_t AMatiere2) const {
    if (RelationDeMatieres(AMatiere1, AMatiere2) == 0)
        return false;
    return AMatiere1 != AMatiere2 || ChampDeNumero(*FXiMatiere, AMatiere1, &TypeMatiere::MaxHeuresJour) == 0;
}

// ---- Weightings

namespace matieres {

int32_t ComparerReels(double A, double B) {
    return A < B ? -1 : B < A ? 1 : 0;
}

int32_t ComparerPonderationsParValeur(void*, const void* ARecord, const void* AKey, int32_t) {
    return ComparerReels(TXiPonderation::ValeurDeRecordPonderation(*static_cast<const TypePonderation*>(ARecord)),
                         TXiPonderation::ValeurDeRecordPonderation(*static_cast<const TypePonderation*>(AKey)));
}

int64_t ValeurEnMilliemes(const TypePonderation& APonderation) {
    return std::llrint(TXiPonderation::ValeurDeRecordPonderation(APonderation) * 1000);
}

int32_t ComparerPonderationsParMillieme(void*, const void* ARecord, const void* AKey, int32_t) {
    const int64_t a = ValeurEnMilliemes(*static_cast<const TypePonderation*>(ARecord));
    const int64_t b = ValeurEnMilliemes(*static_cast<const TypePonderation*>(AKey));
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace matieres

TXiPonderation::TXiPonderation()
    : FIndexFraction(CreerIndex(true, {QStringLiteral("Denominateur"), QStringLiteral("Numerateur")})),
      FIndexValeurMillieme(TIndexComparaison_::CreateParComparateur(
          this, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr, &matieres::ComparerPonderationsParMillieme,
          nullptr, {})),
      FIndexValeur(TIndexComparaison_::CreateParComparateur(this, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr,
                                                            &matieres::ComparerPonderationsParValeur, nullptr, {})) {}

void TXiPonderation::InitialiserArticle(TypePonderation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Numerateur = 1;
    AArticle.Denominateur = 1;
}

void TXiPonderation::Vider() {
    TXiClientServeur::Vider();
    FPonderationParDefaut = 0;
}

double TXiPonderation::ValeurDeRecordPonderation(const TypePonderation& APonderation) {
    return APonderation.Denominateur == 0 ? 0.0 : double(APonderation.Numerateur) / APonderation.Denominateur;
}

double TXiPonderation::ValeurDePonderation(uint32_t ANumero) const {
    const TypePonderation* ponderation = ArticleDeNumero(ANumero, cAbsentNil);
    return ponderation ? ValeurDeRecordPonderation(*ponderation) : 0.0;
}

int32_t TXiPonderation::ValeurPonderee(int32_t AQuantite, uint32_t APonderationAvant, int32_t APartAvant,
                                       uint32_t APonderationApres, int32_t APartApres) const {
    if (AQuantite == 0 || int64_t(APartAvant) + APartApres == 0)
        return 0;
    const TypePonderation* avant = ArticleDeNumero(APonderationAvant, cAbsentNil);
    const TypePonderation* apres = ArticleDeNumero(APonderationApres, cAbsentNil);
    if (!avant || !apres)
        return 0;
    const int32_t quantiteAvant = MulDivArrondi(AQuantite, APartAvant, APartAvant + APartApres);
    const int32_t quantiteApres = AQuantite - quantiteAvant;
    // A share under a weighting of denominator 0 weighs 0, as the weighting's value does.
    const auto part = [](int32_t AQuantitePart, const TypePonderation& APonderation) {
        return APonderation.Denominateur == 0
                   ? 0
                   : MulDivArrondi(AQuantitePart, APonderation.Numerateur, APonderation.Denominateur);
    };
    return part(quantiteAvant, *avant) + part(quantiteApres, *apres);
}

uint32_t TXiPonderation::PonderationDeFraction(int32_t ANumerateur, int32_t ADenominateur) const {
    TypePonderation cle{};
    cle.Numerateur = ANumerateur;
    cle.Denominateur = ADenominateur;
    return FIndexFraction->ChercherNumero(&cle, 2);
}

// ---- Groupings and typologies

TXiRegroupementCours::TXiRegroupementCours() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

TXiTypologieCours::TXiTypologieCours() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

void TXiTypologieCours::InitialiserArticle(TypeTypologieCours& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Couleur = CouleurTypologieParDefaut();
}

QString TXiTypologieCours::NomTypologieParDefaut() {
    return QStringLiteral("Aucun");
}

bool TXiTypologieCours::EstAucune(uint32_t ANumero) const {
    const TypeTypologieCours* typologie = ArticleDeNumero(ANumero, cAbsentNil);
    return typologie && typologie->Nom == NomTypologieParDefaut();
}

TCardinalDynArray TXiTypologieCours::TypologiesSaufDefaut() const {
    TCardinalDynArray numeros;
    FIndexNom->ListeNumeros(numeros);
    numeros.removeAll(FTypologieParDefaut);
    return numeros;
}

} // namespace zv
