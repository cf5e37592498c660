// Which cancellations concern a student, a resource or a subject, their resources, students, sites
// and dates, and the weighted time they stand for.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/resources/genresrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesannulationcours_test {

using G = TypeGenreRessource;

using test::Semaines;
using test::D;

TypeListeCardinalDomaine Paires(std::initializer_list<TypeCardinalDomaine> APaires) {
    TypeListeCardinalDomaine liste;
    for (const TypeCardinalDomaine& p : APaires)
        liste.Append(p);
    return liste;
}

// The year starts on Monday 31 August 2026, Monday to Saturday, 20 places a day. Group G holds
// class A; Martin is in A all year.
struct Annulations : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FG = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t FMartin = FBase.AjouterEleve(QStringLiteral("Martin"));
    TRequetesAnnulationCours& r = *b.RequetesAnnulationCours;

    Annulations() {
        TypeValeursTemps temps;
        temps.PremiereDate = D(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        TypeRelationRessources lien;
        b.XiRelationRessources->InitialiserArticle(lien);
        lien.GenreRessource1 = G::Groupe;
        lien.NumeroRessource1 = FG;
        lien.GenreRessource2 = G::Classe;
        lien.NumeroRessource2 = FA;
        b.XiRelationRessources->Ajouter(lien);
        FBase.Inscrire(FMartin, FA);
    }
    // A cancellation at APlace in ASemaines.
    uint32_t Annulation(int32_t APlace, const TypeDomaine& ASemaines, uint32_t ASite = 0) {
        const uint32_t annulation = FBase.AjouterAnnulation(0, ASemaines);
        TypeAnnulationCours article = b.XiAnnulationCours->ArticleExistant(annulation);
        article.Place = APlace;
        article.Duree = 2;
        article.NumeroSite = ASite;
        b.XiAnnulationCours->Modifier(annulation, &article);
        return annulation;
    }
    void Relier(uint32_t AAnnulation, uint32_t ARessource, const TypeDomaine& ASemaines, int32_t AOrdre = 1) {
        b.XiRelationAnnulationCoursRessource->Ajouter(
            TypeRelationAnnulationCoursRessource{0, AAnnulation, ARessource, AOrdre, ASemaines});
    }
};

TEST_F(Annulations, ElevesConcernes) {
    const uint32_t lundi = Annulation(0, Semaines(3, 4));
    Relier(lundi, FA, Semaines(3, 4));
    EXPECT_EQ(r.DomaineEleveDansAnnulation(FMartin, FA, lundi), Semaines(3, 4));
    EXPECT_EQ(r.AnnulationsDeEleve(FMartin), TCardinalDynArray({lundi}));
    EXPECT_EQ(r.ElevesDuCoursAnnule(lundi, TypeDomaine::Complet()), TCardinalDynArray({FMartin}));
    EXPECT_EQ(r.DomaineEleveDansCoursAnnule(FMartin, lundi), Semaines(3, 4));

    const uint32_t deuxFois = Annulation(0, Semaines(3, 4));
    Relier(deuxFois, FA, Semaines(3, 3), 1);
    Relier(deuxFois, FA, Semaines(4, 4), 2);
    EXPECT_TRUE(r.DomaineEleveDansAnnulation(FMartin, FA, deuxFois).EstVide()) << "linked twice to the class";
    EXPECT_FALSE(r.EleveConcerneParAnnulation(FMartin, FA, deuxFois));
    EXPECT_EQ(r.AnnulationsDeEleve(FMartin), TCardinalDynArray({lundi}));

    // Through the group holding A; Dupont left A on Sunday 13 September, before week 3.
    const uint32_t duGroupe = Annulation(0, Semaines(3, 3));
    Relier(duGroupe, FG, Semaines(3, 3));
    EXPECT_EQ(r.AnnulationsDeEleve(FMartin), TCardinalDynArray({lundi, duGroupe}));
    const uint32_t dupont = FBase.AjouterEleve(QStringLiteral("Dupont"));
    FBase.Inscrire(dupont, FA, {}, D(2026, 9, 13));
    EXPECT_TRUE(r.AnnulationsDeEleve(dupont).isEmpty());
    EXPECT_EQ(r.ElevesDuCoursAnnule(lundi, TypeDomaine::Complet()), TCardinalDynArray({FMartin}));
}

// A Monday cancellation in week 3 is outside a period from Tuesday 15 September.
TEST_F(Annulations, JoursEnBordDePeriode) {
    const uint32_t lundi = Annulation(0, Semaines(3, 4));
    Relier(lundi, FA, Semaines(3, 4));
    EXPECT_FALSE(r.AnnulationDansPeriode(lundi, Semaines(3, 3), 3, 3, 1, 5));
    EXPECT_TRUE(r.AnnulationDansPeriode(lundi, Semaines(3, 3), 3, 3, 0, 5));
    EXPECT_TRUE(r.AnnulationDansPeriode(lundi, Semaines(3, 4), 3, 4, 1, 5));
    EXPECT_FALSE(r.AnnulationDansPeriode(999, Semaines(3, 4), 3, 4, 0, 5));

    EXPECT_EQ(r.AnnulationsDeEleveEntreDates(FMartin, Semaines(3, 3), D(2026, 9, 15), D(2026, 9, 19)).Count(), 0);
    EXPECT_EQ(r.AnnulationsDeEleveEntreDates(FMartin, Semaines(3, 4), D(2026, 9, 15), D(2026, 9, 26)),
              Paires({{lundi, Semaines(3, 4)}}));
    EXPECT_EQ(r.AnnulationsDeMatiereEntreDates(FBase.FMatiere, Semaines(3, 3), D(2026, 9, 15), D(2026, 9, 19)).Count(),
              0);
    EXPECT_EQ(r.AnnulationsDeRessourceEntreDates(FA, Semaines(3, 3), D(2026, 9, 14), D(2026, 9, 19)),
              Paires({{lundi, Semaines(3, 3)}}));

    // Outside the grid the days do not count.
    const uint32_t horsGrille = Annulation(r.PlaceHorsGrille(), Semaines(3, 3));
    EXPECT_FALSE(r.EstDansLaGrille(r.PlaceHorsGrille()));
    EXPECT_TRUE(r.AnnulationDansPeriode(horsGrille, Semaines(3, 3), 3, 3, 5, 5));

    EXPECT_EQ(r.DatesDuCoursAnnule(lundi, FA).size(), 2);
    EXPECT_EQ(r.DatesDuCoursAnnule(lundi, FA).first().DateDebut, D(2026, 9, 14));
    TypeIntervalDateTime mardi;
    mardi.DateDebut = mardi.DateFin = D(2026, 9, 15);
    EXPECT_FALSE(r.AnnulationRencontreIntervalles(lundi, FA, {mardi}));
    mardi.DateDebut = D(2026, 9, 21);
    mardi.DateFin = D(2026, 9, 22);
    EXPECT_TRUE(r.AnnulationRencontreIntervalles(lundi, FA, {mardi}));
}

TEST_F(Annulations, GroupeEtSesClasses) {
    const uint32_t memes = Annulation(0, Semaines(1, 10));
    Relier(memes, FA, Semaines(1, 10));
    Relier(memes, FG, Semaines(1, 10));
    EXPECT_EQ(r.RessourcesEtDomainesDuCoursAnnuleSansComposantes(memes, TypeDomaine::Complet(), cTousGenresRessource),
              Paires({{FG, Semaines(1, 10)}}));

    const uint32_t plus = Annulation(0, Semaines(1, 10));
    Relier(plus, FA, Semaines(1, 10));
    Relier(plus, FG, Semaines(1, 4));
    EXPECT_EQ(r.RessourcesEtDomainesDuCoursAnnuleSansComposantes(plus, TypeDomaine::Complet(), cTousGenresRessource),
              Paires({{FG, Semaines(1, 4)}, {FA, Semaines(5, 10)}}));
    EXPECT_EQ(r.RessourcesDuCoursAnnule(plus, Semaines(6, 6), cTousGenresRessource), TCardinalDynArray({FA}));
    EXPECT_EQ(r.AnnulationsDesRessources({FA, FG}, Semaines(3, 5)),
              Paires({{memes, Semaines(3, 5)}, {plus, Semaines(3, 5)}}));
    EXPECT_EQ(r.AnnulationsDesRessourcesCumulees({FG}, Semaines(3, 5)),
              Paires({{memes, Semaines(3, 5)}, {plus, Semaines(3, 4)}}));
    EXPECT_EQ(r.DomaineDeLaRessourceDansAnnulation(plus, Semaines(3, 12), FA), Semaines(3, 10));
}

TEST_F(Annulations, SitesDUneAnnulation) {
    TypeSite site;
    b.XiSite->InitialiserArticle(site);
    site.Nom = QStringLiteral("Nord");
    const uint32_t nord = b.XiSite->Ajouter(site);
    const uint32_t avecSite = Annulation(0, Semaines(1, 10), nord);
    EXPECT_EQ(r.SitesEtDomainesDuCoursAnnule(avecSite, Semaines(3, 4)), Paires({{nord, Semaines(1, 10)}}));

    const uint32_t salle = FBase.AjouterRessource(G::Salle, QStringLiteral("N1"));
    TypeRessource ressource = b.XiRessource->ArticleExistant(salle);
    ressource.NumeroSite = nord;
    b.XiRessource->Modifier(salle, &ressource);
    const uint32_t sansSite = Annulation(0, Semaines(1, 10));
    Relier(sansSite, salle, Semaines(2, 5));
    EXPECT_EQ(r.SitesEtDomainesDuCoursAnnule(sansSite, Semaines(3, 8)), Paires({{nord, Semaines(3, 5)}}));
    EXPECT_EQ(r.SitesDuCoursAnnule(sansSite, Semaines(3, 8)), TCardinalDynArray({nord}));
}

TEST_F(Annulations, DureePonderee) {
    const uint32_t annulation = Annulation(0, Semaines(1, 4));
    Relier(annulation, FA, Semaines(1, 4));
    TypeAnnulationCours article = b.XiAnnulationCours->ArticleExistant(annulation);
    article.NumeroPonderationAvantApport = b.XiPonderation->Ajouter(TypePonderation{0, 3, 2});
    b.XiAnnulationCours->Modifier(annulation, &article);
    EXPECT_EQ(r.DureePondereeDuCoursAnnule(annulation, FA, 120, TypeDomaine::Complet()), 180);
    EXPECT_EQ(r.DureePondereeDuCoursAnnule(annulation, FA, 0, TypeDomaine::Complet()), 0);
    EXPECT_EQ(r.DureePondereeDuCoursAnnule(annulation, FG, 120, TypeDomaine::Complet()), 0) << "no week of G";
    const TypeInfosPonderation infos = r.InfosPonderationDuCoursAnnule(annulation, FA, Semaines(2, 10));
    EXPECT_EQ(infos.SemainesAvant, 3);
    EXPECT_EQ(infos.SemainesApres, 0);
}

} // namespace requetesannulationcours_test
} // namespace zv
