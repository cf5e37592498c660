#include "placement/grilles/grille.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

std::vector<TypeCoordGrille> Parcourir(const TypeGrille& AGrille, const TypeGrille& AExclue) {
    std::vector<TypeCoordGrille> cases;
    TypeParcoursGrille parcours(AGrille, AExclue);
    while (parcours.MoveNext())
        cases.push_back(parcours.Courante());
    return cases;
}

TEST(Grille, LinearisationEtHorsGrille) {
    TypeGrille g = TypeGrille::DeCoins({1, 2}, {3, 5});
    EXPECT_EQ(g.FNbJours, 3);
    EXPECT_EQ(g.FNbHoraires, 4);
    EXPECT_EQ(g.NbCases(), 12);
    int32_t rang = -1;
    ASSERT_TRUE(g._Lineariser({2, 3}, rang));
    EXPECT_EQ(rang, 5);
    for (const TypeCoordGrille& dehors :
         {TypeCoordGrille{4, 2}, TypeCoordGrille{1, 6}, TypeCoordGrille{0, 2}, TypeCoordGrille{1, 1}, TypeCoordGrille{-1, -1}})
        EXPECT_FALSE(g._Lineariser(dehors, rang)) << dehors.Jour << "," << dehors.Horaire;
    TypeGrille vide;
    vide.InitVide();
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.NbCases(), 0);
    EXPECT_EQ(vide.FCoordFin, TypeCoordGrille::Invalide());
    EXPECT_TRUE(TypeCoordGrille::Invalide().EstInvalide());
    EXPECT_FALSE((TypeCoordGrille{-1, 0}).EstInvalide());
    EXPECT_LT(TypeCoordGrille::Comparer({1, 9}, {2, 0}), 0);
    EXPECT_GT(TypeCoordGrille::Comparer({2, 1}, {2, 0}), 0);
}

TEST(Grille, PlageTouchee) {
    TypeGrille maitre;
    maitre.InitMaster(5, 10);
    // A 2-slot course at slot 4 is met by a 3-slot course starting at slots 2 to 5.
    EXPECT_EQ(maitre.PlageTouchee({1, 4}, 2, 3), TypeGrille::DeCoins({1, 2}, {1, 5}));
    // Slot 0: the range starts at the grid's first slot, not at -2.
    EXPECT_EQ(maitre.PlageTouchee({1, 0}, 1, 3), TypeGrille::DeCoins({1, 0}, {1, 0}));
    // Clipped at the end of the day.
    EXPECT_EQ(maitre.PlageTouchee({0, 9}, 4, 1), TypeGrille::DeCoins({0, 9}, {0, 9}));
    EXPECT_TRUE(maitre.PlageTouchee({5, 4}, 2, 3).EstVide());
    EXPECT_TRUE(maitre.PlageTouchee({-1, 4}, 2, 3).EstVide());
    const TypeGrille decalee = TypeGrille::DeCoins({0, 5}, {4, 9});
    EXPECT_TRUE(decalee.PlageTouchee({2, 1}, 2, 1).EstVide()); // first slot above the last
}

TEST(Grille, Parcours) {
    const TypeGrille g = TypeGrille::DeCoins({0, 0}, {1, 2});
    EXPECT_EQ(Parcourir(g, TypeGrille::Vide()),
              (std::vector<TypeCoordGrille>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Parcourir(g, TypeGrille::DeCoins({0, 1}, {1, 1})),
              (std::vector<TypeCoordGrille>{{0, 0}, {0, 2}, {1, 0}, {1, 2}}));
    EXPECT_TRUE(Parcourir(g, g).empty());
    EXPECT_TRUE(Parcourir(TypeGrille::Vide(), TypeGrille::Vide()).empty());
    TypeParcoursGrille fini(TypeGrille::Vide());
    EXPECT_FALSE(fini.MoveNext());
    EXPECT_FALSE(fini.MoveNext());
}

TEST(Grille, NbCasesCommunes) {
    // Rows of 10 slots: (0,8)-(1,1) is ranks 8..11, (1,0)-(1,4) ranks 10..14.
    EXPECT_EQ(TypeCoordGrille::NbCasesCommunes({0, 8}, {1, 1}, {1, 0}, {1, 9}), 2);
    EXPECT_EQ(TypeCoordGrille::NbCasesCommunes({0, 0}, {0, 2}, {0, 3}, {0, 5}), 0);
    EXPECT_EQ(TypeCoordGrille::NbCasesCommunes({2, 1}, {2, 4}, {2, 2}, {2, 3}), 2);
}

} // namespace
} // namespace zv
