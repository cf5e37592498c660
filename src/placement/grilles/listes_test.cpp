#include "placement/grilles/listes.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Listes, NumerosEtDomainesCroissance) {
    TypeListeNumerosEtDomaines liste;
    std::vector<int32_t> capacites;
    for (uint32_t i = 0; i < 31; ++i) {
        liste.Ajouter(i, TypeDomaine{1}, 1);
        capacites.push_back(liste.Capacite());
    }
    EXPECT_EQ(capacites[0], 10);
    EXPECT_EQ(capacites[29], 30);
    EXPECT_EQ(capacites[30], 130); // the list of 30 entries grows by 100
    EXPECT_EQ(liste.Items().size(), 31u);
    EXPECT_EQ(liste.Capacite(), 31);
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.Capacite(), 0);
}

TEST(Listes, EnsembleObjet) {
    int objets[4] = {};
    TypeEnsembleObjet<int> e;
    EXPECT_TRUE(e.Add(&objets[2]));
    EXPECT_TRUE(e.Add(&objets[0]));
    EXPECT_FALSE(e.Add(&objets[2]));
    TypeEnsembleObjet<int> autre;
    autre.AddNotSorted({&objets[3], &objets[0], &objets[1]});
    EXPECT_EQ(e.Add(autre), 2);
    EXPECT_EQ(e.Items(), (std::vector<int*>{&objets[0], &objets[1], &objets[2], &objets[3]}));
    EXPECT_EQ(e[-1], &objets[3]);
    EXPECT_THROW(e[4], ERangeError);
    EXPECT_TRUE(e.Remove(&objets[1]));
    EXPECT_FALSE(e.Remove(&objets[1]));
    int32_t pos = -1;
    EXPECT_FALSE(e.FindPos(&objets[1], pos));
    EXPECT_EQ(pos, 1);
    int liberes = 0;
    e.ClearEtLiberer([&](int*) { ++liberes; });
    EXPECT_EQ(liberes, 3);
    EXPECT_EQ(e.Count(), 0);
}

TEST(Listes, ListeClasse) {
    TypeListeClasse<char> l;
    l.Assign({'a', 'b', 'a', 'c'});
    EXPECT_EQ(l.IndexOf('a'), 0);
    EXPECT_EQ(l.IndexOf('a', 1), 2);
    EXPECT_EQ(l.IndexOf('a', -1), ~4);
    EXPECT_EQ(l.LastIndexOf('a'), 2);
    EXPECT_EQ(l.LastIndexOf('a', 2), 0);
    EXPECT_EQ(l.IndexOf('z'), ~4);
    const TypeListeClasse<char> copie = l;
    EXPECT_EQ(l.RemoveOnce('a', true), 2);
    EXPECT_EQ(l.Delete(-1), 'c');
    EXPECT_EQ(l.Items(), (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(copie.Items(), (std::vector<char>{'a', 'b', 'a', 'c'}));
    EXPECT_LT(l.RemoveOnce('z'), 0);
    EXPECT_EQ(l.Count(), 2);
}

} // namespace
} // namespace zv
