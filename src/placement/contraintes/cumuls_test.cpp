// Counters: sums and masks week by week, whether every contribution came through a resource that
// covers the counted one, the weeks above a threshold, and counters made only where counted.

#include "placement/contraintes/cumuls.h"

#include <gtest/gtest.h>

#include <limits>

namespace zv {
namespace cumuls_test {

using G = TypeGenreRessource;

TRessourceZV Ressource(uint32_t ANumero, G AGenre) {
    TRessourceZV r;
    r.FNumero = ANumero;
    r.FContenu.Genre = AGenre;
    return r;
}

struct Cumuls : ::testing::Test {
    TRessourceZV FTD = Ressource(3, G::TD), FPromotion = Ressource(1, G::Classe), FAutreTD = Ressource(4, G::TD),
                 FProf = Ressource(5, G::Professeur);
    TRessourceEvalueeZV FEvaluee;
    Cumuls() { FEvaluee.Initialiser(FTD, {}, TypeDomaine::Complet(), {}); }
    TCumul Nouveau() {
        TCumul c;
        c.FRessource = &FEvaluee;
        return c;
    }
};

TEST_F(Cumuls, IncrementerEtCouverture) {
    // (contributor, weeks, amount) in turn: whether the counter stays homogeneous, its partial
    // resource, its maximum and its elements.
    struct Pas {
        TRessourceCousine* Ressource;
        TypeDomaine Domaine;
        int32_t Contribution;
        bool Homogene;
        TRessourceCousine* Partielle;
        int32_t Max;
        int32_t NbElems;
    };
    const std::vector<Pas> pas = {
        {&FTD, {1, 2}, 2, true, nullptr, 2, 1},
        {&FPromotion, {2, 3}, 3, true, nullptr, 5, 2}, // a promotion covers its TD group
        {&FProf, {}, 4, true, nullptr, 5, 2},           // nothing: no week
        {&FProf, {2}, 0, true, nullptr, 5, 2},          // nothing: no amount
        {&FAutreTD, {4}, 1, true, &FAutreTD, 5, 3},     // the first resource not covering it
        {&FAutreTD, {4}, 1, true, &FAutreTD, 5, 4},
        {&FProf, {2}, 1, false, &FAutreTD, 6, 5},       // a second one
    };
    TCumul c = Nouveau();
    for (size_t i = 0; i < pas.size(); ++i) {
        SCOPED_TRACE(i);
        const Pas& p = pas[i];
        c.Incrementer(p.Ressource, p.Domaine, p.Contribution);
        EXPECT_EQ(c.Homogene(), p.Homogene);
        EXPECT_EQ(c.FRessourcePartielle, p.Partielle);
        EXPECT_EQ(c.CumulMax, p.Max);
        EXPECT_EQ(c.NbElems, p.NbElems);
    }
    EXPECT_EQ(c.Domaine, (TypeDomaine{1, 2, 3, 4}));
    EXPECT_EQ(c.CumulParSemaine[2], 6);
    EXPECT_EQ(c.CumulParSemaine[4], 2);
    // Strictly above the threshold, within the weeks asked.
    EXPECT_EQ(c.DomaineDepassantSeuil(2, TypeDomaine::Complet()), (TypeDomaine{2, 3}));
    EXPECT_EQ(c.DomaineDepassantSeuil(2, {3, 4, 9}), (TypeDomaine{3}));
    EXPECT_TRUE(c.DomaineDepassantSeuil(6, TypeDomaine::Complet()).EstVide());
}

TEST_F(Cumuls, DisjonctionCumulerEtCopie) {
    TCumul c = Nouveau();
    c.Disjonction(&FTD, {1, 2}, 0);
    EXPECT_EQ(c.NbElems, 0);
    c.Disjonction(&FTD, {1, 2}, 1);
    c.Disjonction(&FPromotion, {2}, 4);
    EXPECT_TRUE(c.Homogene());
    EXPECT_EQ(c.CumulMax, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(c.CumulParSemaine[2], 5);
    c.Disjonction(&FAutreTD, {2}, 4);
    EXPECT_FALSE(c.Homogene());

    TCumul d = Nouveau();
    TypeIntegerParSemaine valeurs;
    valeurs[3] = 2;
    valeurs[5] = 7;
    d.Cumuler(&FTD, valeurs, {1, 3}); // week 1 holds 0: only week 3
    EXPECT_EQ(d.Domaine, (TypeDomaine{3}));
    EXPECT_EQ(d.NbElems, 1);
    EXPECT_TRUE(d.Homogene());
    d.Cumuler(&FTD, valeurs, {1});
    EXPECT_EQ(d.NbElems, 1);
    d.Cumuler(nullptr, valeurs, {5}); // no resource never covers
    EXPECT_FALSE(d.Homogene());
    EXPECT_EQ(d.CumulMax, 7);

    TDetailCumul detail;
    d.AjouterDetail(&detail);
    d.AjouterDetail(nullptr);
    EXPECT_EQ(d.RefPremierDetail, &detail);
    c.SetCumul(d);
    EXPECT_EQ(c.CumulParSemaine, d.CumulParSemaine);
    EXPECT_EQ(c.CumulMax, 7);
    EXPECT_FALSE(c.Homogene());
    EXPECT_EQ(c.RefPremierDetail, nullptr);
}

TEST_F(Cumuls, ParPlace) {
    const TypeGrille grille = TypeGrille::DeCoins({0, 0}, {5, 9});
    TCousinage cousinage;
    cousinage.RessourceCousine = &FPromotion;
    TCumulParPlace avec(grille, &FEvaluee);
    EXPECT_TRUE(avec.EstVide());
    EXPECT_EQ(avec.GetCumul({2, 3}), nullptr);
    avec.IncrementerCumul({6, 0}, cousinage, 2, {1}); // outside: ignored
    EXPECT_TRUE(avec.EstVide());
    // A contribution of 0 still makes the counter and keeps its detail.
    avec.IncrementerCumul({2, 3}, cousinage, 0, {1});
    ASSERT_NE(avec.GetCumul({2, 3}), nullptr);
    EXPECT_FALSE(avec.EstVide());
    EXPECT_EQ(avec.GetCumul({2, 3})->NbElems, 0);
    avec.IncrementerCumul({2, 3}, cousinage, 2, {1, 2});
    const TDetailCumul* detail = avec.GetCumul({2, 3})->RefPremierDetail;
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Contrib, 2); // newest first
    ASSERT_NE(detail->DetailSuivant, nullptr);
    EXPECT_EQ(detail->DetailSuivant->Contrib, 0);
    EXPECT_EQ(avec.GetCumul({2, 3})->FRessource, &FEvaluee);
    EXPECT_EQ(avec.GetCumul({2, 4}), nullptr);

    auto sans = TCumulParPlace::CreateSansDetails(grille, &FEvaluee);
    for (int32_t h = 0; h < 10; ++h)
        sans->DisjonctionCumul({1, h}, cousinage, 2, {4});
    EXPECT_EQ(sans->GetCumul({1, 9})->RefPremierDetail, nullptr);
    EXPECT_EQ(sans->NbBlocsDetails(), 0);
}

} // namespace cumuls_test
} // namespace zv
