// The subject selection's sort ranks and the choice between wishes and availabilities.

#include "preferences/blocks/parametresselectiontri.h"

#include "foundation/types/version.h"
#include "preferences/bags/testsupportpreferences.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresselectiontri_test {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;

const TypeVersion cVersion = TypeVersion::Create({12, 0, 0, 0});

TEST(ParametresSelectionTri, SeuleUneAutreValeurMarqueLeBloc) {
    TParametresUtilisateurSelectionTri tri;
    tri.SetRangTri1SelectionMatiere(0);
    tri.SetRangTri2SelectionMatiere(0);
    EXPECT_FALSE(tri.SontModifies());
    tri.SetRangTri2SelectionMatiere(4);
    EXPECT_TRUE(tri.SontModifies());

    TParametreVoeuxEtIndispo voeux;
    EXPECT_EQ(voeux.GenreAffectationDispo(), TypeGenreDisponibilite::GRDisponibilite);
    voeux.SetGenreAffectationDispo(TypeGenreDisponibilite::GRDisponibilite);
    EXPECT_FALSE(voeux.SontModifies());
    voeux.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);
    EXPECT_TRUE(voeux.SontModifies());
    voeux.Reset();
    EXPECT_FALSE(voeux.SontModifies());
}

TEST(ParametresSelectionTri, FormesStockeesOctetPourOctet) {
    TParametresUtilisateurSelectionTri tri;
    tri.SetRangTri1SelectionMatiere(3);
    tri.SetRangTri2SelectionMatiere(7);
    TParametreVoeuxEtIndispo voeux;
    voeux.SetGenreAffectationDispo(TypeGenreDisponibilite::GRVoeu);
    TMemoryStream flux;
    tri.Ecrire(FormateurPreferences(&flux).get());
    voeux.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), OctetsGoldenPreferences("selectiontri.hex").toHex());

    TParametresUtilisateurSelectionTri triLu;
    TParametreVoeuxEtIndispo voeuxLu;
    TMemoryStream lecture(OctetsGoldenPreferences("selectiontri.hex"));
    triLu.Lire(FormateurPreferences(&lecture).get(), cVersion);
    voeuxLu.Lire(FormateurPreferences(&lecture).get(), cVersion);
    EXPECT_EQ(triLu.RangTri1SelectionMatiere(), 3u);
    EXPECT_EQ(triLu.RangTri2SelectionMatiere(), 7u);
    EXPECT_EQ(voeuxLu.GenreAffectationDispo(), TypeGenreDisponibilite::GRVoeu);
    EXPECT_FALSE(triLu.SontModifies() || voeuxLu.SontModifies());
}

TEST(ParametresSelectionTri, FluxEndommageNeChangeRien) {
    TParametresUtilisateurSelectionTri tri;
    tri.SetRangTri1SelectionMatiere(1);
    TMemoryStream tronque(test::Hex("0300000007"));
    EXPECT_EQ(test::MessageDe([&] { tri.Lire(FormateurPreferences(&tronque).get(), cVersion); }),
              QStringLiteral("Erreur de lecture du flux"));
    EXPECT_EQ(tri.RangTri1SelectionMatiere(), 1u);
    EXPECT_EQ(tri.RangTri2SelectionMatiere(), 0u);

    const char* const cas[] = {"02000000", "FFFFFFFF", "010000"};
    for (const char* octets : cas) {
        TParametreVoeuxEtIndispo voeux;
        TMemoryStream flux(test::Hex(octets));
        EXPECT_EQ(test::MessageDe([&] { voeux.Lire(FormateurPreferences(&flux).get(), cVersion); }),
                  QStringLiteral("Erreur de lecture du flux"))
            << octets;
        EXPECT_EQ(voeux.GenreAffectationDispo(), TypeGenreDisponibilite::GRDisponibilite) << octets;
    }
}

} // namespace parametresselectiontri_test
} // namespace zv
