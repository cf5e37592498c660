#include "model/messages/typesmessages.h"

#include "foundation/errors/exception.h"
#include "foundation/text/chaineressource.h"

namespace zv {

ZV_CHAINE_RESSOURCE(TypesMessages_RS_MotDePasse, u"Mot de passe");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Divers, u"Divers");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Absence, u"Absence");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Stage, u"Stage");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Absenteisme, u"Absentéisme");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Oraux, u"Oraux");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_AbsenceStage, u"Stage > Absence");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Cours, u"Cours");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Enseignant, u"Enseignant");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Etudiant, u"Etudiant");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Parent, u"Parent");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Personnel, u"Personnel");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_ResponsableEntreprise, u"Responsable d'entreprise");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_MaitreDeStage, u"Maître de stage");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Etudiants, u"Etudiants");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Utilisateur, u"Utilisateur");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_ReleveAbs, u"Relevé d'absences");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_SuiviAbsenteisme, u"Suivi de l'absentéisme");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_DemandeJustif, u"Demande de justificatif");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_ConvocOral, u"Convocation oral");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_FicheCours, u"Fiche Cours");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_DemandeResa, u"Demande Réservation");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Annulation, u"Annulation de cours");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Courrier, u"Courrier");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Email, u"e-mail");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_LettreEnLigne, u"LettreEnLigne");
ZV_CHAINE_RESSOURCE(TypesMessages_RS_Et, u" et ");

QString LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
    using enum TypeCategorieMessage;
    switch (ACategorie) {
    case CM_MotDePasse: return TypesMessages_RS_MotDePasse.Texte();
    case CM_Divers: return TypesMessages_RS_Divers.Texte();
    case CM_Absence: return TypesMessages_RS_Absence.Texte();
    case CM_Stage: return TypesMessages_RS_Stage.Texte();
    case CM_Absenteisme: return TypesMessages_RS_Absenteisme.Texte();
    case CM_Oral: return TypesMessages_RS_Oraux.Texte();
    case CM_AbsenceStage: return TypesMessages_RS_AbsenceStage.Texte();
    case CM_Cours: return TypesMessages_RS_Cours.Texte();
    }
    return {};
}

QString LibelleGenreIndividu(TypeGenreIndividu AGenre) {
    using enum TypeGenreIndividu;
    switch (AGenre) {
    case GI_Enseignant: return TypesMessages_RS_Enseignant.Texte();
    case GI_Etudiant: return TypesMessages_RS_Etudiant.Texte();
    case GI_Parent: return TypesMessages_RS_Parent.Texte();
    case GI_Personnel: return TypesMessages_RS_Personnel.Texte();
    case GI_ResponsableEntreprise: return TypesMessages_RS_ResponsableEntreprise.Texte();
    case GI_MaitreDeStage: return TypesMessages_RS_MaitreDeStage.Texte();
    }
    return {};
}

int32_t CodeGenreIndividu(TypeGenreIndividu AGenre) {
    using enum TypeGenreIndividu;
    switch (AGenre) {
    case GI_Enseignant: return 100;
    case GI_Etudiant: return 102;
    case GI_Parent: return 101;
    case GI_Personnel: return 103;
    case GI_ResponsableEntreprise: return 106;
    case GI_MaitreDeStage: return 104;
    }
    return 0;
}

QString PrefixeGenreIndividu(TypeGenreIndividu AGenre) {
    using enum TypeGenreIndividu;
    switch (AGenre) {
    case GI_Enseignant: return QStringLiteral("ENS");
    case GI_Etudiant: return QStringLiteral("ETU");
    case GI_Parent: return QStringLiteral("PAR");
    case GI_Personnel: return QStringLiteral("PERS");
    case GI_ResponsableEntreprise: return QStringLiteral("RPENT");
    case GI_MaitreDeStage: return QStringLiteral("MDS");
    }
    return {};
}

QString LibelleOptionVisibiliteMessage(TypeOptionVisibiliteMessage AOption) {
    return AOption == TypeOptionVisibiliteMessage::OVM_Etudiants ? TypesMessages_RS_Etudiants.Texte() : QString();
}

QString LibelleOptionsVisibiliteMessage(const TypeOptionsVisibiliteMessage& AOptions) {
    QString texte;
    for (auto option : {TypeOptionVisibiliteMessage::OVM_Etudiants, TypeOptionVisibiliteMessage::OVM_Client}) {
        if (!AOptions.Contient(option))
            continue;
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += LibelleOptionVisibiliteMessage(option);
    }
    return texte;
}

QString LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType AOrigine) {
    using enum TypeOrigineCreationLettreType;
    switch (AOrigine) {
    case OCLT_Utilisateur: return TypesMessages_RS_Utilisateur.Texte();
    case OCLT_Pre_EnsMotDePasse:
    case OCLT_Pre_EtuMotDePasse:
    case OCLT_Pre_PersonnelMotDePasse:
    case OCLT_Pre_ParMotDePasse: return TypesMessages_RS_MotDePasse.Texte();
    case OCLT_Pre_EtuReleveAbs:
    case OCLT_Pre_ParReleveAbs: return TypesMessages_RS_ReleveAbs.Texte();
    case OCLT_Pre_EtuAbsenteisme:
    case OCLT_Pre_ParAbsenteisme: return TypesMessages_RS_SuiviAbsenteisme.Texte();
    case OCLT_Pre_EtuDemandeJustif:
    case OCLT_Pre_ParDemandeJustif: return TypesMessages_RS_DemandeJustif.Texte();
    case OCLT_Pre_EtuConvocOral: return TypesMessages_RS_ConvocOral.Texte();
    }
    return {};
}

QString LibelleCategorieModeleMail(TypeCategorieModeleMail ACategorie) {
    using enum TypeCategorieModeleMail;
    switch (ACategorie) {
    case CMM_FicheCours: return TypesMessages_RS_FicheCours.Texte();
    case CMM_DemandeResa: return TypesMessages_RS_DemandeResa.Texte();
    case CMM_Divers: return TypesMessages_RS_Divers.Texte();
    case CMM_Annulation: return TypesMessages_RS_Annulation.Texte();
    }
    return {};
}

QString LibelleOrigineCreationMailType(TypeOrigineCreationMailType AOrigine) {
    return AOrigine == TypeOrigineCreationMailType::OCMT_Utilisateur ? TypesMessages_RS_Utilisateur.Texte() : QString();
}

QString LibelleProduitMessage(TypeProduitMessage AProduit) {
    switch (AProduit) {
    case TypeProduitMaravel::PMV_QRX: return QStringLiteral("QRX");
    case TypeProduitMaravel::PMV_TIROSCO: return QStringLiteral("TIROSCO");
    case TypeProduitMaravel::PMV_ZV: return QStringLiteral("ZORVANE");
    default: return {};
    }
}

QString LibelleMediaLettreEnvoyee(const TypeMediaLettreEnvoyee& AMedia, bool AAvecCourrier, bool AAvecEmail,
                                  bool AAvecLettreEnLigne) {
    using enum TypeMediaLettre;
    QString texte;
    const auto ajouter = [&texte](const QString& ALibelle) {
        if (!texte.isEmpty())
            texte += TypesMessages_RS_Et.Texte();
        texte += ALibelle;
    };
    if (AAvecCourrier && AMedia.Contient(MLE_Lettre))
        texte = TypesMessages_RS_Courrier.Texte();
    if (AAvecEmail && AMedia.Contient(MLE_Courriel))
        ajouter(TypesMessages_RS_Email.Texte());
    if (AAvecLettreEnLigne && (AMedia.Contient(MLE_LettreEnLigneEnvoye) || AMedia.Contient(MLE_LettreEnLigneDelivre) ||
                               AMedia.Contient(MLE_LettreEnLigneErreur)))
        ajouter(TypesMessages_RS_LettreEnLigne.Texte());
    return texte;
}

uint32_t EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AOptions) {
    uint32_t valeur = 0;
    for (auto option : {TypeOptionVisibiliteMessage::OVM_Etudiants, TypeOptionVisibiliteMessage::OVM_Client})
        if (AOptions.Contient(option))
            valeur |= 1u << uint32_t(option);
    return valeur;
}

TypeOptionsVisibiliteMessage CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsVisibiliteMessage options;
    for (auto option : {TypeOptionVisibiliteMessage::OVM_Etudiants, TypeOptionVisibiliteMessage::OVM_Client})
        if (AValeur & (1u << uint32_t(option)))
            options.Inclure(option);
    return options;
}

int32_t EnumereEnValeurOrdinale(const void* AValeur, const TTypeInfo* AInfos) {
    if (!AInfos || AInfos->FKind != TTypeKind::tkEnumeration)
        throw EConvertError(QStringLiteral("AValeur doit être un énuméré ou un ensemble"));
    const int32_t valeur = *static_cast<const uint8_t*>(AValeur);
    if (valeur < AInfos->FMin || valeur > AInfos->FMax)
        throw ERangeError(QStringLiteral("Valeur hors limites"));
    return valeur;
}

} // namespace zv
