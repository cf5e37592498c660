// Labels and orders of subjects, curricula and modules, calendar labels, typology names and colours,
// and hour texts.

#include "queries/testsupportrequetes.h"

#include "foundation/text/chaineressource.h"
#include "model/calendars/calendriers.h"
#include "model/curricula/cursus.h"
#include "model/parameters/parametrestemps.h"
#include "queries/display/requetesvisucours.h"

#include <gtest/gtest.h>

namespace zv {
namespace requetesvisucours_test {

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;
using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TypeParametresAffichage F(std::initializer_list<P> AParams) { return TypeParametresAffichage(AParams); }

// English texts for the strings of these labels, the French ones for the others.
QString Anglais(const TChaineRessource& AChaine) {
    if (AChaine.Nom() == u"Chaines_ClientsServeurs_RS_Aucun1"_s)
        return u"None"_s;
    if (AChaine.Nom() == u"Chaines_ClientsServeurs_RS_TouteLAnnee"_s)
        return u"All year"_s;
    return AChaine.TexteFrancais();
}

struct VisuCours : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    TRequetesVisuMatiere& Matieres = *b.RequetesVisuMatiere;
    TRequetesVisuCursus& Cursus = *b.RequetesVisuCursus;

    ~VisuCours() override { DefinirChargeurChainesRessources(nullptr); }

    uint32_t Matiere(const QString& ACode, const QString& ALibelle, const QString& ANomComplet, int32_t ACouleur) {
        TypeMatiere m;
        b.XiMatiere->InitialiserArticle(m);
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        m.NomComplet = ANomComplet;
        m.CouleurMatiere = ACouleur;
        return b.XiMatiere->Ajouter(m);
    }
    void Grille(int32_t APlacesParHeure) {
        TypeValeursTemps temps = ValeursTempsParDefaut();
        temps.PlacesParHeure = APlacesParHeure;
        b.ReinitialiserParametres(temps);
    }
};

TEST_F(VisuCours, LibelleMatiere) {
    const uint32_t mat = Matiere(u"MAT"_s, u"Maths"_s, u"Mathématiques"_s, 0x123);
    const uint32_t sansCode = Matiere({}, u"Histoire"_s, {}, 0);
    const QString tiret = u" - "_s;
    const struct {
        uint32_t Matiere;
        TypeParametresAffichage Params;
        QString Attendu;
    } cas[] = {
        {mat, F({P::PAI_Code, P::PAI_Nom, P::PAI_LibelleLong}), u"MAT - Maths - Mathématiques"_s},
        {mat, F({P::PAI_LibelleLong}), u"Mathématiques"_s},
        {sansCode, F({P::PAI_Code}), u"Histoire"_s},
        {sansCode, F({P::PAI_Code, P::PAI_SansValeurParDefaut}), QString()},
        {sansCode, F({P::PAI_Code, P::PAI_LibelleLong}), u"Histoire"_s},
        {9999, F({P::PAI_Nom}), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Matieres.LibelleMatiere(c.Matiere, c.Params, tiret), c.Attendu) << qPrintable(c.Attendu);
    TColor couleur = 0;
    Matieres.LibelleEtCouleurMatiere(mat, F({}), couleur, tiret);
    EXPECT_EQ(couleur, 0x123);
    Matieres.LibelleEtCouleurMatiere(9999, F({}), couleur, tiret);
    EXPECT_EQ(couleur, clWhite);
    EXPECT_EQ(Matieres.NomEtCouleurMatiere(F({P::PAI_Code}), mat, 0).Nom, u"MAT"_s);
    EXPECT_TRUE(Matieres.NomEtCouleurMatiere(F({P::PAI_Code}), 0, 0).Nom.isEmpty());
}

TEST_F(VisuCours, OrdresDesMatieres) {
    // Code order B, C; name order C (Algèbre), B (Zoologie); colour order B, C.
    const uint32_t zoo = Matiere(u"B"_s, u"Zoologie"_s, u"Z"_s, 1);
    const uint32_t alg = Matiere(u"C"_s, u"Algèbre"_s, u"A"_s, 2);
    EXPECT_EQ(Matieres.TrierMatieres({alg, zoo, 9999}, {T::CT_Code, T::CT_Couleur}), TCardinalDynArray({zoo, alg}));
    EXPECT_EQ(Matieres.TrierMatieres({zoo, alg}, {T::CT_Nom}), TCardinalDynArray({alg, zoo}));
    EXPECT_EQ(Matieres.TrierMatieres({zoo, alg}, {T::CT_LibelleLong}), TCardinalDynArray({alg, zoo}));
    EXPECT_EQ(Matieres.TrierMatieres({alg, zoo}, {T::CT_Couleur}), TCardinalDynArray({zoo, alg}));
    EXPECT_EQ(Matieres.LibelleListeMatieresParNom({zoo, alg}), u"Algèbre, Zoologie"_s);
    EXPECT_EQ(Matieres.ListeNomEtCouleurMatieres(F({P::PAI_Code}), {zoo, 0, alg}, {T::CT_Code}, 0).size(), 2);

    EXPECT_EQ(Matieres.RangMatiereSelonCritere(zoo, T::CT_Site), 0);
    EXPECT_LT(Matieres.RangMatiereSelonCritere(alg, T::CT_Nom), Matieres.RangMatiereSelonCritere(zoo, T::CT_Nom));
    EXPECT_GT(Matieres.RangMatiereSelonCritere(alg, T::CT_Code), Matieres.RangMatiereSelonCritere(zoo, T::CT_Code));
    EXPECT_EQ(Matieres.RangMatiereSelonCritere(9999, T::CT_Code), 0);

    const TypeArrayArticlesPourTri articles = Matieres.ArticlesPourTriMatieres({alg, zoo}, {T::CT_Code});
    ASSERT_EQ(articles.size(), 2);
    EXPECT_EQ(articles[0].Numero, zoo);
    EXPECT_EQ(articles[0].Genre, TypeCategorieRessource::CR_Matieres);
    EXPECT_EQ(articles[0].LibelleLong, u"Z"_s);
    EXPECT_EQ(articles[1].Couleur, 2);
}

TEST_F(VisuCours, CursusModulesEtPeriodes) {
    TypeCalendrier calendrier;
    b.XiCalendrier->InitialiserArticle(calendrier);
    calendrier.Libelle = u"Semestres"_s;
    const uint32_t cal = b.XiCalendrier->Ajouter(calendrier);
    TypePeriode periode;
    b.XiPeriode->InitialiserArticle(periode);
    periode.Libelle = u"S1"_s;
    periode.NumeroCalendrier = cal;
    const uint32_t s1 = b.XiPeriode->Ajouter(periode);
    TypeCursus cursus;
    b.XiCursus->InitialiserArticle(cursus);
    cursus.Libelle = u"Licence"_s;
    cursus.Code = u"LIC"_s;
    const uint32_t lic = b.XiCursus->Ajouter(cursus);
    cursus.Libelle = u"Bachelor"_s;
    cursus.Code = u"ZB"_s;
    const uint32_t bach = b.XiCursus->Ajouter(cursus);
    TypeModule module;
    b.XiModule->InitialiserArticle(module);
    module.Code = u"M1"_s;
    const uint32_t m1 = b.XiModule->Ajouter(module);

    TypeRessource r;
    b.XiRessource->InitialiserRessourceDeGenre(r, G::Classe);
    r.Nom = u"L1"_s;
    r.NumeroCalendrier = cal;
    const uint32_t l1 = b.XiRessource->Ajouter(r);
    const uint32_t annee = b.XiRessourceCursus->Ajouter({0, l1, lic, 0});
    const uint32_t semestre = b.XiRessourceCursus->Ajouter({0, l1, bach, s1});

    const TypeParametresAffichage codeEtNom = F({P::PAI_Code, P::PAI_Nom});
    EXPECT_EQ(Cursus.LibelleCursus(lic, codeEtNom, u" - "_s), u"LIC - Licence"_s);
    EXPECT_EQ(Cursus.LibelleModule(m1, codeEtNom, u" - "_s), u"M1 - "_s);
    EXPECT_EQ(Cursus.TrierCursus({bach, lic}, {T::CT_Code}), TCardinalDynArray({lic, bach}));
    EXPECT_EQ(Cursus.TrierCursus({lic, bach}, {T::CT_Nom}), TCardinalDynArray({bach, lic}));
    EXPECT_EQ(Cursus.LibelleListeCursus({lic, bach}, F({P::PAI_Nom}), {}, u" - "_s), u"Bachelor, Licence"_s);
    EXPECT_EQ(Cursus.RangModuleSelonCritere(m1, T::CT_Code), 1);
    EXPECT_EQ(Cursus.RangModuleSelonCritere(m1, T::CT_Site), 0);

    EXPECT_EQ(Cursus.LibelleCursusAvecPeriode(annee, codeEtNom), u"<Semestres> Toute l'année : LIC - Licence"_s);
    EXPECT_EQ(Cursus.LibelleCursusAvecPeriode(semestre, codeEtNom), u"<Semestres> S1 : ZB - Bachelor"_s);
    EXPECT_EQ(Cursus.LibelleCursusAvecPeriode(9999, codeEtNom), QString());
    EXPECT_EQ(Cursus.LibelleCursusDeRessource(l1, F({P::PAI_Nom})), u"Licence, S1 : Bachelor"_s);
    EXPECT_EQ(b.RequetesVisuCalendrier->LibelleCalendrierDePeriode(s1), u"Semestres"_s);
    EXPECT_EQ(b.RequetesVisuCalendrier->LibelleCalendrierDePeriode(9999), QString());

    DefinirChargeurChainesRessources(&Anglais);
    EXPECT_EQ(Cursus.LibelleCursusAvecPeriode(annee, F({P::PAI_Nom})), u"<Semestres> All year : Licence"_s);
}

TEST_F(VisuCours, Typologies) {
    TRequetesVisuTypologieCours& t = *b.RequetesVisuTypologieCours;
    const uint32_t aucun = b.XiTypologieCours->TypologieParDefaut();
    TypeTypologieCours typologie;
    b.XiTypologieCours->InitialiserArticle(typologie);
    typologie.Nom = u"TP"_s;
    typologie.Couleur = 0x445566;
    const uint32_t tp = b.XiTypologieCours->Ajouter(typologie);
    EXPECT_EQ(t.NomTypologie(aucun, false), u"Aucun"_s);
    EXPECT_EQ(t.NomTypologie(aucun, true), QString());
    EXPECT_EQ(t.NomTypologie(tp, true), u"TP"_s);
    EXPECT_EQ(t.NomTypologie(9999, false), QString());
    EXPECT_EQ(t.CouleurTypologie(tp), 0x445566);
    EXPECT_EQ(t.CouleurTypologie(9999), clBtnFace);
    DefinirChargeurChainesRessources(&Anglais);
    EXPECT_EQ(t.NomTypologie(aucun, false), u"None"_s) << "translated, not the stored name";
}

TEST_F(VisuCours, TextesDHeures) {
    TRequetesVisuParametresTemps& h = *b.RequetesVisuParametresTemps;
    const struct {
        int32_t PlacesParHeure;
        uint32_t DemiPlaces;
        bool Groupe;
        QString Separateur, Attendu;
    } cas[] = {
        {6, 17, false, {}, u" 1h25"_s},
        {6, 0, false, {}, u" 0h00"_s},
        {4, 3, false, {}, u" 0h22"_s},
        {6, 148140, true, {}, u"12 345h00"_s},
        {6, 148140, false, {}, u"12345h00"_s},
        {6, 1234567 * 12, true, u":"_s, u"1 234 567:00"_s},
        {2, 5, false, u":"_s, u" 1:15"_s},
        {1, 21, false, {}, u"10h30"_s},
        {3, 17, false, {}, QString()},
        {3, 0, true, {}, QString()},
    };
    for (const auto& c : cas) {
        Grille(c.PlacesParHeure);
        EXPECT_EQ(h.FormaterHeure(c.DemiPlaces, c.Separateur, c.Groupe), c.Attendu) << qPrintable(c.Attendu);
    }
    Grille(6);
    EXPECT_EQ(h.LibelleHeureAvecEspaces(148140, {}), u"12 345h00"_s);
    EXPECT_EQ(h.LibelleHeure(148140, {}), u"12345h00"_s);
}

} // namespace requetesvisucours_test
} // namespace zv
