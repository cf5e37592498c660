// The summary of what the week editors may change in a selection of courses.

#include "queries/testsupportrequetes.h"

#include "application/session/utilisateurconnecte.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/editabilitecours.h"

#include <gtest/gtest.h>

namespace zv {
namespace editabilitecours_test {

using P = TypeParenteCours;

struct EditabiliteEssai : ::testing::Test {
    Ref<IGestionUtilisateurConnecte> FUtilisateur = Creer<TGestionUtilisateurConnecte>(nullptr);
    test::TBaseRequetesEssai FBase{FUtilisateur};
    TBaseXiZV& b = FBase.Xi();

    template <class Changer>
    uint32_t Cours(P AParente, int32_t ANombreSemaines, const Changer& AChanger) {
        return FBase.AjouterCours([&](TypeCours& C) {
            C.ParenteCours = AParente;
            C.NombreSemaines = ANombreSemaines;
            C.Place = b.ParametresTemps->GetNombrePlaces();
            AChanger(C);
        });
    }
    uint32_t Cours(P AParente, int32_t ANombreSemaines) {
        return Cours(AParente, ANombreSemaines, [](TypeCours&) {});
    }
    void Lier(uint32_t APere, uint32_t AFils) {
        TypeRelationParenteCours relation;
        relation.NumeroCoursPere = APere;
        relation.NumeroCoursFils = AFils;
        b.XiRelationParenteCours->Ajouter(relation);
    }
    TypeEditabiliteCours De(uint32_t ACours) {
        TypeEditabiliteCours e;
        e.RemplirEditabiliteCoursNumero(b, ACours);
        return e;
    }
};

// The common number of weeks, or -1; each course counts once and removing is bounded by 0.
TEST_F(EditabiliteEssai, NombreDeSeances) {
    const uint32_t dix = Cours(P::CoursSimple, 10), autreDix = Cours(P::CoursSimple, 10);
    const uint32_t douze = Cours(P::CoursSimple, 12);
    ASSERT_TRUE(b.XiCours->GestionCourant()->Acceder(douze));
    TypeEditabiliteCours e;
    e.AjouterEditabiliteCoursNumero(b, dix, true);
    e.AjouterEditabiliteCoursNumero(b, autreDix, false);
    EXPECT_EQ(e.ValeurNbSessions, 10);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 2);
    EXPECT_EQ(e.MinimumNbSessions, 1);
    EXPECT_EQ(e.MaximumNbSessions, 999);
    e.AjouterEditabiliteCoursNumero(b, douze, false);
    EXPECT_EQ(e.ValeurNbSessions, -1);
    EXPECT_EQ(b.XiCours->GestionCourant()->NumeroArticleCourant(), douze);
    // Started without the replace flag, the first course's values are taken as they are.
    TypeEditabiliteCours sansRemplacer;
    sansRemplacer.AjouterEditabiliteCoursNumero(b, douze, false);
    EXPECT_EQ(sansRemplacer.ValeurNbSessions, 12);
    EXPECT_EQ(sansRemplacer.MaximumNbSessions, 999);

    for (int i = 0; i < 4; ++i)
        e.EnleverEditabiliteCoursCourantSansMajDomaines(b);
    EXPECT_EQ(e.NombreAvecPotentiel, 0);
    EXPECT_EQ(e.NombreAvecDomaineCours, 0);
    EXPECT_EQ(e.NombreAvecEditeurSessions, 0);
}

// A parent counts for its children; a child may take what its siblings leave of 999 lessons.
TEST_F(EditabiliteEssai, Famille) {
    const uint32_t pere = Cours(P::CoursPere, 30, [](TypeCours& C) {
        C.CoursMobile = true;
        C.DomainePotentiel = {1, 2, 3, 4};
        C.DomaineCours = {1, 2, 3};
    });
    const uint32_t fils = Cours(P::CoursFils, 8, [](TypeCours& C) {
        C.Etat = TypeEtatCours::Pose;
        C.DomaineCours = {1, 2};
        C.CoursMobile = true;
        C.DomainePotentiel = {1, 2, 3, 4, 5};
    });
    Lier(pere, fils);
    Lier(pere, Cours(P::CoursFils, 10, [](TypeCours& C) { C.DomaineCours = {2, 3}; }));
    Lier(pere, Cours(P::CoursFils, 12));

    const TypeEditabiliteCours duPere = De(pere);
    EXPECT_EQ(duPere.NombreAvecEditeurSessions, 3);
    EXPECT_EQ(duPere.NombreAvecPotentiel, 3);
    EXPECT_EQ(duPere.NombreAvecDomaineCours, 1); // its placed children
    EXPECT_EQ(duPere.MinimumNbSessions, 30);
    EXPECT_EQ(duPere.MaximumNbSessions, 30);
    EXPECT_EQ(duPere.DifferenceDomainesCours, (TypeDomaine{1, 2, 3})); // no week common to all

    const TypeEditabiliteCours duFils = De(fils);
    EXPECT_EQ(duFils.MaximumNbSessions, 977);
    EXPECT_EQ(duFils.MinimumNbSessions, 2);
    EXPECT_EQ(duFils.MinimumSessionsPotentielles, 30);
    EXPECT_EQ(duFils.DomainePotentielEditable, (TypeDomaine::Complet() - TypeDomaine{1, 2, 3}));
    // Its free potential weeks, its own placed ones, never a locked week.
    EXPECT_EQ(duFils.DomaineCoursEditable, (TypeDomaine{1, 2, 4, 5}));
    EXPECT_EQ(duFils.DomaineRessourceEditable, (TypeDomaine{1, 2, 3, 4}));
    b.ParametresTemps->SetDomaineVerrouillage({2, 5});
    EXPECT_EQ(De(fils).DomaineCoursEditable, (TypeDomaine{1, 4}));
}

// In consultation nothing is editable, but the counts and cumuls stay.
TEST_F(EditabiliteEssai, Consultation) {
    const uint32_t cours = Cours(P::CoursSimple, 2, [](TypeCours& C) {
        C.Etat = TypeEtatCours::Pose;
        C.DomaineCours = {4, 5};
        C.CoursMobile = true;
        C.DomainePotentiel = {4, 5, 6};
    });
    const TypeEditabiliteCours modification = De(cours);
    EXPECT_EQ(modification.DomaineCoursEditable, (TypeDomaine{4, 5, 6}));
    EXPECT_FALSE(modification.DomainePotentielEditable.EstVide());
    FUtilisateur->SetConnexion(0, 0, 0, TypeStatutConnexion::AutoriseConsult, false, 0, 0);
    const TypeEditabiliteCours consultation = De(cours);
    EXPECT_TRUE(consultation.DomainePotentielEditable.EstVide());
    EXPECT_TRUE(consultation.DomaineCoursEditable.EstVide());
    EXPECT_TRUE(consultation.DomaineRessourceEditable.EstVide());
    EXPECT_EQ(consultation.CumulDomaineCours, (TypeDomaine{4, 5}));
    EXPECT_EQ(consultation.NombreAvecEditeurSessions, 1);
    EXPECT_TRUE(TypeEditabiliteCours::EditabiliteDiffere(modification, consultation));
}

TEST_F(EditabiliteEssai, EditabiliteDiffere) {
    const uint32_t fixe = Cours(P::CoursSimple, 3), autreFixe = Cours(P::CoursSimple, 3);
    const uint32_t quatre = Cours(P::CoursSimple, 4);
    const uint32_t place = Cours(P::CoursSimple, 1, [](TypeCours& C) { C.DomaineCours = {7}; });
    const uint32_t autrePlace = Cours(P::CoursSimple, 5, [](TypeCours& C) { C.DomaineCours = {7}; });
    EXPECT_FALSE(TypeEditabiliteCours::EditabiliteDiffere(De(fixe), De(autreFixe)));
    EXPECT_TRUE(TypeEditabiliteCours::EditabiliteDiffere(De(fixe), De(quatre)));
    EXPECT_TRUE(TypeEditabiliteCours::EditabiliteDiffere(De(fixe), De(place)));
    // With placed weeks the number of lessons is not compared.
    EXPECT_FALSE(TypeEditabiliteCours::EditabiliteDiffere(De(place), De(autrePlace)));
}

} // namespace editabilitecours_test
} // namespace zv
