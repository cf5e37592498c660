// The stored course typologies: the row of each layout, the typologies every base has, and the
// durations of files before 12.0.0 moved onto course templates.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zv {
namespace nettypologiescours_test {
namespace {

using test::TOctets;
using A = TypeAppelObligTypologieCoursAvant12_0_0;

TOctets LigneAvant12(uint32_t AIdent, const QString& ANom, int32_t ADuree, A AAppel) {
    return TOctets().Ligne()
        .Cardinal(AIdent)
        .Cardinal(0xFF00000F)
        .Chaine(ANom)
        .Cardinal(uint32_t(ADuree))
        .Octet(uint8_t(AAppel));
}

TEST(NetTypologiesCours, LigneEtTypologiesInitiales) {
    test::TBaseLiensEssai base;
    const TXiTypologieCours& typologies = *base.Xi().XiTypologieCours;
    for (const char* nom : {"Aucun", "Cours", "TD", "TP", "Option"})
        EXPECT_NE(typologies.TypologieDeNom(QString::fromLatin1(nom)), 0u) << nom;
    const uint32_t aucun = typologies.TypologieParDefaut();
    EXPECT_TRUE(typologies.EstAucune(aucun));
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("TYPOLOGIECOURS"), aucun, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(0xFF00000F).Chaine(QStringLiteral("Aucun")).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A read-only base without them gets none.
    test::TBaseLiensEssai vide;
    TXiTypologieCours& sans = *vide.Xi().XiTypologieCours;
    sans.Vider();
    sans.SetTypologieParDefaut(0);
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = DeclarationNetTypologieCours().FGestionnaire(&vide.Xi());
    gestionnaire->PreparerArticlesInitiaux(true);
    gestionnaire->CreerArticlesObligatoires(true);
    EXPECT_EQ(sans.NbArticles(), 0);
    EXPECT_EQ(sans.TypologieParDefaut(), 0u);
    gestionnaire->PreparerArticlesInitiaux(false);
    EXPECT_TRUE(sans.EstAucune(sans.TypologieParDefaut()));
    EXPECT_EQ(sans.NbArticles(), 1);
}

uint32_t Modele(TXiModeleCours& AXi, const QString& ANom, uint32_t ATypologie) {
    TypeModeleCours m;
    AXi.InitialiserArticle(m);
    m.Nom = ANom;
    m.NumeroTypologie = ATypologie;
    return AXi.Ajouter(m);
}

TEST(NetTypologiesCours, LesDureesAvant12PassentSurLesModeles) {
    test::TBaseLiensEssai base;
    base.Version({11, 5, 0, 0});
    TXiTypologieCours& typologies = *base.Xi().XiTypologieCours;
    TXiModeleCours& modeles = *base.Xi().XiModeleCours;
    typologies.Vider();
    TNetXi& table = base.Table("TYPOLOGIECOURS");
    EXPECT_STREQ(table.ClassType().FNom, "TNetTypologieCoursAvant12_0_0");
    Ref<IErreur> erreur;
    test::LireLigne(table, LigneAvant12(1, QStringLiteral("Aucun"), 3, A::aotcNonRenseignee).Octets, erreur);
    test::LireLigne(table, LigneAvant12(3, QStringLiteral("TD"), 6, A::aotcOui).Octets, erreur);
    test::LireLigne(table, LigneAvant12(10, QStringLiteral("Amphi"), 12, A::aotcOui).Octets, erreur);
    test::LireLigne(table, LigneAvant12(11, QStringLiteral("Libre"), 4, A::aotcNon).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    typologies.SetTypologieParDefaut(typologies.TypologieDeNom(QStringLiteral("Aucun")));
    // Templates named 1 and 2 exist, of typologies "TD" and "Aucun".
    const uint32_t td = Modele(modeles, QStringLiteral("Modèle1"), typologies.TypologieDeNom(QStringLiteral("TD")));
    const uint32_t aucun = Modele(modeles, QStringLiteral("modèle2"), typologies.TypologieParDefaut());
    ASSERT_NE(base.Base().Convertisseurs(), nullptr);
    ASSERT_TRUE(
        base.Base().Convertisseurs()->ContainsKey(QStringLiteral("ReporterDureeDeTypologieSurModeleAvant12_0_0")));
    base.Base().Convertisseurs()->TraiterPostTable(&TXiModeleCours::Classe(), erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // The templates take the durations of their typologies ("TD" keeps its presence as it was); each
    // typology without a template gets one named after the first free number, in the typologies'
    // order, with the duration and a mandatory presence when it had one.
    EXPECT_EQ(modeles.ArticleExistant(td).Duree, 6);
    EXPECT_FALSE(modeles.ArticleExistant(td).PresenceObligatoire);
    EXPECT_EQ(modeles.ArticleExistant(aucun).Duree, 3);
    QStringList obtenus;
    TCardinalDynArray numeros;
    modeles.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : std::as_const(numeros)) {
        const TypeModeleCours& m = modeles.ArticleExistant(numero);
        if (numero != td && numero != aucun)
            obtenus.append(m.Nom + QLatin1Char('=') + typologies.ArticleExistant(m.NumeroTypologie).Nom +
                           QLatin1Char('/') + QString::number(m.Duree) + (m.PresenceObligatoire ? "!" : ""));
    }
    EXPECT_EQ(obtenus, (QStringList{QStringLiteral("Modèle3=Amphi/12!"), QStringLiteral("Modèle4=Libre/4")}));
}

TEST(NetTypologiesCours, AucunConvertisseurDes12) {
    test::TBaseLiensEssai base;
    base.Version({12, 0, 0, 0});
    EXPECT_STREQ(base.Table("TYPOLOGIECOURS").ClassType().FNom, "TNetTypologieCours");
    ASSERT_NE(base.Base().Convertisseurs(), nullptr);
    EXPECT_FALSE(
        base.Base().Convertisseurs()->ContainsKey(QStringLiteral("ReporterDureeDeTypologieSurModeleAvant12_0_0")));
}

} // namespace
} // namespace nettypologiescours_test
} // namespace zv
