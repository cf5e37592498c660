// The course evaluator: the catalogues, the best place of a course and its tie-breaks, the weeks
// of a mobile course and the occurrences that can be placed.

#include "placement/evaluation/evaluationcours.h"

#include "model/calendars/calendriers.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "placement/contraintes/jourferie.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace evaluationcours_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct EvaluationCoursEssai : ::testing::Test {
    test::TBasePlacementEssai base;
    TBaseXiZV& b = base.Xi();

    std::unique_ptr<TEvaluationCours> Evaluation(uint32_t ACours, const TypeDomaine& ADomaine,
                                                 const TypeCatalogue& AIgnorees = {}) {
        auto evaluateur = TEvaluateurCours::CreateComplet(b, AIgnorees, OptionsContrainte(true, false, false));
        return evaluateur->CreerEvaluation(ACours, TContexteMasterZV::DeBase(b, ADomaine), TypeDomaine(), 0);
    }
    int32_t Place(const TypeCoordGrille& ACoord) const {
        return ACoord.Jour * b.ParametresTemps->GetPlacesParJour() + ACoord.Horaire;
    }
};

TEST_F(EvaluationCoursEssai, Catalogues) {
    EXPECT_EQ(CatalogueComplet().size(), 20u);
    EXPECT_EQ(CatalogueUrgence().size(), 16u);
    EXPECT_EQ(CatalogueUrgence()[14], CatalogueComplet()[18]);
    EXPECT_EQ(CatalogueSuperposition().size(), 2u);
    // An ignored kind goes once; an unknown one changes nothing.
    const TypeCatalogue ignorees{&FabriqueMetaContrainte<TMetaContrainteJourFerie>,
                                 &FabriqueMetaContrainte<TMetaContrainteJourFerie>};
    EXPECT_EQ(TEvaluateurCours::CreateComplet(b, ignorees, {})->NbMetaContraintes(), 19);
}

TEST_F(EvaluationCoursEssai, JoursFeriesIgnores) {
    // A holiday on the Wednesday of week 3.
    const TDateTime jour = b.ParametresTemps->GetPremiereDate() + (7.0 * 2 + 2 + 0.4);
    b.XiJourFerie->Ajouter({0, jour, jour});
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof});
    for (bool ignorer : {false, true}) {
        SCOPED_TRACE(ignorer);
        TypeCatalogue ignorees;
        if (ignorer)
            ignorees.push_back(&FabriqueMetaContrainte<TMetaContrainteJourFerie>);
        auto evaluation = Evaluation(cours, Semaines(1, 4), ignorees);
        TypeDomaine impossible;
        TypeCategoriesSymptomes categories;
        const TypeDomaine meilleur = evaluation->MeilleurDomaine({2, 3}, Semaines(1, 4), false, impossible, categories);
        EXPECT_EQ(test::TexteDomaine(meilleur), ignorer ? "1-4" : "1-2,4");
        EXPECT_EQ(test::TexteDomaine(impossible), ignorer ? "-" : "3");
        EXPECT_EQ(test::DiagnosticA(*evaluation, 2, 3), ignorer ? "" : "_DJourFerie 3");
    }
}

TEST_F(EvaluationCoursEssai, CoursMobileGardeLesSeancesDemandees) {
    const uint32_t cours = base.AjouterCours([](TypeCours& C) {
        C.Duree = 1;
        C.CoursMobile = true;
        C.NombreSemaines = 3;
        C.DomainePotentiel = Semaines(1, 6);
    });
    base.Relier(cours, base.Prof, Semaines(1, 6));
    auto evaluation = Evaluation(cours, Semaines(1, 6));
    TypeDomaineParPlace parCellule;
    parCellule.Init(evaluation->Contexte().GrilleEval());
    TypeCoordGrille coord;
    TypeDomaine meilleur;
    EXPECT_TRUE(evaluation->MeilleurePlaceCours(Semaines(1, 6), 2, false, {}, coord, meilleur, &parCellule));
    EXPECT_EQ(meilleur.NombreSemaines(), 2);
    int32_t maximum = 0;
    for (const TypeDomaine& d : parCellule.FVals)
        maximum = std::max(maximum, d.NombreSemaines());
    EXPECT_EQ(maximum, 2);
    // Without a number of occurrences asked, the course's own three.
    EXPECT_TRUE(evaluation->MeilleurePlaceCours(Semaines(1, 6), 0, false, {}, coord, meilleur));
    EXPECT_EQ(meilleur.NombreSemaines(), 3);
}

TEST_F(EvaluationCoursEssai, DepartagePrioriteDemiJourneeOrdre) {
    // A course without resources: every cell clean over the same four weeks, all of value 0.
    const uint32_t cours = base.AjouterCours([](TypeCours& C) {
        C.Duree = 1;
        C.NombreSemaines = 4;
        C.DomainePotentiel = Semaines(1, 4);
    });
    auto evaluation = Evaluation(cours, Semaines(1, 4));
    TypeCoordGrille coord;
    TypeDomaine meilleur;

    ASSERT_TRUE(evaluation->MeilleurePlaceCours(Semaines(1, 4), 4, false, {Place({2, 5})}, coord, meilleur));
    EXPECT_EQ(coord, (TypeCoordGrille{2, 5}));
    EXPECT_EQ(test::TexteDomaine(meilleur), "1-4");

    // No priority: the earliest slot without a half-day split.
    ASSERT_TRUE(evaluation->MeilleurePlaceCours(Semaines(1, 4), 4, false, {}, coord, meilleur));
    EXPECT_EQ(coord, (TypeCoordGrille{0, 0}));

    // With the split at slot 4, slots 3 (ending at 4) and 4 are both at distance 0: the earlier.
    b.ParametresDemiPension->SetActivation(true);
    b.ParametresDemiPension->SetPlaceDemiJournee(4);
    ASSERT_TRUE(evaluation->MeilleurePlaceCours(Semaines(1, 4), 4, false, {}, coord, meilleur));
    EXPECT_EQ(coord, (TypeCoordGrille{0, 3}));
}

TEST_F(EvaluationCoursEssai, DomaineVideNeVisiteRien) {
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof}, 1);
    auto evaluation = Evaluation(cours, Semaines(1, 4));
    TypeDomaineParPlace parCellule;
    parCellule.Init(evaluation->Contexte().GrilleEval());
    parCellule.SetDomaine({0, 0}, Semaines(7, 7));
    TypeCoordGrille coord{1, 1};
    TypeDomaine meilleur = Semaines(9, 9);
    EXPECT_FALSE(evaluation->MeilleurePlaceCours(TypeDomaine(), 4, false, {}, coord, meilleur, &parCellule));
    EXPECT_TRUE(coord.EstInvalide());
    EXPECT_TRUE(meilleur.EstVide());
    EXPECT_EQ(test::TexteDomaine(parCellule.Domaine({0, 0})), "7"); // not visited
}

TEST_F(EvaluationCoursEssai, SeancesPlacablesDUnCoursSuperposable) {
    const int32_t horaires = b.ParametresTemps->GetPlacesParJour();
    const int32_t jours = b.ParametresTemps->NombrePlacesParSemaine() / horaires;
    // The teacher is busy all day every day of weeks 4 and 5.
    for (int32_t jour = 0; jour < jours; ++jour)
        base.Cours(jour * horaires, Semaines(4, 5), {base.Prof}, horaires);
    const uint32_t cours = base.AjouterCours([](TypeCours& C) {
        C.Duree = 1;
        C.NombreSemaines = 5;
        C.DomainePotentiel = Semaines(1, 5);
        C.Fractionnement = TypeGenreFractionnement::Superposable;
    });
    base.Relier(cours, base.Prof, Semaines(1, 5));
    auto evaluation = Evaluation(cours, Semaines(1, 5));
    int32_t memePlace = -1, total = -1;
    EXPECT_FALSE(evaluation->NbSeancesPlacables(Semaines(1, 5), 5, memePlace, total));
    EXPECT_EQ(total, 3);
    EXPECT_EQ(memePlace, 3);
    // Nothing asked: nothing to place.
    EXPECT_TRUE(evaluation->NbSeancesPlacables(TypeDomaine(), 5, memePlace, total));
    EXPECT_EQ(total, 0);
    // The same course not superposable may be placed in part.
    TypeCours c = b.XiCours->ArticleExistant(cours);
    c.Fractionnement = TypeGenreFractionnement::NonFractionnable;
    b.XiCours->ModifierArticle(cours, c);
    auto autre = Evaluation(cours, Semaines(1, 5));
    EXPECT_TRUE(autre->NbSeancesPlacables(Semaines(1, 5), 5, memePlace, total));
    EXPECT_EQ(total, 3);
}

TEST_F(EvaluationCoursEssai, TableDesPlaces) {
    TValPlaces table(4);
    table.Init();
    table.Interdire(1, Semaines(2, 3), TypeDiagnostic::DVoeuRessource, TypeGenreDiagnostic::DiagnoPourCours, nullptr, 0, 0);
    table.Interdire(1, Semaines(3, 4), TypeDiagnostic::DOccupe, TypeGenreDiagnostic::DiagnoPourCours, nullptr, 0, 0);
    EXPECT_EQ(test::TexteDomaine(table.DomaineImpossible(1)), "3-4");
    EXPECT_EQ(table.DiagnosticsALaPlace(1, Semaines(2, 2)), TypeDiagnostics{TypeDiagnostic::DVoeuRessource});
    EXPECT_EQ(table.DiagnosticsALaPlace(1, Semaines(3, 3)),
              (TypeDiagnostics{TypeDiagnostic::DVoeuRessource, TypeDiagnostic::DOccupe}));
    table.SetDomaineEvaluation(Semaines(1, 3));
    EXPECT_EQ(test::TexteDomaine(table.DomaineImpossible(1)), "3");
    table.SetMeilleurDomaine(1, 2, Semaines(1, 2), Semaines(3, 4), 1);
    EXPECT_TRUE(table.Place(1).PlacePossible);
    table.SetMeilleurDomaine(2, 3, Semaines(1, 2), TypeDomaine(), 0);
    EXPECT_FALSE(table.Place(2).PlacePossible); // too few weeks
    std::array<int32_t, 52> valeurs{};
    valeurs.fill(std::numeric_limits<int32_t>::max());
    table.IntegrerNouvelleValeur(0, valeurs, Semaines(1, 1));
    table.IntegrerNouvelleValeur(0, valeurs, Semaines(1, 1));
    EXPECT_EQ(table.ValeurPlace(0, 1), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(table.ValeurPlace(0, 2), 0);
    EXPECT_EQ(DiagnosticDeSymptome(TypeSymptome::_DPauses), TypeDiagnostic::DPauses);
    EXPECT_EQ(DiagnosticDeSymptome(TypeSymptome::_DAucune), TypeDiagnostic::DAucune);
}

} // namespace evaluationcours_test
} // namespace zv
