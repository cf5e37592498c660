// Which students attend a course, which courses a student has over weeks and between two moments,
// and his presence weeks, days and minutes.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/parameters/parametrestemps.h"
#include "queries/people/requeteseleves.h"

#include <gtest/gtest.h>

namespace zv {
namespace requeteselevescours_test {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

using test::Semaines;
using test::D;

// The year starts on Monday 31 August 2026, Monday to Saturday, 20 places a day (2 an hour).
// Class A has the TD group T; Martin is in both all year.
struct ElevesDesCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FT = FBase.AjouterRessource(G::TD, QStringLiteral("T"));
    const uint32_t FMartin = FBase.AjouterEleve(QStringLiteral("Martin"));
    TRequetesElevesCours& r = *b.RequetesElevesCours;

    ElevesDesCours() {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        FBase.Inscrire(FMartin, FA);
        FBase.Inscrire(FMartin, FT);
    }
    uint32_t Cours(int32_t APlace, int32_t ADuree, const TypeDomaine& ASemaines, E AEtat = E::Pose,
                   P AParente = P::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.ParenteCours = AParente;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
        });
    }
};

TEST_F(ElevesDesCours, ElevesDUnCours) {
    const uint32_t simple = Cours(40, 2, Semaines(1, 5));
    FBase.Relier(simple, FA, Semaines(1, 5));
    EXPECT_EQ(r.TousElevesDeCours(simple, Semaines(1, 5)), TCardinalDynArray({FMartin}));
    EXPECT_EQ(r.ElevesDeCoursParGenre(simple, Semaines(1, 5), G::TD), TCardinalDynArray());
    EXPECT_EQ(r.DomaineEleveDansCours(FMartin, simple), Semaines(1, 5));

    const uint32_t pere = Cours(40, 2, Semaines(1, 5), E::Pose, P::CoursPere);
    FBase.Relier(pere, FA, Semaines(1, 5));
    EXPECT_TRUE(r.TousElevesDeCours(pere, Semaines(1, 5)).isEmpty()) << "a parent course has no students";
    EXPECT_TRUE(r.DomaineEleveDansCours(FMartin, pere).EstVide());

    const uint32_t deuxFois = Cours(40, 2, Semaines(1, 5));
    FBase.Relier(deuxFois, FA, Semaines(1, 2), 1);
    FBase.Relier(deuxFois, FA, Semaines(3, 5), 2);
    EXPECT_TRUE(r.DomaineEleveDansCours(FMartin, deuxFois).EstVide()) << "two relations to one class";

    EXPECT_TRUE(r.TousElevesDeCours(simple, TypeDomaine()).isEmpty());
    EXPECT_TRUE(r.TousElevesDeCours(999, Semaines(1, 5)).isEmpty());
}

// Dupont leaves A on Tuesday 15 September (week 3): the Wednesday course of week 3 is no longer his,
// the Monday one still is.
TEST_F(ElevesDesCours, EleveSortiAvantLeJourDuCours) {
    const uint32_t dupont = FBase.AjouterEleve(QStringLiteral("Dupont"));
    FBase.Inscrire(dupont, FA, {}, D(2026, 9, 15));
    const uint32_t mercredi = Cours(40, 2, Semaines(1, 5));
    const uint32_t lundi = Cours(0, 2, Semaines(1, 5));
    FBase.Relier(mercredi, FA, Semaines(1, 5));
    FBase.Relier(lundi, FA, Semaines(1, 5));
    EXPECT_EQ(r.DomaineEleveDansCours(dupont, mercredi), Semaines(1, 2));
    EXPECT_EQ(r.DomaineEleveDansCours(dupont, lundi), Semaines(1, 3));
    EXPECT_EQ(r.TousElevesDeCours(mercredi, Semaines(3, 3)), TCardinalDynArray({FMartin}));
    EXPECT_EQ(r.TousElevesDeCours(lundi, Semaines(3, 3)), TCardinalDynArray({FMartin, dupont}));
}

TEST_F(ElevesDesCours, CoursDeLEleveSurUnePeriode) {
    const uint32_t avant = Cours(20, 2, Semaines(1, 4));
    const uint32_t premier = Cours(30, 2, Semaines(1, 4));
    const uint32_t dedans = Cours(40, 2, Semaines(1, 4));
    const uint32_t dernier = Cours(60, 2, Semaines(1, 4));
    const uint32_t apres = Cours(80, 2, Semaines(1, 4));
    const uint32_t nonPlace = Cours(40, 2, Semaines(1, 4), E::APoser);
    for (uint32_t c : {avant, premier, dedans, dernier, apres, nonPlace})
        FBase.Relier(c, FA, Semaines(1, 4));

    EXPECT_EQ(r.CoursDeEleveSurDomaine(FMartin, Semaines(2, 2), false),
              TCardinalDynArray({avant, premier, dedans, dernier, apres}));
    EXPECT_EQ(r.CoursDeEleveSurDomaine(FMartin, Semaines(2, 2), true),
              TCardinalDynArray({avant, premier, dedans, dernier, apres, nonPlace}));

    TypeListeCardinalDomaine uneSemaine;
    for (uint32_t c : {premier, dedans, dernier})
        uneSemaine.Append(TypeCardinalDomaine::Create(c, Semaines(2, 2)));
    EXPECT_EQ(r.CoursDeEleveSurPeriode(FMartin, 2, 30, 2, 60), uneSemaine);

    // Over weeks 2 to 3 the early course keeps week 3, the late one week 2.
    const TypeListeCardinalDomaine deuxSemaines = r.CoursDeEleveSurPeriode(FMartin, 2, 30, 3, 60);
    ASSERT_EQ(deuxSemaines.Count(), 5);
    EXPECT_EQ(deuxSemaines.GetValAvecControle(0), TypeCardinalDomaine::Create(avant, Semaines(3, 3)));
    EXPECT_EQ(deuxSemaines.GetValAvecControle(4), TypeCardinalDomaine::Create(apres, Semaines(2, 2)));

    EXPECT_EQ(r.CoursDeEleveSurPeriode(FMartin, 3, 0, 2, 119).Count(), 0) << "first week after the last";
}

TEST_F(ElevesDesCours, PresenceEtMinutes) {
    // Two Wednesday courses in weeks 1 and 2, a Thursday one in week 1, an unplaced one.
    const uint32_t mercredi1 = Cours(40, 2, Semaines(1, 2));
    const uint32_t mercredi2 = Cours(44, 4, Semaines(1, 2));
    const uint32_t jeudi = Cours(60, 2, Semaines(1, 1));
    const uint32_t nonPlace = Cours(0, 2, Semaines(1, 2), E::APoser);
    FBase.Relier(mercredi1, FA, Semaines(1, 2));
    FBase.Relier(mercredi2, FT, Semaines(1, 2));
    FBase.Relier(jeudi, FA, Semaines(1, 1));
    FBase.Relier(nonPlace, FA, Semaines(1, 2));

    const TypeDomaine annee = TypeDomaine::Complet();
    EXPECT_EQ(r.NombreJoursDePresence(FMartin, annee), 3) << "a day with two courses counts once";
    EXPECT_EQ(r.DomaineDePresenceAuxCours(FMartin, annee), Semaines(1, 2));
    EXPECT_EQ(r.DureeDeCoursEnMinutes(FMartin, annee), 2 * 60 + 2 * 120 + 60);
    EXPECT_EQ(r.DureeDeCoursPourAbsenteisme(FMartin, false, annee), 2 * 60 + 2 * 120 + 60 + 2 * 60);
    TypeCours appel = b.XiCours->ArticleExistant(jeudi);
    appel.AppelOblig = true;
    b.XiCours->Modifier(jeudi, &appel);
    EXPECT_EQ(r.DureeDeCoursPourAbsenteisme(FMartin, true, annee), 60);

    EXPECT_EQ(r.NombreJoursDePresence(FMartin, TypeDomaine()), 0);
    EXPECT_TRUE(r.DomaineDePresenceAuxCours(FMartin, TypeDomaine()).EstVide());
    EXPECT_EQ(r.DureeDeCoursEnMinutes(FMartin, TypeDomaine()), 0);
    EXPECT_EQ(r.DureeDeCoursPourAbsenteisme(FMartin, false, TypeDomaine()), 0);
    EXPECT_TRUE(r.CoursDeEleveSurDomaine(FMartin, TypeDomaine(), true).isEmpty());
}

// Martin reaches the course through his class and his TD group: it counts once, over the weeks of
// both relations together.
TEST_F(ElevesDesCours, CoursAtteintParDeuxRessourcesCompteUneFois) {
    const uint32_t cours = Cours(0, 4, Semaines(1, 10));
    FBase.Relier(cours, FA, Semaines(1, 10));
    FBase.Relier(cours, FT, Semaines(1, 10));
    EXPECT_EQ(r.DureeDeCoursEnMinutes(FMartin, TypeDomaine::Complet()), 1200);
    EXPECT_EQ(r.DureeDeCoursPourAbsenteisme(FMartin, false, TypeDomaine::Complet()), 1200);

    const uint32_t autre = Cours(20, 4, Semaines(1, 10));
    FBase.Relier(autre, FA, Semaines(1, 4));
    FBase.Relier(autre, FT, Semaines(3, 6));
    EXPECT_EQ(r.DureeDeCoursEnMinutes(FMartin, TypeDomaine::Complet()), 1200 + 6 * 120);
}

} // namespace requeteselevescours_test
} // namespace zv
