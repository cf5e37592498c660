// The attraction of sibling TD groups: which of their courses count, and only when place values
// are wanted.

#include "placement/contraintes/superposertd.h"

#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace superposertd_test {

using V = TypeGenreValPlace;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(SuperposerTD, Table) {
    // A 2-slot course of TD1 over weeks 1-10; another course (place day x 20 + slot) on a
    // resource; the count at its cell in week 1 and week 8.
    struct Cas {
        const char* Nom;
        int32_t Ressource; // 0 TD2 (same partition), 1 English (other partition), 2 TD1 itself
        int32_t Duree;
        bool Pere;
        TypeDomaine Semaines;
        int32_t Semaine1, Semaine8;
    };
    const std::vector<Cas> cas = {
        {"TD frère, même durée", 0, 2, false, Semaines(1, 10), 1, 1},
        {"TD frère, semaines 1-5", 0, 2, false, Semaines(1, 5), 1, 0},
        {"TD frère, autre durée", 0, 3, false, Semaines(1, 10), 0, 0},
        {"TD frère, cours père", 0, 2, true, Semaines(1, 10), 0, 0},
        {"autre partition", 1, 2, false, Semaines(1, 10), 0, 0},
        {"le TD lui-même", 2, 2, false, Semaines(1, 10), 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        const uint32_t ressource = c.Ressource == 0 ? base.T2 : c.Ressource == 1 ? base.L1 : base.T1;
        const uint32_t autre = base.Cours(44, c.Semaines, {ressource}, c.Duree);
        if (c.Pere) {
            TypeCours contenu = base.Xi().XiCours->ArticleExistant(autre);
            contenu.ParenteCours = TypeParenteCours::CoursPere;
            base.Xi().XiCours->ModifierArticle(autre, contenu);
        }
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.T1});
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteSuperposerTD>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52), true);
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.Semaine1 ? 1 : 0);
        auto valeur = evaluation->CreerValeurPlace();
        evaluation->GetValeurPlace({2, 4}, *valeur, false);
        const auto& v = static_cast<TValeurPlaceCours&>(*valeur);
        EXPECT_EQ(v.Valeur(V::GVP_NbTDMemeDuree, 1), c.Semaine1);
        EXPECT_EQ(v.Valeur(V::GVP_NbTDMemeDuree, 8), c.Semaine8);
        // Weighted into the estimate.
        EXPECT_EQ(v.Valeur(V::GVP_EstimationAncienneValeur, 1), 500 * c.Semaine1);
        evaluation->GetValeurPlace({2, 5}, *valeur, false);
        EXPECT_EQ(v.Valeur(V::GVP_NbTDMemeDuree, 1), 0);

        // Without place values, no constraint at all.
        EXPECT_EQ(evaluateur.EvaluerCours(cours, Semaines(1, 52), false)->NbContraintesAppliquees(), 0);
    }
}

} // namespace superposertd_test
} // namespace zv
