// Teacher statuses and hourly costs: defaults, coefficients, protection and unique costs.

#include "model/calendars/testsupportcalendriers.h"

#include <gtest/gtest.h>

namespace zv {
namespace statutsprofesseur_test {
namespace {

struct StatutsProfesseur : ::testing::Test {
    StatutsProfesseur() : FBase(CreerBaseXi<test::TBaseXiCalendriers>(0)), FXi(*FBase->XiStatutProfesseur) {}

    uint32_t Statut(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT2Forfait, int32_t AT3,
                    bool ADefaut = false) {
        TypeStatutProfesseur s;
        FXi.InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T2Forfait = AT2Forfait;
        s.T3 = AT3;
        s.Defaut = ADefaut;
        return FXi.Ajouter(s);
    }

    std::unique_ptr<test::TBaseXiCalendriers> FBase;
    TXiStatutProfesseur& FXi;
};

TEST_F(StatutsProfesseur, NouveauStatutEtCoefficients) {
    TypeStatutProfesseur nouveau;
    FXi.InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.QuotiteHebdomadaire, 2100);
    EXPECT_EQ(nouveau.MaxT1ParSemaine, 0);
    TypeDomaine semaines1A41;
    semaines1A41.AjouterIntervalle(1, 41);
    EXPECT_EQ(nouveau.DomaineApplication, semaines1A41);

    const uint32_t pleinTemps = Statut(QStringLiteral("Plein temps"), 86100, 50400, 0, 11070, true);
    const uint32_t sansT1 = Statut(QStringLiteral("Sans T1"), 86100, 0, 0, 11070);
    // Coefficient 1/2: T2 of a T1 of 5 is 2.5, of 7 is 3.5.
    const uint32_t demi = Statut(QStringLiteral("Demi"), 300, 200, 0, 0);
    EXPECT_DOUBLE_EQ(FXi.Coefficient(pleinTemps), 24630.0 / 50400.0);
    EXPECT_EQ(FXi.Coefficient(sansT1), 0);
    EXPECT_EQ(FXi.Coefficient(0), 0);
    EXPECT_THROW(FXi.Coefficient(99), EExceptionArticleInexistant);
    EXPECT_EQ(FXi.T2DeT1(demi, 5), 2);
    EXPECT_EQ(FXi.T2DeT1(demi, 7), 4);
    EXPECT_EQ(FXi.T2Variable(pleinTemps), 24630);
    EXPECT_EQ(FXi.T2Variable(99), 0);
    EXPECT_EQ(FXi.StatutParDefaut(), pleinTemps);

    // The nearest coefficient, and only when nearer than the target itself.
    EXPECT_EQ(FXi.StatutDeCoefficient(0), 0u);
    EXPECT_EQ(FXi.StatutDeCoefficient(5000), demi);
    EXPECT_EQ(FXi.StatutDeCoefficient(4900), pleinTemps);
    // An exact match wins over a later status as near.
    const uint32_t memeCoefficient = Statut(QStringLiteral("Moitié aussi"), 600, 400, 0, 0);
    EXPECT_EQ(FXi.StatutDeCoefficient(5000), demi);
    EXPECT_NE(memeCoefficient, demi);
}

TEST_F(StatutsProfesseur, StatutsProtegesEtCouts) {
    const uint32_t protege = Statut(QStringLiteral("Initial"), 1, 1, 0, 0);
    const uint32_t libre = Statut(QStringLiteral("Libre"), 1, 1, 0, 0);
    FXi.ProtegerStatut(protege);
    EXPECT_FALSE(FXi.EstModifiable(protege));
    EXPECT_FALSE(FXi.EstSupprimable(protege));
    EXPECT_TRUE(FXi.EstModifiable(libre));
    EXPECT_THROW(Statut(QStringLiteral("libre"), 2, 2, 0, 0), EExceptionCreationImpossible);
    static_cast<TCustomXi&>(FXi).Vider();
    const uint32_t apres = Statut(QStringLiteral("Initial"), 1, 1, 0, 0);
    EXPECT_TRUE(FXi.EstSupprimable(apres));

    TXiCoutHoraire& couts = *FBase->XiCoutHoraire;
    TypeCoutHoraire cout;
    cout.Valeur = 42.5;
    const uint32_t numero = couts.Ajouter(cout);
    EXPECT_EQ(couts.CoutDeValeur(42.5), numero);
    EXPECT_EQ(couts.CoutDeValeur(42.25), 0u);
    EXPECT_THROW(couts.Ajouter(cout), EExceptionCreationImpossible);
    EXPECT_TRUE(couts.EstSupprimable(numero));
}

} // namespace
} // namespace statutsprofesseur_test
} // namespace zv
