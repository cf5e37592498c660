// Families of courses: moves and walks, their weeks, the recomputed potential weeks of the
// children, the comparison of two courses and the count of placements under way.

#include "queries/testsupportrequetes.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "queries/courses/relationparentecours.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zv {
namespace relationparentecours_test {

using P = TypeParenteCours;
using E = TypeEtatCours;

// Counts the writes of the course table.
class TPersistanceComptee : public TPersistanceBidonPourIdentsAuto {
public:
    using TPersistanceBidonPourIdentsAuto::TPersistanceBidonPourIdentsAuto;
    bool Modifier(uint32_t ANumero, const void* AArticle) override {
        ++FModifications;
        return TPersistanceBidonPourIdentsAuto::Modifier(ANumero, AArticle);
    }
    int FModifications = 0;
};

struct RelationParenteCoursEssai : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();

    template <class Changer>
    uint32_t Cours(P AParente, const Changer& AChanger) {
        return FBase.AjouterCours([&](TypeCours& ACours) {
            ACours.ParenteCours = AParente;
            ACours.Place = b.ParametresTemps->GetNombrePlaces();
            AChanger(ACours);
        });
    }
    uint32_t Cours(P AParente) {
        return Cours(AParente, [](TypeCours&) {});
    }
    uint32_t Lier(uint32_t APere, uint32_t AFils) {
        TypeRelationParenteCours relation;
        relation.NumeroCoursPere = APere;
        relation.NumeroCoursFils = AFils;
        return b.XiRelationParenteCours->Ajouter(relation);
    }
    uint32_t Courant() const { return b.XiCours->GestionCourant()->NumeroArticleCourant(); }
    void RendreCourant(uint32_t ACours) { ASSERT_TRUE(b.XiCours->GestionCourant()->Acceder(ACours)); }
    static auto Placer(TypeDomaine ASemaines, E AEtat = E::Pose) {
        return [=](TypeCours& ACours) {
            ACours.Etat = AEtat;
            ACours.DomaineCours = ASemaines;
            ACours.Place = 4;
        };
    }
};

// A course parent of two and child of one lists its parent records first, in pair order.
TEST_F(RelationParenteCoursEssai, ListeEtPere) {
    const uint32_t grandPere = Cours(P::CoursPere), pere = Cours(P::CoursPere);
    const uint32_t fils1 = Cours(P::CoursFils), fils2 = Cours(P::CoursFils), simple = Cours(P::CoursSimple);
    const uint32_t r2 = Lier(pere, fils2), rPere = Lier(grandPere, pere), r1 = Lier(pere, fils1);
    EXPECT_EQ(TRelationParenteCours::Liste(b, pere), (TCardinalDynArray{r1, r2, rPere}));

    RendreCourant(fils1);
    EXPECT_EQ(CoursPereDuCoursCourant(b), pere);
    EXPECT_TRUE(AccederAuCoursPere(b));
    EXPECT_EQ(Courant(), pere);
    EXPECT_TRUE(AccederAuCoursPere(b)); // a parent stays where it is
    EXPECT_EQ(Courant(), pere);
    EXPECT_TRUE(AccederAuPremierCoursFils(b));
    EXPECT_EQ(Courant(), fils1);
    AccederCoursPereCourant(b);
    EXPECT_EQ(Courant(), pere);
    RendreCourant(fils1);
    // Its parent record gone, a child has no parent.
    ASSERT_TRUE(b.XiRelationParenteCours->Supprimer(r1));
    EXPECT_EQ(CoursPereDuCoursCourant(b), 0u);
    EXPECT_FALSE(AccederAuCoursPere(b));
    EXPECT_EQ(Courant(), fils1);
    RendreCourant(simple);
    EXPECT_EQ(CoursPereDuCoursCourant(b), simple);
    AccederCoursPereCourant(b);
    EXPECT_EQ(Courant(), simple);
    EXPECT_FALSE(AccederAuCoursPere(b));
    EXPECT_FALSE(AccederAuPremierCoursFils(b));
}

// Parent X with a superposable placed child, a placed child, a waiting fixed one and a waiting
// mobile one.
struct FamilleEssai : RelationParenteCoursEssai {
    const uint32_t X = Cours(P::CoursPere, [](TypeCours& C) {
        C.DomaineCours = {1, 2, 3, 5, 7};
        C.NombreSemaines = 20;
    });
    const uint32_t FSuperposable = Cours(P::CoursFils, [](TypeCours& C) {
        Placer({1, 2})(C);
        C.Fractionnement = TypeGenreFractionnement::Superposable;
        C.NombreSemaines = 2;
    });
    const uint32_t FPlace = Cours(P::CoursFils, [](TypeCours& C) {
        Placer({3})(C);
        C.NombreSemaines = 1;
    });
    const uint32_t FFixe = Cours(P::CoursFils, [](TypeCours& C) {
        C.Etat = E::APoser;
        C.DomaineCours = {5};
        C.NombreSemaines = 4;
    });
    const uint32_t FMobile = Cours(P::CoursFils, [](TypeCours& C) {
        C.Etat = E::EnEchec;
        C.CoursMobile = true;
        C.DomaineCours = {7};
        C.NombreSemaines = 8;
    });
    FamilleEssai() {
        for (uint32_t fils : {FSuperposable, FPlace, FFixe, FMobile})
            Lier(X, fils);
    }
};

TEST_F(FamilleEssai, SemainesDeLaFamille) {
    RendreCourant(FPlace);
    EXPECT_EQ(DomaineDesCoursFreresPlaces(b), (TypeDomaine{1, 2}));
    EXPECT_EQ(DomaineDesCoursFreresNonPlaces(b), (TypeDomaine{5}));
    EXPECT_EQ(DomaineOccupeParLesCoursFreres(b), (TypeDomaine{1, 2, 5}));
    EXPECT_EQ(DomaineDuCoursPere(b), (TypeDomaine{1, 2, 3, 5, 7}));
    EXPECT_EQ(NombreSemainesDuCoursPere(b), 20);
    EXPECT_EQ(NombreSemainesDesCoursFreres(b), 2 + 4 + 8);
    // A superposable child shares its weeks: none are taken.
    RendreCourant(FSuperposable);
    EXPECT_TRUE(DomaineOccupeParLesCoursFreres(b).EstVide());
    EXPECT_TRUE(DomaineOccupeParLesCoursFreres(b, X).EstVide());
    RendreCourant(X);
    EXPECT_EQ(DomaineDesCoursFilsPlaces(b), (TypeDomaine{1, 2, 3}));
    EXPECT_EQ(NombreCoursFilsDuCoursCourant(b), 4);
    EXPECT_EQ(NombreCoursFilsPlaces(b), 2);
    EXPECT_EQ(NombreCoursFilsNonPlaces(b), 2);
    EXPECT_EQ(Courant(), X);
}

// Walks make each course current, stop at the first true and put the current course back on
// every way out.
TEST_F(FamilleEssai, Parcours) {
    TCardinalDynArray vus;
    const auto noter = [&](TBaseXiZV&, void*) {
        vus.append(Courant());
        return false;
    };
    RendreCourant(FFixe);
    EXPECT_FALSE(PourChaqueCoursFrereDuCoursCourant(b, noter, nullptr, false));
    EXPECT_EQ(vus, (TCardinalDynArray{FSuperposable, FPlace, FMobile}));
    vus.clear();
    RendreCourant(X);
    EXPECT_FALSE(PourChaqueCoursFrereDuCoursCourant(b, noter, nullptr, true)); // not a child
    EXPECT_FALSE(PourChaqueCoursFilsDuCoursCourant(b, noter, nullptr, true));
    EXPECT_EQ(vus, (TCardinalDynArray{X, FSuperposable, FPlace, FFixe, FMobile}));
    EXPECT_EQ(Courant(), X);

    int32_t appels = 0;
    EXPECT_TRUE(PourChaqueCoursFilsDuCoursCourant(
        b, [&](TBaseXiZV&, void*) { return ++appels == 2; }, nullptr, false));
    EXPECT_EQ(appels, 2);
    EXPECT_EQ(Courant(), X);
    EXPECT_THROW(PourChaqueCoursFilsDuCoursCourant(
                     b, [](TBaseXiZV&, void*) -> bool { throw std::runtime_error("arrêt"); }, nullptr, false),
                 std::runtime_error);
    EXPECT_EQ(Courant(), X);

    RendreCourant(FPlace);
    TCardinalDynArray relations;
    EXPECT_FALSE(PourChaqueRelationParenteDuCoursCourant(
        b,
        [&](TBaseXiZV& ABase, void*) {
            relations.append(ABase.XiRelationParenteCours->GestionCourant()->NumeroArticleCourant());
            return false;
        },
        nullptr));
    EXPECT_EQ(relations, TRelationParenteCours::Liste(b, FPlace));
}

// Each child gets its weeks plus the parent's potential weeks no placed child takes; one
// already right is not written, and a course that is not mobile changes nothing.
TEST_F(RelationParenteCoursEssai, RecalculerDomainesPotentielsDesFils) {
    const uint32_t pere = Cours(P::CoursPere, [](TypeCours& C) {
        C.CoursMobile = true;
        C.DomainePotentiel = {1, 2, 3, 4, 5, 6};
    });
    const uint32_t place = Cours(P::CoursFils, [](TypeCours& C) {
        Placer({1, 2})(C);
        C.CoursMobile = true;
    });
    const uint32_t attente = Cours(P::CoursFils, [](TypeCours& C) {
        C.CoursMobile = true;
        C.DomainePotentiel = {9};
    });
    const uint32_t juste = Cours(P::CoursFils, [](TypeCours& C) {
        Placer({3})(C);
        C.CoursMobile = true;
        C.DomainePotentiel = {3, 4, 5, 6};
    });
    for (uint32_t fils : {place, attente, juste})
        Lier(pere, fils);
    const uint32_t fixe = Cours(P::CoursSimple);
    const Ref<TPersistanceComptee> persistance = Creer<TPersistanceComptee>(b.XiCours);
    b.XiCours->SetPersistance(persistance.get());

    RendreCourant(fixe);
    RecalculerDomainesPotentielsDesFils(b, fixe);
    EXPECT_EQ(persistance->FModifications, 0);
    EXPECT_EQ(Courant(), fixe);

    RecalculerDomainesPotentielsDesFils(b, attente); // from a child: its parent's family
    EXPECT_EQ(persistance->FModifications, 2);
    EXPECT_EQ(b.XiCours->Donnees(place)->DomainePotentiel, (TypeDomaine{1, 2, 4, 5, 6}));
    EXPECT_EQ(b.XiCours->Donnees(attente)->DomainePotentiel, (TypeDomaine{4, 5, 6}));
    EXPECT_EQ(b.XiCours->Donnees(juste)->DomainePotentiel, (TypeDomaine{3, 4, 5, 6}));
    EXPECT_EQ(Courant(), fixe);
}

TEST_F(RelationParenteCoursEssai, DifferencesEntreCours) {
    using namespace differences_cours;
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("P"));
    const uint32_t reference = Cours(P::CoursSimple, [](TypeCours& C) {
        Placer({1})(C);
        C.Duree = 2;
        C.Memo = QStringLiteral("Amphi A");
    });
    FBase.Relier(reference, prof, {1, 2});
    struct TCas {
        const char* Nom;
        void (*Changer)(TypeCours&);
        uint16_t Verifications;
        uint32_t Attendu;
    };
    const TCas cas[] = {
        {"place, non placé", [](TypeCours& C) { C.Place = 9; C.Etat = E::APoser; C.DomaineCours = {}; }, Place, 0},
        {"place, placé", [](TypeCours& C) { C.Place = 9; C.DomaineCours = {}; }, Place, 1},
        {"semaines communes", [](TypeCours&) {}, Semaines, 1},
        {"placé contre attente", [](TypeCours& C) { C.Etat = E::EnEchec; }, Etat, 1},
        {"durée avant état", [](TypeCours& C) { C.Duree = 3; C.Etat = E::APoser; }, Duree | Etat, 6},
        {"mémo sans la casse", [](TypeCours& C) { C.Memo = QStringLiteral("AMPHI a"); }, Memo, 0},
        {"mémo", [](TypeCours& C) { C.Memo = QStringLiteral("Amphi B"); }, Memo, 2},
        {"fractionnement", [](TypeCours& C) { C.Fractionnement = TypeGenreFractionnement::Superposable; },
         Site | Fractionnement, 2},
        {"ressources d'un cours non mobile", [](TypeCours&) {}, Ressources, 0},
        {"ressources d'un cours mobile", [](TypeCours& C) { C.CoursMobile = true; }, Ressources, 6},
        {"mobilité puis ressources", [](TypeCours& C) { C.CoursMobile = true; }, Mobile | Ressources, 6},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeCours compare = *b.XiCours->Donnees(reference);
        c.Changer(compare);
        const uint32_t autre = b.XiCours->Ajouter(compare);
        FBase.Relier(autre, prof, {1, 2, 3});
        EXPECT_EQ(DifferencesEntreCours(b, reference, autre, c.Verifications), c.Attendu);
    }
    // Waiting states agree; a placed state against a waiting one differs.
    TypeCours enAttente = *b.XiCours->Donnees(reference);
    enAttente.Etat = E::APoser;
    TypeCours enEchec = enAttente;
    enEchec.Etat = E::EnEchec;
    const uint32_t a = b.XiCours->Ajouter(enAttente), e = b.XiCours->Ajouter(enEchec);
    EXPECT_EQ(DifferencesEntreCours(b, a, e, Etat), 0u);
    EXPECT_EQ(DifferencesEntreCours(b, reference, 999, 0xFFFF), 0u);
    // The same relations (resource, order, weeks) make mobile courses alike.
    TypeCours mobile = *b.XiCours->Donnees(reference);
    mobile.CoursMobile = true;
    const uint32_t m = b.XiCours->Ajouter(mobile);
    const uint32_t relation = FBase.Relier(m, prof, {1, 2});
    EXPECT_EQ(DifferencesEntreCours(b, reference, m, Ressources), 0u);
    b.XiRelationCours->GestionCourant()->Acceder(b.XiRelationCours->RelationsDeCours(reference).first());
    RendreCourant(m);
    EXPECT_TRUE(AccederRelationHomologue(b));
    EXPECT_EQ(b.XiRelationCours->GestionCourant()->NumeroArticleCourant(), relation);
}

// The base's count of placements under way never goes below 0 and a guard ends its placement on
// every way out.
TEST(PlacementsEnCours, CompteurDeLaBase) {
    test::TBaseRequetesEssai base;
    TBaseXiZV& b = base.Xi();
    b.DecrementerPlacementsEnCours();
    EXPECT_EQ(b.PlacementsEnCours(), 0);
    EXPECT_FALSE(b.PlacementEnCours());
    {
        const TPlacementEnCours placement(b);
        EXPECT_TRUE(b.PlacementEnCours());
        try {
            const TPlacementEnCours imbrique(b);
            EXPECT_EQ(b.PlacementsEnCours(), 2);
            throw std::runtime_error("échec");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(b.PlacementsEnCours(), 1);
    }
    EXPECT_FALSE(b.PlacementEnCours());
}

} // namespace relationparentecours_test
} // namespace zv
