#include "foundation/gui/chargementimage.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zv {

namespace {

QImage LireImage(const QByteArray& ADonnees, const char* AFormat) {
    QBuffer tampon;
    tampon.setData(ADonnees);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, AFormat);
    lecteur.setDecideFormatFromContent(false);
    QImage image = lecteur.read();
    if (image.isNull())
        throw Exception(QStringLiteral("Image illisible : %1").arg(lecteur.errorString()));
    return image;
}

QByteArray LireReste(TStream& AFlux) {
    const int64_t reste = AFlux.GetSize() - AFlux.GetPosition();
    QByteArray donnees;
    if (reste > 0) {
        donnees.resize(qsizetype(reste));
        donnees.resize(qsizetype(AFlux.Read(donnees.data(), reste)));
    }
    return donnees;
}

} // namespace

int64_t TailleJPEG(const TJPEGImage& AImage) {
    return AImage.Donnees().size();
}

std::unique_ptr<TJPEGImage> ChargerImage(TStream& AFlux, const QString& AExtension, int64_t& ATaille,
                                         int32_t AQualite) {
    ATaille = 0;
    try {
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->SetCompressionQuality(AQualite);
        const QString extension = AExtension.toLower();
        if (extension == u".jpeg" || extension == u".jpg") {
            jpeg->LoadFromStream(AFlux);
        } else if (extension == u".bmp") {
            jpeg->Assign(LireImage(LireReste(AFlux), "bmp"));
        } else if (extension == u".gif" || extension == u".png") {
            const QImage image = LireImage(LireReste(AFlux), extension == u".gif" ? "gif" : "png");
            // A new bitmap is white: transparent parts come out white.
            QImage bitmap(image.size(), QImage::Format_RGB888);
            bitmap.fill(Qt::white);
            QPainter peintre(&bitmap);
            peintre.drawImage(0, 0, image);
            peintre.end();
            jpeg->Assign(bitmap);
        } else {
            throw Exception(QStringLiteral("Extension non gérée"));
        }
        ATaille = TailleJPEG(*jpeg);
        return jpeg;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<TJPEGImage> ChargerImageFichier(const QString& ANomFichier, int64_t& ATaille, int32_t AQualite) {
    ATaille = 0;
    const QFileInfo info(ANomFichier);
    if (!info.isFile())
        return nullptr;
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return nullptr;
    TMemoryStream flux(fichier.readAll());
    fichier.close();
    return ChargerImage(flux, info.suffix().isEmpty() ? QString() : u'.' + info.suffix(), ATaille, AQualite);
}

std::unique_ptr<TJPEGImage> ChargerJPEGDepuisTampon(const QByteArray& ATampon, const QString& AExtension) {
    TMemoryStream flux(ATampon);
    int64_t taille = 0;
    return ChargerImage(flux, AExtension, taille, 90);
}

void ReduireJPEG(TJPEGImage& AImage, int32_t AHauteurMax, int32_t ALargeurMax, int64_t ATailleMax, int64_t& ATaille) {
    ATaille = TailleJPEG(AImage);
    // Limits below 1 pixel would divide by zero.
    int64_t hauteurMax = std::max<int64_t>(AHauteurMax, 1);
    int64_t largeurMax = std::max<int64_t>(ALargeurMax, 1);
    while (ATaille > ATailleMax) {
        // A 1 x 1 picture cannot shrink any more: another pass would only encode it again.
        if (AImage.Width() <= 1 && AImage.Height() <= 1)
            break;
        QImage copie = AImage.Bitmap();
        int64_t largeur = copie.width(), hauteur = copie.height();
        if (largeurMax < largeur) {
            const double ratio = double(largeur) / double(largeurMax);
            largeur = largeurMax;
            hauteur = std::max<int64_t>(int64_t(double(hauteur) / ratio), 1);
        }
        if (hauteurMax < hauteur) {
            const double ratio = double(hauteur) / double(hauteurMax);
            hauteur = hauteurMax;
            largeur = std::max<int64_t>(int64_t(double(largeur) / ratio), 1);
        }
        QImage destination(int(largeur), int(hauteur), QImage::Format_RGB888);
        destination.fill(Qt::white);
        ReechantillonnerBitmap(copie, destination);
        AImage.Assign(destination);
        ATaille = TailleJPEG(AImage);
        hauteurMax = std::max<int64_t>(hauteurMax * 9 / 10, 1);
        largeurMax = std::max<int64_t>(largeurMax * 9 / 10, 1);
    }
}

void ReechantillonnerBitmap(QImage& ASource, QImage& ADestination) {
    if (ASource.format() != QImage::Format_RGB888)
        ASource = ASource.convertToFormat(QImage::Format_RGB888);
    if (ADestination.format() != QImage::Format_RGB888)
        ADestination = ADestination.convertToFormat(QImage::Format_RGB888);
    const int W = ADestination.width(), H = ADestination.height();
    const int largeurSource = ASource.width(), hauteurSource = ASource.height();
    // An empty source has no pixel to spread, and would divide by zero.
    if (W <= 0 || H <= 0 || largeurSource <= 0 || hauteurSource <= 0)
        return;
    const double fx = double(W) / largeurSource, fy = double(H) / hauteurSource;

    if (fx >= 1 || fy >= 1) {
        QPainter peintre(&ADestination);
        peintre.drawImage(QRect(0, 0, W, H), ASource);
    }
    if (fx < 1 || fy < 1) {
        // Per destination pixel: the three channel sums and the weight.
        std::vector<float> cumuls(size_t(W) * size_t(H) * 4, 0.0f);
        for (int y = 0; y < hauteurSource; ++y) {
            const uchar* ligne = ASource.constScanLine(y);
            const double cy = y * fy;
            const int vy = int(std::nearbyint(cy));
            for (int x = 0; x < largeurSource; ++x) {
                const double cx = x * fx;
                const int ux = int(std::nearbyint(cx));
                const uchar* p = ligne + 3 * x;
                for (int v = vy - 1; v <= vy + 1; ++v) {
                    if (v < 0 || v >= H)
                        continue;
                    for (int u = ux - 1; u <= ux + 1; ++u) {
                        if (u < 0 || u >= W)
                            continue;
                        const double d = std::hypot(u - cx, v - cy);
                        if (d < 1) {
                            const float poids = float(1 - d);
                            float* c = &cumuls[(size_t(v) * size_t(W) + size_t(u)) * 4];
                            c[0] += poids * p[0];
                            c[1] += poids * p[1];
                            c[2] += poids * p[2];
                            c[3] += poids;
                        }
                    }
                }
            }
        }
        for (int v = 0; v < H; ++v) {
            uchar* ligne = ADestination.scanLine(v);
            for (int u = 0; u < W; ++u) {
                const float* c = &cumuls[(size_t(v) * size_t(W) + size_t(u)) * 4];
                if (c[3] != 0)
                    for (int k = 0; k < 3; ++k)
                        ligne[3 * u + k] = uchar(std::clamp(int(c[k] / c[3]), 0, 255));
            }
        }
    }
}

} // namespace zv
