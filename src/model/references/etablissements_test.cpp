#include "model/references/testsupportreferences.h"

#include <gtest/gtest.h>

namespace zv {
namespace etablissements_test {
namespace {

struct Etablissements : ::testing::Test {
    Etablissements() { FBaseXi = CreerBaseXi<test::TBaseXiReferences>(0); }
    TXiEtablissement& Xi() { return *FBaseXi->XiEtablissement; }
    TXiGenreEtablissement& Genres() { return *FBaseXi->XiGenreEtablissement; }

    std::unique_ptr<test::TBaseXiReferences> FBaseXi;
};

TEST_F(Etablissements, UnNouvelArticlePrendLesValeursParDefaut) {
    TypeEtablissement e;
    e.Nom = QStringLiteral("x");
    e.RangEtablissement = 1;
    e.Sensible = true;
    Xi().InitialiserDonnees(&e);
    EXPECT_EQ(e.Nom, TXiEtablissement::NomParDefaut());
    EXPECT_EQ(e.RangEtablissement, 0u);
    EXPECT_FALSE(e.Sensible);
    EXPECT_EQ(e.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
}

TEST_F(Etablissements, NumeroNationalUniqueEtGenreProtege) {
    TypeGenreEtablissement g;
    g.Libelle = QStringLiteral("Lycée");
    const uint32_t lycee = Genres().Ajouter(g);
    g.Libelle = QStringLiteral("Collège");
    const uint32_t college = Genres().Ajouter(g);

    TypeEtablissement e;
    Xi().InitialiserArticle(e);
    e.NumeroRNE = QStringLiteral("0750001A");
    e.NumeroGenreEtablissement = lycee;
    const uint32_t principal = Xi().Ajouter(e);
    e.RangEtablissement = 1;
    EXPECT_THROW(Xi().Ajouter(e), EExceptionCreationImpossible);
    e.NumeroRNE = QStringLiteral("0750002B");
    const uint32_t secondaire = Xi().Ajouter(e);

    EXPECT_EQ(Xi().EtablissementsDuGenre(lycee), (TCardinalDynArray{principal, secondaire}));
    EXPECT_TRUE(Xi().EtablissementsDuGenre(college).isEmpty());
    EXPECT_EQ(Xi().ChercherEtablissementPrincipal(), principal);

    EXPECT_FALSE(Genres().EstSupprimable(lycee));
    EXPECT_THROW(Genres().Supprimer(lycee), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(Genres().Supprimer(college));

    Xi().SetNumeroEtablissementPrincipal(principal);
    EXPECT_FALSE(Xi().EstSupprimable(principal));
    EXPECT_TRUE(Xi().EstSupprimable(secondaire));
    Xi().Vider();
    EXPECT_EQ(Xi().NumeroEtablissementPrincipal(), 0u);
}

TEST(TextesEtablissement, RangEtOrigine) {
    EXPECT_EQ(TexteRangEtablissement(0), QStringLiteral("Principal"));
    EXPECT_EQ(TexteRangEtablissement(1), QStringLiteral("Secondaire"));
    EXPECT_EQ(TexteRangEtablissement(2), QString());
    EXPECT_EQ(TexteOrigineConstruction(TypeOrigineConstruction::OC_NouvelleBase), QStringLiteral("NouvelleBase"));
    EXPECT_EQ(TexteOrigineConstruction(TypeOrigineConstruction::OC_AUTRE), QStringLiteral("Autre"));
}

} // namespace
} // namespace etablissements_test
} // namespace zv
