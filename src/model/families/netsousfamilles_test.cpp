// The stored sub-families and the apprentice-centre sub-families a base gets.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace netsousfamilles_test {
namespace {

using test::TOctets;

TEST(NetSousFamilles, LigneEtFamilleRequise) {
    test::TBaseLiensEssai base;
    test::TBaseXiLiens& xi = base.Xi();
    TypeFamille f;
    f.Nom = QStringLiteral("Lieux");
    const uint32_t famille = xi.XiFamille->Ajouter(f);
    const uint32_t nord = xi.XiSousFamille->Ajouter(TypeSousFamille{0, famille, QStringLiteral("Nord")});
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("SOUSFAMILLE"), nord, erreur).toHex(),
              TOctets().Ligne().Cardinal(1).Cardinal(1).Chaine(QStringLiteral("Nord")).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    test::LireLigne(base.Table("SOUSFAMILLE"), TOctets().Ligne().Cardinal(4).Cardinal(1).Chaine(QStringLiteral("Sud"))
                                                   .Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_NE(xi.XiSousFamille->SousFamilleDeFamilleEtNom(famille, QStringLiteral("Sud")), 0u);
    test::LireLigne(base.Table("SOUSFAMILLE"), TOctets().Ligne().Cardinal(5).Cardinal(8).Chaine(QStringLiteral("Est"))
                                                   .Octets,
                    erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 8")));
}

TEST(NetSousFamilles, LesSousFamillesDuCFA) {
    test::TBaseLiensEssai sansCFA;
    EXPECT_EQ(sansCFA.Xi().XiSousFamille->NbArticles(), 0);

    test::TBaseLiensEssai avecCFA(true);
    const TXiSousFamille& sousFamilles = *avecCFA.Xi().XiSousFamille;
    const uint32_t cfa = avecCFA.Xi().XiFamille->FamilleCFA();
    ASSERT_NE(cfa, 0u);
    QStringList noms;
    for (uint32_t numero : sousFamilles.SousFamillesDeFamille(cfa))
        noms.append(sousFamilles.ArticleExistant(numero).Nom);
    EXPECT_EQ(noms, (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("T1"), QStringLiteral("T2"),
                                 QStringLiteral("T3")}));
    EXPECT_NE(sousFamilles.SousFamilleCFAT2(), 0u);

    // A missing one comes back, unless no default records are wanted.
    const Ref<IGestionnaireArticlesInitiaux> gestionnaire = DeclarationNetSousFamille().FGestionnaire(&avecCFA.Xi());
    avecCFA.Xi().XiSousFamille->Supprimer(sousFamilles.SousFamilleCFAA1());
    gestionnaire->CreerArticlesObligatoires(true);
    EXPECT_EQ(sousFamilles.SousFamilleCFAA1(), 0u);
    gestionnaire->CreerArticlesObligatoires(false);
    EXPECT_NE(sousFamilles.SousFamilleCFAA1(), 0u);
}

} // namespace
} // namespace netsousfamilles_test
} // namespace zv
