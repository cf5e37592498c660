// Labels, colours and sort orders of groups, promotions, TD and option groups and rooms, and the
// extraction of a resource.

#include "queries/testsupportrequetes.h"

#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/resources/sites.h"
#include "queries/display/requetesvisuressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesvisuressources_test {

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;
using P = TypeParametreAffichage;
using T = TypeParamChampTri;

// A promotion L1 (code L1, colour 0x10) with TD groups TD1 in partition "Groupes TP" and TD2 in
// partition "Anglais", TD3 in an unnamed partition, an option Latin; a group G; rooms S1 and S2 of
// the room group Labo, on two sites; a teacher.
struct VisuRessources : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesVisuGroupe& Groupes = *b.RequetesVisuGroupe;
    TRequetesVisuClasse& Classes = *b.RequetesVisuClasse;
    TRequetesVisuRessources& Ressources = *b.RequetesVisuRessources;

    uint32_t Ressource(G AGenre, const QString& ANom, const QString& ACode = {}, uint32_t ACouleur = 0) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, AGenre);
        r.Nom = ANom;
        r.Code = ACode;
        r.Couleur = ACouleur;
        return b.XiRessource->Ajouter(r);
    }
    uint32_t Relier(uint32_t AConteneur, uint32_t AComposante, bool AExtrait = false) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        r.EstExtrait = AExtrait;
        return b.XiRelationRessources->Ajouter(r);
    }
    uint32_t Partie(G AGenre, const QString& ANom, uint32_t APartition, uint32_t ACouleur = 0) {
        const uint32_t partie = Ressource(AGenre, ANom, {}, ACouleur);
        b.XiRelationRessourcePartition->Ajouter({0, partie, APartition});
        Relier(FL1, partie);
        return partie;
    }
    static TypeParametresAffichage F(std::initializer_list<P> AParams) { return TypeParametresAffichage(AParams); }

    const uint32_t FL1 = Ressource(G::Classe, u"L1"_s, u"L1"_s, 0x10);
    const uint32_t FTP = b.XiPartition->Ajouter({0, u"Groupes TP"_s, FL1, 0});
    const uint32_t FAnglais = b.XiPartition->Ajouter({0, u"Anglais"_s, FL1, 0});
    const uint32_t FSansNom = b.XiPartition->Ajouter({0, QString(), FL1, 0});
    const uint32_t FTD1 = Partie(G::TD, u"TD1"_s, FTP, 0x20);
    const uint32_t FTD2 = Partie(G::TD, u"TD2"_s, FAnglais);
    const uint32_t FTD3 = Partie(G::TD, u"TD3"_s, FSansNom);
    const uint32_t FLatin = Partie(G::Option, u"Latin"_s, FSansNom);
    const uint32_t FG = Ressource(G::Groupe, u"Musique"_s, u"G1"_s, 0x30);
    const uint32_t FProf = Ressource(G::Professeur, u"Durand"_s, u"DU"_s);
};

TEST_F(VisuRessources, LibelleGroupe) {
    const uint32_t vide = Ressource(G::Groupe, {});
    const uint32_t sansCode = Ressource(G::Groupe, u"Chorale"_s);
    const QString tiret = u" - "_s;
    const struct {
        uint32_t Groupe;
        TypeParametresAffichage Params;
        QString Attendu;
    } cas[] = {
        {FG, F({P::PAI_Code, P::PAI_Nom}), u"[G1 - Musique]"_s},
        {FG, F({P::PAI_Nom}), u"[Musique]"_s},
        {FG, F({P::PAI_Code, P::PAI_Nom, P::PAI_SansChevrons}), u"G1 - Musique"_s},
        {vide, F({P::PAI_Code, P::PAI_Nom}), QString()},
        {sansCode, F({P::PAI_Code}), u"Chorale"_s},
        {sansCode, F({P::PAI_Code, P::PAI_SansValeurParDefaut}), QString()},
        {9999, F({P::PAI_Nom}), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Groupes.LibelleGroupe(c.Groupe, c.Params, tiret), c.Attendu) << qPrintable(c.Attendu);
    const uint32_t art = Ressource(G::Groupe, u"Arts"_s, u"Z9"_s);
    EXPECT_EQ(Groupes.TrierGroupes({FG, art, 9999}, {T::CT_Nom}), TCardinalDynArray({art, FG}));
    EXPECT_EQ(Groupes.TrierGroupes({FG, art}, {T::CT_Code}), TCardinalDynArray({FG, art}));
    EXPECT_EQ(Groupes.LibelleListeGroupes({FG, art}, F({P::PAI_Nom}), {T::CT_Nom}, tiret), u"[Arts], [Musique]"_s);
}

TEST_F(VisuRessources, LibelleClasseEtSesParties) {
    const uint32_t sansNom = Ressource(G::Classe, {}, u"L1"_s);
    const QString tiret = u" - "_s;
    const struct {
        uint32_t Ressource;
        TypeParametresAffichage Params;
        QString Attendu;
    } cas[] = {
        {FTD1, F({P::PAI_Diplome, P::PAI_NomDiplome, P::PAI_Partition, P::PAI_NomTDOpt}), u"<L1> <Groupes TP> TD1"_s},
        {FTD1, F({P::PAI_NomTDOpt}), u"<>TD1"_s},
        {FTD1, F({P::PAI_NomTDOpt, P::PAI_SansChevrons}), u"TD1"_s},
        {FTD1, F({}), u"<>TD1"_s},
        {FTD1, F({P::PAI_SansChevrons}), u"TD1"_s},
        {FTD1, F({P::PAI_Partition}), u"<Groupes TP> TD1"_s},
        {FTD3, F({P::PAI_Partition, P::PAI_NomTDOpt}), u"<Options> TD3"_s},
        {FLatin, F({P::PAI_Partition, P::PAI_CodeTDOpt}), u"<Options> Latin"_s},
        {sansNom, F({P::PAI_CodeDiplome, P::PAI_NomDiplome}), u"L1 - "_s},
        {FL1, F({P::PAI_CodeDiplome}), u"L1"_s},
        {FL1, F({P::PAI_Nom}), u"L1"_s},
        {sansNom, F({P::PAI_SansValeurParDefaut}), QString()},
        {9999, F({P::PAI_NomDiplome}), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Classes.LibelleClasse(c.Ressource, c.Params, tiret), c.Attendu) << qPrintable(c.Attendu);

    TColor promo = -1, td = -1;
    Classes.LibelleEtCouleursClasse(FTD1, F({P::PAI_NomTDOpt}), promo, td, tiret);
    EXPECT_EQ(promo, 0x10);
    EXPECT_EQ(td, 0x20);
    promo = td = -1;
    Classes.LibelleEtCouleursClasse(9999, F({P::PAI_NomTDOpt}), promo, td, tiret);
    EXPECT_EQ(promo, -1) << "untouched for an absent resource";
}

// Each promotion, then its TD groups by partition; an unnamed partition, the options' one, last.
TEST_F(VisuRessources, TrierClasses) {
    const uint32_t a1 = Ressource(G::Classe, u"A1"_s);
    EXPECT_EQ(Classes.TrierClasses({FLatin, FTD3, FTD1, FL1, FTD2, a1, 9999}, {T::CT_Nom}),
              TCardinalDynArray({a1, FL1, FTD2, FTD1, FLatin, FTD3}));
    EXPECT_EQ(Classes.NomPartitionPourTri(FTD3), QString(43, u'z'));
    EXPECT_EQ(Classes.NomPartitionPourTri(FTD1), u"Groupes TP"_s);
    EXPECT_EQ(Classes.NomPartitionPourTri(FL1), QString());
    EXPECT_EQ(Classes.LibelleListeClasses({FTD1, FL1}, F({P::PAI_NomDiplome, P::PAI_NomTDOpt}), {T::CT_Nom}, 0, u" - "_s),
              u"L1, <>TD1"_s);
}

TEST_F(VisuRessources, TrierRessources) {
    EXPECT_EQ(Ressources.TrierRessources({FL1, FG, FTD1, FProf, FG}, {T::CT_Nom}, {T::CT_Nom}),
              TCardinalDynArray({FG, FL1, FTD1}));
    const TypeArrayArticlesPourTri articles =
        Ressources.TrierRessourcesGroupePromoTDOpt({FLatin, FTD1, FL1, FG, FTD2}, {T::CT_Code}, {T::CT_Nom});
    TCardinalDynArray numeros;
    for (const TypeArticlePourTri& a : articles)
        numeros.append(a.Numero);
    EXPECT_EQ(numeros, TCardinalDynArray({FG, FL1, FTD2, FTD1, FLatin}));
    EXPECT_EQ(articles[4].Partition, QString(30, u'z'));
    EXPECT_EQ(articles[3].Nom, u"L1"_s) << "a TD carries its promotion's texts";
    EXPECT_EQ(articles[3].NomTDOption, u"TD1"_s);
}

TEST_F(VisuRessources, NomEtCouleurPromo) {
    const TypeParametresAffichage promo = F({P::PAI_Diplome, P::PAI_NomDiplome, P::PAI_Partition, P::PAI_NomTDOpt});
    const TypeParametresAffichage groupe = F({P::PAI_Code, P::PAI_Nom});
    TypeNomEtCouleurPromo td = Ressources.NomEtCouleurPromo(FTD1, promo, groupe);
    EXPECT_EQ(td.GenreRessource, G::TD);
    EXPECT_EQ(td.NomClasseOuGroupe, u"L1"_s);
    EXPECT_EQ(td.NomPartition, u"<Groupes TP> "_s);
    EXPECT_EQ(td.NomTDOption, u"TD1"_s) << "no mark once the promotion is shown apart";
    EXPECT_EQ(td.CouleurPromo, 0x10);
    EXPECT_EQ(td.CouleurTD, 0x20);
    const TypeNomEtCouleurPromo g = Ressources.NomEtCouleurPromo(FG, promo, groupe);
    EXPECT_EQ(g.NomClasseOuGroupe, u"G1 - Musique"_s);
    EXPECT_EQ(g.CouleurPromo, 0x30);
    EXPECT_TRUE(Ressources.NomEtCouleurPromo(FProf, promo, groupe).NomClasseOuGroupe.isEmpty());
    EXPECT_EQ(Ressources.NomEtCouleurPromo(9999, promo, groupe).GenreRessource, G::Salle);

    const TypeArrayOfNomEtCouleurPromo liste =
        Ressources.ListeNomEtCouleurPromoAvecMarques(groupe, promo, {FL1, 0, FG}, true, {T::CT_Nom}, {T::CT_Nom}, {FL1});
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].NomClasseOuGroupe, u"G1 - Musique"_s);
    EXPECT_EQ(liste[1].NomClasseOuGroupe, u"L1 et ses TD/options"_s);
    EXPECT_EQ(Ressources.ListeNomEtCouleurPromo(groupe, promo, {FL1, 0, FG}, false, {}, {}).size(), 2);
    EXPECT_EQ(Ressources.LibelleListeClassesEtGroupes(groupe, F({P::PAI_NomDiplome}), {FL1, FG}, true, {T::CT_Nom},
                                                      {T::CT_Nom}),
              u"[G1 - Musique], L1"_s);
}

TEST_F(VisuRessources, SallesEtTextesDeTri) {
    const uint32_t nord = b.XiSite->Ajouter({0, u"Nord"_s, 0, false});
    const uint32_t sud = b.XiSite->Ajouter({0, u"Sud"_s, 0, false});
    const uint32_t labo = FBase.AjouterRessource(G::Salle, u"Labo"_s, 2);
    const uint32_t s2 = Ressource(G::Salle, u"S2"_s, u"C2"_s);
    const uint32_t s1 = Ressource(G::Salle, u"S1"_s, u"C1"_s);
    TypeRessource r;
    b.XiRessource->Lire(labo, r);
    r.NumeroSite = nord;
    b.XiRessource->ModifierArticle(labo, r);
    b.XiRessource->Lire(s1, r);
    r.NumeroSite = sud;
    b.XiRessource->ModifierArticle(s1, r);
    Relier(labo, labo);
    Relier(labo, s1);
    Relier(labo, s2);

    TypeArticlePourTri a1, a2;
    Ressources.ArticlePourTriRessource(s1, a1);
    Ressources.ArticlePourTriRessource(s2, a2);
    EXPECT_EQ(a1.Nom, u"Labo"_s);
    EXPECT_EQ(a1.Site, u"Nord"_s);
    EXPECT_EQ(a1.NomSalleDuGroupe, u"S1"_s);
    EXPECT_EQ(a1.SiteSalleDuGroupe, u"Sud"_s);
    EXPECT_EQ(ComparerArticlesPourTri(a2, a1, T::CT_Nom), 1);
    EXPECT_EQ(Ressources.NomSiteDeSalle(s1), u"Sud"_s);
    EXPECT_EQ(Ressources.NomSiteDeSalle(s2), QString());
    EXPECT_EQ(Ressources.NomRessource(s1), u"S1"_s);
    EXPECT_EQ(Ressources.CodeRessource(9999), QString());

    TColor couleur = -1;
    QString premier, second;
    const struct {
        T Critere;
        TColor Couleur;
        QString Premier, Second;
    } cas[] = {
        {T::CT_Couleur, 0x30, u"Musique  "_s, u"G1"_s},
        {T::CT_CodeTDOpt, 0, u"G1"_s, u"Musique  "_s},
        {T::CT_Nom, 0, u"Musique  "_s, u"G1"_s},
        {T::CT_LibelleLong, 0, QString(), u"Musique  G1"_s},
        {T::CT_Site, 0, QString(), u"Musique  G1"_s},
        {T::CT_NumeroNational, 0, QString(), QString()},
    };
    for (const auto& c : cas) {
        Ressources.TextesPourTriRessource(FG, c.Critere, couleur, premier, second);
        EXPECT_EQ(couleur, c.Couleur) << int(c.Critere);
        EXPECT_EQ(premier, c.Premier) << int(c.Critere);
        EXPECT_EQ(second, c.Second) << int(c.Critere);
    }
}

TEST_F(VisuRessources, RessourceEstExtraite) {
    const uint32_t g2 = Ressource(G::Groupe, u"G2"_s);
    Relier(FG, FL1, true);
    Relier(g2, FL1, false);
    EXPECT_TRUE(Ressources.RessourceEstExtraite(FG, false, {}));
    EXPECT_FALSE(Ressources.RessourceEstExtraite(g2, false, {}));
    EXPECT_FALSE(Ressources.RessourceEstExtraite(FL1, false, {})) << "no link to a part is extracted";
    EXPECT_TRUE(Ressources.RessourceEstExtraite(FL1, true, {FAnglais}));
    EXPECT_FALSE(Ressources.RessourceEstExtraite(FL1, true, {9999}));
    Relier(FTD1, FTD1, true);
    EXPECT_FALSE(Ressources.RessourceEstExtraite(FTD1, false, {FTP}));
    EXPECT_FALSE(Ressources.RessourceEstExtraite(FTD1, true, {FTP}));
    EXPECT_FALSE(Ressources.RessourceEstExtraite(9999, false, {}));
}

} // namespace requetesvisuressources_test
} // namespace zv
