#include "ui/skins/couleurs.h"

#include "ui/skins/graphiques.h"
#include "ui/skins/testsupportskins.h"

#include <bit>

namespace zv {
namespace couleurs_test {

using test::BitmapDe;
using U = TUtilitairesCouleur;

TEST(Couleurs, OctetsDUneCouleurEtDUnPixel) {
    const TypeCouleurRGB c = U::GetRGB(0x00336699);
    EXPECT_EQ(c.Rouge, 0x99);
    EXPECT_EQ(c.Vert, 0x66);
    EXPECT_EQ(c.Bleu, 0x33);
    EXPECT_EQ(c.Reserved, 0);
    EXPECT_EQ(U::SetRGB(c), 0x00336699u);
    // The reserved byte is dropped, and a system colour's top byte is not a colour byte.
    EXPECT_EQ(U::SetRGB(TypeCouleurRGB{0x33, 0x66, 0x99, 0x7F}), 0x00336699u);
    EXPECT_EQ(U::GetRGB(0xFF000010).Rouge, 0x10);
    // In memory a pixel is blue, green, red, reserved.
    const uint32_t mot = 0x00112233;
    EXPECT_EQ(U::SetRGB(std::bit_cast<TypeCouleurRGB>(mot)), 0x00332211u);
}

TEST(Couleurs, VersTeinteSaturationLuminositeEtValeur) {
    const struct {
        TColor Couleur;
        double H, S, L, HV, SV, V;
    } cas[] = {
        {0x0000FF, 0, 100, 50, 0, 100, 100},   // red
        {0x00FF00, 120, 100, 50, 120, 100, 100},
        {0xFF0000, 240, 100, 50, 240, 100, 100},
        {0xFFFFFF, 0, 0, 100, 0, 0, 100},
        {0x000000, 0, 0, 0, 0, 0, 0},
        {0x808080, 0, 0, 50, 0, 0, 50},
        // Olive's darkest shade: the values the recolouring curves rest on.
        {0x0A6663, 62, 82, 22, 62, 90, 40},
    };
    for (const auto& c : cas) {
        double h, s, l;
        U::RGBtoHSL(c.Couleur, h, s, l);
        EXPECT_EQ(h, c.H) << std::hex << c.Couleur;
        EXPECT_EQ(s, c.S) << std::hex << c.Couleur;
        EXPECT_EQ(l, c.L) << std::hex << c.Couleur;
        U::RGBtoHSV(c.Couleur, h, s, l);
        EXPECT_EQ(h, c.HV) << std::hex << c.Couleur;
        EXPECT_EQ(s, c.SV) << std::hex << c.Couleur;
        EXPECT_EQ(l, c.V) << std::hex << c.Couleur;
    }
}

TEST(Couleurs, DepuisTeinteSaturationLuminositeEtValeur) {
    EXPECT_EQ(U::HSLtoRGB(0, 100, 50), 0x000000FFu);
    EXPECT_EQ(U::HSLtoRGB(120, 100, 25), 0x00008000u);
    // No saturation: a grey whatever the hue.
    for (const double h : {0.0, 90.0, 200.0, 360.0})
        EXPECT_EQ(U::HSLtoRGB(h, 0, 50), 0x00808080u) << h;
    EXPECT_EQ(U::HSVtoRGB(0, 100, 100), 0x000000FFu);
    // 360 is the sixth sector, not folded back to 0: red and blue at full value.
    EXPECT_EQ(U::HSVtoRGB(360, 100, 100), 0x00FF00FFu);
    EXPECT_EQ(U::HSVtoRGB(240, 100, 100), 0x00FF0000u);
    EXPECT_EQ(U::HSVtoRGB(77, 0, 40), 0x00666666u);
    // Halves round to even: 0.5 x 255 = 127.5 gives 128, 0.3 x 255 = 76.5 gives 76.
    EXPECT_EQ(U::HSVtoRGB(0, 0, 50), 0x00808080u);
    EXPECT_EQ(U::HSVtoRGB(0, 0, 30), 0x004C4C4Cu);
}

TEST(Couleurs, NiveauxDeGris) {
    EXPECT_TRUE(U::EstUnNiveauDeGris(TColor(0x00808080)));
    EXPECT_TRUE(U::EstUnNiveauDeGris(TColor(0xFF808080)));
    EXPECT_FALSE(U::EstUnNiveauDeGris(TColor(0xFF000010)));
    EXPECT_TRUE(U::CouleursIdentique(TypeCouleurRGB{1, 2, 3, 0}, TypeCouleurRGB{1, 2, 3, 9}));
    EXPECT_FALSE(U::CouleursIdentique(TypeCouleurRGB{1, 2, 3, 0}, TypeCouleurRGB{1, 2, 4, 0}));
}

TEST(Couleurs, CouleurDominante) {
    // Top row blue, red; bottom row red, blue: the bottom row is counted first, so blue reaches
    // two first.
    auto b = BitmapDe({{0xFF0000, 0x0000FF}, {0x0000FF, 0xFF0000}});
    EXPECT_EQ(U::CouleurDominante(*b), 0x00FF0000u);
    auto c = BitmapDe({{0x0000FF, 0xFF0000}, {0xFF0000, 0x0000FF}});
    EXPECT_EQ(U::CouleurDominante(*c), 0x000000FFu);
    auto d = BitmapDe({{0x00FF00, 0x0000FF, 0x0000FF}, {0x00FF00, 0x00FF00, 0x0000FF}});
    EXPECT_EQ(U::CouleurDominante(*d), 0x0000FF00u);
    TBitmap vide;
    EXPECT_EQ(U::CouleurDominante(vide), 0u);
}

TEST(Couleurs, ColorToTripleResoutLesCouleursSysteme) {
    const TRGBTriple t = TMethodesConversionGraphique::ColorToTriple(0x00336699);
    EXPECT_EQ(t.rgbtRed, 0x99);
    EXPECT_EQ(t.rgbtGreen, 0x66);
    EXPECT_EQ(t.rgbtBlue, 0x33);
    // The window text colour is the palette's.
    const QColor texte = QApplication::palette().color(QPalette::WindowText);
    const TRGBTriple s = TMethodesConversionGraphique::ColorToTriple(clWindowText);
    EXPECT_EQ(s.rgbtRed, texte.red());
    EXPECT_EQ(s.rgbtGreen, texte.green());
    EXPECT_EQ(s.rgbtBlue, texte.blue());
}

} // namespace couleurs_test
} // namespace zv
