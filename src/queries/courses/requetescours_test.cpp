// The course queries the preferences read: the resources of a course and of a cancelled course by
// weeks and kinds, parents and children, and whether a course is shown in the display weeks.

#include "queries/testsupportrequetes.h"

#include "model/absences/annulationscours.h"
#include "model/courses/relationscours.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/genresrequetes.h"
#include "records/tables/customxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetescours_test {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

struct RequetesCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t FSalle = FBase.AjouterRessource(G::Salle, QStringLiteral("B12"));
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));

    uint32_t Cours(E AEtat, TypeDomaine ACours, TypeDomaine APotentiel, P AParente = P::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.DomaineCours = ACours;
            c.DomainePotentiel = APotentiel;
            c.ParenteCours = AParente;
        });
    }
    void Relier(uint32_t ACours, uint32_t ARessource, int32_t AOrdre, TypeDomaine ADomaine) {
        TypeRelationCours r;
        b.XiRelationCours->InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.NumeroOrdre = AOrdre;
        r.DomaineRelation = ADomaine;
        b.XiRelationCours->Ajouter(r);
    }
    void Parente(uint32_t APere, uint32_t AFils) { b.XiRelationParenteCours->Ajouter({0, APere, AFils}); }
};

// A teacher in two ranges of weeks (two relations), a room and a class: the pairs follow the
// relations, cut to the weeks asked; a list keeps one entry per relation, a set one per resource.
TEST_F(RequetesCours, RessourcesDuCoursParSemainesEtGenres) {
    const uint32_t cours = Cours(E::Pose, Semaines(1, 20), Semaines(1, 20));
    Relier(cours, FProf, 1, Semaines(1, 10));
    Relier(cours, FProf, 2, Semaines(15, 16));
    Relier(cours, FSalle, 1, Semaines(11, 20));
    Relier(cours, FClasse, 1, Semaines(1, 20));
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_EQ(r.RessourcesEtDomainesDuCours(cours, Semaines(5, 12), cTousGenresRessource).Items(),
              TypeCardinalDomaineDynArray({{FProf, Semaines(5, 10)}, {FSalle, Semaines(11, 12)},
                                           {FClasse, Semaines(5, 12)}}));

    const TypeGenresRessource profs{G::Professeur};
    EXPECT_EQ(r.RessourcesDuCours(cours, TypeDomaine::Complet(), profs, true), TCardinalDynArray({FProf, FProf}));
    EXPECT_EQ(r.RessourcesDuCours(cours, TypeDomaine::Complet(), profs), TCardinalDynArray({FProf}));
    EXPECT_EQ(r.RessourcesDuCours(cours, Semaines(11, 14), {G::Salle, G::Classe, G::Professeur}),
              TCardinalDynArray({FSalle, FClasse}));
    EXPECT_EQ(r.RessourcesDuCours(cours, Semaines(30, 40), cTousGenresRessource), TCardinalDynArray());
    EXPECT_EQ(r.RessourcesEtDomainesDuCours(cours, TypeDomaine(), cTousGenresRessource).Count(), 0)
        << "no week asked, no resource";
    EXPECT_EQ(r.RessourcesDuCoursToutesSemaines(cours), TCardinalDynArray({FProf, FSalle, FClasse}));
    EXPECT_EQ(r.RessourcesDuCoursToutesSemaines(cours, true).size(), 4);
    EXPECT_EQ(r.RessourcesDuCoursToutesSemaines(Cours(E::Pose, Semaines(1, 2), Semaines(1, 2))), TCardinalDynArray());
}

TEST_F(RequetesCours, PereEtFils) {
    const uint32_t pere = Cours(E::Pose, Semaines(1, 20), Semaines(1, 20), P::CoursPere);
    const uint32_t fils2 = Cours(E::Pose, Semaines(6, 10), Semaines(1, 20), P::CoursFils);
    const uint32_t fils1 = Cours(E::Pose, Semaines(1, 5), Semaines(1, 20), P::CoursFils);
    const uint32_t orphelin = Cours(E::Pose, Semaines(1, 5), Semaines(1, 20), P::CoursFils);
    const uint32_t simple = Cours(E::Pose, Semaines(1, 5), Semaines(1, 20));
    Parente(pere, fils2);
    Parente(pere, fils1);
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_EQ(r.CoursPere(fils1), pere);
    EXPECT_EQ(r.CoursPere(pere), pere);
    EXPECT_EQ(r.CoursPere(simple), simple);
    EXPECT_EQ(r.CoursPere(orphelin), 0u) << "a child without parent relation";
    EXPECT_THROW(r.CoursPere(9999), EExceptionArticleInexistant);
    EXPECT_EQ(r.CoursFils(pere), TCardinalDynArray({std::min(fils1, fils2), std::max(fils1, fils2)}));
    EXPECT_TRUE(r.CoursFils(simple).isEmpty());
}

// Whether a course is shown in the display weeks, with and without judging a child by its parent.
TEST_F(RequetesCours, CoursPresentDansDomaine) {
    TRequetesCours& r = *b.RequetesCours;
    const uint32_t place = Cours(E::Pose, Semaines(1, 5), Semaines(1, 20));
    const uint32_t nonPlace = Cours(E::APoser, TypeDomaine(), Semaines(10, 12));
    const uint32_t sansSemaines = Cours(E::Impose, TypeDomaine(), Semaines(1, 2));
    const uint32_t pere = Cours(E::Pose, Semaines(20, 30), Semaines(20, 40), P::CoursPere);
    const uint32_t fils = Cours(E::Pose, Semaines(20, 22), Semaines(20, 40), P::CoursFils);
    Parente(pere, fils);
    const uint32_t perePlacable = Cours(E::Pose, Semaines(1, 2), Semaines(1, 52), P::CoursPere);
    const uint32_t filsNonPlacable = Cours(E::NonPlacable, TypeDomaine(), Semaines(1, 52), P::CoursFils);
    Parente(perePlacable, filsNonPlacable);

    const struct {
        uint32_t Cours;
        TypeDomaine Domaine;
        bool ParLePere;
        bool Attendu;
    } cas[] = {
        {place, Semaines(5, 6), false, true},
        {place, Semaines(6, 52), false, false},
        {nonPlace, Semaines(1, 10), false, true}, // by its potential weeks
        {nonPlace, Semaines(1, 9), false, false},
        {sansSemaines, Semaines(40, 40), false, true}, // placed without weeks: every domain
        {fils, Semaines(25, 25), false, false},
        {fils, Semaines(25, 25), true, true}, // judged by its placed parent's weeks
        {fils, Semaines(35, 35), true, false},
        {perePlacable, Semaines(30, 30), false, true}, // a child cannot be placed: potential weeks
        {9999, TypeDomaine::Complet(), true, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(r.CoursPresentDansDomaine(c.Cours, c.Domaine, c.ParLePere), c.Attendu)
            << c.Cours << " " << c.Domaine.ToString().toStdString() << " " << c.ParLePere;
}

// The resources of a cancelled course, by resource then order, repeats kept.
TEST_F(RequetesCours, RessourcesDuCoursAnnule) {
    const uint32_t cours = Cours(E::Pose, Semaines(1, 20), Semaines(1, 20));
    const uint32_t annule = FBase.AjouterAnnulation(cours, Semaines(1, 20));
    const auto relier = [&](uint32_t ARessource, int32_t AOrdre, TypeDomaine ADomaine) {
        b.XiRelationAnnulationCoursRessource->Ajouter({0, annule, ARessource, AOrdre, ADomaine});
    };
    relier(FClasse, 1, Semaines(1, 20));
    relier(FProf, 2, Semaines(11, 20));
    relier(FProf, 1, Semaines(1, 4));
    relier(FSalle, 1, Semaines(3, 8));
    TRequetesAnnulationCours& r = *b.RequetesAnnulationCours;

    EXPECT_EQ(r.RessourcesDuCoursAnnule(annule, TypeDomaine::Complet(), cTousGenresRessource),
              TCardinalDynArray({FProf, FProf, FSalle, FClasse}));
    EXPECT_EQ(r.RessourcesDuCoursAnnule(annule, Semaines(5, 10), cTousGenresRessource),
              TCardinalDynArray({FSalle, FClasse}));
    EXPECT_EQ(r.RessourcesDuCoursAnnule(annule, TypeDomaine::Complet(), {G::Professeur, G::Classe}),
              TCardinalDynArray({FProf, FProf, FClasse}));
    EXPECT_EQ(r.RessourcesEtDomainesDuCoursAnnule(annule, Semaines(4, 12), {G::Professeur}).Items(),
              TypeCardinalDomaineDynArray({{FProf, Semaines(4, 4)}, {FProf, Semaines(11, 12)}}));
    EXPECT_TRUE(r.RessourcesDuCoursAnnule(9999, TypeDomaine::Complet(), cTousGenresRessource).isEmpty());
}

} // namespace requetescours_test
} // namespace zv
