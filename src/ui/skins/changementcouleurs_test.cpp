#include "ui/skins/changementcouleurs.h"

#include "ui/skins/graphiques.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/testsupportskins.h"

namespace zv {
namespace changementcouleurs_test {

using test::BitmapDe;
using test::CouleurPixel;
using U = TUtilitairesCouleur;

TEST(Geometrie, DroitesEtCourbes) {
    TDroitesParMorceaux courbe;
    double y = 0;
    courbe.AjoutePoint(50, 80);
    EXPECT_FALSE(courbe.CalculeYFromX(10, y)); // one point
    courbe.AjoutePoint(100, 100);
    courbe.AjoutePoint(0, 0);
    courbe.AjoutePoint(50, 10); // the first Y given for an X stays
    ASSERT_EQ(courbe.NombrePoints(), 3);
    EXPECT_EQ(courbe.Point(1).Y(), 80);
    const struct {
        double X, Y;
    } cas[] = {{25, 40}, {50, 80}, {75, 90}, {100, 100}, {120, 108}, {-10, -16}};
    for (const auto& c : cas) {
        ASSERT_TRUE(courbe.CalculeYFromX(c.X, y)) << c.X;
        EXPECT_DOUBLE_EQ(y, c.Y) << c.X;
    }
    // A vertical line and a null direction give no Y.
    EXPECT_FALSE(TDroite2D(TPoint2D(3, 0), TPoint2D(3, 9), false).CalcYFromX(3, y));
    double a, b, c;
    EXPECT_FALSE(TDroite2D().GetEquationForme(a, b, c));
    EXPECT_TRUE(TDroite2D(TPoint2D(1, 2), TPoint2D(0, 1), true).CalcYFromX(4, y));
    EXPECT_DOUBLE_EQ(y, 9);
}

// A pixel of every kind the engine treats apart: magenta, white, black, grey, a source colour and
// another colour.
class Recoloration : public ::testing::Test {
protected:
    static constexpr TColor KAutre = 0x2040A0;
    void SetUp() override {
        FOlive = JeuCouleursReference();
        FArdoise = JeuxCouleursPredefinis().at(19);
        ASSERT_EQ(FArdoise.Nom, QStringLiteral("Ardoise"));
    }
    std::unique_ptr<TBitmap> Echantillon() const {
        return BitmapDe({{clFuchsia, clWhite, clBlack}, {0x808080, FOlive.CouleurFoncee, KAutre}});
    }
    void Paires(TBitmapChangeColor& AMoteur) const {
        for (const auto shade : {&TJeuxCouleurs::CouleurSombre, &TJeuxCouleurs::CouleurFoncee, &TJeuxCouleurs::CouleurMoyen2,
                                 &TJeuxCouleurs::CouleurMoyen1, &TJeuxCouleurs::CouleurClaire,
                                 &TJeuxCouleurs::CouleurLegere, &TJeuxCouleurs::CouleurLight})
            AMoteur.AjouterCouleursEnCorrespondance(FOlive.*shade, FArdoise.*shade);
    }
    TJeuxCouleurs FOlive;
    TJeuxCouleurs FArdoise;
};

TEST_F(Recoloration, OliveVersArdoise) {
    TBitmapChangeColor moteur;
    Paires(moteur);
    // Magenta, white and black stay even as sources.
    moteur.AjouterCouleursEnCorrespondance(clFuchsia, 0x123456);
    moteur.AjouterCouleursEnCorrespondance(clWhite, 0x123456);
    auto b = Echantillon();
    ASSERT_TRUE(moteur.ChangeImage(*b));
    EXPECT_EQ(CouleurPixel(b->Image(), 0, 0), clFuchsia);
    EXPECT_EQ(CouleurPixel(b->Image(), 1, 0), clWhite);
    EXPECT_EQ(CouleurPixel(b->Image(), 2, 0), clBlack);
    EXPECT_EQ(CouleurPixel(b->Image(), 0, 1), 0x808080u);
    EXPECT_EQ(CouleurPixel(b->Image(), 1, 1), FArdoise.CouleurFoncee);
    // Another colour takes Ardoise's hue through the curves.
    double h, s, v, hd, sd, vd;
    U::RGBtoHSV(CouleurPixel(b->Image(), 2, 1), h, s, v);
    U::RGBtoHSV(FArdoise.CouleurSombre, hd, sd, vd);
    EXPECT_NEAR(h, moteur.Teinte(), 3);
    EXPECT_EQ(moteur.Teinte(), hd);
    // The curves are built once: a pair added now is an exact match but shapes nothing.
    const int32_t points = moteur.CourbeValeur().NombrePoints();
    EXPECT_GE(points, 3);
    moteur.AjouterCouleursEnCorrespondance(0x2060C0, 0x0000FF);
    auto c = BitmapDe({{0x2060C0, KAutre}});
    ASSERT_TRUE(moteur.ChangeImage(*c));
    EXPECT_EQ(moteur.CourbeValeur().NombrePoints(), points);
    EXPECT_EQ(CouleurPixel(c->Image(), 0, 0), 0x0000FFu);
    EXPECT_EQ(CouleurPixel(c->Image(), 1, 0), CouleurPixel(b->Image(), 2, 1));
}

TEST_F(Recoloration, OptionsDuMoteur) {
    // Greys recoloured when asked; magenta too once it is no longer transparent.
    {
        TBitmapChangeColor moteur;
        moteur.SetIgnoreNiveauxGris(false);
        moteur.SetTransparent(false);
        moteur.AjouterCouleursEnCorrespondance(0x808080, 0x0000FF);
        auto b = Echantillon();
        ASSERT_TRUE(moteur.ChangeImage(*b));
        EXPECT_EQ(CouleurPixel(b->Image(), 0, 1), 0x0000FFu);
        EXPECT_NE(CouleurPixel(b->Image(), 0, 0), clFuchsia);
    }
    // Only the set's own colours.
    {
        TBitmapChangeColor moteur;
        moteur.SetChangeSeulementCouleursDuJeuDeCouleur(true);
        Paires(moteur);
        auto b = Echantillon();
        ASSERT_TRUE(moteur.ChangeImage(*b));
        EXPECT_EQ(CouleurPixel(b->Image(), 1, 1), FArdoise.CouleurFoncee);
        EXPECT_EQ(CouleurPixel(b->Image(), 2, 1), KAutre);
    }
    // One pair: the destination's hue, its value where the value matches the source's.
    {
        TBitmapChangeColor moteur;
        moteur.AjouterCouleursEnCorrespondance(0x00C000, 0xC00000);
        auto b = BitmapDe({{0x40C040, 0x006000}});
        ASSERT_TRUE(moteur.ChangeImage(*b));
        double h, s, v;
        U::RGBtoHSV(CouleurPixel(b->Image(), 0, 0), h, s, v);
        EXPECT_EQ(h, 240);
        EXPECT_EQ(v, 75); // the source's value, 75, maps to the destination's, 75
        U::RGBtoHSV(CouleurPixel(b->Image(), 1, 0), h, s, v);
        EXPECT_EQ(h, 240);
        EXPECT_EQ(s, 100);
    }
    // A black destination removes the pair.
    {
        TBitmapChangeColor moteur;
        moteur.AjouterCouleursEnCorrespondance(0x00C000, 0xC00000);
        moteur.AjouterCouleursEnCorrespondance(0x00C000, 0);
        moteur.SetChangeSeulementCouleursDuJeuDeCouleur(true);
        auto b = BitmapDe({{0x00C000}});
        ASSERT_TRUE(moteur.ChangeImage(*b));
        EXPECT_EQ(CouleurPixel(b->Image(), 0, 0), 0x00C000u);
    }
    // An empty bitmap is refused.
    TBitmapChangeColor moteur;
    TBitmap vide;
    EXPECT_FALSE(moteur.ChangeImage(vide));
    EXPECT_TRUE(vide.Empty());
}

} // namespace changementcouleurs_test
} // namespace zv
