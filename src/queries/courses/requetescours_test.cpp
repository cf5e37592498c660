// The course queries the preferences read: the resources of a course and of a cancelled course by
// weeks and kinds, parents and children, and whether a course is shown in the display weeks.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/absences/annulationscours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/subjects/matieres.h"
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

using test::Semaines;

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

// A group G of classes A and B, with a TD group T of A.
struct PublicCours : RequetesCours {
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FB = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t FG = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t FG2 = FBase.AjouterRessource(G::Groupe, QStringLiteral("G2"));
    const uint32_t FT = FBase.AjouterRessource(G::TD, QStringLiteral("T"));
    PublicCours() {
        Composer(FG, FA);
        Composer(FG, FB);
        Composer(FG2, FA);
        Composer(FA, FT);
    }
    void Composer(uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        b.XiRelationRessources->Ajouter(r);
    }
    using TPaires = TypeCardinalDomaineDynArray;
    TPaires HorsComposantes(std::initializer_list<std::pair<uint32_t, TypeDomaine>> ARelations) {
        const uint32_t cours = Cours(E::Pose, Semaines(1, 30), Semaines(1, 30));
        int32_t ordre = 0;
        for (const auto& [ressource, semaines] : ARelations)
            Relier(cours, ressource, ++ordre, semaines);
        return b.RequetesCours->RessourcesEtDomainesHorsComposantes(cours, TypeDomaine::Complet(), cTousGenresRessource)
            .Items();
    }
};

TEST_F(PublicCours, PublicDuCours) {
    const uint32_t cours = Cours(E::Pose, Semaines(1, 10), Semaines(1, 10));
    Relier(cours, FG, 1, Semaines(1, 10));
    Relier(cours, FA, 1, Semaines(1, 10));
    Relier(cours, FProf, 1, Semaines(1, 10));
    TRequetesCours& r = *b.RequetesCours;
    EXPECT_EQ(r.PublicDuCours(cours, TypeDomaine::Complet(), true), TCardinalDynArray({FG}));
    EXPECT_EQ(r.PublicDuCours(cours, TypeDomaine::Complet(), false), TCardinalDynArray({FA}));
    EXPECT_TRUE(r.PublicDuCours(cours, Semaines(20, 30), true).isEmpty()) << "outside the potential weeks";
    EXPECT_TRUE(r.PublicDuCours(9999, TypeDomaine::Complet(), true).isEmpty());
}

TEST_F(PublicCours, RessourcesEtDomainesHorsComposantes) {
    using P = TPaires;
    // A group covering part of a class's weeks leaves it the rest, after the others.
    EXPECT_EQ(HorsComposantes({{FA, Semaines(1, 10)}, {FG, Semaines(1, 5)}, {FProf, Semaines(1, 10)}}),
              P({{FProf, Semaines(1, 10)}, {FG, Semaines(1, 5)}, {FA, Semaines(6, 10)}}));
    // Covering more than the class: the class stays with no week.
    EXPECT_EQ(HorsComposantes({{FA, Semaines(1, 5)}, {FG, Semaines(1, 10)}}),
              P({{FG, Semaines(1, 10)}, {FA, TypeDomaine()}}));
    // The same weeks: the class goes; a TD group of the class is no component of the group.
    EXPECT_EQ(HorsComposantes({{FA, Semaines(1, 10)}, {FG, Semaines(1, 10)}, {FT, Semaines(1, 10)}}),
              P({{FG, Semaines(1, 10)}, {FT, Semaines(1, 10)}}));
    // Two relations of the class count together.
    EXPECT_EQ(HorsComposantes({{FA, Semaines(1, 10)}, {FA, Semaines(20, 25)}, {FG, Semaines(1, 5)}}),
              P({{FG, Semaines(1, 5)}, {FA, Semaines(6, 10) + Semaines(20, 25)}}));
    // Two groups holding the class: it keeps what neither covers, once.
    EXPECT_EQ(HorsComposantes({{FA, Semaines(1, 10)}, {FG, Semaines(1, 3)}, {FG2, Semaines(8, 10)}}),
              P({{FG, Semaines(1, 3)}, {FG2, Semaines(8, 10)}, {FA, Semaines(4, 7)}}));
    const uint32_t cours = Cours(E::Pose, Semaines(1, 10), Semaines(1, 10));
    Relier(cours, FA, 1, Semaines(1, 10));
    Relier(cours, FG, 1, Semaines(1, 4));
    EXPECT_EQ(b.RequetesCours->RessourcesHorsComposantes(cours, TypeDomaine::Complet(), cTousGenresRessource),
              TCardinalDynArray({FG, FA}));
}

TEST_F(PublicCours, AutresRessourcesEtCategories) {
    TRequetesCours& r = *b.RequetesCours;
    const uint32_t cours = Cours(E::Pose, Semaines(1, 10), Semaines(1, 10));
    Relier(cours, FG, 1, Semaines(1, 10));
    Relier(cours, FA, 1, Semaines(1, 5));
    Relier(cours, FB, 1, Semaines(6, 10));
    EXPECT_FALSE(r.CoursAvecAutresRessources(FG, cours)) << "the group and its components";
    EXPECT_TRUE(r.CoursAvecAutresRessources(FA, cours));
    EXPECT_FALSE(r.RessourcesDeMemeCategorieSimultanees(cours, TypeDomaine::Complet())) << "A and B in turn";
    Relier(cours, FT, 1, Semaines(5, 5));
    EXPECT_TRUE(r.RessourcesDeMemeCategorieSimultanees(cours, TypeDomaine::Complet())) << "T meets A in week 5";
    EXPECT_FALSE(r.RessourcesDeMemeCategorieSimultanees(cours, Semaines(7, 10)));
    EXPECT_EQ(r.DomaineRessourceDansCours(cours, Semaines(4, 8), FA), Semaines(4, 5));
    EXPECT_EQ(r.NombreRelationsDuCours(cours), 4);
}

TEST_F(RequetesCours, CoursDeLaRessource) {
    const uint32_t place = Cours(E::Pose, Semaines(1, 10), Semaines(1, 20));
    const uint32_t aPoser = Cours(E::APoser, TypeDomaine(), Semaines(1, 20));
    const uint32_t hors = Cours(E::Pose, Semaines(15, 20), Semaines(1, 20));
    Relier(place, FProf, 1, Semaines(5, 15));
    Relier(aPoser, FProf, 1, Semaines(12, 14));
    Relier(hors, FProf, 1, Semaines(1, 5));
    Relier(place, FSalle, 1, Semaines(1, 10));
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_EQ(r.CoursDeLaRessource(FProf), TCardinalDynArray({place, aPoser, hors}));
    EXPECT_EQ(r.CoursEtDomainesDeLaRessource(FProf, cTousEtatsCours).Items(),
              TypeCardinalDomaineDynArray({{place, Semaines(5, 10)}, {aPoser, Semaines(12, 14)}}))
        << "placed weeks of a placed course; none left for the third";
    EXPECT_EQ(r.CoursDeLaRessourceDansDomaine(FProf, Semaines(11, 52), cTousEtatsCours), TCardinalDynArray({aPoser}));
    EXPECT_EQ(r.CoursDeLaRessourceDansDomaine(FProf, TypeDomaine::Complet(), cEtatsCoursPlaces),
              TCardinalDynArray({place}));
    EXPECT_EQ(r.ProfesseursDesCoursDeLaRessource(FSalle, Semaines(1, 4)), TCardinalDynArray());
    EXPECT_EQ(r.ProfesseursDesCoursDeLaRessource(FSalle, Semaines(5, 5)), TCardinalDynArray({FProf}));
}

// A placed course at places 4 to 6 of weeks 1 to 10; a parent at place 0 is never counted.
TEST_F(RequetesCours, PlacesOccupees) {
    const uint32_t cours = FBase.AjouterCours([&](TypeCours& c) {
        c.Etat = E::Pose;
        c.ParenteCours = P::CoursSimple;
        c.DomaineCours = c.DomainePotentiel = Semaines(1, 10);
        c.Place = 4;
        c.Duree = 3;
    });
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.Etat = E::Pose;
        c.ParenteCours = P::CoursPere;
        c.DomaineCours = c.DomainePotentiel = Semaines(1, 10);
        c.Place = 0;
        c.Duree = 10;
    });
    Relier(cours, FProf, 1, Semaines(1, 10));
    Relier(pere, FProf, 1, Semaines(1, 10));
    TRequetesCours& r = *b.RequetesCours;
    const TypeDomaine annee = TypeDomaine::Complet();

    EXPECT_EQ(r.CoursPlacesDeLaRessourceEntrePlaces(FProf, annee, 0, 4), TCardinalDynArray({cours}));
    EXPECT_TRUE(r.CoursPlacesDeLaRessourceEntrePlaces(FProf, annee, 5, 9).isEmpty());
    EXPECT_TRUE(r.CoursPlacesDeLaRessourceEntrePlaces(FProf, Semaines(11, 52), 0, 9).isEmpty());
    const struct {
        int32_t Premiere, Derniere;
        bool Occupee;
    } cas[] = {{0, 3, false}, {0, 4, true}, {6, 8, true}, {7, 9, false}, {5, 5, true}};
    for (const auto& c : cas) {
        EXPECT_EQ(r.RessourceOccupeeEntrePlaces(FProf, annee, c.Premiere, c.Derniere, 0), c.Occupee) << c.Premiere;
        EXPECT_FALSE(r.RessourceOccupeeEntrePlaces(FProf, annee, c.Premiere, c.Derniere, cours)) << "left out";
    }
    EXPECT_TRUE(r.RessourceOccupeeALaPlace(FProf, annee, 6));
    EXPECT_FALSE(r.RessourceOccupeeALaPlace(FProf, annee, 7));
    EXPECT_FALSE(r.RessourceOccupeeALaPlace(FProf, annee, 3));
}

TEST_F(RequetesCours, FiltresDeParente) {
    const uint32_t pere = Cours(E::Pose, Semaines(1, 20), Semaines(1, 20), P::CoursPere);
    const uint32_t fils1 = Cours(E::Pose, Semaines(1, 5), Semaines(1, 10), P::CoursFils);
    const uint32_t fils2 = Cours(E::NonPlacable, TypeDomaine(), Semaines(11, 20), P::CoursFils);
    const uint32_t simple = Cours(E::APoser, TypeDomaine(), Semaines(1, 20));
    Parente(pere, fils1);
    Parente(pere, fils2);
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_EQ(r.NombreCoursFils(pere), 2);
    EXPECT_EQ(r.CoursFreres(fils1), TCardinalDynArray({fils2}));
    EXPECT_EQ(r.CoursFreres(pere), TCardinalDynArray({fils1, fils2}));
    EXPECT_TRUE(r.CoursFreres(simple).isEmpty());
    EXPECT_EQ(r.CoursFilsSelonEtatDansDomaine(pere, cTousEtatsCours, Semaines(8, 12)), TCardinalDynArray({fils1, fils2}));
    EXPECT_EQ(r.CoursFilsSelonEtatDansDomaine(pere, cEtatsCoursPlaces, Semaines(8, 12)), TCardinalDynArray({fils1}));
    EXPECT_EQ(r.CoursFilsSelonEtatDansDomaine(pere, cTousEtatsCours, Semaines(15, 15)), TCardinalDynArray({fils2}));
    const TCardinalDynArray tous{simple, pere, 9999};
    EXPECT_EQ(r.FiltrerCoursSelonParente(tous, {P::CoursPere}, false), TCardinalDynArray({pere}));
    EXPECT_EQ(r.FiltrerCoursSelonParente(tous, {P::CoursSimple}, true), TCardinalDynArray({fils1, fils2, simple}))
        << "children whatever the kinships asked";
    EXPECT_EQ(r.FiltrerCoursSelonParente({fils1, simple}, {P::CoursFils}, false), TCardinalDynArray({fils1}));
    EXPECT_TRUE(r.UnCoursDansEtats({pere}, {E::NonPlacable}));
    EXPECT_FALSE(r.UnCoursDansEtats({pere, simple}, {E::EnEchec, E::Impose}));
    EXPECT_TRUE(r.UnCoursDansEtats({9999, simple}, {E::APoser}));
    EXPECT_TRUE(r.PereAvecFilsNonPlacable(pere));
}

TEST_F(RequetesCours, PlacesDesFils) {
    const auto cours = [&](P AParente, int32_t APlace, TypeDomaine ADomaine) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = E::Pose;
            c.ParenteCours = AParente;
            c.DomaineCours = c.DomainePotentiel = ADomaine;
            c.Place = APlace;
        });
    };
    const uint32_t pere = cours(P::CoursPere, 8, Semaines(1, 10));
    Parente(pere, cours(P::CoursFils, 20, Semaines(1, 5)));
    Parente(pere, cours(P::CoursFils, 12, Semaines(6, 10)));
    Parente(pere, cours(P::CoursFils, 30, Semaines(3, 10)));
    TRequetesCours& r = *b.RequetesCours;
    const int32_t sansPlace = b.ParametresTemps->NombrePlacesParSemaine();

    EXPECT_EQ(r.PremierePlaceDesFils(pere), 12);
    EXPECT_EQ(r.PremierePlaceDesFils(cours(P::CoursPere, 0, Semaines(1, 2))), sansPlace);
    EXPECT_EQ(r.PlaceDuPremierFilsDansDomaine(pere, TypeDomaine::Complet()), 20) << "the children of week 1";
    EXPECT_EQ(r.PlaceDuPremierFilsDansDomaine(pere, Semaines(3, 10)), 20);
    EXPECT_EQ(r.PlaceDuPremierFilsDansDomaine(pere, Semaines(6, 10)), 12);
    EXPECT_EQ(r.PlaceDuPremierFilsDansDomaine(pere, Semaines(30, 40)), sansPlace);
}

// Children agreeing with their parent, compared only when the compacting settings ask for it.
TEST_F(RequetesCours, FilsDeMeme) {
    const auto cours = [&](P AParente, int32_t APlace, int32_t ADuree, TypeEnsembleCompactabilite ACompactabilite) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = E::Pose;
            c.ParenteCours = AParente;
            c.Place = APlace;
            c.Duree = ADuree;
            c.Compactabilite = ACompactabilite;
        });
    };
    const TypeEnsembleCompactabilite evaluable{}, nonEvaluable{TypeGenreCompactabilite::NonEvaluable};
    const uint32_t pere = cours(P::CoursPere, 4, 2, nonEvaluable);
    const uint32_t fils1 = cours(P::CoursFils, 4, 2, nonEvaluable);
    const uint32_t fils2 = cours(P::CoursFils, 4, 3, nonEvaluable);
    Parente(pere, fils1);
    Parente(pere, fils2);
    const uint32_t pereAccord = cours(P::CoursPere, 6, 2, evaluable);
    Parente(pereAccord, cours(P::CoursFils, 6, 3, evaluable));
    const uint32_t simple = cours(P::CoursSimple, 1, 1, nonEvaluable);
    const uint32_t sansFils = cours(P::CoursPere, 1, 1, nonEvaluable);
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_FALSE(r.FilsDeMemeDuree(fils1));
    EXPECT_FALSE(r.FilsDeMemeDuree(pere));
    EXPECT_TRUE(r.FilsDeMemeDuree(pereAccord)) << "durations not compared";
    EXPECT_TRUE(r.FilsDeMemeDuree(9999));
    EXPECT_TRUE(r.FilsDeMemePlace(pere)) << "every child at the parent's place";
    EXPECT_TRUE(r.FilsDeMemePlace(pereAccord));
    EXPECT_TRUE(r.FilsDeMemePlace(simple));
    EXPECT_TRUE(r.FilsDeMemePlace(sansFils));
    TypeCours decale = b.XiCours->ArticleExistant(fils2);
    decale.Place = 5;
    b.XiCours->Modifier(fils2, &decale);
    EXPECT_FALSE(r.FilsDeMemePlace(fils1));
    EXPECT_TRUE(r.FilsDeMemeEffectif(pere));
    EXPECT_THROW(r.FilsDeMemePlace(9999), EExceptionArticleInexistant);
    EXPECT_THROW(r.FilsDeMemeTypologie(9999), EExceptionArticleInexistant);

    TypeCours autreMatiere = b.XiCours->ArticleExistant(fils2);
    autreMatiere.NumeroMatiere = 0;
    b.XiCours->Modifier(fils2, &autreMatiere);
    EXPECT_FALSE(r.FilsDeMemeMatiere(pere));
    EXPECT_FALSE(r.FilsDeMemeMatiere(fils1));
    EXPECT_TRUE(r.FilsDeMemeMatiere(simple));
    EXPECT_TRUE(r.FilsDeMemeMatiere(9999));
    EXPECT_FALSE(r.CoursEstDeMatiere(pere, FBase.FMatiere));
    EXPECT_TRUE(r.CoursEstDeMatiere(fils1, FBase.FMatiere));
    EXPECT_FALSE(r.CoursEstDeMatiere(fils2, FBase.FMatiere));
    EXPECT_FALSE(r.CoursEstDeMatiere(9999, 0));
}

TEST_F(RequetesCours, RegroupementEtDisponibilites) {
    TypeRegroupementCours regroupement;
    regroupement.Nom = QStringLiteral("TP");
    const uint32_t numeroRegroupement = b.XiRegroupementCours->Ajouter(regroupement);
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& c) {
        c.ParenteCours = P::CoursPere;
        c.NumeroRegroupement = numeroRegroupement;
    });
    const uint32_t fils = Cours(E::Pose, Semaines(1, 2), Semaines(1, 2), P::CoursFils);
    Parente(pere, fils);
    TypeDisponibiliteCours disponibilite;
    b.XiDisponibiliteCours->InitialiserArticle(disponibilite);
    disponibilite.NumeroCours = pere;
    const uint32_t numeroDispo = b.XiDisponibiliteCours->Ajouter(disponibilite);
    TRequetesCours& r = *b.RequetesCours;

    EXPECT_EQ(r.NomRegroupementDuCours(pere), QStringLiteral("TP"));
    EXPECT_EQ(r.NomRegroupementDuCours(fils), QString());
    EXPECT_EQ(r.NomRegroupementDuCours(9999), QString());
    EXPECT_EQ(r.DisponibilitesDuCours(pere), TCardinalDynArray({numeroDispo}));
    EXPECT_EQ(r.DisponibilitesDuCours(fils), TCardinalDynArray({numeroDispo})) << "the parent's";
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
