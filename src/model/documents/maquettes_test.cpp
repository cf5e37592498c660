// Report-card and transcript layouts: option sets as numbers, the default layout, the defaults of
// a new layout.

#include "model/documents/testsupportdocuments.h"

#include <gtest/gtest.h>

namespace zv {
namespace maquettes_test {
namespace {

using S = TypeOptionsServiceEtMoyennePourBulletin;

TEST(Maquettes, EnsembleVersCardinalDonneLeBitDeChaqueOption) {
    EXPECT_EQ(TMethodesEnsembleServiceEtMoyennePourBulletin::EnsembleVersCardinal({}), 0u);
    EXPECT_EQ(TMethodesEnsembleServiceEtMoyennePourBulletin::EnsembleVersCardinal({S::TOSMB_AutoriserCorrection}), 65536u);
    EXPECT_EQ(TMethodesEnsembleServiceEtMoyennePourBulletin::EnsembleVersCardinal(
                  {S::TOSMB_AfficherECTS, S::TOSMB_AfficherMoyennesParGenre}),
              0x20001u);
    EXPECT_EQ(TMethodesEnsembleAffichageElevePourReleveEtBulletin::EnsembleVersCardinal(
                  {TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherDateNaissance,
                   TypeOptionsAffichageElevePourReleveEtBulletin::TOAERB_AfficherCoordinateurPedagogique}),
              0x81u);
    EXPECT_EQ(TMethodesEnsembleVieScolairePourReleveEtBulletin::EnsembleVersCardinal(
                  {TypeOptionsVieScolairePourReleveEtBulletin::TOVSRB_AfficherHeuresCoursObligatoireManques}),
              4u);
    EXPECT_EQ(TMethodesEnsembleDevoirsPourReleve::EnsembleVersCardinal(
                  {TypeOptionsDevoirsPourReleve::TODR_AfficherDateDevoir}),
              64u);
    // The four bytes the files keep.
    static_assert(sizeof(TypeEnsembleOptionServiceEtMoyennePourBulletin) == 4);
    static_assert(sizeof(TypeEnsembleOptionServiceEtMoyennePourBulletinAvant12_0_0) == 2);
}

TEST(Maquettes, UnNouveauBulletinSuitLEntetePrincipal) {
    test::TBaseDocumentsEssai base;
    TXiMaquetteBulletin& bulletins = *base.Xi().XiMaquetteBulletin;
    TypeMaquetteBulletin b;
    bulletins.InitialiserArticle(b);
    EXPECT_EQ(b.NumeroEntete, base.Xi().XiEntete->NumeroEntetePrincipal());
    EXPECT_NE(b.NumeroEntete, 0u);
    EXPECT_EQ(b.Titre, QStringLiteral("Bulletin du <<Période>>"));
    EXPECT_EQ(b.NomEntete, QStringLiteral("MARAVEL"));
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageEleve), 0x41u);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageDestinataire), 0x0Du);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageServiceEtMoyenne), 0x1868u);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageQuelsServices), 0xFFu);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageQuelsSousServices), 0xFFu);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageVieScolaire), 2u);
    EXPECT_EQ(EnsembleOptionsVersCardinal(b.OptionsAffichageAppreciation), 3u);
    EXPECT_EQ(b.LibelleAppreciation, QStringLiteral("Appréciations"));
    EXPECT_EQ(b.LibelleMoyenneCorrigee, QStringLiteral("Moyenne corrigée"));
    EXPECT_EQ(b.NomSignataire, QStringLiteral("Le chef d'établissement"));

    TypeMaquetteReleve r;
    base.Xi().XiMaquetteReleve->InitialiserArticle(r);
    EXPECT_EQ(r.Titre, QStringLiteral("Relevé du <<Période>>"));
    EXPECT_EQ(EnsembleOptionsVersCardinal(r.OptionsAffichageDestinataire), 0x05u);
    EXPECT_EQ(EnsembleOptionsVersCardinal(r.OptionsAffichageDevoirs), 0x30u);
    EXPECT_EQ(r.NumeroEntete, b.NumeroEntete);
}

TEST(Maquettes, LePremierParDefautEstSeulProtege) {
    test::TBaseDocumentsEssai base;
    TXiMaquetteBulletin& bulletins = *base.Xi().XiMaquetteBulletin;
    const uint32_t standard = bulletins.MaquetteParDefaut();
    ASSERT_NE(standard, 0u);
    EXPECT_EQ(bulletins.LibelleDeMaquette(standard), QStringLiteral("Standard"));
    EXPECT_FALSE(bulletins.CorrectionAutorisee(standard));

    TypeMaquetteBulletin b;
    bulletins.InitialiserArticle(b);
    b.Libelle = QStringLiteral("Autre");
    b.EstParDefaut = true;
    b.OptionsAffichageServiceEtMoyenne = {S::TOSMB_AutoriserCorrection};
    const uint32_t autre = bulletins.Ajouter(b);
    EXPECT_EQ(bulletins.MaquetteParDefaut(), standard);
    EXPECT_FALSE(bulletins.EstSupprimable(standard));
    EXPECT_TRUE(bulletins.EstSupprimable(autre));
    EXPECT_TRUE(bulletins.CorrectionAutorisee(autre));
    EXPECT_FALSE(bulletins.CorrectionAutorisee(9999));
    EXPECT_EQ(bulletins.MaquetteDeLibelle(QStringLiteral("Autre")), autre);
    EXPECT_EQ(bulletins.LibelleDeMaquette(9999), QString());
}

} // namespace
} // namespace maquettes_test
} // namespace zv
