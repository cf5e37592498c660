#include "application/identity/choixlangue.h"

#include <gtest/gtest.h>

namespace zv {
namespace choixlangue_test {
namespace {

using L = TypeChoixLangue;

TEST(ChoixLangue, NomsEtLocales) {
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(L::CL_LangueFrancais), QStringLiteral("Français"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(L::CL_LangueAnglais), QStringLiteral("English"));
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToStr(L(7)), QStringLiteral("???"));
    EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(QStringLiteral("Italiano")), L::CL_LangueItalien);
    EXPECT_EQ(TChoixLangue::StrToTypeChoixLangue(QStringLiteral("english")), L::CL_LangueFrancais);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToLCID(L::CL_LangueItalien), 1040u);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueToLCID(L(7)), 1036u);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueDeLocale(QStringLiteral("2057")), L::CL_LangueAnglais);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueDeLocale(QStringLiteral("1031")), L::CL_LangueFrancais);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueDeLocale(QStringLiteral("abc")), L::CL_LangueFrancais);
    EXPECT_EQ(TChoixLangue::TypeChoixLangueEnCours(), L::CL_LangueFrancais);
}

TEST(ChoixLangue, NomsDesProduits) {
    EXPECT_EQ(NomProduit(uint8_t(132)), QStringLiteral("ZORVANE"));
    EXPECT_EQ(NomProduit(TypeProduitMaravel::PMV_OUTIL), QStringLiteral("OUTIL"));
    EXPECT_EQ(NomProduit(TypeProduitMaravel::PMV_NONASSIGNE), QString());
    EXPECT_EQ(NomProduit(uint8_t(40)), QString());
    EXPECT_EQ(NomProduitEnvoyeur(TypeProduitMaravel::PMV_VORNIK), QString());
    EXPECT_EQ(NomProduitEnvoyeur(TypeProduitMaravel::PMV_TIROSCO), QStringLiteral("TIROSCO"));
    EXPECT_EQ(NomProduitEnvoyeur(TypeProduitMaravel::PMV_ZV), QStringLiteral("ZORVANE"));
}

TEST(ChoixLangue, ParametresNoteParDefaut) {
    TypeParametresNote p;
    p.AfficherClassementEleve = true;
    p.ListeGenresAAfficher.Add(3);
    p.InitialiserParametresNote();
    EXPECT_TRUE(p.AfficherMoyenneBrute);
    EXPECT_FALSE(p.AfficherClassementEleve);
    EXPECT_FALSE(p.AfficherNbNotesSupAMoyenneClasse);
    EXPECT_FALSE(p.AfficherNbNotesSupADix);
    EXPECT_TRUE(p.AfficherColonnesSousServices);
    EXPECT_TRUE(p.AfficherParOrdreChronologique);
    EXPECT_FALSE(p.AfficherAnciensEleves);
    EXPECT_EQ(p.ListeGenresAAfficher.Count(), 0);
}

} // namespace
} // namespace choixlangue_test
} // namespace zv
