// Courses of a resource: places of a band, days of presence, room-group occupation, redundant
// weeks through a parent, costs and the colour of a set of student resources.

#include "foundation/domains/testsupportdomaines.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/statuses/statutsprofesseur.h"
#include "queries/display/articlepourtri.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesressourcescours_test {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using test::Semaines;

// 20 places a day, 2 an hour, Monday to Saturday, from Monday 31 August 2026.
struct RessourcesCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesRessourcesCours& q = *b.RequetesRessourcesCours;

    RessourcesCours() {
        TypeValeursTemps temps;
        temps.PremiereDate = test::D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
    }
    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines, E AEtat = E::Pose,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.ParenteCours = AParente;
        });
    }
    void Lier(G AGenre1, uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = AGenre1;
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        b.XiRelationRessources->Ajouter(r);
    }
    uint32_t GroupeDeSalles(std::initializer_list<uint32_t> ASalles) {
        const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("G"), int32_t(ASalles.size()));
        for (uint32_t salle : ASalles)
            Lier(G::Salle, groupe, salle);
        return groupe;
    }
};

TEST_F(RessourcesCours, PlacesOccupeesSurTranche) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("P"));
    // Places 18 and 19 of Monday, the last two of the day, and 2 to 4 of Tuesday (22 to 24).
    FBase.Relier(Cours(18, 2, {5}), prof, {5});
    FBase.Relier(Cours(22, 3, {5}), prof, {5});
    FBase.Relier(Cours(30, 2, {5}, E::APoser), prof, {5}); // not placed
    FBase.Relier(Cours(40, 2, {6}), prof, {6});            // another week
    TypeEnsembleCardinal ressources;
    ressources.Add(prof);
    EXPECT_EQ(q.NombrePlacesOccupeesSurTranche(ressources, {5}, 19, 15), 2);
    EXPECT_EQ(q.NombrePlacesOccupeesSurTranche(ressources, {5}, 19, 0), 5);
    EXPECT_EQ(q.NombrePlacesOccupeesSurTranche(ressources, {5}, 3, 3), 1);
    // A room group linked twice to one course counts the course once per link.
    const uint32_t groupe = GroupeDeSalles({FBase.AjouterRessource(G::Salle, QStringLiteral("S1")),
                                            FBase.AjouterRessource(G::Salle, QStringLiteral("S2"))});
    const uint32_t cours = Cours(2, 3, {5});
    FBase.Relier(cours, groupe, {5}, 1);
    FBase.Relier(cours, groupe, {5}, 2);
    TypeEnsembleCardinal groupes;
    groupes.Add(groupe);
    EXPECT_EQ(q.NombrePlacesOccupeesSurTranche(groupes, {5}, 19, 0), 6);
}

TEST_F(RessourcesCours, JoursDePresenceParLaClasse) {
    const uint32_t classe = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("TD1"));
    const uint32_t partition = b.XiPartition->Ajouter({0, QStringLiteral("P"), classe, 0});
    b.XiRelationRessourcePartition->Ajouter({0, td, partition});
    Lier(G::Classe, classe, td);
    FBase.Relier(Cours(0, 2, {1, 2}), classe, {1, 2});
    FBase.Relier(Cours(4, 2, {1, 2}), classe, {1, 2});        // the same Mondays
    FBase.Relier(Cours(60, 2, {3}, E::APoser), classe, {3}); // not placed
    EXPECT_EQ(q.NombreJoursDePresenceRessource(td, TypeDomaine::Complet()), 2);
    EXPECT_EQ(q.NombreJoursDePresenceRessource(td, {2}), 1);
}

TEST_F(RessourcesCours, OccupationDesGroupesDeSalles) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t groupe = GroupeDeSalles({s1, s2});
    FBase.Relier(Cours(2, 2, {5, 6}), s1, {5, 6});
    FBase.Relier(Cours(3, 2, {5}), s2, {5});
    FBase.Relier(Cours(3, 1, {5}), groupe, {5});
    EXPECT_EQ(q.OccupationMaxGroupeDeSalles(groupe, {5, 6}, {}, 119, 0), 3);
    EXPECT_EQ(q.OccupationMaxGroupeDeSalles(groupe, {5, 6}, {3}, 119, 0), 1); // place 3 left out
    EXPECT_EQ(q.OccupationMaxGroupeDeSalles(groupe, {6}, {}, 119, 0), 1);
    EXPECT_EQ(q.OccupationMaxGroupeDeSalles(groupe, {5}, {}, 120, 0), 0); // beyond the week
    const std::unique_ptr<TVecteurSemaineInteger> parSemaine = q.OccupationGroupeDeSallesParSemaine(groupe, {5, 6}, {}, 3);
    ASSERT_TRUE(parSemaine);
    EXPECT_EQ(parSemaine->GetValeur(5), 3);
    EXPECT_EQ(parSemaine->GetValeur(6), 1);
    // A room that is no group.
    EXPECT_EQ(q.OccupationMaxGroupeDeSalles(s1, {5, 6}, {}, 119, 0), 0);
    EXPECT_EQ(q.OccupationGroupeDeSallesParSemaine(s1, {5, 6}, {}, 3), nullptr);
}

TEST_F(RessourcesCours, SemainesDejaCouvertes) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t groupe = GroupeDeSalles({s1, s2});
    const uint32_t cours = Cours(2, 2, {5});
    FBase.Relier(cours, groupe, {5}, 1);
    const uint32_t seconde = FBase.Relier(cours, groupe, {5}, 2);
    EXPECT_EQ(q.DomainesRessourceDansCours(s1, cours, 0).DejaCouverts, TypeDomaine({5}));
    EXPECT_EQ(q.DomainesRessourceDansCours(s1, cours, seconde).DejaCouverts, TypeDomaine());
    // A parent answers with its children's weeks; one without children with nothing.
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("P"));
    const uint32_t pere = Cours(0, 2, {1, 2}, E::Pose, TypeParenteCours::CoursPere);
    const uint32_t f1 = Cours(0, 2, {1}, E::Pose, TypeParenteCours::CoursFils);
    const uint32_t f2 = Cours(0, 2, {2}, E::Pose, TypeParenteCours::CoursFils);
    b.XiRelationParenteCours->Ajouter({0, pere, f1});
    b.XiRelationParenteCours->Ajouter({0, pere, f2});
    FBase.Relier(f1, prof, {1});
    FBase.Relier(f2, prof, {2});
    const auto duPere = q.DomainesRessourceDansCours(prof, pere, 0);
    EXPECT_EQ(duPere.DejaCouverts, TypeDomaine({1, 2}));
    EXPECT_EQ(duPere.DesRelations, TypeDomaine({1, 2}));
    const auto seul = q.DomainesRessourceDansCours(prof, Cours(0, 2, {3}, E::Pose, TypeParenteCours::CoursPere), 0);
    EXPECT_TRUE(seul.DejaCouverts.EstVide());
    EXPECT_TRUE(seul.DesRelations.EstVide());
}

TEST_F(RessourcesCours, CoutEtCapacite) {
    const uint32_t cout = b.XiCoutHoraire->Ajouter({0, 40.0});
    TypeRessource salle;
    b.XiRessource->InitialiserRessourceDeGenre(salle, G::Salle);
    salle.Nom = QStringLiteral("A");
    salle.CoutHoraire = cout;
    salle.EffectifSaisi = 30;
    const uint32_t a = b.XiRessource->Ajouter(salle);
    salle.Nom = QStringLiteral("B");
    salle.CoutHoraire = 0;
    salle.EffectifSaisi = 0; // no limit
    const uint32_t sansLimite = b.XiRessource->Ajouter(salle);
    const uint32_t cours = Cours(0, 3, {1, 2, 3}); // 1 h 30 a week
    FBase.Relier(cours, a, {1, 2, 3});
    FBase.Relier(cours, sansLimite, {3});
    bool exclu = true, sansCout = false;
    EXPECT_DOUBLE_EQ(q.CoutRessourceDansCours(cours, {1, 2}, exclu, false, false, true, sansCout, a), 120.0);
    EXPECT_FALSE(exclu);
    EXPECT_FALSE(sansCout);
    EXPECT_DOUBLE_EQ(q.CoutRessource(a, TypeDomaine::Complet(), exclu, false, false, true), 180.0);
    q.CoutRessourceDansCours(cours, {3}, exclu, false, false, true, sansCout, sansLimite);
    EXPECT_TRUE(sansCout);
    const TypeFixedArrayOfValeurHebdomadaire capacites = q.CapaciteSallesDuCours(cours, TypeDomaine::Complet());
    EXPECT_EQ(capacites.GetValeur(1), 30);
    EXPECT_EQ(capacites.GetValeur(3), 0);
    EXPECT_EQ(capacites.GetValeur(4), 0);
}

TEST_F(RessourcesCours, CouleurDesRessources) {
    TypeRessource r;
    b.XiRessource->InitialiserRessourceDeGenre(r, G::Classe);
    r.Nom = QStringLiteral("A");
    r.Couleur = 0x0000FF;
    const uint32_t a = b.XiRessource->Ajouter(r);
    r.Nom = QStringLiteral("B");
    r.Couleur = 0x00FF00;
    const uint32_t autre = b.XiRessource->Ajouter(r);
    r.Nom = QStringLiteral("C");
    r.Couleur = 0x0000FF;
    const uint32_t memeCouleur = b.XiRessource->Ajouter(r);
    const TRequetesRessourcesEleves& e = *b.RequetesRessourcesEleves;
    const TypeRessourceEx aucun = RessourceExDe(TypeGenreRessourceEx::ProfesseurEx, 0);
    EXPECT_EQ(e.CouleurDesRessources({a, autre}, aucun), cCouleurSansCouleurUnique);
    EXPECT_EQ(e.CouleurDesRessources({a, memeCouleur}, aucun), 0x0000FF);
    EXPECT_EQ(e.CouleurDesRessources({a, autre}, RessourceExDe(TypeGenreRessourceEx::ClasseEx, autre)), 0x00FF00);
    EXPECT_EQ(e.CouleurDesRessources({}, aucun), cCouleurSansCouleurUnique);
    // A student in none of them.
    const uint32_t eleve = FBase.AjouterEleve(QStringLiteral("E"));
    EXPECT_EQ(e.CouleurDesRessources({a}, RessourceExDe(TypeGenreRessourceEx::EleveEx, eleve)), cCouleurSansCouleurUnique);
}

} // namespace requetesressourcescours_test
} // namespace zv
