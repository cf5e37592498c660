// The diagnostic of a place: possibility, categories, genants, findings by weeks and by resource,
// and the value of a place.

#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/valeurplace.h"

#include <gtest/gtest.h>

namespace zv {
namespace diagnosticplace_test {

using S = TypeSymptome;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TypeElementDiagnostic Element(S ASymptome, const TypeDomaine& ADomaine, TRessourceEvaluee* ARessource = nullptr) {
    TypeElementDiagnostic e;
    e.InitPourRessource(ASymptome, ARessource, ADomaine);
    return e;
}

TEST(DiagnosticPlace, PossibiliteEtCategories) {
    TDiagnosticPlaceCours diag(Semaines(1, 52), false);
    EXPECT_TRUE(diag.PlacePossible());
    diag.Ajouter(Element(S::_DVoeuCours, Semaines(1, 3)));
    diag.Ajouter(Element(S::_DVoeuRessource, Semaines(2, 5)));
    EXPECT_TRUE(diag.PlacePossible());
    for (int s = 1; s <= int(S::_DPauses); ++s) {
        if (S(s) == S::_DVoeuCours || S(s) == S::_DVoeuRessource)
            continue;
        diag.Clear();
        diag.Ajouter(Element(S::_DVoeuCours, Semaines(1, 3)));
        diag.Ajouter(Element(S(s), Semaines(1, 1)));
        EXPECT_FALSE(diag.PlacePossible()) << NomSymptomeMoteur(S(s)).toStdString();
    }

    const struct {
        TypeSymptomes Symptomes;
        TypeCategorieSymptome Automatique, Manuel;
    } cas[] = {
        {{}, 0, 0},
        {{S::_DVoeuCours, S::_DVoeuRessource}, 0, 0},
        {{S::_DOccupeVerrouilleSouple}, 2, 4},
        {{S::_DJourFerie, S::_DIndispoCours}, 3, 3},
        {{S::_DJourFerie, S::_DOccupeProtege}, 4, 4},
        {{S::_DIndispoCours, S::_DHorsGrille}, 2, 2},
        {{S::_DPauses}, 1, 1},
        {{S::_DGroupeSature}, 4, 4},
    };
    const TDiagnosticPlaceCours automatique(TypeDomaine(), false), manuel(TypeDomaine(), true);
    for (const auto& c : cas) {
        EXPECT_EQ(automatique.CategoriserSymptomes(c.Symptomes), c.Automatique) << TexteSymptomes(c.Symptomes).toStdString();
        EXPECT_EQ(manuel.CategoriserSymptomes(c.Symptomes), c.Manuel) << TexteSymptomes(c.Symptomes).toStdString();
    }
    EXPECT_EQ(manuel.CategorieNonForcable(), 4);
    EXPECT_EQ(CompartimentSymptome(S::_DJourFerie), TypeCompartimentSymptome::Ferie);
    EXPECT_EQ(CompartimentSymptome(S::_DVoeuCours), TypeCompartimentSymptome::Aucun);
    EXPECT_EQ(CompartimentSymptome(S::_DPauses), TypeCompartimentSymptome::Tolere);
}

TEST(DiagnosticPlace, GenantsEtElements) {
    TDiagnosticPlaceCours diag(Semaines(1, 10), false);
    const int32_t occupe = diag.Ajouter(Element(S::_DOccupe, Semaines(1, 4)));
    const int32_t ferie = diag.Ajouter(Element(S::_DJourFerie, Semaines(8, 8)));
    diag.AjouterGenant(-1, 7, Semaines(1, 2), 1);
    diag.AjouterGenant(occupe, 7, TypeDomaine(), 1);
    EXPECT_EQ(diag.Element(occupe).NombreGenants, 0u);
    diag.AjouterGenant(occupe, 7, Semaines(1, 2), 1);
    diag.AjouterGenant(occupe, 0, Semaines(3, 4), 2);
    TypeNumerosEtDomaines genants;
    EXPECT_EQ(diag.Element(occupe).GetGenants(12, genants), 2);
    EXPECT_EQ(genants, (TypeNumerosEtDomaines{{12, Semaines(3, 4), 2}, {7, Semaines(1, 2), 1}}));

    EXPECT_TRUE(diag.TousElements(Semaines(20, 30)).empty());
    const TypeListeDiagnostics reduits = diag.TousElements(Semaines(4, 8));
    ASSERT_EQ(reduits.size(), 2u);
    EXPECT_EQ(reduits[0].Domaine, Semaines(4, 4));
    EXPECT_EQ(reduits[1].Symptome, S::_DJourFerie);
    EXPECT_EQ(diag.TousSymptomes(Semaines(5, 9)), TypeSymptomes{S::_DJourFerie});
    EXPECT_EQ(diag.CategoriserSymptomesSemaine(8), 3);
    EXPECT_EQ(diag.CategoriserSymptomesSemaine(2), 2);
    EXPECT_EQ(diag.CategoriserSymptomesSemaine(6), 0);
    EXPECT_EQ(diag.DomaineDesSymptomes({S::_DOccupe, S::_DJourFerie}), TypeDomaine({1, 2, 3, 4, 8}));
    EXPECT_EQ(diag.Dump(QStringLiteral("> ")), QStringLiteral("> [_DOccupe,_DJourFerie]"));
    (void)ferie;

    // One object serves every place: its genant blocks are kept, not piled up.
    const int32_t blocs = diag.NbBlocsGenants();
    for (int place = 0; place < 1000; ++place) {
        diag.Clear();
        const int32_t rang = diag.Ajouter(Element(S::_DOccupe, Semaines(1, 4)));
        for (uint32_t g = 1; g <= 8; ++g)
            diag.AjouterGenant(rang, g, Semaines(1, 1), 1);
    }
    EXPECT_EQ(diag.NbBlocsGenants(), blocs);

    // Out of the grid: the course over every week, but only the initial weeks count.
    diag.ClearPourDomaine(Semaines(1, 3));
    EXPECT_EQ(diag.NbElements(), 0);
    EXPECT_EQ(diag.DomaineDiag(), Semaines(1, 3));
    diag.SetSymptomeHorsGrille();
    EXPECT_TRUE(diag.Element(0).EstSymptomeCours());
    EXPECT_EQ(diag.Element(0).Domaine, TypeDomaine::Complet());
    EXPECT_EQ(diag.DomaineDesSymptomes({S::_DHorsGrille}), Semaines(1, 10));
    EXPECT_FALSE(diag.Complet());
    diag.SetDomaineDiag(TypeDomaine());
    EXPECT_TRUE(diag.Complet());
}

TEST(DiagnosticPlace, CousinagesEtRessources) {
    TRessourceZV prof, salle;
    prof.FNumero = 4;
    TRessourceEvalueeZV evaluee;
    evaluee.Initialiser(prof, {11, 12}, Semaines(1, 10), TypeDomaine());
    TCousinage cousinage;
    cousinage.RessourceEvaluee = &evaluee;
    cousinage.RessourceCousine = &salle;
    cousinage.FNumeroCousin = 33;
    cousinage.DomaineCousinageMemeJour = Semaines(2, 3);

    TDiagnosticPlaceCours diag(Semaines(1, 10), false);
    diag.FAvecRessourcesCousines = true;
    const int32_t rang = diag.AjouterCousinageMemeJour(S::_DOccupe, cousinage);
    diag.Ajouter(Element(S::_DIndispoRessource, Semaines(5, 5), &evaluee));
    diag.Ajouter(Element(S::_DIndispoCours, Semaines(6, 6)));
    EXPECT_TRUE(diag.Element(rang).RessourcesCousines.Contains(&salle));
    TypeNumerosEtDomaines genants;
    diag.Element(rang).GetGenants(1, genants);
    EXPECT_EQ(genants, (TypeNumerosEtDomaines{{33, Semaines(2, 3), 1}}));
    EXPECT_EQ(diag.GetListeDiagnosticsDeRessource(4, 0).size(), 2u);
    EXPECT_EQ(diag.GetListeDiagnosticsDeRessource(4, 12).size(), 2u);
    EXPECT_TRUE(diag.GetListeDiagnosticsDeRessource(4, 13).empty());
    EXPECT_TRUE(diag.GetListeDiagnosticsDeRessource(5, 0).empty());
    EXPECT_EQ(diag.DomaineDesSymptomesDeRessource({S::_DOccupe, S::_DIndispoCours}, 4, 0), Semaines(2, 3));

    TDomaineParSymptomeEtRessource fusion;
    fusion.AddEltDiag(Element(S::_DIndispoRessource, Semaines(1, 2), &evaluee));
    fusion.AddEltDiag(Element(S::_DIndispoRessource, Semaines(7, 7), &evaluee));
    fusion.AddEltDiag(Element(S::_DIndispoCours, Semaines(3, 3)));
    ASSERT_EQ(fusion.Entrees().size(), 2u);
    const TypeElementDiagnostic fusionne = TDomaineParSymptomeEtRessource::CoupleToEltDiag(fusion.Entrees()[0]);
    EXPECT_EQ(fusionne.Domaine, TypeDomaine({1, 2, 7}));
    EXPECT_EQ(fusionne.Ressource, &evaluee);
}

TEST(DiagnosticPlace, ParametresDiagnostic) {
    TypeParametresDiagnostic parametres;
    parametres.Clear();
    EXPECT_FALSE(parametres.TotalementLibres);
    EXPECT_TRUE(parametres.SymptomesAcceptes().Contient(S::_DVoeuCours));
    EXPECT_FALSE(parametres.FSymptomesAcceptes.Contient(S::_DVoeuCours));
    for (S s : {S::_DOccupe, S::_DOccupeVerrouille, S::_DOccupeVerrouilleSouple, S::_DOccupeProtege, S::_DGroupeSature,
                S::_DIndispoRessource})
        EXPECT_FALSE(parametres.SymptomesAcceptes().Contient(s)) << NomSymptomeMoteur(s).toStdString();
    EXPECT_TRUE(parametres.SymptomesAcceptes().Contient(S::_DPauses));
}

TEST(ValeurPlace, CoefficientsEtEstimation) {
    using V = TypeGenreValPlace;
    TSessionMoteur session;
    TValeurPlaceCours valeur(session.CoefsValPlace);
    std::array<int32_t, 52> repulsions{};
    repulsions.fill(3);
    repulsions[1] = -2;
    // The start-up weight of the repulsion (-10) keeps it off the estimate through AjouterValeurs,
    // whatever the sign of the values; the row itself takes them.
    valeur.AjouterValeurs(repulsions, V::GVP_RepulsionMatiere, Semaines(1, 4));
    EXPECT_EQ(valeur.Valeur(V::GVP_RepulsionMatiere, 2), -2);
    EXPECT_EQ(valeur.EstimerAncienneValeur({}), (std::array<int32_t, 52>{}));
    // AjouterValeur weighs the product: -2 x -10 reaches the estimate, 2 x -10 does not.
    valeur.AjouterValeur(-2, V::GVP_RepulsionMatiere, Semaines(1, 1));
    valeur.AjouterValeur(2, V::GVP_RepulsionMatiere, Semaines(2, 2));
    valeur.AjouterValeurs(repulsions, V::GVP_VoeuxCours, Semaines(3, 3));
    EXPECT_EQ(valeur.EstimerAncienneValeur({})[0], 20);
    EXPECT_EQ(valeur.EstimerAncienneValeur({})[1], 0);
    EXPECT_EQ(valeur.EstimerAncienneValeur({})[2], 150);

    TValeurPlaceCours autre(session.CoefsValPlace);
    autre.AjouterValeur(1, V::GVP_VoeuxRessource, Semaines(1, 3));
    EXPECT_GT(valeur.Comparer(autre, valeur, Semaines(1, 3)), 0);  // the other estimate is lower
    EXPECT_LT(valeur.Comparer(valeur, autre, Semaines(1, 3)), 0);
    EXPECT_EQ(valeur.Comparer(valeur, autre, Semaines(10, 12)), 0);

    TValeurPlaceCours::DeclarerCoefs(session, 1, 2, 3, 4);
    EXPECT_EQ(session.CoefsValPlace, (TypeCoefsValPlace{2, 1, 0, 0, 3, 4, 1, 0}));
    valeur.Clear();
    valeur.AjouterValeurs(repulsions, V::GVP_RepulsionMatiere, Semaines(2, 2));
    EXPECT_EQ(valeur.EstimerAncienneValeur({})[1], -8); // a positive weight passes any value
}

} // namespace diagnosticplace_test
} // namespace zv
