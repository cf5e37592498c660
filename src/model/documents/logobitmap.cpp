#include "model/documents/logobitmap.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace zv {

namespace logobitmap {

// The largest picture accepted: 16384 pixels a side and 64 million pixels.
constexpr int64_t cCoteMaximal = 16384;
constexpr int64_t cPixelsMaximum = 64ll * 1024 * 1024;

uint32_t Lire16(const std::vector<uint8_t>& A, size_t APosition) {
    return uint32_t(A[APosition]) | uint32_t(A[APosition + 1]) << 8;
}

uint32_t Lire32(const std::vector<uint8_t>& A, size_t APosition) {
    return Lire16(A, APosition) | Lire16(A, APosition + 2) << 16;
}

// The shift and width of a channel mask.
struct TCanal {
    uint32_t Masque = 0;
    int Decalage = 0;
    int Largeur = 0;
    explicit TCanal(uint32_t AMasque) : Masque(AMasque) {
        if (!AMasque)
            return;
        while (!(AMasque >> Decalage & 1u))
            ++Decalage;
        while (Decalage + Largeur < 32 && (AMasque >> (Decalage + Largeur) & 1u))
            ++Largeur;
    }
    uint8_t Valeur(uint32_t APixel) const {
        if (!Largeur)
            return 0;
        const uint32_t v = (APixel & Masque) >> Decalage;
        const uint32_t max = Largeur >= 32 ? 0xFFFFFFFFu : (1u << Largeur) - 1;
        return uint8_t((uint64_t(v) * 255 + max / 2) / max);
    }
};

struct TErreurJpegLogo {
    jpeg_error_mgr FGestionnaire;
    std::jmp_buf FSaut;
};

extern "C" void SortieErreurJpegLogo(j_common_ptr AInfo) {
    std::longjmp(reinterpret_cast<TErreurJpegLogo*>(AInfo->err)->FSaut, 1);
}

extern "C" void MessageJpegLogo(j_common_ptr) {}

} // namespace logobitmap

bool LireBitmap(const std::vector<uint8_t>& AOctets, TImageRGB& AImage) {
    using namespace logobitmap;
    AImage = {};
    const size_t taille = AOctets.size();
    if (taille < 14 + 12 || AOctets[0] != 'B' || AOctets[1] != 'M')
        return false;
    const uint32_t debutPixels = Lire32(AOctets, 10);
    const uint32_t tailleEntete = Lire32(AOctets, 14);
    if (tailleEntete < 12 || 14 + uint64_t(tailleEntete) > taille)
        return false;
    int64_t largeur, hauteur;
    uint32_t bits, compression = 0, couleursUtilisees = 0;
    size_t tailleCouleur = 4;
    if (tailleEntete == 12) { // core header
        largeur = Lire16(AOctets, 18);
        hauteur = int16_t(Lire16(AOctets, 20));
        bits = Lire16(AOctets, 24);
        tailleCouleur = 3;
    } else if (tailleEntete >= 40) {
        largeur = int32_t(Lire32(AOctets, 18));
        hauteur = int32_t(Lire32(AOctets, 22));
        bits = Lire16(AOctets, 28);
        compression = Lire32(AOctets, 30);
        couleursUtilisees = Lire32(AOctets, 46);
    } else {
        return false;
    }
    const bool basEnHaut = hauteur > 0;
    if (hauteur < 0)
        hauteur = -hauteur;
    if (largeur <= 0 || hauteur <= 0 || largeur > cCoteMaximal || hauteur > cCoteMaximal ||
        largeur * hauteur > cPixelsMaximum)
        return false;

    // The palette, or the channel masks.
    std::vector<uint8_t> palette;
    uint32_t masques[3] = {0, 0, 0};
    if (bits == 1 || bits == 4 || bits == 8) {
        if (compression != 0)
            return false;
        const uint32_t nombre = couleursUtilisees && couleursUtilisees <= (1u << bits) ? couleursUtilisees : 1u << bits;
        const size_t debut = 14 + tailleEntete;
        if (debut + nombre * tailleCouleur > taille)
            return false;
        for (uint32_t i = 0; i < nombre; ++i)
            for (int c = 2; c >= 0; --c) // stored blue, green, red
                palette.push_back(AOctets[debut + i * tailleCouleur + size_t(c)]);
    } else if (bits == 16 || bits == 32) {
        if (compression == 3) { // bit fields, after an info header or inside a larger one
            const size_t debut = tailleEntete >= 52 ? 14 + 40 : 14 + tailleEntete;
            if (debut + 12 > taille)
                return false;
            for (int i = 0; i < 3; ++i)
                masques[i] = Lire32(AOctets, debut + size_t(i) * 4);
        } else if (compression == 0) {
            if (bits == 16) {
                masques[0] = 0x7C00;
                masques[1] = 0x03E0;
                masques[2] = 0x001F;
            } else {
                masques[0] = 0xFF0000;
                masques[1] = 0x00FF00;
                masques[2] = 0x0000FF;
            }
        } else {
            return false;
        }
    } else if (bits != 24 || compression != 0) {
        return false;
    }

    const size_t octetsLigne = size_t((largeur * bits + 31) / 32 * 4);
    if (debutPixels > taille || octetsLigne * size_t(hauteur) > taille - debutPixels)
        return false;
    const TCanal rouge(masques[0]), vert(masques[1]), bleu(masques[2]);
    const size_t nombreCouleurs = palette.size() / 3;

    TImageRGB image;
    image.Largeur = int32_t(largeur);
    image.Hauteur = int32_t(hauteur);
    image.Pixels.resize(size_t(largeur * hauteur * 3));
    for (int64_t y = 0; y < hauteur; ++y) {
        const size_t ligne = debutPixels + size_t(basEnHaut ? hauteur - 1 - y : y) * octetsLigne;
        uint8_t* destination = image.Pixels.data() + size_t(y * largeur * 3);
        for (int64_t x = 0; x < largeur; ++x, destination += 3) {
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const size_t bit = size_t(x) * bits;
                const uint32_t octet = AOctets[ligne + bit / 8];
                const uint32_t indice = octet >> (8 - bits - bit % 8) & ((1u << bits) - 1);
                if (indice >= nombreCouleurs)
                    return false;
                std::memcpy(destination, palette.data() + indice * 3, 3);
                break;
            }
            case 24: {
                const uint8_t* p = AOctets.data() + ligne + size_t(x) * 3;
                destination[0] = p[2];
                destination[1] = p[1];
                destination[2] = p[0];
                break;
            }
            default: {
                const uint32_t pixel = bits == 16 ? Lire16(AOctets, ligne + size_t(x) * 2)
                                                  : Lire32(AOctets, ligne + size_t(x) * 4);
                destination[0] = rouge.Valeur(pixel);
                destination[1] = vert.Valeur(pixel);
                destination[2] = bleu.Valeur(pixel);
                break;
            }
            }
        }
    }
    AImage = std::move(image);
    return true;
}

bool EncoderJpeg(const TImageRGB& AImage, int32_t AQualite, std::vector<uint8_t>& AJpeg) {
    using namespace logobitmap;
    if (AImage.Largeur <= 0 || AImage.Hauteur <= 0 || AImage.Largeur > JPEG_MAX_DIMENSION ||
        AImage.Hauteur > JPEG_MAX_DIMENSION ||
        AImage.Pixels.size() != size_t(AImage.Largeur) * size_t(AImage.Hauteur) * 3)
        return false;
    // Only objects with trivial destructors live between setjmp and the libjpeg calls.
    TErreurJpegLogo erreur;
    jpeg_std_error(&erreur.FGestionnaire);
    erreur.FGestionnaire.error_exit = SortieErreurJpegLogo;
    erreur.FGestionnaire.output_message = MessageJpegLogo;
    jpeg_compress_struct info;
    unsigned char* tampon = nullptr;
    unsigned long tailleTampon = 0;
    info.err = &erreur.FGestionnaire;
    // With sides checked, only a lack of memory fails; libjpeg may then hold a buffer it does not
    // hand back, so none is freed here.
    if (setjmp(erreur.FSaut)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &tampon, &tailleTampon);
    info.image_width = JDIMENSION(AImage.Largeur);
    info.image_height = JDIMENSION(AImage.Hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, AQualite < 1 ? 1 : AQualite > 100 ? 100 : AQualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = const_cast<uint8_t*>(AImage.Pixels.data()) +
                         size_t(info.next_scanline) * size_t(AImage.Largeur) * 3;
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    AJpeg.assign(tampon, tampon + tailleTampon);
    std::free(tampon);
    return true;
}

bool BitmapVersJpeg(const std::vector<uint8_t>& ABitmap, std::vector<uint8_t>& AJpeg) {
    TImageRGB image;
    std::vector<uint8_t> jpeg;
    if (!LireBitmap(ABitmap, image) || !EncoderJpeg(image, 90, jpeg))
        return false;
    AJpeg = std::move(jpeg);
    return true;
}

} // namespace zv
