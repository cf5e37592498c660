// The stored weightings: the rows of older files, the unit weighting and the initial weightings.

#include "model/publication/testsupportpublication.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netponderation_test {
namespace {

using test::TOctets;

QStringList Fractions(const TXiPonderation& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    QStringList fractions;
    for (uint32_t numero : numeros)
        fractions << QStringLiteral("%1/%2").arg(AXi.ArticleExistant(numero).Numerateur)
                         .arg(AXi.ArticleExistant(numero).Denominateur);
    return fractions;
}

TEST(NetPonderation, UneNouvelleBaseTientTreizePonderations) {
    test::TBasePublicationEssai base;
    const TXiPonderation& xi = *base.Xi().XiPonderation;
    EXPECT_EQ(Fractions(xi).join(QLatin1Char(' ')),
              QStringLiteral("60/60 0/60 15/60 20/60 30/60 40/60 45/60 75/60 80/60 90/60 100/60 105/60 120/60"));
    ASSERT_NE(xi.PonderationParDefaut(), 0u);
    EXPECT_EQ(xi.ArticleExistant(xi.PonderationParDefaut()).Numerateur, 60);
}

TEST(NetPonderation, LaPonderationUnite) {
    const auto vider = [](test::TBasePublicationEssai& ABase, std::initializer_list<std::pair<int32_t, int32_t>> AFractions) {
        TXiPonderation& xi = *ABase.Xi().XiPonderation;
        xi.SetPonderationParDefaut(0);
        TCardinalDynArray numeros;
        xi.ListeNumeros(numeros);
        for (uint32_t numero : numeros)
            xi.Supprimer(numero);
        for (const auto& [n, d] : AFractions)
            xi.Ajouter(TypePonderation{0, n, d});
    };
    // A base holding 1/1 gets no weighting; 1/1 is the unit.
    test::TBasePublicationEssai avecUn;
    vider(avecUn, {{1, 1}, {1, 2}});
    avecUn.Xi().AppliquerArticlesInitiaux(&TXiPonderation::Classe(), false);
    EXPECT_EQ(Fractions(*avecUn.Xi().XiPonderation), (QStringList{QStringLiteral("1/1"), QStringLiteral("1/2")}));
    EXPECT_EQ(avecUn.Xi().XiPonderation->ArticleExistant(avecUn.Xi().XiPonderation->PonderationParDefaut()).Numerateur, 1);

    // Without a weighting of value 1: 60/60 when writable, none read-only; never the twelve.
    test::TBasePublicationEssai sansUn;
    vider(sansUn, {{1, 2}});
    sansUn.Xi().AppliquerArticlesInitiaux(&TXiPonderation::Classe(), true);
    EXPECT_EQ(sansUn.Xi().XiPonderation->PonderationParDefaut(), 0u);
    EXPECT_EQ(Fractions(*sansUn.Xi().XiPonderation), QStringList{QStringLiteral("1/2")});
    sansUn.Xi().AppliquerArticlesInitiaux(&TXiPonderation::Classe(), false);
    EXPECT_EQ(Fractions(*sansUn.Xi().XiPonderation), (QStringList{QStringLiteral("1/2"), QStringLiteral("60/60")}));
    EXPECT_NE(sansUn.Xi().XiPonderation->PonderationParDefaut(), 0u);
}

TEST(NetPonderation, LignesStockeesDeChaqueVersion) {
    test::TBasePublicationEssai base;
    TXiPonderation& xi = *base.Xi().XiPonderation;
    const uint32_t tiers = xi.PonderationDeFraction(20, 60);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("PONDERATION"), tiers, erreur).toHex(),
              TOctets().Ligne().Cardinal(xi.IdentDepuisNumero(tiers)).Cardinal(20).Cardinal(60).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    base.Base().SetVersionFichier(TypeVersion::Create({9, 5, 0, 0}), true);
    EXPECT_STREQ(base.Table("PONDERATION").ClassType().FNom, "TNetPonderationAvant10_0_0");
    const struct {
        uint32_t Valeur;
        int32_t Numerateur;
        int32_t Denominateur;
    } cas[] = {{36000, 1, 1}, {9000, 1, 4}, {12000, 1, 3}, {45000, 5, 4}, {0, 0, 1}, {7, 7, 36000}};
    uint32_t ident = 100;
    for (const auto& c : cas) {
        test::LireLigne(base.Table("PONDERATION"), TOctets().Ligne().Cardinal(ident).Cardinal(c.Valeur).Octets, erreur);
        EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
        const TypePonderation& p = xi.ArticleExistant(xi.NumeroDepuisIdent(ident++));
        EXPECT_EQ(p.Numerateur, c.Numerateur) << c.Valeur;
        EXPECT_EQ(p.Denominateur, c.Denominateur) << c.Valeur;
    }
}

TEST(NetPonderation, LaDescriptionSqlSeChargeDansSqlite) {
    test::TBasePublicationEssai base;
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(
        instructions, {QStringLiteral("SELECT COUNT(*), SUM(NUMERATEUR) FROM ZVN_PONDERATION WHERE DENOMINATEUR = 60")});
    EXPECT_EQ(resultat.Erreurs, QString());
    EXPECT_EQ(resultat.Sortie, QStringLiteral("13|780"));
    EXPECT_TRUE(instructions.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_PONDERATION ON ZVN_PONDERATION (DENOMINATEUR, "
                                             "NUMERATEUR)")));
}

} // namespace
} // namespace netponderation_test
} // namespace zv
