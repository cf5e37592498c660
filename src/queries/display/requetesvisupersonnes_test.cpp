// The display texts of teachers, students, guardians, staff, companies and tutors, and the rule that
// no text ever shows a password.

#include "queries/testsupportrequetes.h"
#include "foundation/crypto/loginchiffre.h"
#include "model/internships/stages.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/authentifiants.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/statuses/statutsprofesseur.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/display/requetesvisuressources.h"

#include <gtest/gtest.h>

#include <functional>

namespace zv {
namespace requetesvisupersonnes_test {

using G = TypeGenreRessource;
using P = TypeParametreAffichage;
using M = TypeModeNomEtPrenom;

const QString cSep = QStringLiteral(" - ");

struct RequetesVisuPersonnes : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FMonsieur = b.XiCivilite->Ajouter(TypeCivilite{0, QStringLiteral("M.")});

    uint32_t Professeur(const QString& ACode, uint32_t ACivilite, const QString& ANom, const QString& APrenom) {
        TypeRessource r;
        b.XiRessource->InitialiserRessourceDeGenre(r, G::Professeur);
        r.Code = ACode;
        r.NumeroCivilite = ACivilite;
        r.Nom = ANom;
        r.Prenom = APrenom;
        return b.XiRessource->Ajouter(r);
    }
    uint32_t Eleve(const QString& ANom, const QString& APrenom, const QString& ANumeroNational = {},
                   const QString& AIdentifiant = {}) {
        TypeEleve e;
        b.XiEleve->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = APrenom;
        e.NumeroNational = ANumeroNational;
        e.Identifiant = AIdentifiant;
        return b.XiEleve->Ajouter(e);
    }
    uint32_t Responsable(const QString& ANom, const QString& APrenoms) {
        TypeResponsable r;
        b.XiResponsable->InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        return b.XiResponsable->Ajouter(r);
    }
    uint32_t Personnel(const QString& ANom, const QString& APrenoms) {
        TypePersonnel p;
        b.XiPersonnel->InitialiserArticle(p);
        p.Nom = ANom;
        p.Prenoms = APrenoms;
        return b.XiPersonnel->Ajouter(p);
    }
    void Authentifier(uint32_t AIndividu, TypeGenreConnexion AConnexion, const QString& ALogin,
                      const QString& AMotDePasse, bool AMasquer) {
        TypeAuthentifiant a;
        a.NumeroIndividu = AIndividu;
        a.GenreConnexion = AConnexion;
        a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Net;
        a.Login.SetLoginEnClair(ALogin);
        a.MotDePasse = MotDePasseChiffreDepuisTexte(AMotDePasse);
        a.MasquerMDP = AMasquer;
        b.XiAuthentifiant->Ajouter(a);
    }
    static TypeParametresAffichage Params(std::initializer_list<P> AParams) {
        TypeParametresAffichage params;
        for (P p : AParams)
            params.Inclure(p);
        return params;
    }
};

TEST(InitialesPrenom, Morceaux) {
    EXPECT_EQ(InitialesPrenom(QStringLiteral("aaa-bbb ccc")), QStringLiteral("A.-B."));
    EXPECT_EQ(InitialesPrenom(QStringLiteral("aaa--bbb")), QStringLiteral("A.--B."));
    EXPECT_EQ(InitialesPrenom(QStringLiteral(" --élise")), QStringLiteral("É."));
    EXPECT_EQ(InitialesPrenom(QString()), QString());
}

TEST_F(RequetesVisuPersonnes, LibelleProfesseur) {
    const uint32_t complet = Professeur(QStringLiteral("CD"), FMonsieur, QStringLiteral("Nomx"), QStringLiteral("aaa-bbb"));
    const uint32_t sansCode = Professeur(QString(), 0, QStringLiteral("Durand"), QStringLiteral("aaa"));
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    const struct {
        uint32_t Professeur;
        TypeParametresAffichage Params;
        QString Attendu;
    } cas[] = {
        {complet, Params({P::PAI_Code, P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom, P::PAI_InitialeDuPrenom}),
         QStringLiteral("CD - M. Nomx A.-B.")},
        {sansCode, Params({P::PAI_Code}), QStringLiteral("Durand")},
        {sansCode, Params({P::PAI_Code, P::PAI_SansValeurParDefaut}), QString()},
        {sansCode, Params({P::PAI_Civilite}), QStringLiteral("Durand")},
        {complet, Params({P::PAI_Code, P::PAI_Prenom}), QStringLiteral("CD - aaa-bbb")},
        {complet, Params({P::PAI_Nom, P::PAI_EnMajuscule}), QStringLiteral("NOMX")},
        {999, Params({P::PAI_Nom}), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(v.LibelleProfesseur(c.Professeur, c.Params, cSep), c.Attendu) << c.Attendu.toStdString();
    EXPECT_EQ(v.LibelleListeProfesseurs({complet, 999, sansCode}, Params({P::PAI_Nom}), {}, cSep),
              QStringLiteral("Durand, Nomx"));
    const TypeArrayArticlesPourTri articles = v.ArticlesPourTri({complet, sansCode}, {TypeParamChampTri::CT_Code});
    ASSERT_EQ(articles.size(), 2);
    EXPECT_EQ(articles[0].Numero, sansCode) << "an empty code first";
    EXPECT_EQ(articles[1].Genre, TypeCategorieRessource::CR_Enseignants);
    EXPECT_EQ(articles[1].Prenom, QStringLiteral("aaa-bbb"));
}

TEST_F(RequetesVisuPersonnes, ModesDeNomDesProfesseurs) {
    const uint32_t aaa = Professeur(QString(), FMonsieur, QStringLiteral("Nomx"), QStringLiteral("Aaa"));
    const uint32_t seul = Professeur(QString(), 0, QStringLiteral("Nomx"), QString());
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    const struct {
        uint32_t Professeur;
        M Mode;
        QString Attendu;
    } cas[] = {
        {aaa, M::MNP_INom_IPrenom, QStringLiteral("NA")},
        {seul, M::MNP_INom_IPrenom, QStringLiteral("N.")},
        {seul, M::MNP_IPrenom_Nom, QStringLiteral("Nomx")},
        {aaa, M::MNP_Civ_IPrenom_Nom, QStringLiteral("M. A. Nomx")},
        {seul, M::MNP_Civ_Nom, QStringLiteral("Nomx")},
        {aaa, M::MNP_Civ_Nom_IPrenom, QStringLiteral("M. Nomx A.")},
        {aaa, M::MNP_2eme_Prenom, QString()},
        {aaa, M::MNP_1er_PrenomFormatte, QString()},
        {aaa, M::MNP_Prenom_Nom, QStringLiteral("Aaa Nomx")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(v.NomProfesseurSelonFormat(c.Professeur, c.Mode), c.Attendu) << int(c.Mode);
    IRequetesVisuIndividu& individu = v;
    EXPECT_EQ(individu.NomEtPrenomIndividuNumero(aaa, M::MNP_Civ_Nom_Prenom), QStringLiteral("M. Nomx Aaa"));
    EXPECT_EQ(individu.CiviliteIndividuNumero(aaa), QStringLiteral("M."));
}

// A teacher's password shows as one mask, whatever its length or flag; none shows nothing.
TEST_F(RequetesVisuPersonnes, MotDePasseProfesseur) {
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    QStringList textes;
    int i = 0;
    for (const QString& mdp : {QStringLiteral("abc"), QStringLiteral("abcdefghijkl")})
        for (bool masquer : {false, true}) {
            const uint32_t p = Professeur(QString(), 0, QStringLiteral("P%1").arg(i), QString());
            Authentifier(p, TypeGenreConnexion::GConnex_Professeur, QStringLiteral("p%1").arg(i++), mdp, masquer);
            textes.append(v.MotDePasseProfesseur(p));
            EXPECT_EQ(v.MotDePasseMasque(p), masquer);
            EXPECT_FALSE(textes.last().contains(mdp));
        }
    EXPECT_EQ(textes.count(cMasqueMotDePasse), 4);
    EXPECT_EQ(v.MotDePasseProfesseur(Professeur(QString(), 0, QStringLiteral("Sans"), QString())), QString());
    EXPECT_EQ(v.LoginProfesseur(999), QString());
}

// A default cost naming no cost: only his specific costs show.
TEST_F(RequetesVisuPersonnes, CoutsHoraires) {
    const uint32_t prof = Professeur(QString(), 0, QStringLiteral("Durand"), QString());
    const uint32_t l3 = FBase.AjouterRessource(G::Classe, QStringLiteral("L3"));
    const uint32_t cinquante = b.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 55});
    TypeRessource r = b.XiRessource->ArticleExistant(prof);
    r.CoutHoraire = 999;
    b.XiRessource->Modifier(prof, &r);
    TRequetesVisuProfesseur& v = *b.RequetesVisuProfesseur;
    EXPECT_EQ(v.CoutsHorairesProfesseur(prof, Params({P::PAI_Nom}), {}), QString());
    b.XiRelationCoutProfesseur->Ajouter(TypeRelationCoutProfesseur{0, prof, l3, cinquante});
    const QString montant =
        FormaterMontantAvecDevise(b.ParametresConfiguration->GetDeviseCoutHoraire(), 3, false, 55);
    EXPECT_EQ(v.CoutsHorairesProfesseur(prof, Params({P::PAI_Nom}), {}), montant + QStringLiteral(" : L3"));
}

} // namespace requetesvisupersonnes_test
} // namespace zv
