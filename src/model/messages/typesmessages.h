#pragma once
// What classifies a message: its category, the kind of person it goes to or is about, the
// visibility options of a template, the origins of the templates and how a letter went out. The
// records hold kinds, categories and origins as Integer ordinals (fields named with a leading
// underscore); the conversions below turn typed values into them.

#include "foundation/process/informationapplication.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeCategorieMessage : uint8_t {
    CM_MotDePasse, CM_Divers, CM_Absence, CM_Stage, CM_Absenteisme, CM_Oral, CM_AbsenceStage, CM_Cours
};
ZV_ENUMERATION_NOMS(TypeCategorieMessage, CM_MotDePasse, CM_Divers, CM_Absence, CM_Stage, CM_Absenteisme, CM_Oral,
                    CM_AbsenceStage, CM_Cours)
using TypeCategoriesMessage = TEnsemble<TypeCategorieMessage::CM_MotDePasse, TypeCategorieMessage::CM_Cours>;

enum class TypeGenreIndividu : uint8_t {
    GI_Enseignant, GI_Etudiant, GI_Parent, GI_Personnel, GI_ResponsableEntreprise, GI_MaitreDeStage
};
ZV_ENUMERATION_NOMS(TypeGenreIndividu, GI_Enseignant, GI_Etudiant, GI_Parent, GI_Personnel, GI_ResponsableEntreprise,
                    GI_MaitreDeStage)
using TypeGenresIndividu = TEnsemble<TypeGenreIndividu::GI_Enseignant, TypeGenreIndividu::GI_MaitreDeStage>;

enum class TypeOptionVisibiliteMessage : uint8_t { OVM_Etudiants, OVM_Client };
ZV_ENUMERATION_NOMS(TypeOptionVisibiliteMessage, OVM_Etudiants, OVM_Client)
using TypeOptionsVisibiliteMessage =
    TEnsemble<TypeOptionVisibiliteMessage::OVM_Etudiants, TypeOptionVisibiliteMessage::OVM_Client>;

enum class TypeOrigineCreationLettreType : uint8_t {
    OCLT_Utilisateur,
    OCLT_Pre_EnsMotDePasse,
    OCLT_Pre_EtuReleveAbs,
    OCLT_Pre_ParReleveAbs,
    OCLT_Pre_EtuMotDePasse,
    OCLT_Pre_PersonnelMotDePasse,
    OCLT_Pre_EtuAbsenteisme,
    OCLT_Pre_ParAbsenteisme,
    OCLT_Pre_EtuDemandeJustif,
    OCLT_Pre_ParDemandeJustif,
    OCLT_Pre_EtuConvocOral,
    OCLT_Pre_ParMotDePasse
};
ZV_ENUMERATION_NOMS(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_EnsMotDePasse, OCLT_Pre_EtuReleveAbs,
                    OCLT_Pre_ParReleveAbs, OCLT_Pre_EtuMotDePasse, OCLT_Pre_PersonnelMotDePasse,
                    OCLT_Pre_EtuAbsenteisme, OCLT_Pre_ParAbsenteisme, OCLT_Pre_EtuDemandeJustif,
                    OCLT_Pre_ParDemandeJustif, OCLT_Pre_EtuConvocOral, OCLT_Pre_ParMotDePasse)

enum class TypeOrigineCreationSMSType : uint8_t { OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree, OCSMST_Expl_MotDePasse };
ZV_ENUMERATION_NOMS(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree, OCSMST_Expl_MotDePasse)

enum class TypeOrigineCreationMailType : uint8_t { OCMT_Utilisateur };
ZV_ENUMERATION_NOMS(TypeOrigineCreationMailType, OCMT_Utilisateur)

enum class TypeCategorieModeleMail : uint8_t { CMM_FicheCours, CMM_DemandeResa, CMM_Divers, CMM_Annulation };
ZV_ENUMERATION_NOMS(TypeCategorieModeleMail, CMM_FicheCours, CMM_DemandeResa, CMM_Divers, CMM_Annulation)

// How a letter went out: printed, by e-mail, or through the LettreEnLigne postal service.
enum class TypeMediaLettre : uint8_t {
    MLE_Lettre, MLE_Courriel, MLE_LettreEnLigneEnvoye, MLE_LettreEnLigneDelivre, MLE_LettreEnLigneErreur
};
ZV_ENUMERATION_NOMS(TypeMediaLettre, MLE_Lettre, MLE_Courriel, MLE_LettreEnLigneEnvoye, MLE_LettreEnLigneDelivre,
                    MLE_LettreEnLigneErreur)
using TypeMediaLettreEnvoyee = TEnsemble<TypeMediaLettre::MLE_Lettre, TypeMediaLettre::MLE_LettreEnLigneErreur>;

// The program that made or sent a message (PMV_VORNIK to PMV_ZV; 0 none).
using TypeProduitMessage = TypeProduitMaravel;

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie);
// Empty for a value outside the enumeration.
QString LibelleGenreIndividu(TypeGenreIndividu AGenre);
// The code the SMS gateway gets for the kind; 0 outside the enumeration.
int32_t CodeGenreIndividu(TypeGenreIndividu AGenre);
// The prefix of the file names of letter templates (then "_"); empty outside the enumeration.
QString PrefixeGenreIndividu(TypeGenreIndividu AGenre);
// Empty for OVM_Client.
QString LibelleOptionVisibiliteMessage(TypeOptionVisibiliteMessage AOption);
// The members' labels in value order, each but the first preceded by ", " (an empty label still
// brings its separator).
QString LibelleOptionsVisibiliteMessage(const TypeOptionsVisibiliteMessage& AOptions);
// Empty above OCLT_Pre_ParMotDePasse.
QString LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine);
QString LibelleCategorieModeleMail(TypeCategorieModeleMail ACategorie);
QString LibelleOrigineCreationMailType(TypeOrigineCreationMailType AOrigine);
// "QRX", "TIROSCO", "ZORVANE"; empty for another program.
QString LibelleProduitMessage(TypeProduitMessage AProduit);
// "Courrier", "e-mail" and "LettreEnLigne" for the members the switches let through, joined by
// " et ".
QString LibelleMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool AAvecCourrier = true,
                                  bool AAvecEmail = true, bool AAvecLettreEnLigne = true);

// The set in the low byte of a Cardinal, and back.
uint32_t EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AOptions);
TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur);

// The ordinal of an enumerated value of type AInfos read as one unsigned byte at AValeur; raises
// EConvertError "AValeur doit être un énuméré ou un ensemble" for a type that is not an
// enumeration, ERangeError "Valeur hors limites" outside the enumeration's bounds.
int32_t EnumereEnValeurOrdinale(const void* AValeur, const TTypeInfo* AInfos);

template <class E>
int32_t ValeurOrdinaleEnumere(E AValeur) {
    return EnumereEnValeurOrdinale(&AValeur, TypeInfo<E>());
}

inline int32_t OrdinalCategorieMessage(TypeCategorieMessage A) { return ValeurOrdinaleEnumere(A); }
inline int32_t OrdinalGenreIndividu(TypeGenreIndividu A) { return ValeurOrdinaleEnumere(A); }
inline int32_t OrdinalOrigineCreationLettreType(TypeOrigineCreationLettreType A) { return ValeurOrdinaleEnumere(A); }
inline int32_t OrdinalCategorieModeleMail(TypeCategorieModeleMail A) { return ValeurOrdinaleEnumere(A); }

} // namespace zv
