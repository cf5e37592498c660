#include "model/references/listesreference.h"

namespace zv {

namespace listesreference {

QStringList Champs(const char* AChamp) {
    return {QString::fromLatin1(AChamp)};
}

} // namespace listesreference

using listesreference::Champs;

TXiCivilite::TXiCivilite() : FIndexNom(CreerIndex(true, Champs("Nom"))) {}

TXiPays::TXiPays()
    : FIndexCode(CreerIndex(false, Champs("Code"))), FIndexNom(CreerIndex(true, Champs("Nom"))),
      FIndexNationalite(CreerIndex(true, Champs("Nationalite"))) {}

TXiLieu::TXiLieu(TXiPays* AXiPays)
    : FXiPays(AXiPays), FIndexPays(CreerIndex(false, Champs("NumeroPays"))),
      FIndexLibelle(CreerIndex(true, Champs("Libelle"))) {}

void TXiLieu::DeclarerReferences() {
    TXiListeReference::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroPays"), FXiPays, true);
}

TXiProvince::TXiProvince() : FIndexNom(CreerIndex(true, Champs("Nom"))) {}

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
    CreerIndex(true, Champs("Libelle"));
}

TXiSituation::TXiSituation() {
    CreerIndex(true, Champs("Libelle"));
}

TXiLienParente::TXiLienParente() {
    CreerIndex(true, Champs("Libelle"));
}

TXiModaliteAdmission::TXiModaliteAdmission() {
    CreerIndex(true, Champs("Libelle"));
}

QStringList TXiModaliteAdmission::LibellesDeModalitesAdmission(const TCardinalDynArray& ANumeros) const {
    QStringList libelles;
    libelles.reserve(qsizetype(ANumeros.size()));
    for (uint32_t numero : ANumeros)
        libelles.append(LibelleDeModaliteAdmission(numero));
    return libelles;
}

TXiAssurance::TXiAssurance() : FIndexNom(CreerIndex(true, Champs("Nom"))) {}

TXiMotifCotisation::TXiMotifCotisation() : FIndexNom(CreerIndex(true, Champs("Nom"))) {}

TXiMutuelle::TXiMutuelle() : FIndexNom(CreerIndex(true, Champs("Nom"))) {}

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
