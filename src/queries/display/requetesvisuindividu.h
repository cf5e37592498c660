#pragma once
// What the display texts of every kind of individual share: the name modes of letters, the
// interface through which letters address any individual by number, the initials of a first name
// and the one text a password ever shows as.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeAuthentifiant;

enum class TypeModeNomEtPrenom : uint8_t {
    MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom_Prenom, MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenom,
    MNP_INom_IPrenom, MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom, MNP_Prenom_Nom, MNP_Civ_Prenom_Nom, MNP_1er_Prenom,
    MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms, MNP_Nom_Prenoms, MNP_Civ_Nom_Prenoms,
    MNP_Nom_PremierPrenomFormatte, MNP_PremierPrenomFormatte_Nom, MNP_1er_PrenomFormatte
};
ZV_ENUMERATION_NOMS(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom_Prenom,
                    MNP_Nom_IPrenom, MNP_Civ_Nom_IPrenom, MNP_INom_IPrenom, MNP_IPrenom_Nom, MNP_Civ_IPrenom_Nom,
                    MNP_Prenom_Nom, MNP_Civ_Prenom_Nom, MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom,
                    MNP_Prenoms, MNP_Nom_Prenoms, MNP_Civ_Nom_Prenoms, MNP_Nom_PremierPrenomFormatte,
                    MNP_PremierPrenomFormatte_Nom, MNP_1er_PrenomFormatte)

// The civility, name and address of any individual (teacher, student, guardian, staff member,
// company contact, internship tutor) by his number; a missing one gives empty texts. It offers no
// password.
class IRequetesVisuIndividu : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9DEDFAE7-75A6-41E8-8CAD-9B07F67580FF}");
    virtual QString CiviliteIndividuNumero(uint32_t ANumero) = 0;
    virtual QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) = 0;
    virtual QString Adresse1IndividuNumero(uint32_t ANumero) = 0;
    virtual QString Adresse2IndividuNumero(uint32_t ANumero) = 0;
    virtual QString Adresse3IndividuNumero(uint32_t ANumero) = 0;
    virtual QString Adresse4IndividuNumero(uint32_t ANumero) = 0;
    virtual QString CodePostalIndividuNumero(uint32_t ANumero) = 0;
    virtual QString VilleIndividuNumero(uint32_t ANumero) = 0;
    // Always empty.
    virtual QString TexteVideIndividuNumero(uint32_t ANumero) = 0;
    virtual QString ProvinceIndividuNumero(uint32_t ANumero) = 0;
    virtual QString PaysIndividuNumero(uint32_t ANumero) = 0;
};

// "aaa-bbb ccc" gives "A.-B.": the first word's pieces between hyphens, each by its upper-cased
// first letter and "."; an empty piece keeps only its hyphen.
QString InitialesPrenom(const QString& APrenom);

// The name in a mode from the civility text, name and first name, trimmed. Modes 13, 14, 18 and 19
// are empty; mode 20 is the first word of the first name with APremierPrenomFormatte, else empty.
QString NomSelonModeNomEtPrenom(const QString& ACivilite, const QString& ANom, const QString& APrenom,
                                TypeModeNomEtPrenom AMode, bool APremierPrenomFormatte);

// What a password shows as: one fixed mask whenever the credentials hold a password, whatever
// their masking flag, and the empty text without credentials or password. Never the password nor
// its length.
QString TexteMotDePasseAffiche(const TypeAuthentifiant* AAuthentifiant);
inline const QString cMasqueMotDePasse = QStringLiteral("********");

// The locale's upper case.
QString MajusculesLocale(const QString& ATexte);

} // namespace zv
