#include "foundation/gui/couleurhls.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv {
namespace couleurhls_test {
namespace {

TEST(CouleurHLS, RGBVersHLS) {
    struct Cas {
        QColor rgb;
        TypeCouleurHLS hls; // hue, lightness, saturation
    };
    const Cas cas[] = {
        {QColor(255, 0, 0), {0, 120, 240}},     {QColor(0, 255, 0), {80, 120, 240}},
        {QColor(0, 0, 255), {160, 120, 240}},   {QColor(255, 255, 0), {40, 120, 240}},
        {QColor(255, 255, 255), {160, 240, 0}}, {QColor(0, 0, 0), {160, 0, 0}},
        {QColor(128, 128, 128), {160, 120, 0}}, {QColor(128, 64, 32), {13, 75, 144}},
        {QColor(200, 220, 255), {145, 214, 240}}, {QColor(255, 0, 1), {0, 120, 240}},
        {QColor(255, 0, 128), {220, 120, 240}},
    };
    for (const Cas& c : cas) {
        const TypeCouleurHLS h = RGBVersHLS(c.rgb);
        EXPECT_EQ(h.Teinte, c.hls.Teinte) << c.rgb.name().toStdString();
        EXPECT_EQ(h.Luminosite, c.hls.Luminosite) << c.rgb.name().toStdString();
        EXPECT_EQ(h.Saturation, c.hls.Saturation) << c.rgb.name().toStdString();
    }
}

TEST(CouleurHLS, HLSVersRGB) {
    EXPECT_EQ(HLSVersRGB({0, 120, 240}), QColor(255, 0, 0));
    EXPECT_EQ(HLSVersRGB({160, 120, 240}), QColor(0, 0, 255));
    EXPECT_EQ(HLSVersRGB({160, 240, 0}), QColor(255, 255, 255));
    EXPECT_EQ(HLSVersRGB({160, 120, 0}), QColor(127, 127, 127));
    // Out of scale: components stay within 0..255.
    const QColor c = HLSVersRGB({0, 400, 400});
    EXPECT_TRUE(c.isValid());
}

TEST(CouleurHLS, TeinteVersRGB) {
    struct Cas {
        int32_t h, attendu;
    };
    // N1 = 0, N2 = 240: rising below 40, flat to 120, falling to 160, then N1; hues wrap by 240.
    const Cas cas[] = {{0, 0}, {20, 120}, {39, 234}, {40, 240}, {119, 240}, {120, 240}, {140, 120},
                       {160, 0}, {239, 0}, {-220, 120}, {260, 120}};
    for (const Cas& c : cas)
        EXPECT_EQ(TeinteVersRGB(0, 240, c.h), c.attendu) << c.h;
}

TEST(CouleurHLS, AllerRetour) {
    // Pure and fully saturated colours come back exactly, greys within one unit.
    for (const QColor& c : {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                            QColor(0, 255, 255), QColor(255, 0, 255), QColor(0, 0, 0), QColor(255, 255, 255)})
        EXPECT_EQ(HLSVersRGB(RGBVersHLS(c)), c) << c.name().toStdString();
    for (int v = 0; v <= 255; ++v) {
        const QColor c = HLSVersRGB(RGBVersHLS(QColor(v, v, v)));
        ASSERT_LE(std::abs(c.red() - v), 1) << v;
        ASSERT_EQ(c.red(), c.green());
        ASSERT_EQ(c.red(), c.blue());
    }
    // Other colours lose up to 5 units on the 0..240 scale (a mid component of a saturated colour
    // moves with the hue's steps): (0, 15, 165) comes back as (0, 17, 166).
    EXPECT_EQ(HLSVersRGB(RGBVersHLS(QColor(0, 15, 165))), QColor(0, 17, 166));
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const QColor c = HLSVersRGB(RGBVersHLS(QColor(r, g, b)));
                ASSERT_LE(std::abs(c.red() - r), 5) << r << "," << g << "," << b;
                ASSERT_LE(std::abs(c.green() - g), 5) << r << "," << g << "," << b;
                ASSERT_LE(std::abs(c.blue() - b), 5) << r << "," << g << "," << b;
            }
}

TEST(CouleurHLS, CouleurEclaircie) {
    EXPECT_EQ(CouleurEclaircie(true, Qt::black), QColor(127, 127, 127));
    EXPECT_EQ(RGBVersHLS(CouleurEclaircie(true, Qt::black)).Luminosite, 120);
    EXPECT_EQ(CouleurEclaircie(false, QColor(10, 20, 30)), QColor(10, 20, 30));
    const TypeCouleurHLS rouge = RGBVersHLS(CouleurEclaircie(true, QColor(255, 0, 0)));
    EXPECT_EQ(rouge.Luminosite, 180);
    EXPECT_EQ(rouge.Teinte, 0);
    EXPECT_EQ(RGBVersHLS(CouleurEclaircie(true, Qt::white)).Luminosite, 240);
}

TEST(CouleurHLS, CouleurContrastee) {
    const QColor couleurs[] = {Qt::black, Qt::white, QColor(255, 0, 0), QColor(20, 200, 90), QColor(128, 64, 32)};
    for (const QColor& c : couleurs) {
        const int l = RGBVersHLS(c).Luminosite;
        // On a dark background (lightness below 76): lightness 210.
        for (const QColor& fond : {QColor(Qt::black), QColor(0, 0, 150)})
            EXPECT_NEAR(RGBVersHLS(CouleurContrastee(c, fond)).Luminosite, 210, 1) << c.name().toStdString();
        // Otherwise 30 darker, not below 0.
        for (const QColor& fond : {QColor(Qt::white), QColor(0, 0, 170)})
            EXPECT_NEAR(RGBVersHLS(CouleurContrastee(c, fond)).Luminosite, std::max(l - 30, 0), 1)
                << c.name().toStdString();
    }
    // The hue stays.
    EXPECT_EQ(RGBVersHLS(CouleurContrastee(QColor(255, 0, 0), Qt::black)).Teinte, 0);
}

TEST(CouleurHLS, CouleurTexteContrastee) {
    struct Cas {
        QColor fond;
        QColor texte;
    };
    const Cas cas[] = {
        {Qt::black, Qt::white},
        {Qt::white, Qt::black},
        {QColor(0, 0, 255), Qt::white},       // L 120, H 160
        {QColor(255, 255, 0), Qt::black},     // L 120, H 40
        {QColor(128, 128, 128), Qt::white},   // grey: hue 160, L 120
        {QColor(200, 200, 200), Qt::black},   // L 188
        {QColor(100, 0, 0), Qt::white},       // L 47
        {QColor(255, 128, 128), Qt::black},   // L 180, H 0
        {QColor(190, 190, 255), Qt::black},   // L 209: above 160 even with a blue hue
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouleurTexteContrastee(c.fond), c.texte) << c.fond.name().toStdString();
}

} // namespace
} // namespace couleurhls_test
} // namespace zv
