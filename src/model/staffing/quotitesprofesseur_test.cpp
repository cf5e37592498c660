// Teachers' weekly quotas spread from their annual service, their costs per promotion and the
// diplomas they teach in.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace quotitesprofesseur_test {
namespace {

using G = TypeGenreRessource;

struct QuotitesProfesseur : ::testing::Test {
    QuotitesProfesseur() : FBase(CreerBaseXi<test::TBaseXiLiens>(0)), FXi(*FBase) {}

    uint32_t Statut(const QString& ANom, int32_t AQuotite, const TypeDomaine& ADomaine, bool ADefaut) {
        TypeStatutProfesseur s;
        FXi.XiStatutProfesseur->InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.DomaineApplication = ADomaine;
        s.Defaut = ADefaut;
        return FXi.XiStatutProfesseur->Ajouter(s);
    }
    uint32_t Professeur(int32_t AService, uint32_t AStatut) {
        const uint32_t numero = FXi.Ressource(G::Professeur, QStringLiteral("P") + QString::number(AService));
        TypeRessource r = FXi.XiRessource->ArticleExistant(numero);
        r.QuotiteService = AService;
        r.NumeroStatut = AStatut;
        FXi.XiRessource->ModifierArticle(numero, r);
        return numero;
    }
    TypeFixedArrayOfValeurHebdomadaire Quotites(uint32_t AProfesseur) {
        TypeQuotitesProfesseur q;
        q.Ident = 77;
        FXi.XiQuotitesProfesseur->InitialiserQuotites(AProfesseur, q);
        EXPECT_EQ(q.NumeroProfesseur, AProfesseur);
        EXPECT_EQ(q.Ident, 0u);
        return q.Quotites;
    }
    static TypeFixedArrayOfValeurHebdomadaire Attendu(int32_t AValeur, const TypeDomaine& ADomaine) {
        TypeFixedArrayOfValeurHebdomadaire valeurs;
        valeurs.Remplir(AValeur, ADomaine);
        return valeurs;
    }

    std::unique_ptr<test::TBaseXiLiens> FBase;
    test::TBaseXiLiens& FXi;
};

TEST_F(QuotitesProfesseur, ServiceAnnuelReparti) {
    TypeDomaine quarante;
    quarante.AjouterIntervalle(1, 40);
    TypeDomaine dix;
    dix.AjouterIntervalle(11, 20);
    const uint32_t defaut = Statut(QStringLiteral("Défaut"), 4100, quarante, true);
    const uint32_t court = Statut(QStringLiteral("Court"), 0, dix, false);
    const uint32_t vide = Statut(QStringLiteral("Vide"), 0, {}, false);
    const uint32_t p10400 = Professeur(10400, court);
    const uint32_t p1000 = Professeur(1000, court);
    const uint32_t pSansStatut = Professeur(999, 0);
    const uint32_t pVide = Professeur(500, vide);
    const uint32_t pNegatif = Professeur(-1005, court);

    // Without the apprentice-centre management: the teacher's service over weeks 1 to 52.
    EXPECT_EQ(Quotites(p10400), Attendu(200, TypeDomaine::Complet()));
    EXPECT_EQ(Quotites(pSansStatut), Attendu(19, TypeDomaine::Complet()));
    EXPECT_EQ(Quotites(999), Attendu(0, {}));

    // With it: the weeks of the teacher's status, truncated toward zero.
    FXi.FConfiguration.SetCFAActive(true);
    EXPECT_EQ(Quotites(p1000), Attendu(100, dix));
    EXPECT_EQ(Quotites(pNegatif), Attendu(-100, dix));
    EXPECT_EQ(Quotites(pVide), Attendu(0, {}));
    // A teacher without a status, or none at all, takes the default status's service and weeks.
    EXPECT_EQ(Quotites(pSansStatut), Attendu(102, quarante));
    EXPECT_EQ(Quotites(999), Attendu(102, quarante));
    TypeStatutProfesseur s = FXi.XiStatutProfesseur->ArticleExistant(defaut);
    s.Defaut = false;
    FXi.XiStatutProfesseur->ModifierArticle(defaut, s);
    EXPECT_EQ(Quotites(pSansStatut), Attendu(0, {}));

    TypeFixedArrayOfValeurHebdomadaire valeurs;
    EXPECT_ANY_THROW(valeurs.GetValeur(0));
    EXPECT_ANY_THROW(valeurs.SetValeur(53, 1));
    valeurs.SetValeur(52, 7);
    EXPECT_EQ(valeurs.FValeurs[51], 7);
}

TEST_F(QuotitesProfesseur, CoutsEtDiplomes) {
    const uint32_t prof = Professeur(0, 0);
    const uint32_t autre = Professeur(1, 0);
    const uint32_t l2 = FXi.Ressource(G::Classe, QStringLiteral("L2"));
    const uint32_t l1 = FXi.Ressource(G::Classe, QStringLiteral("L1"));
    const uint32_t cout = FXi.XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 42.5});
    TXiRelationCoutProfesseur& couts = *FXi.XiRelationCoutProfesseur;
    const uint32_t c1 = couts.Ajouter(TypeRelationCoutProfesseur{0, prof, l1, cout});
    const uint32_t c0 = couts.Ajouter(TypeRelationCoutProfesseur{0, prof, 0, cout});
    EXPECT_ANY_THROW(couts.Ajouter(TypeRelationCoutProfesseur{0, prof, l1, cout}));
    EXPECT_ANY_THROW(couts.Ajouter(TypeRelationCoutProfesseur{0, prof, l2, 0}));
    EXPECT_EQ(couts.RelationDeProfesseurEtPromotion(prof, 0), c0);
    EXPECT_EQ(couts.RelationsDeProfesseur(prof), (TCardinalDynArray{c0, c1}));
    EXPECT_EQ(couts.PromotionsDeProfesseur(prof).Items(), (TCardinalDynArray{0, l1}));
    EXPECT_EQ(couts.RelationsDePromotion(l1), (TCardinalDynArray{c1}));
    // A cost still used may not be deleted.
    EXPECT_FALSE(FXi.XiCoutHoraire->EstSupprimable(cout));

    TXiRelationProfesseurDiplome& diplomes = *FXi.XiRelationProfesseurDiplome;
    diplomes.Ajouter(TypeRelationProfesseurDiplome{0, autre, l2});
    const uint32_t d = diplomes.Ajouter(TypeRelationProfesseurDiplome{0, prof, l2});
    diplomes.Ajouter(TypeRelationProfesseurDiplome{0, l1, l2});
    EXPECT_ANY_THROW(diplomes.Ajouter(TypeRelationProfesseurDiplome{0, prof, l2}));
    EXPECT_EQ(diplomes.RelationDeProfesseurEtDiplome(prof, l2), d);
    EXPECT_EQ(diplomes.ProfesseursDeDiplome(l2).Items(), (TCardinalDynArray{prof, autre, l1}));
    EXPECT_EQ(diplomes.ProfesseursDeDiplomeParGenre(l2, G::Professeur).Items(), (TCardinalDynArray{prof, autre}));
}

} // namespace
} // namespace quotitesprofesseur_test
} // namespace zv
