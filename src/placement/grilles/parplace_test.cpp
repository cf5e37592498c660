#include "placement/grilles/parplace.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// One day or one slot beyond the grid, or a negative member.
const TypeCoordGrille cDehors[] = {{3, 0}, {0, 4}, {-1, 0}, {0, -1}, {-1, -1}};

TEST(ParPlace, HorsGrilleRienNEstLuNiEcrit) {
    TypeGrille g;
    g.InitMaster(3, 4);
    TypeDomaineParPlace domaines;
    domaines.Init(g);
    TypeCategorieParPlace categories;
    categories.Init(g);
    TIntegerParSemaineParPlace entiers(g);
    TDomaineParIdParPlace ids(g);
    for (const TypeCoordGrille& c : cDehors) {
        domaines.SetDomaine(c, Semaines(1, 3));
        categories.SetValeur(c, 4);
        entiers.Add(c, Semaines(1, 52), 7);
        TypeIntegerParSemaine modele;
        modele[1] = 9;
        entiers.SetVals(c, modele);
        ids.AjouterReferenceSurDomaine(c, 5, Semaines(1, 3));
        EXPECT_EQ(ids.AjouterDomaine(c, 6, Semaines(2, 3)), Semaines(2, 3));
        EXPECT_TRUE(domaines.Domaine(c).EstVide());
        EXPECT_EQ(categories.Valeur(c), 0);
        EXPECT_EQ(entiers.GetVals(c), TypeIntegerParSemaine());
        EXPECT_EQ(ids.GetInfo(c), nullptr);
        EXPECT_TRUE(ids.GetNumerosEtDomaines(c).empty());
    }
    // Nothing landed inside either.
    TypeParcoursGrille parcours(g);
    while (parcours.MoveNext()) {
        const TypeCoordGrille c = parcours.Courante();
        EXPECT_TRUE(domaines.Domaine(c).EstVide());
        EXPECT_EQ(categories.Valeur(c), 0);
        EXPECT_EQ(entiers.GetVals(c), TypeIntegerParSemaine());
        EXPECT_EQ(ids.GetInfo(c), nullptr);
    }
    domaines.SetDomaine({2, 3}, Semaines(4, 5));
    EXPECT_EQ(domaines.Domaine({2, 3}), Semaines(4, 5));
}

TEST(ParPlace, EntiersParSemaine) {
    TypeGrille g;
    g.InitMaster(2, 2);
    TIntegerParSemaineParPlace entiers(g);
    entiers.Add({1, 1}, TypeDomaine{2, 52}, 3);
    entiers.Add({1, 1}, TypeDomaine{52}, -1);
    const TypeIntegerParSemaine v = entiers.GetVals({1, 1});
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[52], 2);
    EXPECT_EQ(entiers.GetVals({1, 0}), TypeIntegerParSemaine());
    entiers.Clear();
    EXPECT_EQ(entiers.GetVals({1, 1}), TypeIntegerParSemaine());
}

TEST(ParPlace, ReferencesEnTeteEtDomainesParIdTries) {
    TypeGrille g;
    g.InitMaster(1, 2);
    TInfosParPlace infos(g);
    infos.AjouterReferenceSurDomaine({0, 1}, 4, Semaines(1, 2));
    infos.AjouterReferenceSurDomaine({0, 1}, 4, Semaines(5, 6));
    ASSERT_NE(infos.GetInfo({0, 1}), nullptr);
    EXPECT_EQ(infos.GetInfo({0, 1})->Domaine, Semaines(5, 6)); // the latest first
    EXPECT_TRUE(infos.GetInfo({0, 1})->Concerne(Semaines(6, 9)));
    EXPECT_FALSE(infos.GetInfo({0, 1})->Concerne(Semaines(1, 2)));
    EXPECT_EQ(infos.NbInfos({0, 1}), 2);

    TDomaineParIdParPlace ids(g);
    EXPECT_EQ(ids.AjouterDomaine({0, 0}, 5, Semaines(1, 2)), Semaines(1, 2));
    ids.AjouterDomaine({0, 0}, 2, Semaines(3, 3));
    ids.AjouterDomaine({0, 0}, 9, Semaines(4, 4));
    EXPECT_EQ(ids.AjouterDomaine({0, 0}, 5, Semaines(7, 8)), TypeDomaine({1, 2, 7, 8}));
    EXPECT_EQ(ids.GetNumerosEtDomaines({0, 0}),
              (TypeNumerosEtDomaines{{2, Semaines(3, 3), 1}, {5, TypeDomaine({1, 2, 7, 8}), 1}, {9, Semaines(4, 4), 1}}));
    EXPECT_EQ(ids.GetDomaine({0, 0}, 9), Semaines(4, 4));
    EXPECT_TRUE(ids.GetDomaine({0, 0}, 6).EstVide());
    const TypeEnsembleCardinal surDomaine = ids.GetNumerosSurDomaine({0, 0}, Semaines(2, 4));
    EXPECT_EQ(surDomaine.Count(), 3);
    EXPECT_EQ(ids.GetNumerosSurDomaine({0, 0}, Semaines(4, 7)).Count(), 2);
}

} // namespace
} // namespace zv
