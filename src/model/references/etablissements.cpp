#include "model/references/etablissements.h"

namespace zv {

QString TexteOrigineConstruction(TypeOrigineConstruction AOrigine) {
    return AOrigine == TypeOrigineConstruction::OC_NouvelleBase ? QStringLiteral("NouvelleBase") : QStringLiteral("Autre");
}

QString TexteRangEtablissement(uint32_t ARang) {
    switch (ARang) {
    case 0:
        return QStringLiteral("Principal");
    case 1:
        return QStringLiteral("Secondaire");
    default:
        return QString();
    }
}

TXiGenreEtablissement::TXiGenreEtablissement()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})) {}

TXiEtablissement::TXiEtablissement(TXiGenreEtablissement* AXiGenres)
    : FXiGenres(AXiGenres), FIndexRang(CreerIndex(false, {QStringLiteral("RangEtablissement")})),
      FIndexRNE(CreerIndex(true, {QStringLiteral("NumeroRNE")})),
      FIndexGenre(CreerIndex(false, {QStringLiteral("NumeroGenreEtablissement")})) {}

QString TXiEtablissement::NomParDefaut() {
    return QStringLiteral("Établissement principal");
}

void TXiEtablissement::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroGenreEtablissement"), FXiGenres, true);
}

void TXiEtablissement::InitialiserArticle(TypeEtablissement& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.RangEtablissement = 0;
    AArticle.Nom = NomParDefaut();
    AArticle.NumeroGenreEtablissement = 0;
    AArticle.Sensible = false;
    AArticle.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
}

void TXiEtablissement::Vider() {
    TXiClientServeur::Vider();
    FNumeroEtablissementPrincipal = 0;
}

} // namespace zv
