// The SMS services: templates and the archive of the SMS sent, their refusals, the links dropped
// when a person goes, and the array loops that record only result exceptions.

#include "services/servicessms.h"

#include "model/absences/absences.h"
#include "services/serviceabsenceeleve.h"

#include "foundation/core/testsupport.h"
#include "foundation/time/datetime.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"
#include "records/database/xiclientserveur.h"
#include "services/resultatsbasezv.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicessms_test {
namespace {

constexpr auto Etudiant = TypeGenreIndividu::GI_Etudiant;
constexpr auto Parent = TypeGenreIndividu::GI_Parent;

class ServicesSMS : public ::testing::Test {
protected:
    ServicesSMS() {
        FModification = FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {});
        FAdministration = FUtilisateurs.AjouterGroupe(QStringLiteral("Admin"), TypeGenreAutorisation::GA_Admin, {});
        FUtilisateurs.Connecter(FModification);
        FTypes = CreerService<TServiceSMSType>(&FBase.FProxies, nullptr, &FBase.Xi());
        FEnvoyes = CreerService<TServiceSMSEnvoye>(&FBase.FProxies, nullptr, &FBase.Xi());
    }
    Ref<IServiceSMSType> Types() { return FBase.FProxies.GetService<IServiceSMSType>(); }
    Ref<IServiceSMSEnvoye> Envoyes() { return FBase.FProxies.GetService<IServiceSMSEnvoye>(); }
    TXiSMSType& TableTypes() { return *FBase.Xi().XiSMSType; }
    TXiSMSEnvoye& TableEnvoyes() { return *FBase.Xi().XiSMSEnvoye; }

    uint32_t CreerType(const QString& ALibelle, TypeGenreIndividu AGenre = Parent) {
        uint32_t numero = 0;
        Types()->Creer(TypeOrigineCreationSMSType::OCSMST_Utilisateur, AGenre, TypeCategorieMessage::CM_Divers, ALibelle,
                       QStringLiteral("Texte de ") + ALibelle, {}, numero);
        return numero;
    }
    uint32_t CreerSMS(uint32_t ACible, uint32_t ADestinataire, uint32_t AType = 0, const QString& ATel = QStringLiteral("0600000000"),
                      const QString& AIdentifiant = QString()) {
        uint32_t numero = 0;
        Envoyes()->Creer(AIdentifiant, Now(), Etudiant, QStringLiteral("Martin Paul"), QStringLiteral("L1"), ACible, Etudiant,
                         QStringLiteral("Martin Paul"), ATel, ADestinataire,
                         AType ? TableTypes().LibelleDeSMSType(AType) : QString(), AType, QStringLiteral("Bonjour"), numero);
        return numero;
    }
    template <class F>
    static QString Refus(F AAppel) {
        try {
            AAppel();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FModification = 0;
    uint32_t FAdministration = 0;
    Ref<TServiceSMSType> FTypes;
    Ref<TServiceSMSEnvoye> FEnvoyes;
};

} // namespace

TEST_F(ServicesSMS, CreationDUnSMSEnvoye) {
    // No phone number: refused, nothing created.
    EXPECT_EQ(Refus([&] { CreerSMS(1, 1, 0, QString()); }), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(TableEnvoyes().NbArticles(), 0);

    const uint32_t a = CreerSMS(1, 1);
    const uint32_t b = CreerSMS(1, 1);
    const TypeSMSEnvoyeCP& sa = TableEnvoyes().ArticleExistant(a);
    const TypeSMSEnvoyeCP& sb = TableEnvoyes().ArticleExistant(b);
    for (const QString& id : {sa.TQSMID, sb.TQSMID}) {
        EXPECT_EQ(id.size(), 22) << id.toStdString();
        for (const QChar c : id)
            EXPECT_TRUE(c.isDigit()) << id.toStdString();
    }
    EXPECT_NE(sa.TQSMID, sb.TQSMID); // same second, other random digits
    EXPECT_EQ(sa.ProduitEnvoyeur, TypeProduitMaravel::PMV_ZV);
    EXPECT_EQ(sa.CodeStatut, 0);
    // The layout: 12 date digits, then the number zero-padded to 10.
    EXPECT_EQ(TServiceSMSEnvoye::IdentifiantSMS(TDateTime(EncodeDate(2026, 12, 18).Valeur + EncodeTime(2, 3, 4, 0).Valeur), 42),
              QStringLiteral("2612180203040000000042"));
    EXPECT_EQ(TServiceSMSEnvoye::IdentifiantSMS(TDateTime(EncodeDate(2026, 1, 2).Valeur + EncodeTime(13, 4, 5, 0).Valeur), 2147483647u),
              QStringLiteral("2601021304052147483647"));
    // A given identifier is kept; the table refuses one already used.
    const uint32_t c = CreerSMS(1, 1, 0, QStringLiteral("0600000000"), QStringLiteral("ABC"));
    EXPECT_EQ(TableEnvoyes().ArticleExistant(c).TQSMID, QStringLiteral("ABC"));
    EXPECT_FALSE(Refus([&] { CreerSMS(1, 1, 0, QStringLiteral("0600000000"), QStringLiteral("ABC")); }).isEmpty());
    EXPECT_EQ(TableEnvoyes().NbArticles(), 3);
}

TEST_F(ServicesSMS, EtatEtPersonneSupprimee) {
    const uint32_t lui = CreerSMS(7, 7);   // student 7 target and recipient
    const uint32_t autre = CreerSMS(8, 7); // about student 8, sent to student 7
    const uint32_t tiers = CreerSMS(8, 8);
    EXPECT_EQ(Envoyes()->ModifierEtat(lui, 0, QString(), 0.07), nullptr);
    EXPECT_DOUBLE_EQ(TableEnvoyes().ArticleExistant(lui).Cout, 0.07);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(lui).Texte, QStringLiteral("Bonjour"));

    Envoyes()->GererSuppressionCibleOuDestinataire(Etudiant, 7);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(lui).NumeroCible, 0u);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(lui).NumeroDestinataire, 0u);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(lui).NomDestinataire, QStringLiteral("Martin Paul"));
    EXPECT_EQ(TableEnvoyes().ArticleExistant(autre).NumeroCible, 8u);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(autre).NumeroDestinataire, 0u);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(tiers).NumeroDestinataire, 8u);
    // Another kind with the same number is someone else.
    Envoyes()->GererSuppressionCibleOuDestinataire(Parent, 8);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(tiers).NumeroCible, 8u);
}

TEST_F(ServicesSMS, PurgeDeLArchiveReserveeAuxAdministrateurs) {
    CreerSMS(1, 1);
    CreerSMS(2, 2);
    EXPECT_EQ(Refus([&] { Envoyes()->SupprimerTous(OOT_ContinuerSiErreur); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(TableEnvoyes().NbArticles(), 2);
    FUtilisateurs.Connecter(FAdministration);
    EXPECT_EQ(Envoyes()->SupprimerTous(OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(TableEnvoyes().NbArticles(), 0);
    EXPECT_EQ(Envoyes()->SupprimerTous(OOT_ContinuerSiErreur), nullptr); // empty table
    // A consultation connection changes nothing either.
    FUtilisateurs.Connecter(FModification, TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(Refus([&] { CreerSMS(1, 1); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServicesSMS, LesBouclesNeRetiennentQueLesResultats) {
    const uint32_t a = CreerSMS(1, 1);
    const uint32_t b = CreerSMS(2, 2);
    const uint32_t type = CreerType(QStringLiteral("Rappel"));
    // A missing SMS raises no result exception: the loop stops there, whatever the option.
    const uint32_t tableau[] = {a, 999, b};
    EXPECT_THROW(Envoyes()->ModifierSMSTypeTableau(tableau, type, OOT_ContinuerSiErreur), Exception);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(a).NumeroSMSType, type);
    EXPECT_EQ(TableEnvoyes().ArticleExistant(b).NumeroSMSType, 0u);
    // A result exception is recorded and the loop goes on.
    const uint32_t c = CreerType(QStringLiteral("Reserve"));
    TableTypes().AjouterSMSTypeParDefaut(c);
    const uint32_t types[] = {c, type};
    const Ref<IResultat> resultat = Types()->ModifierProposeParDefautTableau(types, true, OOT_ContinuerSiErreur);
    ASSERT_NE(resultat, nullptr);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_TRUE(TableTypes().ArticleExistant(type).ProposeParDefaut);
    EXPECT_FALSE(TableTypes().ArticleExistant(c).ProposeParDefaut);
}

TEST_F(ServicesSMS, ModelesReservesEtLibellesUniques) {
    const uint32_t reserve = CreerType(QStringLiteral("Mot de passe"));
    TableTypes().AjouterSMSTypeParDefaut(reserve);
    EXPECT_EQ(Types()->ModifierTexte(reserve, QStringLiteral("Nouveau")), nullptr);
    EXPECT_EQ(TableTypes().ArticleExistant(reserve).Texte, QStringLiteral("Nouveau"));
    const QString parDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(Refus([&] { Types()->ModifierLibelle(reserve, QStringLiteral("Autre")); }), parDefaut);
    EXPECT_EQ(Refus([&] { Types()->Supprimer(reserve); }), parDefaut);
    EXPECT_EQ(TableTypes().ArticleExistant(reserve).Libelle, QStringLiteral("Mot de passe"));

    CreerType(QStringLiteral("Relance"), Parent);
    EXPECT_FALSE(Refus([&] { CreerType(QStringLiteral("Relance"), Parent); }).isEmpty());
    EXPECT_EQ(TableTypes().NbArticles(), 2);
    EXPECT_NE(CreerType(QStringLiteral("Relance2"), Etudiant), 0u);

    const uint32_t n = CreerType(QStringLiteral("Divers"), Etudiant);
    Types()->Modifier(n, TypeOrigineCreationSMSType::OCSMST_Utilisateur, Parent, TypeCategorieMessage::CM_Absence,
                      QStringLiteral("Absence"), QStringLiteral("T"), true, {});
    const TypeSMSTypeCP& sms = TableTypes().ArticleExistant(n);
    EXPECT_EQ(sms.Libelle, QStringLiteral("Absence"));
    EXPECT_EQ(sms._Categorie, OrdinalCategorieMessage(TypeCategorieMessage::CM_Absence));
    EXPECT_TRUE(sms.ProposeParDefaut);
}

TEST_F(ServicesSMS, SuppressionDUnModeleUtilise) {
    const uint32_t type = CreerType(QStringLiteral("Convocation"));
    const uint32_t a = CreerSMS(1, 1, type);
    const uint32_t b = CreerSMS(2, 2, type);
    EXPECT_EQ(Types()->Supprimer(type), nullptr);
    EXPECT_FALSE(TableTypes().Existe(type));
    for (const uint32_t n : {a, b}) {
        EXPECT_EQ(TableEnvoyes().ArticleExistant(n).NumeroSMSType, 0u);
        EXPECT_EQ(TableEnvoyes().ArticleExistant(n).LibelleSMSType, QStringLiteral("Convocation"));
    }
    EXPECT_EQ(Refus([&] { Types()->Supprimer(type); }), QStringLiteral("Article inexistant"));
}

// The absences naming the template for the student or the guardian lose it through the absence
// service, whose right decides: without it the deletion is refused and nothing changes.
TEST_F(ServicesSMS, SuppressionDUnModeleNommeParDesAbsences) {
    RecenserServiceAbsenceEleve(&FBase.FProxies, &FBase.Xi());
    const uint32_t type = CreerType(QStringLiteral("Absence"));
    const uint32_t autre = CreerType(QStringLiteral("Retard"));
    const uint32_t eleve = FBase.AjouterEleve(QStringLiteral("Martin"));
    const auto absence = [&](int32_t APlace, uint32_t AEleve, uint32_t AResponsable) {
        TypeAbsenceEleve a;
        a.SemaineDebut = a.SemaineFin = 10;
        a.PlaceDebut = a.PlaceFin = APlace;
        a.NumeroEleve = eleve;
        a.NumeroSMSTypeEleve = AEleve;
        a.NumeroSMSTypeResponsable = AResponsable;
        return FBase.Xi().XiAbsenceEleve->Ajouter(a);
    };
    const uint32_t a = absence(1, type, 0);
    const uint32_t b = absence(3, autre, type);
    const uint32_t c = absence(5, type, type);
    TXiAbsenceEleve& absences = *FBase.Xi().XiAbsenceEleve;

    EXPECT_FALSE(Refus([&] { Types()->Supprimer(type); }).isEmpty());
    EXPECT_TRUE(TableTypes().Existe(type));
    EXPECT_EQ(absences.ArticleExistant(a).NumeroSMSTypeEleve, type);
    EXPECT_EQ(absences.ArticleExistant(c).NumeroSMSTypeResponsable, type);

    FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
    EXPECT_EQ(Types()->Supprimer(type), nullptr);
    EXPECT_FALSE(TableTypes().Existe(type));
    EXPECT_EQ(absences.ArticleExistant(a).NumeroSMSTypeEleve, 0u);
    EXPECT_EQ(absences.ArticleExistant(b).NumeroSMSTypeEleve, autre);
    EXPECT_EQ(absences.ArticleExistant(b).NumeroSMSTypeResponsable, 0u);
    EXPECT_EQ(absences.ArticleExistant(c).NumeroSMSTypeEleve, 0u);
    EXPECT_EQ(absences.ArticleExistant(c).NumeroSMSTypeResponsable, 0u);
}

} // namespace servicessms_test
} // namespace zv
