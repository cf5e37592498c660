// The sites of courses week by week, of rooms, their colours and the travel delays between sites.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "queries/resources/requetessalles.h"
#include "records/tables/customxi.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetessites_test {

using G = TypeGenreRessource;

using test::Semaines;

TypeListeCardinalDomaine Paires(std::initializer_list<TypeCardinalDomaine> APaires) {
    TypeListeCardinalDomaine liste;
    for (const TypeCardinalDomaine& p : APaires)
        liste.Append(p);
    return liste;
}

// Sites Nord (red) and Sud (blue); rooms N1 on Nord, S1 on Sud, X without a site.
struct Sites : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FNord = Site(QStringLiteral("Nord"), 0x0000FF);
    const uint32_t FSud = Site(QStringLiteral("Sud"), 0xFF0000);
    const uint32_t FN1 = Salle(QStringLiteral("N1"), FNord);
    const uint32_t FS1 = Salle(QStringLiteral("S1"), FSud);
    const uint32_t FX = Salle(QStringLiteral("X"), 0);
    TRequetesSites& r = *b.RequetesSites;

    uint32_t Site(const QString& ANom, uint32_t ACouleur) {
        TypeSite site;
        b.XiSite->InitialiserArticle(site);
        site.Nom = ANom;
        site.Couleur = ACouleur;
        return b.XiSite->Ajouter(site);
    }
    uint32_t Salle(const QString& ANom, uint32_t ASite, int32_t ANombreSalles = 1) {
        const uint32_t salle = FBase.AjouterRessource(G::Salle, ANom, ANombreSalles);
        TypeRessource ressource = b.XiRessource->ArticleExistant(salle);
        ressource.NumeroSite = ASite;
        b.XiRessource->Modifier(salle, &ressource);
        return salle;
    }
    uint32_t Cours(const TypeDomaine& ASemaines, uint32_t ASite = 0) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Place = 0;
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = ASemaines;
            c.NumeroSite = ASite;
        });
    }
    void Trajet(uint32_t AA, uint32_t AB, int32_t ADuree) {
        b.XiTrajetSite->Ajouter(TypeTrajetSite{0, AA, AB, ADuree});
    }
};

TEST_F(Sites, CoursAvecSonPropreSite) {
    const uint32_t cours = Cours(Semaines(1, 10), FSud);
    FBase.Relier(cours, FN1, Semaines(1, 10));
    uint32_t site = 99;
    bool sitesDesSalles = true;
    EXPECT_EQ(r.SitesEtDomainesDuCours(cours, Semaines(5, 20), site, sitesDesSalles, 0),
              Paires({{FSud, Semaines(5, 10)}}));
    EXPECT_EQ(site, FSud);
    EXPECT_FALSE(sitesDesSalles);
    TypeListeCardinalDomaine parSemaine;
    EXPECT_TRUE(r.SitesDuCoursParSemaine(cours, Semaines(5, 20), false, parSemaine));
    EXPECT_EQ(parSemaine, Paires({{FNord, Semaines(5, 10)}, {FSud, Semaines(5, 20)}}));
    EXPECT_TRUE(r.CoursEstSurLeSite(cours, Semaines(1, 10), FSud));
    EXPECT_FALSE(r.CoursEstSurLeSite(cours, Semaines(1, 10), FNord));
    EXPECT_EQ(r.CouleurDeSiteDuCours(cours, {TypeGenreRessourceEx::SalleEx, FN1}, Semaines(1, 10)), 0xFF0000u);
}

TEST_F(Sites, SallesSansSite) {
    const uint32_t cours = Cours(Semaines(1, 10));
    FBase.Relier(cours, FX, Semaines(1, 10));
    uint32_t site = 99;
    bool sitesDesSalles = false;
    EXPECT_EQ(r.SitesEtDomainesDuCours(cours, TypeDomaine::Complet(), site, sitesDesSalles, 0),
              Paires({{0, Semaines(1, 10)}}));
    EXPECT_EQ(site, 0u);
    EXPECT_TRUE(sitesDesSalles);
    EXPECT_EQ(r.SitesDuCoursSaufRessource(cours, TypeDomaine::Complet(), 0, site), TCardinalDynArray({0}));
    EXPECT_EQ(r.SitesDuCoursSaufRessource(Cours(Semaines(1, 2)), TypeDomaine::Complet(), 0, site),
              TCardinalDynArray({0}))
        << "neither site nor room";
    TypeListeCardinalDomaine parSemaine;
    EXPECT_FALSE(r.SitesDuCoursParSemaine(cours, TypeDomaine::Complet(), false, parSemaine));
    EXPECT_EQ(parSemaine.Count(), 0);
}

// G, a room group on no site, holds N1: N1 is then on site 0.
TEST_F(Sites, SalleDansUnGroupeDeSalles) {
    const uint32_t groupe = Salle(QStringLiteral("G"), 0, 2);
    TypeRelationRessources lien;
    b.XiRelationRessources->InitialiserArticle(lien);
    lien.GenreRessource1 = lien.GenreRessource2 = G::Salle;
    lien.NumeroRessource1 = groupe;
    lien.NumeroRessource2 = FN1;
    b.XiRelationRessources->Ajouter(lien);
    EXPECT_EQ(r.SiteDeLaSalle(FN1), 0u);
    EXPECT_EQ(r.SiteDeLaSalle(FS1), FSud);
    EXPECT_EQ(r.SiteDeLaSalle(groupe), 0u);
    EXPECT_EQ(r.SiteDeLaSalle(FBase.AjouterRessource(G::Professeur, QStringLiteral("P"))), 0u);
    EXPECT_EQ(r.SiteDeLaSalle(999), 0u);
}

// N1 in weeks 1 to 6, S1 in weeks 5 to 10: weeks 5 and 6 are on both sites.
TEST_F(Sites, DeuxSitesLaMemeSemaine) {
    const uint32_t cours = Cours(Semaines(1, 10));
    FBase.Relier(cours, FN1, Semaines(1, 6));
    FBase.Relier(cours, FS1, Semaines(5, 10));
    bool sitesDesSalles = false, chevauchement = false;
    uint32_t site = 0;
    EXPECT_EQ(r.ListeSitesDuCours(cours, TypeDomaine::Complet(), sitesDesSalles, chevauchement, site),
              TCardinalDynArray({FNord, FSud}));
    EXPECT_TRUE(chevauchement);
    EXPECT_EQ(r.CouleurDeSiteDuCours(cours, {TypeGenreRessourceEx::SalleEx, FN1}, TypeDomaine::Complet()), 0x0000FFu)
        << "the shown room's site";
    EXPECT_EQ(r.CouleurDeSiteDuCours(cours, {TypeGenreRessourceEx::ClasseEx, 1}, TypeDomaine::Complet()),
              cCouleurBoutonSysteme);
    r.ListeSitesDuCours(cours, Semaines(1, 4), sitesDesSalles, chevauchement, site);
    EXPECT_FALSE(chevauchement);
    EXPECT_EQ(r.CouleurDeSiteDuCours(cours, {TypeGenreRessourceEx::ClasseEx, 1}, Semaines(1, 4)), 0x0000FFu);
    EXPECT_EQ(r.SitesEtDomainesDuCoursSaufRessource(cours, TypeDomaine::Complet(), FN1),
              Paires({{FSud, Semaines(5, 10)}}));
    EXPECT_TRUE(r.SalleSurUnAutreSite(FN1, Semaines(6, 6),
                                      r.SitesEtDomainesDuCoursSaufRessource(cours, TypeDomaine::Complet(), FN1)));
    EXPECT_FALSE(r.SalleSurUnAutreSite(FN1, Semaines(1, 4),
                                       r.SitesEtDomainesDuCoursSaufRessource(cours, TypeDomaine::Complet(), FN1)));
    EXPECT_EQ(TRequetesSites::SiteDeLaPremiereSemaine(Paires({{FSud, Semaines(5, 10)}, {FNord, Semaines(1, 6)}})),
              FNord);
    EXPECT_EQ(TRequetesSites::SiteDeLaPremiereSemaine({}), 0u);
}

// Weeks outside the potential domain go only to rooms whose weeks meet the domain; each call
// starts afresh.
TEST_F(Sites, SitesParSemaineAvecSemainesHorsPotentiel) {
    const uint32_t cours = Cours(Semaines(1, 4));
    FBase.Relier(cours, FN1, Semaines(1, 4));
    FBase.Relier(cours, FS1, Semaines(20, 30));
    TypeListeCardinalDomaine parSemaine;
    EXPECT_TRUE(r.SitesDuCoursParSemaine(cours, Semaines(1, 6), true, parSemaine));
    EXPECT_EQ(parSemaine, Paires({{FNord, Semaines(1, 6)}}));
    EXPECT_TRUE(r.SitesDuCoursParSemaine(cours, Semaines(25, 25), false, parSemaine));
    EXPECT_EQ(parSemaine, Paires({{FSud, Semaines(25, 25)}}));
    EXPECT_FALSE(r.SitesDuCoursParSemaine(999, Semaines(25, 25), false, parSemaine));
    EXPECT_EQ(parSemaine.Count(), 0);
}

TEST_F(Sites, FilsDUnMemeCoursPere) {
    const auto cours = [&](TypeParenteCours AParente) {
        return FBase.AjouterCours([&](TypeCours& c) {
            c.Etat = TypeEtatCours::Pose;
            c.ParenteCours = AParente;
            c.Duree = 2;
            c.DomaineCours = c.DomainePotentiel = Semaines(1, 4);
        });
    };
    const uint32_t pere = cours(TypeParenteCours::CoursPere);
    const uint32_t fils1 = cours(TypeParenteCours::CoursFils);
    const uint32_t fils2 = cours(TypeParenteCours::CoursFils);
    b.XiRelationParenteCours->Ajouter(TypeRelationParenteCours{0, pere, fils1});
    b.XiRelationParenteCours->Ajouter(TypeRelationParenteCours{0, pere, fils2});
    FBase.Relier(fils1, FN1, Semaines(1, 4));
    FBase.Relier(fils2, FN1, Semaines(1, 4));
    EXPECT_TRUE(r.FilsOntLesMemesSites(fils2, TypeDomaine::Complet()));
    FBase.Relier(fils2, FS1, Semaines(1, 4));
    EXPECT_FALSE(r.FilsOntLesMemesSites(pere, TypeDomaine::Complet()));
    EXPECT_TRUE(r.FilsOntLesMemesSites(pere, Semaines(10, 12))) << "no room in those weeks: {0} for both";
    EXPECT_TRUE(r.FilsOntLesMemesSites(Cours(Semaines(1, 2), FSud), TypeDomaine::Complet()));
    EXPECT_THROW(r.FilsOntLesMemesSites(999, TypeDomaine::Complet()), EExceptionArticleInexistant);
}

TEST_F(Sites, DelaisDeTrajet) {
    const uint32_t est = Site(QStringLiteral("Est"), 0);
    const uint32_t ouest = Site(QStringLiteral("Ouest"), 0);
    Trajet(FNord, FSud, 50);
    Trajet(FNord, est, 60);
    Trajet(FSud, est, -3);
    Trajet(est, ouest, cTrajetQuinzaineSuivante);
    Trajet(ouest, FNord, cTrajetMoisSuivant);
    const struct {
        uint32_t A, B;
        TypeDelaiTrajet Delai;
    } cas[] = {
        {FNord, FSud, {TypeGenreDelaiTrajet::DansLaJournee, 2}}, // 100 / 60 rounded up
        {FSud, FNord, {}},                                       // one way only
        {FNord, est, {TypeGenreDelaiTrajet::DansLaJournee, 2}},
        {FSud, est, {TypeGenreDelaiTrajet::EnJours, 3}},
        {est, ouest, {TypeGenreDelaiTrajet::EnSemaines, 2}},
        {ouest, FNord, {TypeGenreDelaiTrajet::EnSemaines, 4}},
        {FNord, FNord, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(r.DelaiTrajetEntreSites(c.A, c.B), c.Delai) << c.A << " " << c.B;
    EXPECT_TRUE(r.ExisteDelaiTrajetLong());
    EXPECT_EQ(r.NomSiteADuTrajet(1), QStringLiteral("Nord"));
    EXPECT_EQ(r.NomSiteBDuTrajet(1), QStringLiteral("Sud"));
    EXPECT_EQ(r.DureeTrajetDuTrajet(1), 50);
    EXPECT_EQ(r.DureeTrajetDuTrajet(999), 0);

    TypeValeursTemps temps;
    temps.PremiereDate = EncodeDate(2026, 8, 31);
    temps.PlacesParHeure = 0;
    b.ReinitialiserParametres(temps);
    EXPECT_EQ(r.DelaiTrajetEntreSites(FNord, FSud), (TypeDelaiTrajet{TypeGenreDelaiTrajet::DansLaJournee, 0}));
}

TEST_F(Sites, SitesUtilises) {
    const uint32_t vide = Site(QStringLiteral("Vide"), 0);
    const uint32_t deCours = Site(QStringLiteral("Cours"), 0);
    Cours(Semaines(1, 2), deCours);
    EXPECT_TRUE(r.SiteEstUtilise(FNord));
    EXPECT_TRUE(r.SiteEstUtilise(deCours));
    EXPECT_FALSE(r.SiteEstUtilise(vide));
}

} // namespace requetessites_test
} // namespace zv
