// Room-group counts and the walks over the subjects of resources, each leaving the current records
// of the tables where they were.

#include "queries/resources/comptessallesgroupe.h"

#include "foundation/domains/testsupportdomaines.h"
#include "model/links/liensressources.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace comptessallesgroupe_test {

using G = TypeGenreRessource;

struct ComptesSalles : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines,
                   TypeParenteCours AParente = TypeParenteCours::CoursSimple, TypeEtatCours AEtat = TypeEtatCours::Pose) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
            c.ParenteCours = AParente;
        });
    }
    uint32_t Lier(G AGenre1, uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = AGenre1;
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        return b.XiRelationRessources->Ajouter(r);
    }
    // A room group of its rooms, linked to itself too.
    uint32_t GroupeDeSalles(const QList<uint32_t>& ASalles) {
        const uint32_t groupe = FBase.AjouterRessource(G::Salle, QStringLiteral("G"), int32_t(ASalles.size()));
        Lier(G::Salle, groupe, groupe);
        for (uint32_t salle : ASalles)
            Lier(G::Salle, groupe, salle);
        return groupe;
    }
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        b.XiMatiere->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return b.XiMatiere->Ajouter(m);
    }
    uint32_t MatiereDe(uint32_t ARessource, uint32_t AMatiere, uint32_t APerso = 0) {
        return b.XiRelationRessourceMatiere->Ajouter(
            {0, b.XiRessource->GenreDeRessource(ARessource), ARessource, AMatiere, APerso});
    }

    // The current records of the tables the routines may move.
    QList<uint32_t> Courants() const {
        return {b.XiCours->GestionCourant()->NumeroArticleCourant(),
                b.XiRessource->GestionCourant()->NumeroArticleCourant(),
                b.XiRelationRessources->GestionCourant()->NumeroArticleCourant(),
                b.XiRelationRessourceMatiere->GestionCourant()->NumeroArticleCourant(),
                b.XiMatiere->GestionCourant()->NumeroArticleCourant(),
                b.XiRelationCours->GestionCourant()->NumeroArticleCourant()};
    }
};

TEST_F(ComptesSalles, UnGroupeDeTroisSallesPeutEnGarderTrois) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t s3 = FBase.AjouterRessource(G::Salle, QStringLiteral("S3"));
    const uint32_t groupe = GroupeDeSalles({s1, s2, s3});
    // Two courses on the group that never overlap, the first using two of its rooms.
    const uint32_t c1 = Cours(0, 2, {5});
    FBase.Relier(c1, groupe, {5});
    FBase.Relier(c1, s1, {5});
    FBase.Relier(c1, s2, {5});
    FBase.Relier(Cours(4, 2, {5}), groupe, {5});
    EXPECT_EQ(NombreSallesDuGroupe(b, groupe), 3);

    b.XiCours->GestionCourant()->Acceder(c1);
    b.XiRessource->GestionCourant()->Acceder(groupe);
    const QList<uint32_t> avant = Courants();
    EXPECT_EQ(NombreSallesDeCoursDansGroupe(b, groupe), 3);
    EXPECT_EQ(NombreSallesMinimumDuGroupe(b), 3);
    EXPECT_EQ(Courants(), avant);
}

TEST_F(ComptesSalles, LeMinimumSuitLesSallesDUnCoursEtLesCoursSimultanes) {
    const uint32_t s1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t s2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t autre = FBase.AjouterRessource(G::Salle, QStringLiteral("Hors"));
    const uint32_t groupe = GroupeDeSalles({s1, s2});
    // A course uses the group, both its rooms and a room outside it.
    const uint32_t c1 = Cours(0, 2, {5});
    for (uint32_t salle : {groupe, s1, s2, autre})
        FBase.Relier(c1, salle, {5});
    b.XiRessource->GestionCourant()->Acceder(groupe);
    EXPECT_EQ(NombreSallesMinimumDuGroupe(b), 3);

    // A parent course (not placed, so that it is no simultaneous course) does not count; four
    // simultaneous courses do.
    const uint32_t pere = Cours(6, 2, {7}, TypeParenteCours::CoursPere, TypeEtatCours::APoser);
    for (uint32_t salle : {groupe, s1, s2})
        for (int32_t ordre = 1; ordre <= 2; ++ordre)
            FBase.Relier(pere, salle, {7}, ordre);
    EXPECT_EQ(NombreSallesMinimumDuGroupe(b), 3);
    for (int32_t i = 0; i < 4; ++i)
        FBase.Relier(Cours(10, 2, {9}), groupe, {9});
    EXPECT_EQ(NombreSallesMinimumDuGroupe(b), 4);
}

TEST_F(ComptesSalles, RelationsParSemaine) {
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t cours = Cours(0, 2, {3, 4});
    FBase.Relier(cours, salle, {3, 4}, 1);
    FBase.Relier(cours, salle, {3}, 2);
    b.XiCours->GestionCourant()->Acceder(cours);
    b.XiRessource->GestionCourant()->Acceder(salle);
    const QList<uint32_t> avant = Courants();
    EXPECT_EQ(MaxRelationsParSemaine(b, {3}), 2);
    EXPECT_EQ(MaxRelationsParSemaine(b, {4}), 1);
    EXPECT_EQ(MaxRelationsParSemaine(b, {5}), 0);
    EXPECT_EQ(Courants(), avant);
}

TEST_F(ComptesSalles, MatieresDesRessources) {
    const uint32_t prof = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t classe = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t chimie = Matiere(QStringLiteral("Chimie"));
    const uint32_t physique = Matiere(QStringLiteral("Physique"));
    const uint32_t perso = Matiere(QStringLiteral("Physique appliquée"));
    MatiereDe(prof, physique, perso);
    MatiereDe(prof, chimie);
    MatiereDe(classe, physique);

    EXPECT_TRUE(ExisteMatiereDeRessource(b, chimie, G::Professeur, prof));
    EXPECT_FALSE(ExisteMatiereDeRessource(b, chimie, G::Classe, prof));
    EXPECT_TRUE(RessourceAMatiere(b, physique, classe));
    EXPECT_FALSE(RessourceAMatiere(b, chimie, classe));
    EXPECT_TRUE(RessourceAMatierePerso(b, perso, prof));
    EXPECT_FALSE(RessourceAMatierePerso(b, perso, classe));
    EXPECT_FALSE(RessourceAMatiere(b, physique, 99));

    b.XiRessource->GestionCourant()->Acceder(prof);
    const QList<uint32_t> avant = Courants();
    // The walk makes each subject current, in the order of the subjects, and stops at an answer.
    QList<uint32_t> vues;
    const TypeRappelMatiere noter = [&vues](TBaseXiZV& ABase, void*) {
        vues << ABase.XiMatiere->GestionCourant()->NumeroArticleCourant();
        return 0;
    };
    EXPECT_EQ(PourChaqueMatiereDeRessourceCourante(b, noter, nullptr), 0);
    EXPECT_EQ(vues, (QList<uint32_t>{chimie, physique}));
    EXPECT_EQ(PourChaqueMatiereDeRessource(b, G::Professeur, prof, nullptr,
                                           [](TBaseXiZV& ABase, void*) {
                                               return int32_t(ABase.XiMatiere->GestionCourant()->NumeroArticleCourant());
                                           }),
              int32_t(chimie));
    vues.clear();
    EXPECT_EQ(PourChaqueMatiereDeGenre(b, G::Professeur, noter, nullptr), 0);
    EXPECT_EQ(vues, (QList<uint32_t>{chimie, physique}));
    EXPECT_EQ(NombreMatieresDeGenre(b, G::Classe), 1);
    EXPECT_EQ(NombreMatieresDeGenre(b, G::Salle), 0);
    EXPECT_EQ(Courants(), avant);
}

} // namespace comptessallesgroupe_test
} // namespace zv
