// Internships in memory: the currency of a new internship, functions by name, the internships of a
// student and their order by student, and the paths of internship documents.

#include "model/curricula/testsupportcursus.h"

#include <gtest/gtest.h>

namespace zv {
namespace stages_test {
namespace {

struct TStagesEssai : test::TBaseCursusEssai {
    uint32_t AjouterEntreprise(const QString& ANom) {
        TypeEntreprise e;
        Xi().XiEntreprise->InitialiserArticle(e);
        e.Nom = ANom;
        return Xi().XiEntreprise->Ajouter(e);
    }
    uint32_t AjouterStage(uint32_t AEtudiant, uint32_t AEntreprise, uint32_t AMaitre = 0) {
        TypeStage s;
        Xi().XiStage->InitialiserArticle(s);
        s.NumeroEtudiant = AEtudiant;
        s.NumeroEntreprise = AEntreprise;
        s.NumeroMaitreDeStage = AMaitre;
        return Xi().XiStage->Ajouter(s);
    }
};

TEST(Stages, UnNouveauStagePrendLaDeviseConfiguree) {
    TStagesEssai b;
    TypeStage s;
    b.Xi().XiStage->InitialiserArticle(s);
    EXPECT_EQ(s.Devise, TypeDevise::DCH_Euro);
    b.Xi().Configuration.SetDeviseCoutHoraire(TypeDevise::DCH_FrancSuisse);
    b.Xi().XiStage->InitialiserArticle(s);
    EXPECT_EQ(s.Devise, TypeDevise::DCH_FrancSuisse);
    EXPECT_EQ(s.NumeroEtudiant, 0u);
    EXPECT_EQ(s.RemunerationMensuelle, 0);
}

TEST(Stages, FonctionsEtAvantagesParNomSansEgardALaCasse) {
    TStagesEssai b;
    TXiFonctionDansEntreprise& fonctions = *b.Xi().XiFonctionDansEntreprise;
    const uint32_t drh = fonctions.Ajouter(TypeFonctionDansEntreprise{0, QStringLiteral("Directeur RH")});
    EXPECT_EQ(fonctions.FonctionDeNom(QStringLiteral("directeur rh")), drh);
    EXPECT_EQ(fonctions.FonctionDeNom(QStringLiteral("DIRECTEUR RH")), drh);
    EXPECT_EQ(fonctions.FonctionDeNom(QStringLiteral("Directeur")), 0u);
    EXPECT_ANY_THROW(fonctions.Ajouter(TypeFonctionDansEntreprise{0, QStringLiteral("DIRECTEUR rh")}));
    const uint32_t repas = b.Xi().XiAvantageEnNature->Ajouter(TypeAvantageEnNature{0, QStringLiteral("Repas")});
    EXPECT_EQ(b.Xi().XiAvantageEnNature->AvantageDeLibelle(QStringLiteral("REPAS")), repas);

    // A function used by a supervisor is not deletable.
    const uint32_t entreprise = b.AjouterEntreprise(QStringLiteral("Acme"));
    EXPECT_TRUE(fonctions.EstSupprimable(drh));
    TypeMaitreDeStage m;
    m.Nom = QStringLiteral("Roux");
    m.NumeroEntreprise = entreprise;
    m.NumeroFonction = drh;
    b.Xi().XiMaitreDeStage->Ajouter(m);
    EXPECT_FALSE(fonctions.EstSupprimable(drh));
    EXPECT_TRUE(fonctions.EstModifiable(drh));
    // A supervisor needs a company.
    m.NumeroEntreprise = 0;
    m.Nom = QStringLiteral("Sans");
    EXPECT_ANY_THROW(b.Xi().XiMaitreDeStage->Ajouter(m));
}

TEST(Stages, StagesDUnEtudiantEtTriParEtudiant) {
    TStagesEssai b;
    const uint32_t zoe = b.AjouterEleve(QStringLiteral("Zola"), QStringLiteral("Zoé"));
    const uint32_t ali = b.AjouterEleve(QStringLiteral("Alain"), QStringLiteral("Ali"));
    const uint32_t bea = b.AjouterEleve(QStringLiteral("Alain"), QStringLiteral("Béa"));
    const uint32_t acme = b.AjouterEntreprise(QStringLiteral("Acme"));
    const uint32_t beta = b.AjouterEntreprise(QStringLiteral("Beta"));
    EXPECT_TRUE(b.Xi().XiStage->StagesDeEtudiant(zoe).isEmpty());
    const uint32_t zoeBeta = b.AjouterStage(zoe, beta);
    const uint32_t zoeAcme = b.AjouterStage(zoe, acme);
    EXPECT_EQ(b.Xi().XiStage->StagesDeEtudiant(zoe), (TCardinalDynArray{zoeAcme, zoeBeta}));
    EXPECT_ANY_THROW(b.AjouterStage(zoe, acme));
    EXPECT_ANY_THROW(b.AjouterStage(0, acme));

    const uint32_t beaStage = b.AjouterStage(bea, acme);
    const uint32_t aliStage = b.AjouterStage(ali, acme);
    const uint32_t supprime = b.AjouterStage(ali, beta);
    b.Xi().XiStage->Supprimer(supprime);
    TXiStage& stages = *b.Xi().XiStage;
    EXPECT_TRUE(stages.TrierStagesParEtudiant({}).isEmpty());
    EXPECT_EQ(stages.TrierStagesParEtudiant({zoeAcme, supprime, beaStage, aliStage}),
              (TCardinalDynArray{aliStage, beaStage, zoeAcme}));
}

TEST(Stages, LeCheminDUnDocumentDeStageSuitLIdentDuStage) {
    TStagesEssai b;
    const uint32_t eleve = b.AjouterEleve(QStringLiteral("Roux"), QStringLiteral("Léa"));
    const uint32_t acme = b.AjouterEntreprise(QStringLiteral("Acme"));
    b.Xi().XiStage->Supprimer(b.AjouterStage(eleve, acme));
    const uint32_t stage = b.AjouterStage(eleve, acme);
    const uint32_t ident = b.Xi().XiStage->IdentDepuisNumero(stage);
    ASSERT_NE(ident, stage);
    const TXiDocumentDeStage& documents = *b.Xi().XiDocumentDeStage;
    EXPECT_EQ(documents.CheminRelatifDocument(stage, QStringLiteral("convention.pdf")),
              QString::number(ident) + QStringLiteral("\\convention.pdf"));
    EXPECT_THROW(documents.CheminRelatifDocument(999, QStringLiteral("convention.pdf")), EExceptionArticleInexistant);
    EXPECT_ANY_THROW(documents.CheminRelatifDocument(stage, QStringLiteral("..\\1\\convention.pdf")));
    EXPECT_ANY_THROW(documents.CheminRelatifDocument(stage, QStringLiteral("/tmp/convention.pdf")));
}

} // namespace
} // namespace stages_test
} // namespace zv
