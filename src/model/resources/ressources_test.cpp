// The resource table: the kind read in place, the defaults of each kind and the look-ups.

#include "model/resources/testsupportressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace ressources_test {
namespace {

uint32_t Ajouter(TXiRessource& AXi, TypeGenreRessource AGenre, const QString& ANom,
                 const std::function<void(TypeRessource&)>& AModifier = {}) {
    TypeRessource r;
    AXi.InitialiserRessourceDeGenre(r, AGenre);
    r.Nom = ANom;
    if (AModifier)
        AModifier(r);
    return AXi.Ajouter(r);
}

TEST(Ressources, GenreLuEnPlace) {
    test::TBaseRessourcesEssai base;
    TXiRessource& xi = *base.Xi().XiRessource;
    const uint32_t prof = Ajouter(xi, TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t td = Ajouter(xi, TypeGenreRessource::TD, QStringLiteral("TD1"));
    EXPECT_EQ(xi.GenreDeRessource(0), TypeGenreRessource::Salle);
    EXPECT_EQ(xi.GenreDeRessource(999), TypeGenreRessource::Salle);
    EXPECT_EQ(xi.GenreDeRessource(prof), TypeGenreRessource::Professeur);
    const TypeGenresRessource parties{TypeGenreRessource::TD, TypeGenreRessource::Option};
    EXPECT_TRUE(xi.EstDeGenres(td, parties));
    EXPECT_FALSE(xi.EstDeGenres(prof, parties));
    EXPECT_FALSE(xi.EstDeGenres(0, TypeGenresRessource{TypeGenreRessource::Salle}));
    EXPECT_EQ(xi.RessourceEx(td), (TypeRessourceEx{TypeGenreRessourceEx::PartieEx, td}));
    EXPECT_TRUE(xi.RessourceEx(0).EstInvalide());
    // A kind above 7 is in no set; kinds 6 and 7 are, and name no resource.
    TypeGenresRessource tous{TypeGenreRessource::Professeur, TypeGenreRessource::TD, TypeGenreRessource(7),
                             TypeGenreRessource(8)};
    EXPECT_FALSE(tous.Contient(TypeGenreRessource(8)));
    EXPECT_EQ(xi.NumerosParGenres(tous).Count(), 2);
    EXPECT_EQ(xi.FiltrerParGenres({td, prof, 999}, parties).Count(), 1);
    EXPECT_EQ(xi.NombreRessourcesDeGenre(TypeGenreRessource::Professeur), 1);
}

TEST(Ressources, DefautsParGenre) {
    test::TBaseRessourcesEssai base;
    test::TBaseXiRessources& b = base.Xi();
    TXiRessource& xi = *b.XiRessource;
    test::TypeStatutEssai statut;
    statut.Nom = QStringLiteral("PRAG");
    statut.Quotite = 86100;
    statut.T1 = 50400;
    statut.T3 = 11070;
    statut.Defaut = true;
    const uint32_t prag = b.XiStatut->Ajouter(statut);
    b.Configuration.SetCFAActive(true);
    b.Configuration.SetIndicatifSMSDefaut(QStringLiteral("33"));
    b.Notation.SetBaremeNotation(20);
    b.Defauts->FProfil = 0;

    TypeRessource prof;
    xi.InitialiserRessourceDeGenre(prof, TypeGenreRessource::Professeur);
    EXPECT_EQ(prof.Genre, TypeGenreRessource::Professeur);
    EXPECT_TRUE(prof.EstPublie);
    EXPECT_EQ(prof.DomaineModifie.NombreSemaines(), 52);
    EXPECT_EQ(prof.Couleur, 0x808080u);
    EXPECT_EQ(prof.NumeroStatut, prag);
    EXPECT_EQ(prof.QuotiteService, 86100);
    EXPECT_EQ(prof.QuotiteT1, 50400);
    EXPECT_EQ(prof.QuotiteT2, 24630);
    EXPECT_EQ(prof.QuotiteT3, 86100 - 50400 - 24630);
    EXPECT_EQ(prof.Telephone.Portable.Indicatif, QStringLiteral("33"));

    TypeRessource promo;
    xi.InitialiserRessourceDeGenre(promo, TypeGenreRessource::Classe);
    EXPECT_TRUE(promo.LiensSelonEleves);
    EXPECT_TRUE(promo.ECTSAttributionParModule);
    EXPECT_EQ(promo.ECTSNoteSeuilRattrapage, 2560); // 10.00

    TypeRessource salle;
    xi.InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
    EXPECT_EQ(salle.NumeroSite, b.XiSite->SiteParDefaut(usSalle));
    EXPECT_NE(salle.NumeroSite, 0u);
    EXPECT_EQ(salle.NombreSalles, 1);
    EXPECT_TRUE(salle.AccessibleALAReservation);
    // Without a default site a new room has none.
    TypeSite principal = b.XiSite->ArticleExistant(salle.NumeroSite);
    principal.EstParDefaut = false;
    b.XiSite->ModifierArticle(salle.NumeroSite, principal);
    xi.InitialiserRessourceDeGenre(salle, TypeGenreRessource::Salle);
    EXPECT_EQ(salle.NumeroSite, 0u);
}

TEST(Ressources, T2DeT1ArrondiAuPair) {
    struct Cas {
        int32_t Quotite, T1, Duree, T2;
    };
    // Coefficient 0.5 (Quotite 3 T1 2 -> 1/2): 5 * 0.5 = 2.5 gives 2, 7 * 0.5 = 3.5 gives 4.
    for (const Cas c : {Cas{3, 2, 5, 2}, Cas{3, 2, 7, 4}, Cas{86100 - 11070, 50400, 50400, 24630}, Cas{100, 0, 50, 0}}) {
        TypeQuotitesStatut q;
        q.Quotite = c.Quotite;
        q.T1 = c.T1;
        EXPECT_EQ(T2DeT1(q, c.Duree), c.T2) << c.Quotite << "/" << c.T1 << " x " << c.Duree;
    }
}

TEST(Ressources, ListesEtNoms) {
    test::TBaseRessourcesEssai base;
    test::TBaseXiRessources& b = base.Xi();
    TXiRessource& xi = *b.XiRessource;
    const uint32_t mme = b.XiCivilite->CiviliteDeNom(QStringLiteral("Mme"));
    const uint32_t a = Ajouter(xi, TypeGenreRessource::Professeur, QStringLiteral("Martin"), [&](TypeRessource& r) {
        r.Prenom = QStringLiteral("Anne");
        r.NumeroCivilite = mme;
        r.Identifiant = QStringLiteral("AM");
    });
    const uint32_t sansCivilite =
        Ajouter(xi, TypeGenreRessource::Professeur, QStringLiteral("Petit"), [](TypeRessource& r) {
            r.Prenom = QStringLiteral("Luc");
        });
    const uint32_t salle = Ajouter(xi, TypeGenreRessource::Salle, QStringLiteral("B12"),
                                   [](TypeRessource& r) { r.Prenom = QStringLiteral("x"); });
    EXPECT_EQ(xi.NomAvecCiviliteDeRessource(a, true, true), QStringLiteral("Mme Martin Anne"));
    EXPECT_EQ(xi.NomAvecCiviliteDeRessource(sansCivilite, true, false), QStringLiteral("Petit"));
    EXPECT_EQ(xi.NomAvecCiviliteDeRessource(salle, true, true), QStringLiteral("B12"));
    EXPECT_EQ(xi.NomAvecCiviliteDeRessource(0, true, true), QString());
    EXPECT_EQ(xi.IdentifiantDeRessource(a), QStringLiteral("AM"));
    EXPECT_EQ(xi.IdentifiantDeRessource(salle), QStringLiteral(" "));
    EXPECT_EQ(xi.IdentifiantDeRessource(0), QString());
    EXPECT_EQ(xi.ProfesseursDeCivilite(mme), TCardinalDynArray{a});
    const uint32_t site = b.XiSite->SiteParDefaut(usSalle);
    const uint32_t salle2 = Ajouter(xi, TypeGenreRessource::Salle, QStringLiteral("A01"));
    EXPECT_EQ(xi.SallesDeSite(site), (TCardinalDynArray{salle, salle2}));
    // A referenced site cannot go; a referenced civility neither.
    EXPECT_THROW(b.XiCivilite->Supprimer(mme), Exception);
}

} // namespace
} // namespace ressources_test
} // namespace zv
