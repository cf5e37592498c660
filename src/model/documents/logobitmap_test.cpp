// Bitmap logos turned into JPEG: the bitmaps read, the damaged ones refused, and the JPEG that
// djpeg decodes.

#include "model/documents/logobitmap.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zv {
namespace logobitmap_test {
namespace {

void Ajouter16(std::vector<uint8_t>& A, uint32_t V) {
    A.push_back(uint8_t(V));
    A.push_back(uint8_t(V >> 8));
}
void Ajouter32(std::vector<uint8_t>& A, uint32_t V) {
    Ajouter16(A, V & 0xFFFF);
    Ajouter16(A, V >> 16);
}

// A bitmap file with an info header; APalette in B, G, R, 0 order; ALignes as stored (padded).
std::vector<uint8_t> Bitmap(int32_t ALargeur, int32_t AHauteur, uint16_t ABits, uint32_t ACompression,
                            const std::vector<uint8_t>& APalette, const std::vector<uint8_t>& ALignes) {
    std::vector<uint8_t> b{'B', 'M'};
    const uint32_t debut = 14 + 40 + uint32_t(APalette.size());
    Ajouter32(b, debut + uint32_t(ALignes.size()));
    Ajouter32(b, 0);
    Ajouter32(b, debut);
    Ajouter32(b, 40);
    Ajouter32(b, uint32_t(ALargeur));
    Ajouter32(b, uint32_t(AHauteur));
    Ajouter16(b, 1);
    Ajouter16(b, ABits);
    Ajouter32(b, ACompression);
    Ajouter32(b, uint32_t(ALignes.size()));
    Ajouter32(b, 2835);
    Ajouter32(b, 2835);
    Ajouter32(b, uint32_t(APalette.size() / 4));
    Ajouter32(b, 0);
    b.insert(b.end(), APalette.begin(), APalette.end());
    b.insert(b.end(), ALignes.begin(), ALignes.end());
    return b;
}

// 2 x 2, stored bottom row first: top red, green; bottom blue, white.
std::vector<uint8_t> Bitmap24() {
    return Bitmap(2, 2, 24, 0, {},
                  {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, // bottom: blue, white, padding
                   0, 0, 0xFF, 0, 0xFF, 0, 0, 0});     // top: red, green, padding
}

TEST(LogoBitmap, LesBitmapsSontLusHautEnPremier) {
    TImageRGB image;
    ASSERT_TRUE(LireBitmap(Bitmap24(), image));
    EXPECT_EQ(image.Largeur, 2);
    EXPECT_EQ(image.Hauteur, 2);
    EXPECT_EQ(image.Pixels, (std::vector<uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}));

    // 8 bits, top row first (negative height), two palette entries.
    ASSERT_TRUE(LireBitmap(Bitmap(3, -1, 8, 0, {0, 0, 0, 0, 0x10, 0x20, 0x30, 0}, {1, 0, 1, 0}), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint8_t>{0x30, 0x20, 0x10, 0, 0, 0, 0x30, 0x20, 0x10}));

    // 1 bit: the highest bit is the leftmost pixel.
    ASSERT_TRUE(LireBitmap(Bitmap(2, 1, 1, 0, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, {0x40, 0, 0, 0}), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint8_t>{0, 0, 0, 255, 255, 255}));

    // 16 bits, five bits a channel: pure red.
    ASSERT_TRUE(LireBitmap(Bitmap(1, 1, 16, 0, {}, {0x00, 0x7C, 0, 0}), image));
    EXPECT_EQ(image.Pixels, (std::vector<uint8_t>{255, 0, 0}));
}

TEST(LogoBitmap, LesOctetsAbimesSontRefuses) {
    std::vector<uint8_t> mauvaiseSignature = Bitmap24();
    mauvaiseSignature[0] = 'X';
    std::vector<uint8_t> tronque = Bitmap24();
    tronque.resize(tronque.size() - 3);
    std::vector<uint8_t> debutHors = Bitmap24();
    debutHors[10] = 0xF0;
    const std::vector<std::vector<uint8_t>> cas = {
        {},
        mauvaiseSignature,
        tronque,
        debutHors,
        Bitmap(0, 2, 24, 0, {}, {}),
        Bitmap(100000, 1, 24, 0, {}, {}),
        Bitmap(2, 1, 8, 1, {0, 0, 0, 0}, {0, 0, 0, 0}),                // RLE8
        Bitmap(2, 1, 8, 0, {0, 0, 0, 0}, {0, 5, 0, 0}),                // index beyond the palette
        Bitmap(2, 1, 12, 0, {}, {0, 0, 0, 0}),                         // no such depth
    };
    for (size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(i);
        TImageRGB image;
        EXPECT_FALSE(LireBitmap(cas[i], image));
        EXPECT_TRUE(image.Pixels.empty());
        std::vector<uint8_t> jpeg{1, 2, 3};
        EXPECT_FALSE(BitmapVersJpeg(cas[i], jpeg));
        EXPECT_EQ(jpeg, (std::vector<uint8_t>{1, 2, 3}));
    }
}

TEST(LogoBitmap, LeJpegSeLitAvecDjpeg) {
    // 8 x 8 red, so that the colour survives the compression.
    std::vector<uint8_t> lignes;
    for (int i = 0; i < 64; ++i)
        lignes.insert(lignes.end(), {0, 0, 0xFF});
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(BitmapVersJpeg(Bitmap(8, 8, 24, 0, {}, lignes), jpeg));
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);

    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("logo.jpg")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(reinterpret_cast<const char*>(jpeg.data()), qint64(jpeg.size()));
    fichier.close();
    QProcess djpeg;
    djpeg.start(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), fichier.fileName()});
    ASSERT_TRUE(djpeg.waitForStarted()) << "djpeg cannot be started (scripts/install-deps installs it)";
    ASSERT_TRUE(djpeg.waitForFinished());
    EXPECT_EQ(djpeg.exitCode(), 0) << djpeg.readAllStandardError().toStdString();
    const QByteArray pnm = djpeg.readAllStandardOutput();
    const QByteArray entete("P6\n8 8\n255\n");
    ASSERT_TRUE(pnm.startsWith(entete)) << pnm.left(20).toStdString();
    ASSERT_EQ(pnm.size(), entete.size() + 8 * 8 * 3);
    for (int i = 0; i < 64; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(pnm.constData() + entete.size() + i * 3);
        EXPECT_GE(p[0], 240);
        EXPECT_LE(p[1], 15);
        EXPECT_LE(p[2], 15);
    }
}

} // namespace
} // namespace logobitmap_test
} // namespace zv
