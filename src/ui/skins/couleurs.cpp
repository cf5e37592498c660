#include "ui/skins/couleurs.h"

#include "foundation/containers/association.h"
#include "ui/skins/graphiques.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <cmath>

namespace zv {

namespace {

// Round half to even in single precision, the way the processor rounds by default.
float Arrondi(float A) {
    return std::nearbyint(A);
}

uint8_t Octet(float A) {
    return static_cast<uint8_t>(static_cast<int64_t>(Arrondi(A * 255.0f)) & 0xFF);
}

// Hue in 0..1 of a colour whose extremes differ (steps shared by HSL and HSV).
float TeinteDe(float R, float G, float B, float mx, float d) {
    const float dR = ((mx - R) / 6.0f + d / 2.0f) / d;
    const float dG = ((mx - G) / 6.0f + d / 2.0f) / d;
    const float dB = ((mx - B) / 6.0f + d / 2.0f) / d;
    float h;
    if (R == mx)
        h = dB - dG;
    else if (G == mx)
        h = 1.0f / 3.0f + dR - dB;
    else
        h = 2.0f / 3.0f + dG - dR;
    if (h < 0.0f)
        h += 1.0f;
    if (h > 1.0f)
        h -= 1.0f;
    return h;
}

float ComposanteDeTeinte(float m1, float m2, float h) {
    if (h < 0.0f)
        h += 1.0f;
    if (h > 1.0f)
        h -= 1.0f;
    if (6.0f * h < 1.0f)
        return m1 + (m2 - m1) * 6.0f * h;
    if (2.0f * h < 1.0f)
        return m2;
    if (3.0f * h < 2.0f)
        return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
    return m1;
}

struct TComposantes {
    float R, G, B, mn, mx, d;
};

TComposantes Composantes(TColor AColor) {
    const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
    TComposantes k;
    k.R = c.Rouge / 255.0f;
    k.G = c.Vert / 255.0f;
    k.B = c.Bleu / 255.0f;
    k.mn = std::min(k.R, std::min(k.G, k.B));
    k.mx = std::max(k.R, std::max(k.G, k.B));
    k.d = k.mx - k.mn;
    return k;
}

// The classic values of the system colour table, for the entries no palette role stands for.
constexpr TColor KCouleursSysteme[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
    0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800,
    0xF0F0F0,
};

TColor CouleurDePalette(const QColor& AColor) {
    return TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(AColor.red()), static_cast<uint8_t>(AColor.green()),
                                       static_cast<uint8_t>(AColor.blue()));
}

} // namespace

TColor ColorToRGB(TColor AColor) {
    if ((AColor & 0xFF000000) != 0xFF000000)
        return AColor & 0xFFFFFF;
    const uint32_t index = AColor & 0xFF;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QPalette palette = QGuiApplication::palette();
        switch (index) {
        case 5: return CouleurDePalette(palette.color(QPalette::Base));
        case 8: return CouleurDePalette(palette.color(QPalette::WindowText));
        case 13: return CouleurDePalette(palette.color(QPalette::Highlight));
        case 14: return CouleurDePalette(palette.color(QPalette::HighlightedText));
        case 15: return CouleurDePalette(palette.color(QPalette::Button));
        case 18: return CouleurDePalette(palette.color(QPalette::ButtonText));
        default: break;
        }
    }
    return index < std::size(KCouleursSysteme) ? KCouleursSysteme[index] : 0;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
    const TComposantes k = Composantes(AColor);
    const float l = (k.mx + k.mn) / 2.0f;
    float h = 0.0f;
    float s = 0.0f;
    if (k.d != 0.0f) {
        s = l < 0.5f ? k.d / (k.mx + k.mn) : k.d / (2.0f - k.mx - k.mn);
        h = TeinteDe(k.R, k.G, k.B, k.mx, k.d);
    }
    ATeinte = Arrondi(h * 360.0f);
    ASaturation = Arrondi(s * 100.0f);
    ALuminance = Arrondi(l * 100.0f);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
    const float h = static_cast<float>(ATeinte) / 360.0f;
    const float s = static_cast<float>(ASaturation) / 100.0f;
    const float l = static_cast<float>(ALuminance) / 100.0f;
    float r = l, g = l, b = l;
    if (s != 0.0f) {
        const float m2 = l < 0.5f ? l * (1.0f + s) : (l + s) - s * l;
        const float m1 = 2.0f * l - m2;
        r = ComposanteDeTeinte(m1, m2, h + 1.0f / 3.0f);
        g = ComposanteDeTeinte(m1, m2, h);
        b = ComposanteDeTeinte(m1, m2, h - 1.0f / 3.0f);
    }
    return SetRGB(Octet(r), Octet(g), Octet(b));
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
    const TComposantes k = Composantes(AColor);
    float h = 0.0f;
    float s = 0.0f;
    if (k.d != 0.0f) {
        s = k.d / k.mx;
        h = TeinteDe(k.R, k.G, k.B, k.mx, k.d);
    }
    ATeinte = Arrondi(h * 360.0f);
    ASaturation = Arrondi(s * 100.0f);
    AValue = Arrondi(k.mx * 100.0f);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
    const float h = static_cast<float>(ATeinte) / 360.0f;
    const float s = static_cast<float>(ASaturation) / 100.0f;
    const float v = static_cast<float>(AValue) / 100.0f;
    float r = v, g = v, b = v;
    if (s != 0.0f) {
        const float h6 = h * 6.0f;
        const float fi = std::floor(h6);
        const int32_t i = static_cast<int32_t>(fi);
        const float f = h6 - fi;
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (i) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
        }
    }
    return SetRGB(Octet(r), Octet(g), Octet(b));
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap& ABitmap) {
    ABitmap.PixelFormat32();
    const QImage& image = ABitmap.Image();
    const Ref<TAssociationCardinalCardinal> comptes = Creer<TAssociationCardinalCardinal>(0u, false);
    TColor meilleure = 0;
    uint32_t meilleurCompte = 0;
    // Bottom row first, as the rows lie in a bottom-up bitmap.
    for (int32_t y = image.height() - 1; y >= 0; --y) {
        const auto* ligne = reinterpret_cast<const TypeCouleurRGB*>(image.constScanLine(y));
        for (int32_t x = 0; x < image.width(); ++x) {
            const TColor c = SetRGB(ligne[x]);
            const uint32_t n = comptes->GetValeur(c) + 1;
            comptes->SetValeur(c, n);
            if (n > meilleurCompte) {
                meilleurCompte = n;
                meilleure = c;
            }
        }
    }
    return meilleure;
}

TRGBTriple TMethodesConversionGraphique::ColorToTriple(TColor AColor) {
    const TColor c = ColorToRGB(AColor);
    TRGBTriple t;
    t.rgbtRed = static_cast<uint8_t>(c);
    t.rgbtGreen = static_cast<uint8_t>(c >> 8);
    t.rgbtBlue = static_cast<uint8_t>(c >> 16);
    return t;
}

} // namespace zv
