// The weeks in which a course dropped in the grid may go: protection and rights first, one week
// designated (the family's weeks, locked weeks), several weeks (locked occupations), none.

#include "placement/operations/domaineplacement.h"

#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "placement/testsupportplacement.h"

#include <gtest/gtest.h>

namespace zv {
namespace domaineplacement_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

using R = TypeResultDomainePlacement;

// Counts the evaluations asked.
class TCacheCompte : public ICacheEvaluation {
public:
    explicit TCacheCompte(TBaseXiZV& ABase) : FMoteur(ABase) {}
    const TEvaluationEnCache& EvaluationCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeHoraire ADuree,
                                              const TypeDomaine& ADiagnostic, bool AFerie) override {
        ++FNombre;
        return FMoteur.EvaluationCours(ACours, ADomaine, ADuree, ADiagnostic, AFerie);
    }
    TCacheEvaluationMoteur FMoteur;
    int32_t FNombre = 0;
};

struct DomainePlacementEssai : ::testing::Test {
    test::TBasePlacementEssai base;
    TBaseXiZV& b = base.Xi();
    TCacheCompte cache{b};
    bool droit = true;
    TDomainePlacement domaine{b, cache, [this] { return droit; }};

    uint32_t Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
        TypeCours c = b.XiCours->ArticleExistant(ACours);
        AChanger(c);
        b.XiCours->ModifierArticle(ACours, c);
        return ACours;
    }
    TypeResultsDomainePlacement Demander(uint32_t ACours, const TypeDomaine& ADesignees, int32_t APlace,
                                         const TypeDomaine& AOrigine, TypeDomaine& AResultat, bool& ADeposer) {
        TypeInfosDeRecherche infos{APlace, 2, ADesignees};
        const TypeResultsDomainePlacement r =
            domaine.GetDomainePlacementCoursNumero(ACours, AOrigine, false, ADeposer, infos, Semaines(1, 52));
        AResultat = infos.DomaineDeRecherche;
        return r;
    }
};

TEST_F(DomainePlacementEssai, ProtectionAvantTout) {
    const uint32_t cours = Modifier(base.Cours(-1, Semaines(1, 4), {base.Prof}),
                                    [](TypeCours& C) { C.Protection = TypeProtectionAcces::AccesProtege; });
    droit = false;
    TypeDomaine semaines;
    bool deposer = true;
    EXPECT_EQ(Demander(cours, Semaines(2, 3), 4, {}, semaines, deposer), TypeResultsDomainePlacement{R::ResultCoursProtege});
    EXPECT_EQ(test::TexteDomaine(semaines), "2-3");
    EXPECT_FALSE(deposer);
    EXPECT_EQ(cache.FNombre, 0);
    Modifier(cours, [](TypeCours& C) { C.Protection = TypeProtectionAcces::AccesLibre; });
    EXPECT_EQ(Demander(cours, Semaines(2, 3), 4, {}, semaines, deposer),
              TypeResultsDomainePlacement{R::ResultDroitsInsuffisant});
    EXPECT_EQ(MessageDomainePlacement({R::ResultDroitsInsuffisant, R::ResultCoursProtege}).Texte,
              QStringLiteral("L'accès à ce cours est limité."));
}

TEST_F(DomainePlacementEssai, UneSemaineDeLaFamille) {
    const uint32_t pere = base.AjouterCours([](TypeCours& C) {
        C.ParenteCours = TypeParenteCours::CoursPere;
        C.NombreSemaines = 4;
        C.DomainePotentiel = Semaines(1, 4);
    });
    const uint32_t frere = base.Cours(4, Semaines(1, 2), {base.Prof});
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof});
    for (uint32_t f : {frere, cours}) {
        Modifier(f, [](TypeCours& C) { C.ParenteCours = TypeParenteCours::CoursFils; });
        b.XiRelationParenteCours->Ajouter({0, pere, f});
    }
    TypeDomaine semaines;
    bool deposer = true;
    EXPECT_EQ(Demander(cours, Semaines(2, 2), 10, {}, semaines, deposer),
              TypeResultsDomainePlacement{R::ResultDansPeriodeCoursOuDansPeriodeFrere});
    EXPECT_TRUE(semaines.EstVide());
    EXPECT_FALSE(deposer);
    // A week outside the family is examined: the teacher is free there.
    EXPECT_EQ(Demander(cours, Semaines(4, 4), 10, {}, semaines, deposer), TypeResultsDomainePlacement{});
    EXPECT_EQ(test::TexteDomaine(semaines), "4");
    // A locked week.
    b.ParametresTemps->SetDomaineVerrouillage(Semaines(3, 3));
    EXPECT_EQ(Demander(cours, Semaines(3, 3), 10, {}, semaines, deposer),
              TypeResultsDomainePlacement{R::ResultDansPeriodeVerouille});
    EXPECT_TRUE(semaines.EstVide());
}

TEST_F(DomainePlacementEssai, PlusieursSemainesAvecCoursVerrouille) {
    Modifier(base.Cours(4, Semaines(2, 3), {base.Prof}), [](TypeCours& C) { C.Etat = TypeEtatCours::Impose; });
    base.Cours(4, Semaines(1, 1), {base.Prof});
    const uint32_t cours = base.Cours(-1, Semaines(1, 4), {base.Prof});
    TypeDomaine semaines;
    bool deposer = false;
    // Not placed: it goes on the weeks left, the ordinary course in week 1 to be lifted.
    EXPECT_EQ(Demander(cours, Semaines(1, 4), 4, Semaines(1, 4), semaines, deposer), TypeResultsDomainePlacement{});
    EXPECT_EQ(test::TexteDomaine(semaines), "1,4");
    EXPECT_TRUE(deposer);
    // Placed: refused.
    Modifier(cours, [](TypeCours& C) {
        C.Etat = TypeEtatCours::Pose;
        C.Place = 20;
        C.DomaineCours = Semaines(1, 4);
    });
    EXPECT_EQ(Demander(cours, Semaines(1, 4), 4, Semaines(1, 4), semaines, deposer),
              TypeResultsDomainePlacement{R::ResultPresenceCoursVerrOuProtege});
    EXPECT_TRUE(semaines.EstVide());
    EXPECT_TRUE(deposer);
    // Elsewhere every designated week is free.
    EXPECT_EQ(Demander(cours, Semaines(1, 4), 12, Semaines(1, 4), semaines, deposer), TypeResultsDomainePlacement{});
    EXPECT_EQ(test::TexteDomaine(semaines), "1-4");
    EXPECT_FALSE(deposer);
}

TEST_F(DomainePlacementEssai, AucuneSemaineDesignee) {
    const uint32_t cours = Modifier(base.Cours(-1, Semaines(1, 6), {base.Prof}), [](TypeCours& C) {
        C.CoursMobile = true;
        C.NombreSemaines = 2;
    });
    base.Cours(4, Semaines(1, 6), {base.Prof});
    TypeDomaine semaines;
    bool deposer = false;
    // A free place: the best weeks there, as many as the course has.
    EXPECT_EQ(Demander(cours, {}, 12, Semaines(1, 6), semaines, deposer), TypeResultsDomainePlacement{});
    EXPECT_EQ(semaines.NombreSemaines(), 2);
    // Outside the working weeks.
    EXPECT_EQ(Demander(cours, {}, 12, Semaines(8, 9), semaines, deposer),
              TypeResultsDomainePlacement{R::ResultPeriodeCoursNonCompriseDansFiltreTravail});
    // Every week locked.
    b.ParametresTemps->SetDomaineVerrouillage(Semaines(1, 6));
    EXPECT_EQ(Demander(cours, {}, 12, Semaines(1, 6), semaines, deposer),
              TypeResultsDomainePlacement{R::ResultPeriodeCoursVerrouilleNonModifiable});
}

TEST(TracerMultiligne, Lignes) {
    EXPECT_EQ(LignesMultiligne(QStringLiteral("a\nb")), QStringList{QStringLiteral("a\nb")});
    EXPECT_EQ(LignesMultiligne(QStringLiteral("a\r\nb\r\n\r\nc")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c")}));
}

} // namespace domaineplacement_test
} // namespace zv
