// Deleting referenced records: which records may go, the reasons of the others, the message and
// the question.

#include "queries/resources/suppressionreferencee.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "model/absences/absences.h"
#include "model/grading/devoirs.h"
#include "model/internships/stages.h"
#include "model/panels/panneaux.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "queries/grading/testsupportnotationrequetes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zv {
namespace suppressionreferencee_test {

using G = TypeGenreRessource;

// The questions and messages shown, each answered by FReponse.
struct TMessagesScriptes {
    TMessagesScriptes() {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
            [this](const QString& AMessage, const QString& ATitre, uint8_t AGenre) {
                FMontres << TMontre{AMessage, ATitre, AGenre};
                return FReponse;
            },
            nullptr, false).get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    ~TMessagesScriptes() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }

    struct TMontre {
        QString FMessage;
        QString FTitre;
        uint8_t FGenre;
    };
    QList<TMontre> FMontres;
    int32_t FReponse = 6;
    Ref<IPileGestionMessageSimple> FPile;
};

const TypeMessagesSuppression cMessagesRessources{
    u"Confirmez-vous la suppression de %s ressources?"_s,
    u"Des ressources sont utilisées : %s mais seront supprimées."_s,
    u"Cette ressource est utilisée : %s mais sera supprimée."_s,
    u"%0:s ressources sont utilisées : %1:s et ne seront pas supprimées."_s,
    u"1 ressource est utilisée : %s et ne sera pas supprimée."_s,
    u"Cette ressource est utilisée : %s et ne sera pas supprimée."_s,
};

struct Suppression : ::testing::Test {
    test::TBaseNotationEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TMessagesScriptes FMessages;

    // A resource used by a course.
    uint32_t RessourceDeCours(const QString& ANom) {
        const uint32_t r = FBase.AjouterRessource(G::Professeur, ANom);
        FBase.Relier(FBase.AjouterCours([](TypeCours&) {}), r, TypeDomaine::Complet());
        return r;
    }
    void SurPanneau(uint32_t ARessource) {
        if (FPanneau == 0) {
            TypePanneauLumineux panneau;
            panneau.Nom = u"Hall"_s;
            FPanneau = b.XiPanneauLumineux->Ajouter(panneau);
        }
        TypeRelationPanneauLumineuxRessource p;
        p.NumeroRessource = ARessource;
        p.NumeroPanneauLumineux = FPanneau;
        b.XiRelationPanneauLumineuxRessource->Ajouter(p);
    }
    uint32_t FPanneau = 0;
};

TEST_F(Suppression, UneRessourceDeCoursSurUnPanneauNEstPasSupprimableEtSeulLeCoursEstNomme) {
    const uint32_t r = RessourceDeCours(u"Durand"_s);
    SurPanneau(r);
    QString bloquant = u"x"_s, avertissement = u"x"_s;
    TCardinalDynArray supprimables{42};
    AnalyserSuppression({r}, b.XiRessource, &bloquant, &avertissement, &supprimables);
    EXPECT_EQ(bloquant, u"\r\n        - dans des cours\r\n"_s);
    EXPECT_TRUE(avertissement.isEmpty());
    EXPECT_TRUE(supprimables.isEmpty());
    EXPECT_FALSE(SuppressionPossible(&b, r));

    // A resource only on a board goes, with the board's warning.
    const uint32_t seul = FBase.AjouterRessource(G::Salle, u"A1"_s);
    SurPanneau(seul);
    AnalyserSuppression({seul}, b.XiRessource, &bloquant, &avertissement, nullptr);
    EXPECT_TRUE(bloquant.isEmpty());
    EXPECT_EQ(avertissement, u"\r\n        - dans des panneaux lumineux\r\n"_s);
    EXPECT_TRUE(SuppressionPossible(&b, seul));
}

TEST_F(Suppression, UnEleveAvecNotesEtAbsencesEstSupprimableApresConfirmation) {
    const uint32_t eleve = FBase.AjouterEleve(u"Martin"_s);
    FBase.Noter(FBase.Devoir(FBase.Service(), TDateTime(46000)), eleve, test::NoteEssai(12));
    TypeAbsenceEleve absence;
    b.XiAbsenceEleve->InitialiserArticle(absence);
    absence.NumeroEleve = eleve;
    b.XiAbsenceEleve->Ajouter(absence);

    const TypeMessagesSuppression messages{{}, u"Des étudiants sont concernés : %s"_s,
                                           u"Cet étudiant est concerné : %s"_s, {}, {}, {}};
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_TRUE(ConfirmerSuppression({eleve}, b.XiEleve, messages, message, true, supprimables));
    EXPECT_EQ(supprimables, TCardinalDynArray{eleve});
    const QString attendu = u"Cet étudiant est concerné : \r\n        - dans des absences\r\n        - dans des notes\r\n"
                            u"\r\nConfirmez-vous la suppression?"_s;
    EXPECT_EQ(message, attendu);
    ASSERT_EQ(FMessages.FMontres.size(), 1);
    EXPECT_EQ(FMessages.FMontres[0].FMessage, attendu);
    EXPECT_EQ(FMessages.FMontres[0].FTitre, u"Suppression"_s);
}

TEST_F(Suppression, TroisRessourcesDontDeuxUtiliseesRefusentDeuxEtOffrentLaTroisieme) {
    const uint32_t r1 = RessourceDeCours(u"Durand"_s);
    const uint32_t r2 = RessourceDeCours(u"Dupont"_s);
    const uint32_t r3 = FBase.AjouterRessource(G::Professeur, u"Libre"_s);
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_TRUE(ConfirmerSuppression({r2, r3, r1}, b.XiRessource, cMessagesRessources, message, false, supprimables));
    EXPECT_EQ(supprimables, TCardinalDynArray{r3});
    EXPECT_EQ(message, u"2 ressources sont utilisées : \r\n        - dans des cours\r\n et ne seront pas supprimées."
                       u"\r\nConfirmez-vous la suppression?"_s);

    // One blocked among several: the one-among-several refusal, and the count of the others.
    const uint32_t r4 = FBase.AjouterRessource(G::Professeur, u"Libre 2"_s);
    message = u"Début"_s;
    EXPECT_TRUE(ConfirmerSuppression({r1, r3, r4}, b.XiRessource, cMessagesRessources, message, false, supprimables));
    EXPECT_EQ(message, u"Début\r\n\r\n1 ressource est utilisée : \r\n        - dans des cours\r\n et ne sera pas "
                       u"supprimée.\r\nConfirmez-vous la suppression de 2 ressources?"_s);
}

TEST_F(Suppression, RienDeSupprimableMontreSuppressionImpossibleSansQuestion) {
    const uint32_t r1 = RessourceDeCours(u"Durand"_s);
    QString message;
    TCardinalDynArray supprimables;
    EXPECT_FALSE(ConfirmerSuppression({r1}, b.XiRessource, cMessagesRessources, message, true, supprimables));
    EXPECT_TRUE(supprimables.isEmpty());
    ASSERT_EQ(FMessages.FMontres.size(), 1);
    EXPECT_EQ(FMessages.FMontres[0].FTitre, u"Suppression impossible"_s);
    EXPECT_EQ(FMessages.FMontres[0].FMessage,
              u"Cette ressource est utilisée : \r\n        - dans des cours\r\n et ne sera pas supprimée."_s);
}

TEST_F(Suppression, UnRefusDeLaTableNAjouteAucuneRaison) {
    // A civility worn by a guardian: its table refuses, and civilities name no reason.
    TypeCivilite c;
    c.Nom = u"Mme"_s;
    const uint32_t mme = b.XiCivilite->Ajouter(c);
    TypeResponsable r;
    b.XiResponsable->InitialiserArticle(r);
    r.Nom = u"Durand"_s;
    r.NumeroCivilite = mme;
    b.XiResponsable->Ajouter(r);
    ASSERT_FALSE(b.XiCivilite->EstSupprimable(mme));

    QString message;
    TCardinalDynArray supprimables;
    EXPECT_FALSE(ConfirmerSuppression({mme}, b.XiCivilite, cMessagesRessources, message, true, supprimables));
    EXPECT_TRUE(message.isEmpty());
    ASSERT_EQ(FMessages.FMontres.size(), 1);
    EXPECT_EQ(FMessages.FMontres[0].FTitre, u"Suppression impossible"_s);
}

TEST_F(Suppression, RepondreNonNeSupprimeRienEtUnPourcentReste) {
    const uint32_t r1 = RessourceDeCours(u"Durand"_s);
    const uint32_t r2 = FBase.AjouterRessource(G::Professeur, u"Libre"_s);
    FMessages.FReponse = 7;
    // A caller's text with "%" and a template with "%s": each value goes in once, as typed.
    QString message = u"100 % des ressources"_s;
    TCardinalDynArray supprimables;
    EXPECT_FALSE(ConfirmerSuppression({r1, r2}, b.XiRessource, cMessagesRessources, message, false, supprimables));
    EXPECT_EQ(supprimables, TCardinalDynArray{r2});
    EXPECT_TRUE(b.XiRessource->Existe(r1));
    EXPECT_TRUE(b.XiRessource->Existe(r2));
    EXPECT_TRUE(message.startsWith(u"100 % des ressources\r\n\r\n1 ressource est utilisée : "_s));
    ASSERT_EQ(FMessages.FMontres.size(), 1);
    EXPECT_EQ(FMessages.FMontres[0].FGenre, 1);
}

TEST(SuppressionTables, ClassementDesTablesReferencantes) {
    EXPECT_EQ(TexteTableReferencante(&TXiNoteDEleve::Classe()), u"- dans des notes"_s);
    EXPECT_EQ(TexteTableReferencante(&TXiCours::Classe()), u"- dans des cours"_s);
    EXPECT_TRUE(TexteTableReferencante(&TXiRessource::Classe()).isEmpty());
    EXPECT_EQ(TablesReferencantesBloquantes(&TXiRessource::Classe()).size(), 11);
    EXPECT_EQ(TablesReferencantesBloquantes(&TXiEleve::Classe()), QList<TClassXiCS>{&TXiStage::Classe()});
    EXPECT_TRUE(TablesReferencantesAvertissement(&TXiTypologieCours::Classe()).isEmpty());
    EXPECT_EQ(TablesReferencantesSupprimees(&TXiRessource::Classe()).size(), 29);
    EXPECT_TRUE(TablesReferencantesBloquantes(&TXiCivilite::Classe()).isEmpty());
}

} // namespace suppressionreferencee_test
} // namespace zv
