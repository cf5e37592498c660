#include "foundation/gui/couleurhls.h"

#include <algorithm>

namespace zv {

// Every division truncates toward zero, as the dialog's own arithmetic does.

TypeCouleurHLS RGBVersHLS(const QColor& ACouleur) {
    const QColor rgb = ACouleur.toRgb();
    const int32_t R = rgb.red(), G = rgb.green(), B = rgb.blue();
    const int32_t cMax = std::max({R, G, B}), cMin = std::min({R, G, B});
    const int32_t L = ((cMax + cMin) * HLSMAX + RGBMAX) / (2 * RGBMAX);
    int32_t H, S;
    if (cMax == cMin) {
        S = 0;
        H = HLSMAX * 2 / 3;
    } else {
        const int32_t ecart = cMax - cMin;
        if (L <= HLSMAX / 2)
            S = (ecart * HLSMAX + (cMax + cMin) / 2) / (cMax + cMin);
        else
            S = (ecart * HLSMAX + (2 * RGBMAX - cMax - cMin) / 2) / (2 * RGBMAX - cMax - cMin);
        const int32_t Rd = ((cMax - R) * (HLSMAX / 6) + ecart / 2) / ecart;
        const int32_t Gd = ((cMax - G) * (HLSMAX / 6) + ecart / 2) / ecart;
        const int32_t Bd = ((cMax - B) * (HLSMAX / 6) + ecart / 2) / ecart;
        if (R == cMax)
            H = Bd - Gd;
        else if (G == cMax)
            H = HLSMAX / 3 + Rd - Bd;
        else
            H = 2 * HLSMAX / 3 + Gd - Rd;
        if (H < 0)
            H += HLSMAX;
        if (H > HLSMAX)
            H -= HLSMAX;
    }
    return {uint16_t(H), uint16_t(L), uint16_t(S)};
}

int32_t TeinteVersRGB(int32_t N1, int32_t N2, int32_t H) {
    if (H < 0)
        H += HLSMAX;
    if (H > HLSMAX)
        H -= HLSMAX;
    if (H < HLSMAX / 6)
        return N1 + ((N2 - N1) * H + HLSMAX / 12) / (HLSMAX / 6);
    if (H < HLSMAX / 2)
        return N2;
    if (H < HLSMAX * 2 / 3)
        return N1 + ((N2 - N1) * (HLSMAX * 2 / 3 - H) + HLSMAX / 12) / (HLSMAX / 6);
    return N1;
}

QColor HLSVersRGB(const TypeCouleurHLS& AHLS) {
    const int32_t H = AHLS.Teinte, L = AHLS.Luminosite, S = AHLS.Saturation;
    int32_t R, G, B;
    if (S == 0) {
        R = G = B = L * RGBMAX / HLSMAX;
    } else {
        const int32_t M2 = L <= HLSMAX / 2 ? (L * (HLSMAX + S) + HLSMAX / 2) / HLSMAX
                                           : L + S - (L * S + HLSMAX / 2) / HLSMAX;
        const int32_t M1 = 2 * L - M2;
        R = (TeinteVersRGB(M1, M2, H + HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
        G = (TeinteVersRGB(M1, M2, H) * RGBMAX + HLSMAX / 2) / HLSMAX;
        B = (TeinteVersRGB(M1, M2, H - HLSMAX / 3) * RGBMAX + HLSMAX / 2) / HLSMAX;
    }
    // Fields out of their scale (a record filled by hand) must not wrap a component.
    return QColor(std::clamp(R, 0, RGBMAX), std::clamp(G, 0, RGBMAX), std::clamp(B, 0, RGBMAX));
}

QColor CouleurEclaircie(bool AEclaircir, const QColor& ACouleur) {
    if (!AEclaircir)
        return ACouleur;
    TypeCouleurHLS hls = RGBVersHLS(ACouleur);
    hls.Luminosite = uint16_t(hls.Luminosite + (HLSMAX - hls.Luminosite) / 2);
    return HLSVersRGB(hls);
}

QColor CouleurContrastee(const QColor& ACouleur, const QColor& AFond) {
    TypeCouleurHLS hls = RGBVersHLS(ACouleur);
    if (RGBVersHLS(AFond).Luminosite < 76)
        hls.Luminosite = 210;
    else
        hls.Luminosite = uint16_t(std::max(hls.Luminosite - 30, 0));
    return HLSVersRGB(hls);
}

QColor CouleurTexteContrastee(const QColor& AFond) {
    const TypeCouleurHLS hls = RGBVersHLS(AFond);
    if (hls.Luminosite <= 95 || (hls.Luminosite < 161 && hls.Teinte > 120))
        return QColor(Qt::white);
    return QColor(Qt::black);
}

} // namespace zv
