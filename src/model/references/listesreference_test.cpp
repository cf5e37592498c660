// The entity-table pattern on the reference lists: accessors, identifiers, unique labels ignoring
// case, references and deletion.

#include "model/references/testsupportreferences.h"

#include "records/tables/customxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace listesreference_test {
namespace {

struct ListesReference : ::testing::Test {
    ListesReference() { FBaseXi = CreerBaseXi<test::TBaseXiReferences>(0); }
    test::TBaseXiReferences& Xi() { return *FBaseXi; }

    uint32_t Civilite(const char* ANom) {
        TypeCivilite c;
        c.Nom = QString::fromUtf8(ANom);
        return Xi().XiCivilite->Ajouter(c);
    }

    std::unique_ptr<test::TBaseXiReferences> FBaseXi;
};

TEST_F(ListesReference, UnNumeroAbsentDonneLArticleVideSansLever) {
    TypeCivilite c;
    c.Ident = 7;
    c.Nom = QStringLiteral("M.");
    EXPECT_FALSE(Xi().XiCivilite->Lire(0, c));
    EXPECT_EQ(c.Ident, 0u);
    EXPECT_TRUE(c.Nom.isEmpty());
    EXPECT_EQ(Xi().XiCivilite->ArticleDeNumero(0, cAbsentNil), nullptr);
    EXPECT_THROW(Xi().XiCivilite->LireExistant(3, c), EExceptionArticleInexistant);
    EXPECT_TRUE(Xi().XiCivilite->NomDeCivilite(3).isEmpty());
    EXPECT_EQ(Xi().XiAssurance->AssuranceDeNom(QStringLiteral("Absente")), 0u);
}

TEST_F(ListesReference, LAjoutDonneLIdentifiantSuivantEtUnRefusLeRend) {
    TypeCivilite c;
    c.Ident = 99;
    c.Nom = QStringLiteral("Mme");
    const uint32_t mme = Xi().XiCivilite->Ajouter(c);
    EXPECT_EQ(Xi().XiCivilite->IdentDepuisNumero(mme), 1u);
    EXPECT_EQ(Xi().XiCivilite->DernierIdent(), 1);

    // The name index is unique and ignores case, accents kept apart.
    c.Nom = QStringLiteral("MME");
    EXPECT_THROW(Xi().XiCivilite->Ajouter(c), EExceptionCreationImpossible);
    EXPECT_EQ(Xi().XiCivilite->DernierIdent(), 1);
    EXPECT_EQ(Xi().XiCivilite->NbArticles(), 1);
    EXPECT_EQ(Xi().XiCivilite->CiviliteDeNom(QStringLiteral("mme")), mme);

    TypeGenreEtablissement g;
    g.Libelle = QStringLiteral("Université");
    Xi().XiGenreEtablissement->Ajouter(g);
    g.Libelle = QStringLiteral("UNIVERSITÉ");
    EXPECT_THROW(Xi().XiGenreEtablissement->Ajouter(g), EExceptionCreationImpossible);
    g.Libelle = QStringLiteral("Universite");
    EXPECT_NO_THROW(Xi().XiGenreEtablissement->Ajouter(g));

    c.Nom = QStringLiteral("Mlle");
    EXPECT_EQ(Xi().XiCivilite->IdentDepuisNumero(Xi().XiCivilite->Ajouter(c)), 2u);
}

TEST_F(ListesReference, UnIdentChangeEstRefuse) {
    const uint32_t m = Civilite("M.");
    TypeCivilite c = Xi().XiCivilite->ArticleExistant(m);
    c.Nom = QStringLiteral("Monsieur");
    EXPECT_TRUE(Xi().XiCivilite->ModifierArticle(m, c));
    c.Ident += 1;
    EXPECT_THROW(Xi().XiCivilite->ModifierArticle(m, c), EExceptionModificationIdent);
    EXPECT_EQ(Xi().XiCivilite->NomDeCivilite(m), QStringLiteral("Monsieur"));
}

TEST_F(ListesReference, PaysEtLieuxPartagentCeQueLeursIndexPermettent) {
    TypePays p;
    p.Code = QStringLiteral("CH");
    p.Nom = QStringLiteral("Suisse");
    p.Nationalite = QStringLiteral("suisse");
    const uint32_t suisse = Xi().XiPays->Ajouter(p);
    p.Nom = QStringLiteral("Confédération");
    p.Nationalite = QStringLiteral("helvète");
    const uint32_t confederation = Xi().XiPays->Ajouter(p); // same code
    p.Nom = QStringLiteral("SUISSE");
    p.Nationalite = QStringLiteral("autre");
    EXPECT_THROW(Xi().XiPays->Ajouter(p), EExceptionCreationImpossible);
    p.Nom = QStringLiteral("Autre");
    p.Nationalite = QStringLiteral("Suisse");
    EXPECT_THROW(Xi().XiPays->Ajouter(p), EExceptionCreationImpossible);
    EXPECT_EQ(Xi().XiPays->NationaliteDePays(confederation), QStringLiteral("helvète"));

    TypeLieu l;
    l.Libelle = QStringLiteral("Genève");
    l.NumeroPays = suisse;
    Xi().XiLieu->Ajouter(l);
    l.NumeroPays = confederation;
    EXPECT_THROW(Xi().XiLieu->Ajouter(l), EExceptionCreationImpossible);
    l.Libelle = QStringLiteral("Berne");
    l.NumeroPays = 0; // no country
    EXPECT_NO_THROW(Xi().XiLieu->Ajouter(l));
    l.Libelle = QStringLiteral("Bâle");
    l.NumeroPays = 42;
    EXPECT_THROW(Xi().XiLieu->Ajouter(l), EExceptionReferencementInvalide);
}

TEST_F(ListesReference, UneCiviliteUtiliseeNeSeSupprimePas) {
    const uint32_t m = Civilite("M.");
    const uint32_t mme = Civilite("Mme");
    test::TypeResponsableEssai r;
    r.Nom = QStringLiteral("Durand");
    r.NumeroCivilite = mme;
    Xi().XiResponsable->Ajouter(r);

    EXPECT_FALSE(Xi().XiCivilite->EstSupprimable(mme));
    EXPECT_THROW(Xi().XiCivilite->Supprimer(mme), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(Xi().XiCivilite->Existe(mme));
    EXPECT_TRUE(Xi().XiCivilite->EstSupprimable(m));
    EXPECT_TRUE(Xi().XiCivilite->Supprimer(m));
    EXPECT_FALSE(Xi().XiCivilite->Existe(m));

    // Insurers keep the pattern's answer; the reference checks still guard them.
    TypeAssurance a;
    a.Nom = QStringLiteral("Mutuelle du Nord");
    const uint32_t assurance = Xi().XiAssurance->Ajouter(a);
    EXPECT_TRUE(Xi().XiAssurance->EstSupprimable(assurance));
    EXPECT_EQ(Xi().XiAssurance->AssuranceDeNom(QStringLiteral("Mutuelle du Nord")), assurance);
}

TEST_F(ListesReference, ListeDesProvincesEnOrdreDeNom) {
    const auto vide = Xi().XiProvince->ListeProvinces();
    ASSERT_EQ(vide.size(), 1);
    EXPECT_TRUE(vide[0].first.isEmpty());
    EXPECT_EQ(vide[0].second, 0u);

    TypeProvince p;
    p.Nom = QStringLiteral("Québec");
    const uint32_t quebec = Xi().XiProvince->Ajouter(p);
    p.Nom = QStringLiteral("alberta");
    const uint32_t alberta = Xi().XiProvince->Ajouter(p);
    const auto liste = Xi().XiProvince->ListeProvinces();
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[1], qMakePair(QStringLiteral("alberta"), alberta));
    EXPECT_EQ(liste[2], qMakePair(QStringLiteral("Québec"), quebec));
}

TEST(Cotisation, Libelles) {
    EXPECT_EQ(LibelleCotisation(TypeCotisation::TC_Sans), QString());
    EXPECT_EQ(LibelleCotisation(TypeCotisation::TC_Oui), QStringLiteral("Oui"));
    EXPECT_EQ(LibelleCotisation(TypeCotisation::TC_Non), QStringLiteral("Non"));
}

} // namespace
} // namespace listesreference_test
} // namespace zv
