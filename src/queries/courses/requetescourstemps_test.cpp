// The teaching time of courses in seconds and minutes, their volumes, their dates in a week, the
// days a resource has them, their order by first lesson and their programmes.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/calendars/calendriers.h"
#include "model/courses/relationscours.h"
#include "model/curricula/programmes.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/genresrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetescourstemps_test {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

using test::Semaines;
using test::D;

// The year starts on Monday 31 August 2026, Monday to Saturday, 10 hours a day, 2 places per hour
// (20 places a day, 120 a week) unless a test changes it.
struct TempsDesCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FProf = FBase.AjouterRessource(G::Professeur, QStringLiteral("Durand"));
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("L1"));
    TRequetesCours& r = *b.RequetesCours;

    TempsDesCours() { Grille(2); }
    void Grille(int32_t APlacesParHeure) {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        temps.PlacesParHeure = APlacesParHeure;
        b.ReinitialiserParametres(temps);
    }
    int32_t SansPlace() const { return b.ParametresTemps->NombrePlacesParSemaine(); }
    uint32_t Cours(E AEtat, int32_t APlace, int32_t ADuree, TypeDomaine ADomaine, int32_t ANombreSemaines = 0,
                   P AParente = P::CoursSimple) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = AEtat;
            c.ParenteCours = AParente;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = EstEtatPlace(AEtat) ? ADomaine : TypeDomaine();
            c.DomainePotentiel = ADomaine;
            c.NombreSemaines = ANombreSemaines ? ANombreSemaines : ADomaine.NombreSemaines();
        });
    }
    void Relier(uint32_t ACours, uint32_t ARessource, TypeDomaine ADomaine) {
        TypeRelationCours rel;
        b.XiRelationCours->InitialiserArticle(rel);
        rel.NumeroCours = ACours;
        rel.NumeroRessource = ARessource;
        rel.NumeroOrdre = 1;
        rel.DomaineRelation = ADomaine;
        b.XiRelationCours->Ajouter(rel);
    }
    int32_t Secondes(uint32_t ACours, TypeDomaine ADomaine, bool AFeries = true,
                     const TypeEnsemblesParSemaine& AExclues = {}) {
        bool approximatif = true;
        return r.DureeHorsPlacesExcluesEnSecondes(ACours, ADomaine, true, true, AFeries, approximatif, AExclues);
    }
};

// Wednesday 8:00 (place 40) for two places, weeks 1 to 3.
TEST_F(TempsDesCours, DureeDUnCoursPlace) {
    const uint32_t cours = Cours(E::Pose, 40, 2, Semaines(1, 3));
    EXPECT_EQ(Secondes(cours, TypeDomaine::Complet()), 10800);
    EXPECT_EQ(Secondes(cours, Semaines(3, 10)), 3600);
    b.XiJourFerie->Ajouter({0, D(2026, 9, 9), D(2026, 9, 9)}); // Wednesday of week 2
    EXPECT_EQ(Secondes(cours, TypeDomaine::Complet(), false), 7200) << "the holiday's week left out";
    EXPECT_EQ(Secondes(cours, TypeDomaine::Complet(), true), 10800);
    TypeEnsemblesParSemaine exclues;
    exclues[2].Add(41);
    exclues[5].Add(40); // week 6: not the course's
    EXPECT_EQ(Secondes(cours, TypeDomaine::Complet(), true, exclues), 9000);
    bool approximatif = true;
    EXPECT_EQ(r.DureeDansDomaineEnMinutes(cours, TypeDomaine::Complet(), false, false, true, approximatif), 180);
    EXPECT_FALSE(approximatif);
    EXPECT_EQ(r.DureeHorsPlacesExcluesEnMinutes(cours, TypeDomaine::Complet(), false, false, true, approximatif, exclues),
              150);
    EXPECT_EQ(Secondes(9999, TypeDomaine::Complet()), 0);
}

// One place at one place per hour, 10 weeks spread over the potential weeks.
TEST_F(TempsDesCours, DureeDUnCoursNonPlace) {
    Grille(1);
    const uint32_t sur3 = Cours(E::APoser, SansPlace(), 1, Semaines(1, 3), 10);
    for (uint32_t semaine = 1; semaine <= 3; ++semaine)
        EXPECT_EQ(Secondes(sur3, Semaines(semaine, semaine)), 12000) << semaine;
    const uint32_t sur7 = Cours(E::APoser, SansPlace(), 1, Semaines(11, 17), 10);
    for (uint32_t semaine = 11; semaine <= 17; ++semaine)
        EXPECT_EQ(Secondes(sur7, Semaines(semaine, semaine)), semaine < 17 ? 5143 : 5142) << semaine;
    EXPECT_EQ(Secondes(sur7, TypeDomaine::Complet()), 36000);
    EXPECT_EQ(Secondes(sur7, Semaines(16, 30)), 10285);
    EXPECT_EQ(Secondes(sur7, Semaines(30, 40)), 0);

    const struct {
        uint32_t Cours;
        TypeDomaine Domaine;
        bool Approximatif;
    } cas[] = {
        {sur3, Semaines(1, 2), true},  // 3 potential weeks for 10: part of them
        {sur3, TypeDomaine::Complet(), false},
        {Cours(E::APoser, SansPlace(), 1, Semaines(1, 3)), Semaines(1, 2), false}, // as many as its weeks
    };
    for (const auto& c : cas) {
        bool approximatif = !c.Approximatif;
        r.DureeDansDomaineEnSecondes(c.Cours, c.Domaine, true, true, true, approximatif);
        EXPECT_EQ(approximatif, c.Approximatif) << c.Cours;
    }
}

TEST_F(TempsDesCours, EtatsComptes) {
    const uint32_t enEchec = Cours(E::EnEchec, SansPlace(), 2, Semaines(1, 2));
    const uint32_t nonPlacable = Cours(E::NonPlacable, SansPlace(), 2, Semaines(1, 2));
    bool approximatif = false;
    EXPECT_EQ(r.DureeDansDomaineEnSecondes(enEchec, TypeDomaine::Complet(), false, true, true, approximatif), 0);
    EXPECT_EQ(r.DureeDansDomaineEnSecondes(enEchec, TypeDomaine::Complet(), true, false, true, approximatif), 7200);
    EXPECT_EQ(r.DureeDansDomaineEnSecondes(nonPlacable, TypeDomaine::Complet(), true, false, true, approximatif), 0);
    EXPECT_EQ(r.DureeDansDomaineEnSecondes(nonPlacable, TypeDomaine::Complet(), false, true, true, approximatif), 7200);
    EXPECT_EQ(r.MinutesDePlaces(3, 2), 180);
    EXPECT_EQ(r.MinutesDePlaces(0, 2), 0);
}

TEST_F(TempsDesCours, Volumes) {
    const uint32_t pere = Cours(E::Pose, 0, 2, Semaines(1, 20), 0, P::CoursPere);
    const uint32_t fils1 = Cours(E::Pose, 2, 2, Semaines(1, 10), 0, P::CoursFils);
    const uint32_t fils2 = Cours(E::APoser, SansPlace(), 2, Semaines(11, 20), 0, P::CoursFils);
    b.XiRelationParenteCours->Ajouter({0, pere, fils1});
    b.XiRelationParenteCours->Ajouter({0, pere, fils2});
    EXPECT_EQ(r.VolumeTotalDuCours(pere), 80);
    EXPECT_EQ(r.VolumeTotalDuCours(fils1), 40);
    EXPECT_EQ(r.VolumeDuCoursDansDomaine(pere, Semaines(9, 12)), 8) << "the placed child's weeks 9 and 10";
    EXPECT_EQ(r.VolumeDuCoursDansDomaine(fils1, Semaines(30, 40)), 0);
    EXPECT_EQ(r.VolumeDuCoursDansDomaine(fils2, Semaines(11, 12)), 0) << "not placed";
    EXPECT_THROW(r.VolumeTotalDuCours(9999), EExceptionArticleInexistant);
    EXPECT_THROW(r.VolumeDuCoursDansDomaine(9999, TypeDomaine::Complet()), EExceptionArticleInexistant);
}

// A grid whose hours outnumber its places has no place per hour: no time at all, and no division
// by zero.
TEST_F(TempsDesCours, SansPlaceParHeure) {
    const uint32_t place = Cours(E::Pose, 40, 2, Semaines(1, 3));
    const uint32_t nonPlace = Cours(E::APoser, SansPlace(), 2, Semaines(1, 3));
    Relier(place, FProf, Semaines(1, 3));
    b.ParametresTemps->SetHeuresParJour(30);
    ASSERT_EQ(b.ParametresTemps->PlacesParHeure(), 0);
    EXPECT_EQ(Secondes(place, TypeDomaine::Complet()), 0);
    EXPECT_EQ(Secondes(nonPlace, TypeDomaine::Complet()), 0);
    EXPECT_EQ(r.MinutesDePlaces(3, 2), 0);
    EXPECT_EQ(r.VolumeTotalDuCours(place), 0);
    EXPECT_EQ(r.VolumeDuCoursDansDomaine(place, TypeDomaine::Complet()), 0);
    EXPECT_EQ(r.DebutDuCoursDansLaSemaine(place, 2).Valeur, 0);
    EXPECT_EQ(r.DateDuCoursDansLaSemaine(nonPlace, 2).Valeur, 0);
    EXPECT_TRUE(r.JoursDuCoursPourLaRessource(place, FProf).isEmpty());
}

TEST_F(TempsDesCours, DatesDansLaSemaine) {
    const uint32_t place = Cours(E::Pose, 43, 2, Semaines(1, 3)); // Wednesday, 1 h 30 into the day
    const uint32_t nonPlace = Cours(E::APoser, SansPlace(), 2, Semaines(1, 3));
    EXPECT_DOUBLE_EQ(r.DebutDuCoursDansLaSemaine(place, 2).Valeur, D(2026, 9, 9).Valeur + 1.5 / 24);
    EXPECT_EQ(r.DateDuCoursDansLaSemaine(place, 2), D(2026, 9, 9));
    EXPECT_DOUBLE_EQ(r.DebutDuCoursDansLaSemaine(nonPlace, 2).Valeur, D(2026, 9, 12).Valeur + 0.999)
        << "the end of the week's last working day";
    EXPECT_EQ(r.DateDuCoursDansLaSemaine(nonPlace, 2), D(2026, 9, 12));
    EXPECT_THROW(r.DebutDuCoursDansLaSemaine(9999, 2), EExceptionArticleInexistant);
}

TEST_F(TempsDesCours, JoursDuCoursPourLaRessource) {
    const uint32_t cours = Cours(E::Pose, 40, 2, Semaines(1, 3));
    Relier(cours, FProf, Semaines(2, 5));
    Relier(cours, FClasse, Semaines(1, 1));
    const TIntervalDatetimeDynArray jours{CreerIntervalle(D(2026, 9, 9), D(2026, 9, 9)),
                                          CreerIntervalle(D(2026, 9, 16), D(2026, 9, 16))};
    EXPECT_EQ(r.JoursDuCoursPourLaRessource(cours, FProf), jours);
    EXPECT_TRUE(r.JoursDuCoursPourLaRessource(cours, 9999).isEmpty());
    EXPECT_EQ(r.JoursDuCoursPourLaRessourceDansDomaine(cours, FProf, Semaines(3, 52)),
              TIntervalDatetimeDynArray({jours.last()}));
    EXPECT_TRUE(r.CoursDeLaRessourceDansIntervalles(cours, FProf, {CreerIntervalle(D(2026, 9, 1), D(2026, 9, 10))}));
    EXPECT_FALSE(r.CoursDeLaRessourceDansIntervalles(cours, FClasse, {CreerIntervalle(D(2026, 9, 3), D(2026, 9, 10))}));
    const uint32_t nonPlace = Cours(E::APoser, SansPlace(), 2, Semaines(1, 3));
    Relier(nonPlace, FProf, Semaines(1, 3));
    EXPECT_TRUE(r.JoursDuCoursPourLaRessource(nonPlace, FProf).isEmpty());
}

TEST_F(TempsDesCours, TriParPremiereSeance) {
    const uint32_t tard = Cours(E::Pose, 10, 2, Semaines(5, 10));
    const uint32_t tot = Cours(E::Pose, 30, 2, Semaines(2, 10));
    const uint32_t totAvant = Cours(E::Pose, 20, 4, Semaines(2, 10));
    const uint32_t totCourt = Cours(E::Pose, 20, 2, Semaines(2, 10));
    const uint32_t horsDomaine = Cours(E::Pose, 0, 2, Semaines(30, 40));
    const uint32_t nonPlace = Cours(E::APoser, SansPlace(), 2, Semaines(1, 3));
    EXPECT_EQ(r.TrierListeCoursParDatePremiereSeanceDansDomaine({tard, tot, 9999, totAvant, horsDomaine, totCourt},
                                                                 Semaines(1, 20)),
              TCardinalDynArray({horsDomaine, totCourt, totAvant, tot, tard, 9999}));
    EXPECT_EQ(r.TrierListeCoursParDatePremiereSeanceDansDomaine({tard, nonPlace}, Semaines(1, 20)),
              TCardinalDynArray({nonPlace, tard}))
        << "no placed week: first";
    EXPECT_EQ(r.TrierListeCoursParDatePremiereSeanceDansDomaine({tard}, Semaines(1, 20)), TCardinalDynArray({tard}));
}

TEST_F(TempsDesCours, Programmes) {
    const uint32_t programme = b.XiProgramme->Ajouter({0, QStringLiteral("Analyse"), FProf});
    const auto contenu = [&](int32_t AOrdre, int32_t ASeances) {
        TypeProgrammeContenu c;
        c.NoProgramme = programme;
        c.Nom = QStringLiteral("Partie %1").arg(AOrdre);
        c.NoOrdre = AOrdre;
        c.NbSeance = ASeances;
        return b.XiProgrammeContenu->Ajouter(c);
    };
    const uint32_t second = contenu(2, 2);
    const uint32_t premier = contenu(1, 3);
    const struct {
        int32_t Seance;
        uint32_t Contenu;
    } seances[] = {{1, premier}, {3, premier}, {4, second}, {5, second}, {6, 0}, {0, 0}};
    for (const auto& c : seances)
        EXPECT_EQ(r.ContenuDuProgrammePourLaSeance(c.Seance, programme), c.Contenu) << c.Seance;
    EXPECT_EQ(r.ContenuDuProgrammePourLaSeance(1, 0), 0u);

    // Entry 7 of the programme: the teacher and the class for the subject.
    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("B12"));
    for (uint32_t ressource : {FProf, FClasse})
        b.XiRelationProgrammeRessource->Ajouter({0, programme, FBase.FMatiere, ressource, 7});
    EXPECT_EQ(r.RessourcesDuProgramme(programme, 7, FBase.FMatiere, cTousGenresRessource),
              TCardinalDynArray({FProf, FClasse}));
    EXPECT_EQ(r.RessourcesDuProgramme(programme, 7, FBase.FMatiere, cGenresClassesEtParties),
              TCardinalDynArray({FClasse}));
    EXPECT_EQ(r.ProgrammeDeRessourcesEtMatiere(FProf, FBase.FMatiere, {FClasse, FProf}), programme);
    EXPECT_EQ(r.ProgrammeDeRessourcesEtMatiere(FProf, FBase.FMatiere, {FClasse}), 0u);
    EXPECT_EQ(r.ProgrammeDeRessourcesEtMatiere(FProf, 0, {FClasse, FProf}), 0u);

    const uint32_t cours = Cours(E::Pose, 40, 2, Semaines(1, 10));
    Relier(cours, FProf, Semaines(1, 10));
    Relier(cours, FClasse, Semaines(1, 5));
    Relier(cours, salle, Semaines(1, 10)); // rooms do not count
    EXPECT_EQ(r.ProgrammeDuCoursDansDomaine(cours, Semaines(1, 10), FProf, false), programme);
    EXPECT_EQ(r.ProgrammeDuCoursDansLaSemaine(cours, 3, FProf, false), programme);
    EXPECT_EQ(r.ProgrammeDuCoursDansLaSemaine(cours, 8, FProf, false), 0u) << "the teacher alone";
    const uint32_t nonPlace = Cours(E::APoser, SansPlace(), 2, Semaines(1, 10));
    Relier(nonPlace, FProf, Semaines(1, 10));
    Relier(nonPlace, FClasse, Semaines(1, 10));
    EXPECT_EQ(r.ProgrammeDuCoursDansDomaine(nonPlace, Semaines(1, 10), FProf, false), 0u);
    EXPECT_EQ(r.ProgrammeDuCoursDansDomaine(nonPlace, Semaines(1, 10), FProf, true), programme);
    EXPECT_THROW(r.ProgrammeDuCoursDansDomaine(9999, Semaines(1, 10), FProf, true), EExceptionArticleInexistant);
}

} // namespace requetescourstemps_test
} // namespace zv
