// The resources that matter to a resource's timetable and the walks over current records.

#include "queries/testsupportrequetes.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/ressourcesconcernees.h"

#include <gtest/gtest.h>

namespace zv {
namespace ressourcesconcernees_test {

using G = TypeGenreRessource;

// Room group SG holds rooms S1 and S2; a course C1 held in S1 and S2 through SG, C2 in S1.
struct RessourcesConcerneesEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("P"));
    const uint32_t FS1 = FBase.AjouterRessource(G::Salle, QStringLiteral("S1"));
    const uint32_t FS2 = FBase.AjouterRessource(G::Salle, QStringLiteral("S2"));
    const uint32_t FSG = FBase.AjouterRessource(G::Salle, QStringLiteral("SG"), 2);
    uint32_t FC1 = 0, FC2 = 0;

    RessourcesConcerneesEssai() {
        for (uint32_t salle : {FS1, FS2}) {
            TypeRelationRessources r;
            b.XiRelationRessources->InitialiserArticle(r);
            r.GenreRessource1 = G::Salle;
            r.NumeroRessource1 = FSG;
            r.GenreRessource2 = G::Salle;
            r.NumeroRessource2 = salle;
            b.XiRelationRessources->Ajouter(r);
        }
        const auto toutes = [](TypeCours& ACours) { ACours.DomainePotentiel = TypeDomaine::Complet(); };
        FC1 = FBase.AjouterCours(toutes);
        FC2 = FBase.AjouterCours(toutes);
        FBase.Relier(FC1, FSG, TypeDomaine::Complet(), 1);
        FBase.Relier(FC1, FSG, TypeDomaine::Complet(), 2);
        FBase.Relier(FC2, FS1, TypeDomaine::Complet(), 1);
    }
};

TEST_F(RessourcesConcerneesEssai, Ressources) {
    using namespace options_ressources_concernees;
    EXPECT_EQ(RessourcesConcernees(b, FProf, 0), (TCardinalDynArray{FProf}));
    EXPECT_EQ(RessourcesConcernees(b, FSG, SallesDuGroupe), (TCardinalDynArray{FS1, FS2, FSG}));
    EXPECT_EQ(RessourcesConcernees(b, FSG, 0), (TCardinalDynArray{FSG}));
    EXPECT_TRUE(RessourcesConcernees(b, 999, SallesDuGroupe).isEmpty());
}

TEST_F(RessourcesConcerneesEssai, CoursDuGroupeDeSalles) {
    const TypeDomaine toutes = TypeDomaine::Complet();
    EXPECT_EQ(CoursDeRessourceSurDomaine(b, FSG, false, 0, false, false, toutes, false), (TCardinalDynArray{FC1}));
    EXPECT_EQ(CoursDeRessourceSurDomaine(b, FSG, true, 0, false, false, toutes, false),
              (TCardinalDynArray{FC1, FC1}));
    EXPECT_TRUE(CoursDeRessourceSurDomaine(b, FSG, false, 0, false, false, TypeDomaine(), false).isEmpty());
    // Unplaced courses are left out on request.
    EXPECT_TRUE(CoursDeRessourceSurDomaine(b, FS1, false, 0, false, true, toutes, false).isEmpty());
}

// A callback answering true at once stops the walk with every current record back in place.
TEST_F(RessourcesConcerneesEssai, Parcours) {
    b.XiRessource->GestionCourant()->Acceder(FSG);
    b.XiCours->GestionCourant()->Acceder(FC2);
    int32_t appels = 0;
    const auto arreter = [&](TBaseXiZV&, void*) {
        ++appels;
        return true;
    };
    EXPECT_TRUE(PourChaqueSalleDuGroupeCourant(b, nullptr, arreter));
    EXPECT_TRUE(PourChaqueCoursDeLaRessourceCourante(b, nullptr, false, TypeDomaine::Complet(), false, arreter));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FSG);
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), FC2);
    // Walked through, the rooms of the group are collected, the course made current each time.
    TypeEnsembleCardinal salles;
    EXPECT_FALSE(PourChaqueSalleDuGroupeCourant(b, &salles, &AjouterRessourceCouranteAuxNumeros));
    EXPECT_EQ(salles.Items(), (TCardinalDynArray{FS1, FS2}));
    TCardinalDynArray cours;
    EXPECT_FALSE(PourChaqueCoursDeLaRessourceCourante(b, nullptr, true, TypeDomaine::Complet(), false,
                                                      [&](TBaseXiZV& ABase, void*) {
                                                          cours.append(ABase.XiCours->GestionCourant()->NumeroArticleCourant());
                                                          return false;
                                                      }));
    EXPECT_EQ(cours, (TCardinalDynArray{FC1, FC1}));
    EXPECT_EQ(b.XiRessource->GestionCourant()->NumeroArticleCourant(), FSG);
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), FC2);
}

} // namespace ressourcesconcernees_test
} // namespace zv
