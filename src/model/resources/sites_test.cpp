// The sites and travel times: the default site, the look-ups and the records of a site.

#include "model/resources/testsupportressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace sites_test {
namespace {

uint32_t AjouterSite(TXiSite& AXi, const QString& ANom, bool AParDefaut = false) {
    TypeSite site;
    AXi.InitialiserArticle(site);
    site.Nom = ANom;
    site.EstParDefaut = AParDefaut;
    return AXi.Ajouter(site);
}

uint32_t AjouterTrajet(TXiTrajetSite& AXi, uint32_t AA, uint32_t AB, int32_t ADuree) {
    TypeTrajetSite trajet;
    trajet.NumeroSiteA = AA;
    trajet.NumeroSiteB = AB;
    trajet.DureeTrajet = ADuree;
    return AXi.Ajouter(trajet);
}

TEST(Sites, SiteParDefautSelonUsage) {
    test::TBaseRessourcesEssai base;
    TXiSite& sites = *base.Xi().XiSite;
    const uint32_t principal = sites.SiteParDefaut(usSalle);
    ASSERT_NE(principal, 0u);
    EXPECT_EQ(sites.SiteParDefaut(usCours), 0u);
    EXPECT_EQ(sites.SiteParDefaut(usModeleCours), principal);
    EXPECT_TRUE(sites.EstSiteParDefaut(principal));
    EXPECT_FALSE(sites.EstSupprimable(principal));
    const uint32_t annexe = AjouterSite(sites, QStringLiteral("Annexe"));
    EXPECT_TRUE(sites.EstSupprimable(annexe));
    EXPECT_EQ(sites.SiteDeNom(QStringLiteral("annexe")), annexe);
    EXPECT_EQ(sites.CouleurDeSite(annexe), cCouleurBoutonSysteme);
    EXPECT_EQ(sites.CouleurDeSite(0), cCouleurBoutonSysteme);
    EXPECT_EQ(sites.NomDeSite(0), QString());
    EXPECT_THROW(AjouterSite(sites, QStringLiteral("ANNEXE")), Exception);
}

TEST(Sites, TrajetsDUnSite) {
    test::TBaseRessourcesEssai base;
    TXiSite& sites = *base.Xi().XiSite;
    TXiTrajetSite& trajets = *base.Xi().XiTrajetSite;
    const uint32_t s = AjouterSite(sites, QStringLiteral("S"));
    const uint32_t t = AjouterSite(sites, QStringLiteral("T"));
    const uint32_t u = AjouterSite(sites, QStringLiteral("U"));
    const uint32_t st = AjouterTrajet(trajets, s, t, 15);
    const uint32_t tu = AjouterTrajet(trajets, t, u, -1);
    const uint32_t us = AjouterTrajet(trajets, u, s, cTrajetSemaineSuivante);
    EXPECT_EQ(trajets.TrajetsDeSite(s), (TCardinalDynArray{st, us}));
    EXPECT_EQ(trajets.TrajetsDeSite(t), (TCardinalDynArray{st, tu}));
    EXPECT_EQ(trajets.TrajetDePaire(t, s), 0u);
    EXPECT_EQ(trajets.DureeDeTrajet(us), cTrajetSemaineSuivante);
    EXPECT_EQ(trajets.SiteBDeTrajet(tu), u);
    EXPECT_EQ(trajets.DureeDeTrajet(999), 0);
    EXPECT_TRUE(TXiTrajetSite::EstDureeEnTemps(0));
    EXPECT_FALSE(TXiTrajetSite::EstDureeEnTemps(-1));
    // One record per ordered pair; both sites must exist; a site still travelled to stays.
    EXPECT_THROW(AjouterTrajet(trajets, s, t, 5), Exception);
    EXPECT_THROW(AjouterTrajet(trajets, s, 0, 5), Exception);
    EXPECT_THROW(sites.Supprimer(u), Exception);
    EXPECT_NE(AjouterTrajet(trajets, t, s, 15), 0u);
}

} // namespace
} // namespace sites_test
} // namespace zv
