#include "foundation/process/stockage.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace stockage_test {
namespace {

std::vector<int32_t> Vider(TStockage& AStockage) {
    std::vector<int32_t> r;
    while (AStockage.Encore())
        r.push_back(AStockage.Extraire());
    return r;
}

TEST(Stockage, FileEtPileRendentDansLeurOrdre) {
    struct Cas {
        bool FILO;
        std::vector<int32_t> entree, sortie;
    };
    const Cas cas[] = {
        {false, {1, 2, 3}, {1, 2, 3}},
        {true, {1, 2, 3}, {3, 2, 1}},
        {false, {0, -5, 7, 0}, {0, -5, 7, 0}},
        {true, {}, {}},
    };
    for (const Cas& c : cas) {
        TStockage s(c.FILO);
        for (int32_t v : c.entree)
            s.Add(v);
        EXPECT_EQ(Vider(s), c.sortie) << "FILO " << c.FILO;
        EXPECT_EQ(s.GetNbPages(), 0u);
    }
    TPile p;
    EXPECT_TRUE(p.GetStockageFILO());
}

TEST(Stockage, PagesDeDixValeurs) {
    // Pages after each Add of 1..25, then after each Extraire down to 0.
    for (bool filo : {false, true}) {
        TStockage s(filo);
        for (int32_t i = 1; i <= 25; ++i) {
            s.Add(i);
            EXPECT_EQ(s.GetNbPages(), uint32_t((i + 9) / 10)) << i;
        }
        for (int32_t n = 24; n >= 0; --n) {
            const int32_t v = s.Extraire();
            EXPECT_EQ(v, filo ? n + 1 : 25 - n);
            EXPECT_EQ(s.GetNombre(), uint32_t(n));
            EXPECT_EQ(s.GetNbPages(), uint32_t((n + 9) / 10)) << n;
        }
        EXPECT_FALSE(s.Encore());
        EXPECT_EQ(s.Extraire(), 0);
        EXPECT_EQ(s.GetNombre(), 0u);
    }
}

TEST(Stockage, FileApresExtractionsEtAjoutsMeles) {
    TStockage s(false);
    for (int32_t i = 1; i <= 11; ++i)
        s.Add(i);
    EXPECT_EQ(s.Extraire(), 1);
    EXPECT_EQ(s.GetNbPages(), 1u);
    s.Add(12);
    s.Add(13);
    EXPECT_EQ(s.GetNbPages(), 2u);
    EXPECT_EQ(Vider(s), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST(Stockage, IndiceNetBaseCourantEmpileEtDepile) {
    DefinirIndiceNetBaseCourant(0);
    EmpilerIndiceNetBaseCourant();
    DefinirIndiceNetBaseCourant(2);
    EmpilerIndiceNetBaseCourant();
    DefinirIndiceNetBaseCourant(5);
    EXPECT_EQ(IndiceNetBaseCourant(), 5);
    DepilerIndiceNetBaseCourant();
    EXPECT_EQ(IndiceNetBaseCourant(), 2);
    DepilerIndiceNetBaseCourant();
    EXPECT_EQ(IndiceNetBaseCourant(), 0);
    // Nothing left on the stack: the index stays.
    DefinirIndiceNetBaseCourant(3);
    DepilerIndiceNetBaseCourant();
    EXPECT_EQ(IndiceNetBaseCourant(), 3);
    DefinirIndiceNetBaseCourant(0);
}

} // namespace
} // namespace stockage_test
} // namespace zv
