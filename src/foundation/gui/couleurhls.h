#pragma once
// Colours between red-green-blue and hue-lightness-saturation on the integer scale of the Windows
// colour dialog, and the colours that screens derive from the user's colours so that texts and
// highlights stay readable.

#include <QtGui/QColor>

#include <cstdint>

namespace zv {

// Each field from 0 to HLSMAX. A grey has no hue: it is given as 160.
struct TypeCouleurHLS {
    uint16_t Teinte;
    uint16_t Luminosite;
    uint16_t Saturation;
    friend bool operator==(const TypeCouleurHLS&, const TypeCouleurHLS&) = default;
};

constexpr int32_t HLSMAX = 240;
constexpr int32_t RGBMAX = 255;

TypeCouleurHLS RGBVersHLS(const QColor& ACouleur);
QColor HLSVersRGB(const TypeCouleurHLS& AHLS);
// One component from the two magnitudes of HLSVersRGB and a hue (brought into 0..240 first).
int32_t TeinteVersRGB(int32_t N1, int32_t N2, int32_t H);

// ACouleur with its lightness moved half-way to white when AEclaircir; otherwise unchanged.
QColor CouleurEclaircie(bool AEclaircir, const QColor& ACouleur);
// ACouleur made readable on AFond: light (lightness 210) on a dark background, otherwise 30 darker.
QColor CouleurContrastee(const QColor& ACouleur, const QColor& AFond);
// White or black text for the background AFond.
QColor CouleurTexteContrastee(const QColor& AFond);

} // namespace zv
