#include "model/references/listesreference.h"

namespace zv {

TXiCivilite::TXiCivilite() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

TXiPays::TXiPays()
    : FIndexCode(CreerIndex(false, {QStringLiteral("Code")})), FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})),
      FIndexNationalite(CreerIndex(true, {QStringLiteral("Nationalite")})) {}

TXiLieu::TXiLieu(TXiPays* AXiPays)
    : FXiPays(AXiPays), FIndexPays(CreerIndex(false, {QStringLiteral("NumeroPays")})),
      FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})) {}

void TXiLieu::DeclarerReferences() {
    TXiListeReference::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroPays"), FXiPays, true);
}

TXiProvince::TXiProvince() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

QList<QPair<QString, uint32_t>> TXiProvince::ListeProvinces() const {
    TCardinalDynArray numeros;
    FIndexNom->ListeNumeros(numeros);
    QList<QPair<QString, uint32_t>> liste;
    liste.reserve(qsizetype(numeros.size()) + 1);
    liste.append({QString(), 0});
    for (uint32_t numero : numeros)
        liste.append({NomDeProvince(numero), numero});
    return liste;
}

TXiProfession::TXiProfession() {
    CreerIndex(true, {QStringLiteral("Libelle")});
}

TXiSituation::TXiSituation() {
    CreerIndex(true, {QStringLiteral("Libelle")});
}

TXiLienParente::TXiLienParente() {
    CreerIndex(true, {QStringLiteral("Libelle")});
}

TXiModaliteAdmission::TXiModaliteAdmission() {
    CreerIndex(true, {QStringLiteral("Libelle")});
}

QStringList TXiModaliteAdmission::LibellesDeModalitesAdmission(const TCardinalDynArray& ANumeros) const {
    QStringList libelles;
    libelles.reserve(qsizetype(ANumeros.size()));
    for (uint32_t numero : ANumeros)
        libelles.append(LibelleDeModaliteAdmission(numero));
    return libelles;
}

TXiAssurance::TXiAssurance() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

TXiMotifCotisation::TXiMotifCotisation() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

TXiMutuelle::TXiMutuelle() : FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})) {}

QString LibelleCotisation(TypeCotisation ACotisation) {
    switch (ACotisation) {
    case TypeCotisation::TC_Oui:
        return QStringLiteral("Oui");
    case TypeCotisation::TC_Non:
        return QStringLiteral("Non");
    default:
        return QString();
    }
}

} // namespace zv
