#include "preferences/courseblocks/nomenclaturefichierphoto.h"

namespace zv {


void TypeNomenclatureFichierPhoto::Init(TypeGenreIndividu AGenre) {
    NomenclatureDebut = TypeElementNomenclature::EN_Nom;
    DelimiteurDebut = QStringLiteral(".");
    NomenclatureSuite = TypeElementNomenclature::EN_Prenoms;
    switch (AGenre) {
    case TypeGenreIndividu::GI_Enseignant:
        DelimiteurFin = QStringLiteral(".");
        NomenclatureFin = TypeElementNomenclature::EN_Code;
        break;
    case TypeGenreIndividu::GI_Etudiant:
        DelimiteurFin = QStringLiteral(".");
        NomenclatureFin = TypeElementNomenclature::EN_DateDeNaissance;
        break;
    default:
        DelimiteurFin.clear();
        NomenclatureFin = TypeElementNomenclature::EN_Vide;
        break;
    }
}

TypeElementsNomenclature TypeNomenclatureFichierPhoto::GetElementsDIndividu(TypeGenreIndividu AGenre) {
    switch (AGenre) {
    case TypeGenreIndividu::GI_Enseignant:
        return {TypeElementNomenclature::EN_Vide, TypeElementNomenclature::EN_Nom, TypeElementNomenclature::EN_Prenoms, TypeElementNomenclature::EN_Code};
    case TypeGenreIndividu::GI_Etudiant:
        return {TypeElementNomenclature::EN_Vide, TypeElementNomenclature::EN_Nom, TypeElementNomenclature::EN_Prenoms, TypeElementNomenclature::EN_DateDeNaissance, TypeElementNomenclature::EN_NumeroNational};
    default:
        return {};
    }
}

void NomenclatureDepuisAvant12(TypeNomenclatureFichierPhotoAvant12_0_0 AAncienne, const QString& ADelimiteur,
                               TypeNomenclatureFichierPhoto& ANomenclature) {
    using P = TypeNomenclatureFichierPhotoAvant12_0_0;
    const auto deux = [&](TypeElementNomenclature ADebut, TypeElementNomenclature ASuite) {
        ANomenclature = {ADebut, ADelimiteur, ASuite, QString(), TypeElementNomenclature::EN_Vide};
    };
    switch (AAncienne) {
    case P::Ph_NumeroNational:
        ANomenclature = {TypeElementNomenclature::EN_NumeroNational, QString(), TypeElementNomenclature::EN_Vide, QString(), TypeElementNomenclature::EN_Vide};
        break;
    case P::Ph_NomPrenoms:
        deux(TypeElementNomenclature::EN_Nom, TypeElementNomenclature::EN_Prenoms);
        break;
    case P::Ph_PrenomsNom:
        deux(TypeElementNomenclature::EN_Prenoms, TypeElementNomenclature::EN_Nom);
        break;
    case P::Ph_NomPrenomsDateNaissance:
        ANomenclature = {TypeElementNomenclature::EN_Nom, QStringLiteral("."), TypeElementNomenclature::EN_Prenoms, QStringLiteral("."), TypeElementNomenclature::EN_DateDeNaissance};
        break;
    default:
        ANomenclature.Init(TypeGenreIndividu::GI_Etudiant);
        break;
    }
}

namespace {
const QString& LibelleNomenclaturePhoto(TypeElementNomenclature AElement) {
    static const QString libelles[] = {
        QString(),
        QStringLiteral("Nom"),
        QStringLiteral("Prénoms"),
        QStringLiteral("Date de naissance"),
        QStringLiteral("Numéro d'ordre"),
        QStringLiteral("Code"),
    };
    const auto i = size_t(AElement);
    return i < std::size(libelles) ? libelles[i] : libelles[0];
}
} // namespace

QString LibelleElementNomenclature(TypeElementNomenclature AElement) {
    return LibelleNomenclaturePhoto(AElement);
}

TypeElementNomenclature ElementNomenclatureDeLibelle(const QString& ALibelle) {
    for (int i = int(TypeElementNomenclature::EN_Nom); i <= int(TypeElementNomenclature::EN_Code); ++i)
        if (LibelleNomenclaturePhoto(TypeElementNomenclature(i)) == ALibelle)
            return TypeElementNomenclature(i);
    return TypeElementNomenclature::EN_Vide;
}

} // namespace zv
