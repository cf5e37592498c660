// The labels, codes and ordinals of the message enumerations.

#include "model/messages/typesmessages.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

namespace zv {
namespace typesmessages_test {
namespace {

TEST(TypesMessages, LesGenresDIndividu) {
    using enum TypeGenreIndividu;
    struct Cas {
        TypeGenreIndividu FGenre;
        const char* FLibelle;
        int32_t FCode;
        const char* FPrefixe;
    };
    // The codes do not follow the order of the values.
    const Cas cas[] = {{GI_Enseignant, "Enseignant", 100, "ENS"},
                       {GI_Etudiant, "Etudiant", 102, "ETU"},
                       {GI_Parent, "Parent", 101, "PAR"},
                       {GI_Personnel, "Personnel", 103, "PERS"},
                       {GI_ResponsableEntreprise, "Responsable d'entreprise", 106, "RPENT"},
                       {GI_MaitreDeStage, "Maître de stage", 104, "MDS"}};
    for (const Cas& c : cas) {
        EXPECT_EQ(LibelleGenreIndividu(c.FGenre), QString::fromUtf8(c.FLibelle));
        EXPECT_EQ(CodeGenreIndividu(c.FGenre), c.FCode);
        EXPECT_EQ(PrefixeGenreIndividu(c.FGenre), QString::fromUtf8(c.FPrefixe));
    }
    const auto horsListe = TypeGenreIndividu(6);
    EXPECT_EQ(CodeGenreIndividu(horsListe), 0);
    EXPECT_TRUE(LibelleGenreIndividu(horsListe).isEmpty());
}

TEST(TypesMessages, LesLibelles) {
    EXPECT_EQ(LibelleCategorieMessage(TypeCategorieMessage::CM_AbsenceStage), QStringLiteral("Stage > Absence"));
    EXPECT_EQ(LibelleCategorieMessage(TypeCategorieMessage::CM_Absenteisme), QStringLiteral("Absentéisme"));
    EXPECT_EQ(LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType::OCLT_Pre_ParMotDePasse),
              QStringLiteral("Mot de passe"));
    EXPECT_EQ(LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType::OCLT_Pre_ParAbsenteisme),
              QStringLiteral("Suivi de l'absentéisme"));
    EXPECT_TRUE(LibelleOrigineCreationLettreType(TypeOrigineCreationLettreType(12)).isEmpty());
    EXPECT_EQ(LibelleCategorieModeleMail(TypeCategorieModeleMail::CMM_DemandeResa), QStringLiteral("Demande Réservation"));
    EXPECT_TRUE(LibelleCategorieModeleMail(TypeCategorieModeleMail(4)).isEmpty());

    using enum TypeOptionVisibiliteMessage;
    // The second member has no label but still brings its separator.
    EXPECT_EQ(LibelleOptionsVisibiliteMessage({OVM_Etudiants, OVM_Client}), QStringLiteral("Etudiants, "));
    EXPECT_EQ(LibelleOptionsVisibiliteMessage({OVM_Client}), QString());
    EXPECT_EQ(LibelleOptionsVisibiliteMessage({OVM_Etudiants}), QStringLiteral("Etudiants"));
}

TEST(TypesMessages, LeLibelleDuMedia) {
    using enum TypeMediaLettre;
    struct Cas {
        TypeMediaLettreEnvoyee FMedia;
        bool FCourrier, FEmail, FEnLigne;
        const char* FAttendu;
    };
    const Cas cas[] = {
        {{MLE_Lettre, MLE_LettreEnLigneDelivre}, true, true, true, "Courrier et LettreEnLigne"},
        {{MLE_Lettre, MLE_LettreEnLigneDelivre}, true, true, false, "Courrier"},
        {{MLE_Lettre, MLE_Courriel}, true, true, true, "Courrier et e-mail"},
        {{MLE_Lettre, MLE_Courriel}, false, true, true, "e-mail"},
        {{MLE_Courriel, MLE_LettreEnLigneErreur}, true, true, true, "e-mail et LettreEnLigne"},
        {{}, true, true, true, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleMediaLettreEnvoyee(c.FMedia, c.FCourrier, c.FEmail, c.FEnLigne), QString::fromUtf8(c.FAttendu));
}

TEST(TypesMessages, LesEnsemblesEnCardinal) {
    using enum TypeOptionVisibiliteMessage;
    EXPECT_EQ(EnsembleEnCardinal({OVM_Etudiants, OVM_Client}), 3u);
    EXPECT_EQ(EnsembleEnCardinal({OVM_Client}), 2u);
    EXPECT_EQ(CardinalEnEnsemble(0xFFFFFF01u), TypeOptionsVisibiliteMessage{OVM_Etudiants});
    EXPECT_EQ(CardinalEnEnsemble(2), TypeOptionsVisibiliteMessage{OVM_Client});
}

TEST(TypesMessages, LesOrdinaux) {
    EXPECT_EQ(OrdinalGenreIndividu(TypeGenreIndividu::GI_MaitreDeStage), 5);
    EXPECT_EQ(OrdinalCategorieMessage(TypeCategorieMessage::CM_Cours), 7);
    EXPECT_EQ(OrdinalOrigineCreationLettreType(TypeOrigineCreationLettreType::OCLT_Pre_ParMotDePasse), 11);
    EXPECT_EQ(OrdinalCategorieModeleMail(TypeCategorieModeleMail::CMM_Annulation), 3);
    try {
        OrdinalGenreIndividu(TypeGenreIndividu(6));
        ADD_FAILURE() << "a value outside the enumeration converts";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Valeur hors limites"));
    }
    const uint8_t octet = 1;
    try {
        EnumereEnValeurOrdinale(&octet, TypeInfo<uint8_t>());
        ADD_FAILURE() << "a number converts as an enumeration";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AValeur doit être un énuméré ou un ensemble"));
    }
}

} // namespace
} // namespace typesmessages_test
} // namespace zv
