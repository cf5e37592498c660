// Families, sub-families and filings: look-ups by kind and rank, the filings of an element, and the
// protection of the apprentice-centre records.

#include "model/calendars/testsupportcalendriers.h"

#include "model/families/servicesfamilles.h"

#include <gtest/gtest.h>

namespace zv {
namespace familles_test {
namespace {

using G = TypeGenreFamilles;

struct Familles : ::testing::Test {
    Familles() : FBase(CreerBaseXi<test::TBaseXiCalendriers>(0)), FXi(*FBase) {}

    uint32_t Famille(const QString& ANom, TypeGenresFamilles AGenres) {
        TypeFamille f;
        FXi.XiFamille->InitialiserArticle(f);
        f.Nom = ANom;
        f.Genres = AGenres;
        return FXi.XiFamille->Ajouter(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom) {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return FXi.XiSousFamille->Ajouter(s);
    }
    uint32_t Relation(uint32_t AElement, G AGenre, uint32_t AFamille, uint32_t ASousFamille) {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        return FXi.XiRelationFamille->Ajouter(r);
    }
    uint32_t Salle(const QString& ANom) {
        test::TypeSalleEssai s;
        s.Nom = ANom;
        return FXi.XiSalle->Ajouter(s);
    }

    std::unique_ptr<test::TBaseXiCalendriers> FBase;
    test::TBaseXiCalendriers& FXi;
};

TEST_F(Familles, FamillesParGenreEtParRang) {
    // Created out of name order.
    const uint32_t zeta = Famille(QStringLiteral("Zêta"), {G::GF_Salles});
    const uint32_t alpha = Famille(QStringLiteral("Alpha"), {G::GF_Salles, G::GF_Cours});
    const uint32_t cours = Famille(QStringLiteral("Bêta"), {G::GF_Cours});
    const uint32_t gamma = Famille(QStringLiteral("Gamma"), {G::GF_Salles});
    const TXiFamille& familles = *FXi.XiFamille;
    EXPECT_EQ(familles.NumerosParGenre(G::GF_Salles), (TCardinalDynArray{zeta, alpha, gamma}));
    EXPECT_EQ(familles.NombreParGenre(G::GF_Cours), 2);
    EXPECT_TRUE(familles.NumerosParGenre(G(16)).isEmpty());
    EXPECT_FALSE(familles.EstDeGenre(alpha, G(16)));
    EXPECT_TRUE(familles.EstDeGenre(cours, G::GF_Cours));
    EXPECT_FALSE(familles.EstDeGenre(99, G::GF_Cours));
    EXPECT_EQ(familles.FamilleDeRangParGenre(0, G::GF_Salles), 0u);
    EXPECT_EQ(familles.FamilleDeRangParGenre(1, G::GF_Salles), alpha);
    EXPECT_EQ(familles.FamilleDeRangParGenre(2, G::GF_Salles), gamma);
    EXPECT_EQ(familles.FamilleDeRangParGenre(3, G::GF_Salles), zeta);
    EXPECT_EQ(familles.FamilleDeRangParGenre(4, G::GF_Salles), 0u);
    EXPECT_EQ(familles.FamilleDeNom(QStringLiteral("gamma")), gamma);
    EXPECT_THROW(Famille(QStringLiteral("ALPHA"), {}), EExceptionCreationImpossible);

    TypeFamille nouvelle;
    FXi.XiFamille->InitialiserArticle(nouvelle);
    EXPECT_TRUE(nouvelle.EstPublie);
    EXPECT_TRUE(FXi.XiFamille->FamillesDeCopieGroupe(0).isEmpty());
}

TEST_F(Familles, RelationsDesElements) {
    const uint32_t batiments = Famille(QStringLiteral("Bâtiments"), {G::GF_Salles, G::GF_Calendriers});
    const uint32_t nord = SousFamille(batiments, QStringLiteral("Nord"));
    const uint32_t est = SousFamille(batiments, QStringLiteral("Est"));
    const uint32_t niveaux = Famille(QStringLiteral("Niveaux"), {G::GF_Salles});
    const uint32_t rdc = SousFamille(niveaux, QStringLiteral("RDC"));
    const uint32_t s101 = Salle(QStringLiteral("101"));
    const uint32_t s102 = Salle(QStringLiteral("102"));
    const uint32_t calendrier = FXi.XiCalendrier->Ajouter(TypeCalendrier{0, QStringLiteral("Année"), false, 0});

    const uint32_t r1 = Relation(s101, G::GF_Salles, batiments, nord);
    const uint32_t r2 = Relation(s101, G::GF_Salles, batiments, est);
    const uint32_t r3 = Relation(s101, G::GF_Salles, niveaux, rdc);
    const uint32_t r4 = Relation(s102, G::GF_Salles, batiments, nord);
    // Number 1 of another kind is another element.
    const uint32_t r5 = Relation(calendrier, G::GF_Calendriers, batiments, nord);
    const TXiRelationFamille& relations = *FXi.XiRelationFamille;

    EXPECT_EQ(relations.RelationDeElement(s101, batiments, G::GF_Salles, est), r2);
    EXPECT_EQ(relations.RelationDeFamilleEtElement(batiments, nord, s102, G::GF_Salles), r4);
    EXPECT_EQ(relations.RelationDeElement(s102, batiments, G::GF_Salles, est), 0u);
    EXPECT_EQ(relations.RelationsDeElementParGenre(s101, G::GF_Salles).size(), 3);
    EXPECT_EQ(relations.RelationsDeFamille(niveaux), TCardinalDynArray{r3});
    EXPECT_EQ(relations.RelationsDeSousFamille(nord).size(), 3);
    EXPECT_EQ(relations.RelationsDeFamilleParGenre(batiments, G::GF_Calendriers), TCardinalDynArray{r5});
    EXPECT_EQ(relations.RelationsDeElementDansFamille(batiments, s101, G::GF_Salles).size(), 2);
    EXPECT_EQ(relations.SousFamillesDeElementDansFamille(batiments, s101, G::GF_Salles).Count(), 2);
    EXPECT_TRUE(relations.SousFamillesDeElementDansFamille(batiments, s101, G::GF_Salles).Contains(est));
    const TypeListeCardinal toutes = relations.SousFamillesDeElementParGenre(s101, G::GF_Salles);
    EXPECT_EQ(toutes.Count(), 3);
    EXPECT_EQ(relations.SousFamillesDeElementParGenre(calendrier, G::GF_Calendriers).Items(), TCardinalDynArray{nord});
    EXPECT_EQ(relations.TableDeGenre(G::GF_Calendriers), FXi.XiCalendrier);
    (void)r1;

    // A second identical filing, a filing of a missing element and the deletion of a sub-family
    // still used are refused.
    EXPECT_THROW(Relation(s101, G::GF_Salles, batiments, nord), EExceptionCreationImpossible);
    EXPECT_THROW(Relation(77, G::GF_Salles, batiments, nord), EExceptionReferencementInvalide);
    EXPECT_THROW(FXi.XiSousFamille->Supprimer(rdc), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(SousFamille(niveaux, QStringLiteral("rdc")), EExceptionCreationImpossible);
    EXPECT_EQ(FXi.XiSousFamille->SousFamillesDeFamille(batiments), (TCardinalDynArray{est, nord}));
}

TEST_F(Familles, LaFamilleCFAEstProtegeeQuandLeCFAEstActif) {
    const uint32_t cfa = Famille(QStringLiteral("CFA"), {G::GF_Matieres});
    const uint32_t t2 = SousFamille(cfa, QStringLiteral("T2"));
    const uint32_t autre = SousFamille(cfa, QStringLiteral("Autre"));
    const uint32_t libre = Famille(QStringLiteral("Libre"), {G::GF_Matieres});
    EXPECT_EQ(FXi.XiSousFamille->SousFamilleCFAT2(), t2);
    EXPECT_EQ(FXi.XiSousFamille->SousFamilleCFAA1(), 0u);

    const Ref<IServiceFamille> service = CreerServiceFamille(FXi.XiFamille);
    for (bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        FXi.FConfiguration.SetCFAActive(actif);
        EXPECT_EQ(FXi.XiFamille->EstModifiable(cfa), !actif);
        EXPECT_EQ(FXi.XiFamille->EstSupprimable(cfa), !actif);
        EXPECT_EQ(FXi.XiSousFamille->EstModifiable(t2), !actif);
        EXPECT_EQ(FXi.XiSousFamille->EstSupprimable(t2), !actif);
        EXPECT_TRUE(FXi.XiSousFamille->EstSupprimable(autre));
        EXPECT_TRUE(FXi.XiFamille->EstModifiable(libre));
    }
    service->AjouterGenre(libre, G::GF_Cours);
    EXPECT_TRUE(FXi.XiFamille->EstDeGenre(libre, G::GF_Cours));
    service->ModifierNom(libre, QStringLiteral("Autre"));
    EXPECT_EQ(FXi.XiFamille->FamilleDeNom(QStringLiteral("Autre")), libre);
}

} // namespace
} // namespace familles_test
} // namespace zv
