#include "foundation/gui/jpegimage.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"

#include <QtGui/QImageReader>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace zv {

namespace {

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the
// caller's setjmp. Between setjmp and the libjpeg calls, only objects with trivial destructors are
// created, so the jump skips no destructor.
struct TErreurJpeg {
    jpeg_error_mgr FGestionnaire;
    std::jmp_buf FSaut;
    char FMessage[JMSG_LENGTH_MAX];
};

extern "C" void SortieErreurJpeg(j_common_ptr AInfo) {
    auto* erreur = reinterpret_cast<TErreurJpeg*>(AInfo->err);
    (*AInfo->err->format_message)(AInfo, erreur->FMessage);
    std::longjmp(erreur->FSaut, 1);
}

// Warnings (such as data ending early, whose missing part decodes grey) are not printed.
extern "C" void MessageJpeg(j_common_ptr) {}

void InitialiserErreur(TErreurJpeg& AErreur) {
    jpeg_std_error(&AErreur.FGestionnaire);
    AErreur.FGestionnaire.error_exit = SortieErreurJpeg;
    AErreur.FGestionnaire.output_message = MessageJpeg;
    AErreur.FMessage[0] = '\0';
}

[[noreturn]] void LeverErreur(const char* AMessage) {
    throw Exception(QStringLiteral("Erreur JPEG : %1").arg(QString::fromLatin1(AMessage)));
}

// Qt's limit for the pictures its readers decode (in MiB), applied to JPEG too, so that damaged
// or hostile dimensions never make a huge allocation.
bool TailleAdmise(int64_t ALargeur, int64_t AHauteur) {
    const int limite = QImageReader::allocationLimit();
    return limite <= 0 || ALargeur * AHauteur * 4 <= int64_t(limite) * 1024 * 1024;
}

bool Decoder(const QByteArray& ADonnees, QImage& AImage, std::vector<uint8_t>& ALigne, TErreurJpeg& AErreur) {
    jpeg_decompress_struct info;
    info.err = &AErreur.FGestionnaire;
    if (setjmp(AErreur.FSaut)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(ADonnees.constData()),
                 static_cast<unsigned long>(ADonnees.size()));
    jpeg_read_header(&info, TRUE);
    const bool cmjn = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmjn ? JCS_CMYK : JCS_RGB;
    if (!TailleAdmise(info.image_width, info.image_height)) {
        std::snprintf(AErreur.FMessage, sizeof AErreur.FMessage, "image trop grande (%ux%u)",
                      unsigned(info.image_width), unsigned(info.image_height));
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const int largeur = int(info.output_width), hauteur = int(info.output_height);
    AImage = QImage(largeur, hauteur, QImage::Format_RGB888);
    if (AImage.isNull()) {
        std::snprintf(AErreur.FMessage, sizeof AErreur.FMessage, "mémoire insuffisante");
        jpeg_destroy_decompress(&info);
        return false;
    }
    ALigne.resize(size_t(largeur) * 4);
    while (info.output_scanline < info.output_height) {
        uchar* destination = AImage.scanLine(int(info.output_scanline));
        JSAMPROW ligne = cmjn ? ALigne.data() : destination;
        jpeg_read_scanlines(&info, &ligne, 1);
        if (cmjn) {
            // Adobe writes its CMYK inverted.
            const bool inverse = info.saw_Adobe_marker;
            for (int x = 0; x < largeur; ++x) {
                const uint8_t* p = ALigne.data() + 4 * x;
                const int k = inverse ? p[3] : 255 - p[3];
                for (int c = 0; c < 3; ++c)
                    destination[3 * x + c] = uint8_t((inverse ? p[c] : 255 - p[c]) * k / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool Encoder(const QImage& ABitmap, int32_t AQualite, unsigned char** ATampon, unsigned long* ATaille,
             TErreurJpeg& AErreur) {
    jpeg_compress_struct info;
    info.err = &AErreur.FGestionnaire;
    if (setjmp(AErreur.FSaut)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, ATampon, ATaille);
    info.image_width = JDIMENSION(ABitmap.width());
    info.image_height = JDIMENSION(ABitmap.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, AQualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = const_cast<uchar*>(ABitmap.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

void TJPEGImage::SetCompressionQuality(int32_t AQualite) {
    FQualite = std::clamp(AQualite, 1, 100);
}

void TJPEGImage::LoadFromStream(TStream& AFlux) {
    const int64_t reste = AFlux.GetSize() - AFlux.GetPosition();
    QByteArray donnees;
    if (reste > 0) {
        donnees.resize(qsizetype(reste));
        donnees.resize(qsizetype(AFlux.Read(donnees.data(), reste)));
    }
    LoadFromData(donnees);
}

void TJPEGImage::LoadFromData(const QByteArray& ADonnees) {
    QImage image;
    std::vector<uint8_t> ligne;
    TErreurJpeg erreur;
    InitialiserErreur(erreur);
    if (!Decoder(ADonnees, image, ligne, erreur))
        LeverErreur(erreur.FMessage);
    FDonnees = ADonnees;
    FBitmap = image;
}

void TJPEGImage::SaveToStream(TStream& AFlux) const {
    AFlux.WriteBuffer(FDonnees.constData(), FDonnees.size());
}

void TJPEGImage::Assign(const QImage& ABitmap) {
    if (ABitmap.isNull() || ABitmap.width() < 1 || ABitmap.height() < 1)
        LeverErreur("image vide");
    if (ABitmap.width() > JPEG_MAX_DIMENSION || ABitmap.height() > JPEG_MAX_DIMENSION)
        LeverErreur("image trop grande");
    const QImage bitmap = ABitmap.convertToFormat(QImage::Format_RGB888);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    TErreurJpeg erreur;
    InitialiserErreur(erreur);
    // Past the checks above, only a lack of memory fails; libjpeg's buffer may then already be
    // replaced by one it does not hand back, so it is not freed.
    if (!Encoder(bitmap, FQualite, &tampon, &taille, erreur))
        LeverErreur(erreur.FMessage);
    FDonnees = QByteArray(reinterpret_cast<const char*>(tampon), qsizetype(taille));
    std::free(tampon);
    FBitmap = bitmap;
}

} // namespace zv
