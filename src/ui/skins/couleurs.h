#pragma once
// Colour arithmetic of the skins: the platform's 32-bit colour values ($00BBGGRR, red in the low
// byte) and the pixels of 32-bit bitmaps (blue, green, red, reserved in memory), red-green-blue to
// and from hue-saturation-lightness and hue-saturation-value, grey tests and the dominant colour of
// a bitmap.
//
// The HSL and HSV conversions compute in single precision and round halves to even, so that the
// recoloured pictures come out the same to the unit on every machine.

#include <cstdint>

namespace zv {

class TBitmap;

// A colour: $00BBGGRR, or a system colour $FF0000nn (index nn of the system colour table).
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clFuchsia = 0xFF00FF;
// System colours (resolved by ColorToRGB only).
constexpr TColor clScrollBar = 0xFF000000;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clBtnShadow = 0xFF000010;
constexpr TColor clBtnText = 0xFF000012;
constexpr TColor clWindow = 0xFF000005;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clHighlight = 0xFF00000D;
constexpr TColor clHighlightText = 0xFF00000E;
constexpr TColor clBtnHighlight = 0xFF000014;

// One pixel of a 32-bit bitmap as laid out in memory; read as a little-endian word, $RRRRGGBB
// with Reserved on top.
struct TypeCouleurRGB {
    uint8_t Bleu = 0;
    uint8_t Vert = 0;
    uint8_t Rouge = 0;
    uint8_t Reserved = 0;
    friend bool operator==(const TypeCouleurRGB&, const TypeCouleurRGB&) = default;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

struct TRGBTriple {
    uint8_t rgbtBlue = 0;
    uint8_t rgbtGreen = 0;
    uint8_t rgbtRed = 0;
};

// A system colour as the current palette gives it; a plain colour unchanged (its top byte cleared).
TColor ColorToRGB(TColor AColor);

class TUtilitairesCouleur {
public:
    TUtilitairesCouleur() = delete;

    static TypeCouleurRGB GetRGB(TColor ACol) noexcept {
        return TypeCouleurRGB{static_cast<uint8_t>(ACol >> 16), static_cast<uint8_t>(ACol >> 8),
                              static_cast<uint8_t>(ACol), 0};
    }
    static TColor SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) noexcept {
        return TColor(AR) | (TColor(AG) << 8) | (TColor(AB) << 16);
    }
    static TColor SetRGB(const TypeCouleurRGB& ARGB) noexcept { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

    // Hue 0 to 360, saturation, lightness and value 0 to 100, whole numbers.
    static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
    static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
    static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
    // A hue of 360 is not folded back to 0: it takes the sixth sector (red and blue at full value).
    static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

    static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) noexcept {
        return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
    }
    // The three low bytes only: a system colour is not resolved.
    static bool EstUnNiveauDeGris(TColor AColor) noexcept { return EstUnNiveauDeGris(GetRGB(AColor)); }
    // The three colour bytes; Reserved is ignored.
    static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) noexcept {
        return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
    }

    // The most frequent pixel, counted bottom row first, each row left to right; of colours with
    // the same count, the one that reached it first. Black for an empty bitmap. The bitmap is made
    // 32 bits per pixel.
    static TColor CouleurDominante(TBitmap& ABitmap);
};

class TMethodesConversionGraphique {
public:
    TMethodesConversionGraphique() = delete;
    // The colour resolved by ColorToRGB, split into its bytes.
    static TRGBTriple ColorToTriple(TColor AColor);
};

} // namespace zv
