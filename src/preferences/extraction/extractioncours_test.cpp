// The extraction of courses on a small base: a father P1 with children F1 and F2, a simple course
// S, a father P2 with child F3 (numbers 1 to 6, idents 0x11 to 0x16).

#include "preferences/extraction/extractioncours.h"

#include "foundation/serialisation/testsupportoctets.h"
#include "model/courses/relationscours.h"
#include "model/courses/testsupportcours.h"
#include "preferences/bags/testsupportpreferences.h"
#include "queries/courses/requetescours.h"

#include <gtest/gtest.h>

namespace zv {
namespace extractioncours_test {
namespace {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;

struct ExtractionDeCours : ::testing::Test {
    ExtractionDeCours() {
        auto& b = FBase.Xi();
        b.XiCours->SetDernierIdent(0x10);
        P1 = Cours(TypeParenteCours::CoursPere);
        F1 = Cours(TypeParenteCours::CoursFils);
        F2 = Cours(TypeParenteCours::CoursFils);
        S = Cours(TypeParenteCours::CoursSimple);
        P2 = Cours(TypeParenteCours::CoursPere);
        F3 = Cours(TypeParenteCours::CoursFils);
        for (auto [pere, fils] : {std::pair{P1, F1}, std::pair{P1, F2}, std::pair{P2, F3}})
            b.XiRelationParenteCours->Ajouter({0, pere, fils});
    }
    uint32_t Cours(TypeParenteCours AParente) {
        return FBase.AjouterCours([&](TypeCours& ACours) { ACours.ParenteCours = AParente; });
    }
    std::unique_ptr<TExtractionCours> Vide() {
        auto extraction = std::make_unique<TExtractionCours>(FBase.Xi().XiCours, &FRequetes);
        extraction->ExtraireTousLesElements(false);
        return extraction;
    }

    test::TBaseCoursEssai FBase;
    TRequetesCours FRequetes{FBase.Xi().XiCours, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             FBase.Xi().XiRelationParenteCours};
    uint32_t P1 = 0, F1 = 0, F2 = 0, S = 0, P2 = 0, F3 = 0;
};

} // namespace

TEST_F(ExtractionDeCours, UnFilsAmeneSonPereEtLeDernierFilsRetireLeRetire) {
    EXPECT_EQ(TExtractionCours(FBase.Xi().XiCours, &FRequetes).NombreElementsExtraits(), 6);

    auto pointeur = Vide();
    TExtractionCours& extraction = *pointeur;
    EXPECT_TRUE(extraction.AucunCoursFilsExtrait(P1));
    EXPECT_TRUE(extraction.AucunCoursFilsExtrait(S)) << "also without children";
    extraction.ExtraireElementNumero(F1, true);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({P1, F1})) << "the father, not the sibling";
    extraction.ExtraireElementNumero(F2, true);
    extraction.ExtraireElementNumero(F1, false);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({P1, F2})) << "a sibling stays: so does the father";
    EXPECT_FALSE(extraction.AucunCoursFilsExtrait(P1));
    extraction.ExtraireElementNumero(F2, false);
    EXPECT_EQ(extraction.NombreElementsExtraits(), 0) << "the last child takes the father out";
}

TEST_F(ExtractionDeCours, UnPereDonneSonEtatASesFils) {
    auto pointeur = Vide();
    TExtractionCours& extraction = *pointeur;
    extraction.ExtraireElementNumero(P1, true);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({P1, F1, F2}));
    extraction.ExtraireListeElements({S, P2}, true);
    EXPECT_EQ(extraction.NombreElementsExtraits(), 6);
    extraction.ExtraireElementNumero(P1, false);
    EXPECT_TRUE(extraction.ListeElementsExtraits().IsEqual({S, P2, F3}));
    extraction.ExtraireElementNumero(99, true);
    EXPECT_EQ(extraction.NombreElementsExtraits(), 3);
}

TEST_F(ExtractionDeCours, FormeStockeeEtLectureParLesRegles) {
    auto pointeur = Vide();
    TExtractionCours& extraction = *pointeur;
    extraction.ExtraireElementNumero(F1, true);
    TMemoryStream flux;
    extraction.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets(), OctetsGoldenPreferences("extractioncours.hex"));

    // Only the second child stored, then a deleted course: reading brings the father in.
    FBase.Xi().XiCours->Supprimer(S);
    TMemoryStream lu(test::TOctets().Integer(2).Cardinal(0x13).Cardinal(0x14).Valeur());
    TExtractionCours relue(FBase.Xi().XiCours, &FRequetes);
    relue.Lire(FormateurPreferences(&lu).get());
    EXPECT_TRUE(relue.ListeElementsExtraits().IsEqual({P1, F2}));
}

} // namespace extractioncours_test
} // namespace zv
