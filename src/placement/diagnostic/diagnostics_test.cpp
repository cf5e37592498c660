// Course diagnostics by place and week: buckets of the causes, rooms kept out of the free-place
// count, findings on missing resources, and one diagnostic per resource for a parent course.

#include "placement/diagnostic/diagnostics.h"

#include "model/courses/relationscours.h"
#include "placement/testsupportplacement.h"

#include <gtest/gtest.h>

namespace zv {
namespace diagnostics_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

using D = TypeDiagnostic;
using G = TypeGenreDiagnostic;

TEST(Diagnostic, Compartiments) {
    struct Cas {
        D Cause;
        const char *Tolere, *Ferie, *Bloquant;
    };
    for (const Cas& c : std::vector<Cas>{{D::DVoeuRessource, "-", "-", "-"},
                                         {D::DVoeuCours, "-", "-", "-"},
                                         {D::DMaxHeureJourMatiere, "2-3", "-", "-"},
                                         {D::DPauses, "2-3", "-", "-"},
                                         {D::DJourFerie, "-", "2-3", "-"},
                                         {D::DOccupe, "-", "-", "2-3"},
                                         {D::DHorsGrille, "-", "-", "2-3"},
                                         {D::DAucune, "-", "-", "-"}}) {
        SCOPED_TRACE(int(c.Cause));
        TDiagnostic diagnostic(3);
        diagnostic.Ajouter(1, Semaines(2, 3), c.Cause);
        EXPECT_EQ(test::TexteDomaine(diagnostic.DomaineTolere(1)), c.Tolere);
        EXPECT_EQ(test::TexteDomaine(diagnostic.DomaineFerie(1)), c.Ferie);
        EXPECT_EQ(test::TexteDomaine(diagnostic.DomaineBloquant(1)), c.Bloquant);
        // Listed by cause whatever its bucket, but for no cause at all.
        EXPECT_EQ(diagnostic.DiagnosticsParDomaine(1, Semaines(3, 5)),
                  c.Cause == D::DAucune ? TypeDiagnostics{} : TypeDiagnostics{c.Cause});
        EXPECT_EQ(diagnostic.DiagnosticsParDomaine(1, Semaines(4, 5)), TypeDiagnostics{});
        EXPECT_EQ(diagnostic.DiagnosticsParDomaine(0, Semaines(1, 52)), TypeDiagnostics{});
    }
    TDiagnostic diagnostic(2);
    diagnostic.Ajouter(0, Semaines(1, 2), D::DOccupe);
    diagnostic.Ajouter(0, Semaines(5, 6), D::DIndispoCours);
    EXPECT_EQ(test::TexteDomaine(diagnostic.DomaineParDiagnostics(0, {D::DOccupe, D::DIndispoCours}, Semaines(2, 5))),
              "2,5");
    diagnostic.Ajouter(7, Semaines(1, 2), D::DOccupe); // out of range: ignored
    diagnostic.Initialiser();
    EXPECT_TRUE(diagnostic.DomaineBloquant(0).EstVide());
}

struct DiagnosticsEssai : ::testing::Test {
    test::TBasePlacementEssai base;
    TBaseXiZV& b = base.Xi();
    TDiagnostics diagnostics{b, 3};
};

TEST_F(DiagnosticsEssai, SalleEtPlaceLibre) {
    diagnostics.Initialiser(false);
    // Week 2 blocked everywhere by the room only, week 3 everywhere by the teacher.
    for (int32_t place = 0; place < 3; ++place) {
        diagnostics.Ajouter(place, Semaines(2, 2), D::DOccupe, G::DiagnoPourRessource, base.Salle, 11);
        diagnostics.Ajouter(place, Semaines(3, 3), D::DOccupe, G::DiagnoPourRessource, base.Prof, 12);
    }
    diagnostics.Ajouter(1, Semaines(4, 4), D::DJourFerie, G::DiagnoPourCours, 0, 0);
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineUnePlaceLibre(Semaines(1, 4), TypeGenreDomaine::DToutDomaine)),
              "1-2,4");
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquantCours(0, TypeGenreDomaine::DToutDomaine)), "2-3");
    EXPECT_EQ(diagnostics.DiagnosticsCumulRessourcesParDomaine(0, Semaines(2, 2)), TypeDiagnostics{D::DOccupe});
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquant(0, base.Salle, 11, TypeGenreDomaine::DToutDomaine)), "2");
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineFerieCours(1, TypeGenreDomaine::DToutDomaine)), "4");
    EXPECT_EQ(diagnostics.DiagnosticsCoursParDomaine(1, Semaines(1, 52)), TypeDiagnostics{D::DJourFerie});
    EXPECT_EQ(diagnostics.DiagnosticsCumulSurDomainePlaceParDomaine(1, Semaines(1, 52)),
              (TypeDiagnostics{D::DOccupe, D::DJourFerie}));
    // The filters.
    diagnostics.SetDomaineCours(Semaines(3, 3));
    diagnostics.SetDomainePotentiel(Semaines(2, 2));
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquantCours(0, TypeGenreDomaine::DDomaineCours)), "3");
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquantCours(0, TypeGenreDomaine::DHorsDomaineCours)), "2");
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquantCours(0, TypeGenreDomaine::DDomainePotentiel)), "2");
    EXPECT_EQ(test::TexteDomaine(diagnostics.DomaineBloquantCours(0, Semaines(3, 9))), "3");
}

TEST_F(DiagnosticsEssai, RessourceAbsenteIgnoree) {
    diagnostics.Initialiser(false);
    diagnostics.Ajouter(0, Semaines(2, 2), D::DOccupe, G::DiagnoPourRessource, 999, 4);
    EXPECT_EQ(diagnostics.NbDiagnosticsRessources(), 0);
    EXPECT_TRUE(diagnostics.DomaineBloquantCours(0, TypeGenreDomaine::DToutDomaine).EstVide());
    EXPECT_EQ(diagnostics.DiagnosticsCumulSurDomainePlaceParDomaine(0, Semaines(1, 52)), TypeDiagnostics{});
    // An empty domain changes nothing either.
    diagnostics.Ajouter(0, TypeDomaine(), D::DOccupe, G::DiagnoPourCours, 0, 0);
    EXPECT_EQ(diagnostics.DiagnosticsCumulSurDomainePlaceParDomaine(0, Semaines(1, 52)), TypeDiagnostics{});
}

TEST_F(DiagnosticsEssai, UnDiagnosticParRessourcePourUnPere) {
    for (bool pere : {true, false}) {
        SCOPED_TRACE(pere);
        diagnostics.Initialiser(pere);
        diagnostics.Ajouter(0, Semaines(1, 1), D::DOccupe, G::DiagnoPourRessource, base.Prof, 21);
        diagnostics.Ajouter(0, Semaines(2, 2), D::DIndispoRessource, G::DiagnoPourRessource, base.Prof, 22);
        EXPECT_EQ(diagnostics.NbDiagnosticsRessources(), pere ? 1 : 2);
        EXPECT_EQ(diagnostics.DiagnosticsRessourceParDomaine(0, Semaines(1, 2), base.Prof, 21),
                  pere ? (TypeDiagnostics{D::DOccupe, D::DIndispoRessource}) : TypeDiagnostics{D::DOccupe});
        EXPECT_EQ(diagnostics.DiagnosticDeRessource(base.Prof, 21, false) ==
                      diagnostics.DiagnosticDeRessource(base.Prof, 22, false),
                  pere);
        EXPECT_EQ(diagnostics.DiagnosticDeRessource(base.T1, 0, false), nullptr);
    }
}

} // namespace diagnostics_test
} // namespace zv
