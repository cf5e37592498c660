// The stored sites and travel times: the rows of a new base, the travel records the manager adds,
// and the older site layout.

#include "model/resources/testsupportressources.h"

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/parameters/testsupportparametres.h"
#include "records/formatters/binaryformatter.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QScopeGuard>
#include <gtest/gtest.h>

namespace zv {
namespace netsites_test {
namespace {

using testsupportparametres::TOctets;

TEST(NetSites, UneNouvelleBaseAUnSitePrincipal) {
    test::TBaseRessourcesEssai base;
    TXiSite& sites = *base.Xi().XiSite;
    ASSERT_EQ(sites.NbArticles(), 1);
    const uint32_t principal = sites.SiteParDefaut(usSalle);
    const TypeSite& site = sites.ArticleExistant(principal);
    EXPECT_EQ(site.Nom, QStringLiteral("Principal"));
    EXPECT_EQ(site.Couleur, 0xFF00000Fu);
    EXPECT_TRUE(site.EstParDefaut);
    EXPECT_EQ(base.Xi().XiTrajetSite->NbArticles(), 0);
}

TEST(NetSites, TroisSitesDonnentQuatreTrajets) {
    test::TBaseRessourcesEssai base;
    TXiSite& sites = *base.Xi().XiSite;
    TXiTrajetSite& trajets = *base.Xi().XiTrajetSite;
    const uint32_t principal = sites.SiteParDefaut(usSalle);
    TypeSite s;
    sites.InitialiserArticle(s);
    s.Nom = QStringLiteral("Nord");
    const uint32_t nord = sites.Ajouter(s);
    s.Nom = QStringLiteral("Sud");
    const uint32_t sud = sites.Ajouter(s);
    // Twice: the second pass finds every pair and adds nothing.
    for (int passe = 0; passe < 2; ++passe)
        EXPECT_EQ(base.Xi().AppliquerArticlesInitiaux(&TXiTrajetSite::Classe(), false), nullptr);
    ASSERT_EQ(trajets.NbArticles(), 4);
    for (uint32_t autre : {nord, sud}) {
        EXPECT_NE(trajets.TrajetDePaire(principal, autre), 0u);
        EXPECT_NE(trajets.TrajetDePaire(autre, principal), 0u);
        EXPECT_EQ(trajets.DureeDeTrajet(trajets.TrajetDePaire(principal, autre)), 0);
    }
    EXPECT_EQ(trajets.TrajetDePaire(nord, sud), 0u);
    EXPECT_EQ(trajets.TrajetDePaire(sud, nord), 0u);
}

TEST(NetSites, UnSiteAvant11PrendLesCaracteresDeSaLongueur) {
    test::TBaseRessourcesEssai base;
    base.Base().SetVersionFichier(TypeVersion::Create({10, 9}), true);
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("SITE"));
    ASSERT_EQ(QString::fromLatin1(table->ClassType().FNom), QStringLiteral("TNetSiteAvant11_0_0"));
    // 5 characters, then leftovers of an older name, in 30 UTF-16 code units.
    const auto ligne = [](uint16_t ALongueur) {
        TOctets o;
        o.Valeur(uint32_t(3)).Valeur(ALongueur);
        const QString caracteres = QStringLiteral("AnnexeCentreVille").leftJustified(30, QChar(0));
        for (QChar c : caracteres)
            o.Valeur(uint16_t(c.unicode()));
        o.Valeur(uint32_t(0x00FF00)).Octet(1);
        return o.Octets;
    };
    const auto lire = [&](const QByteArray& AOctets, TypeSite& ASite) {
        TMemoryStream flux(AOctets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        void* stocke = table->AllouerArticleStocke();
        const auto libererStocke = qScopeGuard([&] { table->LibererArticleStocke(stocke); });
        table->LireArticleStocke(formateur, stocke);
        EXPECT_EQ(flux.GetPosition(), flux.GetSize());
        Ref<IErreur> erreur;
        table->ConvertirVersMemoire(stocke, &ASite, erreur, false);
    };
    TypeSite site;
    lire(ligne(5), site);
    EXPECT_EQ(site.Ident, 3u);
    EXPECT_EQ(site.Nom, QStringLiteral("Annex"));
    EXPECT_EQ(site.Couleur, 0x00FF00u);
    EXPECT_TRUE(site.EstParDefaut);
    EXPECT_THROW(lire(ligne(31), site), Exception);
}

TEST(NetSites, UnTrajetVersUnSiteAbsentEstSignale) {
    test::TBaseRessourcesEssai base;
    TNetXi* table = base.Base().GetNetTableParNom(QStringLiteral("TRAJETSITE"));
    TypeNetTrajetSite stocke;
    stocke.Ident = 1;
    stocke.IdentSiteA = base.Xi().XiSite->IdentDepuisNumero(base.Xi().XiSite->SiteParDefaut(usSalle));
    stocke.IdentSiteB = 42;
    TypeTrajetSite trajet;
    Ref<IErreur> erreur;
    table->ConvertirVersMemoire(&stocke, &trajet, erreur, false);
    EXPECT_NE(erreur, nullptr);
    EXPECT_EQ(trajet.NumeroSiteB, 0u);
    EXPECT_NE(trajet.NumeroSiteA, 0u);
}

} // namespace
} // namespace netsites_test
} // namespace zv
