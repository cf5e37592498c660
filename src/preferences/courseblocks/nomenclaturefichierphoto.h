#pragma once
// The name of a person's photo file: up to three elements joined by two delimiters
// ("Durand.Jean.12031990"), and the reading of the older schemes.

#include "foundation/types/typeinfo.h"
#include "model/messages/typesmessages.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeElementNomenclature : uint8_t { EN_Vide, EN_Nom, EN_Prenoms, EN_DateDeNaissance, EN_NumeroNational, EN_Code };
ZV_ENUMERATION_NOMS(TypeElementNomenclature, EN_Vide, EN_Nom, EN_Prenoms, EN_DateDeNaissance, EN_NumeroNational, EN_Code)
using TypeElementsNomenclature = TEnsemble<TypeElementNomenclature::EN_Vide, TypeElementNomenclature::EN_Code>;

enum class TypeNomenclatureFichierPhotoAvant12_0_0 : uint8_t {
    Ph_NumeroNational, Ph_NomPrenoms, Ph_PrenomsNom, Ph_NomPrenomsDateNaissance
};
ZV_ENUMERATION_NOMS(TypeNomenclatureFichierPhotoAvant12_0_0, Ph_NumeroNational, Ph_NomPrenoms, Ph_PrenomsNom,
                    Ph_NomPrenomsDateNaissance)

struct TypeNomenclatureFichierPhoto {
    TypeElementNomenclature NomenclatureDebut = TypeElementNomenclature::EN_Vide;
    QString DelimiteurDebut;
    TypeElementNomenclature NomenclatureSuite = TypeElementNomenclature::EN_Vide;
    QString DelimiteurFin;
    TypeElementNomenclature NomenclatureFin = TypeElementNomenclature::EN_Vide;

    // Name "." first names, then "." and the code for a teacher, "." and the date of birth for a
    // student, nothing more for anyone else.
    void Init(TypeGenreIndividu AGenre);
    // What a scheme may use for that kind of person; none for the kinds without photos by scheme.
    static TypeElementsNomenclature GetElementsDIndividu(TypeGenreIndividu AGenre);

    friend bool operator==(const TypeNomenclatureFichierPhoto&, const TypeNomenclatureFichierPhoto&) = default;
};
ZV_ARTICLE(TypeNomenclatureFichierPhoto, ZV_CHAMP(NomenclatureDebut), ZV_CHAMP(DelimiteurDebut),
           ZV_CHAMP(NomenclatureSuite), ZV_CHAMP(DelimiteurFin), ZV_CHAMP(NomenclatureFin))

// The scheme an older setting stands for; ADelimiteur joins the two elements of the name forms.
void NomenclatureDepuisAvant12(TypeNomenclatureFichierPhotoAvant12_0_0 AAncienne, const QString& ADelimiteur,
                               TypeNomenclatureFichierPhoto& ANomenclature);
// "Nom", "Prénoms", "Date de naissance", "Numéro d'ordre", "Code"; empty for EN_Vide.
QString LibelleElementNomenclature(TypeElementNomenclature AElement);
// The element whose caption is exactly ALibelle (case counts); EN_Vide when none.
TypeElementNomenclature ElementNomenclatureDeLibelle(const QString& ALibelle);

} // namespace zv
