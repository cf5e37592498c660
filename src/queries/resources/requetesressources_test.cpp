// Rooms of a room group, components of groups (also as the cancellations of older files receive
// them) and the family of a rubric.

#include "queries/testsupportrequetes.h"

#include "model/absences/netannulationscours.h"
#include "model/families/familles.h"
#include "model/links/liensressources.h"
#include "queries/administration/requetesfamille.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "records/tables/customxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesressources_test {

using G = TypeGenreRessource;

struct RequetesRessources : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    uint32_t Relier(uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        return b.XiRelationRessources->Ajouter(r);
    }
};

// A room group linked to itself and to two rooms; a room is no group.
TEST_F(RequetesRessources, SallesDuGroupe) {
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("Labo"), 2);
    Relier(groupe, s2);
    Relier(groupe, groupe);
    Relier(groupe, s1);
    TRequetesSalles& r = *b.RequetesSalles;

    EXPECT_EQ(r.SallesDuGroupe(groupe), TCardinalDynArray({std::min(s1, s2), std::max(s1, s2)}));
    EXPECT_TRUE(r.SallesDuGroupe(s1).isEmpty());
    EXPECT_TRUE(r.SallesDuGroupe(9999).isEmpty());
    EXPECT_TRUE(r.EstGroupeDeSalles(groupe));
    EXPECT_FALSE(r.EstGroupeDeSalles(s1));
    EXPECT_FALSE(r.EstGroupeDeSalles(9999));
}

// One level down: a group gives its classes, not their TD groups; a class its TD groups; a room
// group its rooms, never itself.
TEST_F(RequetesRessources, RessourcesComposantes) {
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t bb = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("A1"));
    const uint32_t labo = FBase.AjouterRessource(G::Salle, QStringLiteral("Labo"), 2);
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    Relier(groupe, a);
    Relier(groupe, bb);
    Relier(a, td);
    Relier(labo, labo);
    Relier(labo, salle);
    TRequetesRessources& r = *b.RequetesRessources;

    EXPECT_EQ(r.RessourcesComposantes({groupe}).Items(), TCardinalDynArray({a, bb}));
    EXPECT_EQ(r.RessourcesComposantes({groupe, a}).Items(), TCardinalDynArray({a, bb, td}));
    EXPECT_EQ(r.RessourcesComposantes({labo}).Items(), TCardinalDynArray({salle}));
    EXPECT_EQ(r.RessourcesComposantes({td}).Count(), 0);
    EXPECT_THROW(r.RessourcesComposantes({9999}), EExceptionArticleInexistant);
    EXPECT_EQ(r.RelationsVersComposantes(groupe).size(), 2);

}

// A cancellation recorded for a group alone in an older file reaches the group's classes through
// the resource queries.
TEST_F(RequetesRessources, AnnulationDUnGroupeEtendueASesComposantes) {
    const uint32_t groupe = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t a = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t bb = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    Relier(groupe, a);
    Relier(groupe, bb);
    const uint32_t cours = FBase.AjouterCours([](TypeCours&) {});
    TypeDomaine semaines1a5, semaine9;
    semaines1a5.AjouterIntervalle(1, 5);
    semaine9.AjouterSemaine(9);
    const uint32_t annule = FBase.AjouterAnnulation(cours, semaines1a5 + semaine9);
    b.XiRelationAnnulationCoursRessource->Ajouter({0, annule, groupe, 1, semaines1a5});
    b.XiRelationAnnulationCoursRessource->Ajouter({0, annule, a, 1, semaine9});

    Ref<IConvertisseurPostTable> conversion =
        Creer<TAnnulationCoursSansComposantesDesGroupes>(b.XiRelationAnnulationCoursRessource, b.RequetesRessources);
    EXPECT_EQ(conversion->ExecuterPostTable(&TXiRelationAnnulationCoursRessource::Classe()).get(), nullptr);
    const auto domaine = [&](uint32_t ARessource) {
        const TCardinalDynArray relations =
            b.XiRelationAnnulationCoursRessource->RelationsDeAnnulationEtRessource(annule, ARessource);
        return relations.size() == 1
                   ? b.XiRelationAnnulationCoursRessource->ArticleExistant(relations.first()).DomaineRelation
                   : TypeDomaine();
    };
    EXPECT_EQ(domaine(a), semaines1a5 + semaine9);
    EXPECT_EQ(domaine(bb), semaines1a5);
    EXPECT_EQ(domaine(groupe), semaines1a5);
}

TEST_F(RequetesRessources, FamilleDeRubrique) {
    TypeFamille famille;
    b.XiFamille->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("CFA");
    const uint32_t numeroFamille = b.XiFamille->Ajouter(famille);
    TypeSousFamille rubrique;
    b.XiSousFamille->InitialiserArticle(rubrique);
    rubrique.NumeroFamille = numeroFamille;
    rubrique.Nom = QStringLiteral("T1");
    const uint32_t numeroRubrique = b.XiSousFamille->Ajouter(rubrique);

    EXPECT_EQ(b.RequetesFamille->NumeroFamille(numeroRubrique), numeroFamille);
    EXPECT_EQ(b.RequetesFamille->NumeroFamille(9999), 0u);
    EXPECT_EQ(b.RequetesFamille->NumeroFamille(0), 0u);
}

} // namespace requetesressources_test
} // namespace zv
