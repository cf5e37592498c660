#include "foundation/gui/chargementimage.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/gui/testsupportgui.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace zv {
namespace chargementimage_test {
namespace {

QImage Bruit(int ALargeur, int AHauteur, unsigned AGraine = 1) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB888);
    std::mt19937 alea(AGraine);
    for (int y = 0; y < AHauteur; ++y) {
        uchar* ligne = image.scanLine(y);
        for (int x = 0; x < 3 * ALargeur; ++x)
            ligne[x] = uchar(alea());
    }
    return image;
}

QImage Uni(int ALargeur, int AHauteur, const QColor& ACouleur) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB888);
    image.fill(ACouleur);
    return image;
}

QByteArray Encoder(const QImage& AImage, const char* AFormat) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    EXPECT_TRUE(AImage.save(&tampon, AFormat));
    return octets;
}

TJPEGImage Jpeg(const QImage& AImage, int32_t AQualite = 90) {
    TJPEGImage jpeg;
    jpeg.SetCompressionQuality(AQualite);
    jpeg.Assign(AImage);
    return jpeg;
}

bool Proche(const QColor& A, const QColor& B, int ATolerance) {
    return std::abs(A.red() - B.red()) <= ATolerance && std::abs(A.green() - B.green()) <= ATolerance
        && std::abs(A.blue() - B.blue()) <= ATolerance;
}

TEST(JPEGImage, EncodeEtRelit) {
    QImage degrade(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            degrade.setPixelColor(x, y, QColor(x * 4, y * 5, 128));
    const TJPEGImage jpeg = Jpeg(degrade);
    EXPECT_EQ(jpeg.Donnees().left(2), QByteArray("\xFF\xD8"));
    EXPECT_EQ(TailleJPEG(jpeg), jpeg.Donnees().size());

    TMemoryStream flux;
    jpeg.SaveToStream(flux);
    flux.SetPosition(0);
    TJPEGImage relu;
    relu.LoadFromStream(flux);
    EXPECT_EQ(relu.Donnees(), jpeg.Donnees());
    ASSERT_EQ(relu.Width(), 64);
    ASSERT_EQ(relu.Height(), 48);
    for (const QPoint& p : {QPoint(0, 0), QPoint(63, 0), QPoint(32, 24), QPoint(63, 47)})
        EXPECT_TRUE(Proche(relu.Bitmap().pixelColor(p), degrade.pixelColor(p), 12)) << p.x() << "," << p.y();

    // A lower quality gives less data.
    EXPECT_LT(TailleJPEG(Jpeg(Bruit(64, 48), 30)), TailleJPEG(Jpeg(Bruit(64, 48), 95)));
}

TEST(JPEGImage, DonneesIllisibles) {
    TJPEGImage jpeg = Jpeg(Uni(4, 4, Qt::red));
    const QByteArray avant = jpeg.Donnees();
    for (const QByteArray& donnees : {QByteArray(), QByteArray("pas une image"), Encoder(Uni(4, 4, Qt::red), "PNG")})
        EXPECT_THROW(jpeg.LoadFromData(donnees), Exception);
    EXPECT_EQ(jpeg.Donnees(), avant);
    EXPECT_EQ(jpeg.Width(), 4);
    EXPECT_THROW(jpeg.Assign(QImage()), Exception);
}

TEST(ChargerImage, ParExtension) {
    const QImage rouge = Uni(8, 6, Qt::red);
    struct Cas {
        QByteArray octets;
        QString extension;
        bool charge;
    };
    // The smallest GIF: one pixel of the first colour of its palette, red.
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff0000000000"
                                               "2c00000000010001000002024401003b");
    const Cas cas[] = {
        {Encoder(rouge, "JPG"), QStringLiteral(".jpg"), true},
        {Encoder(rouge, "JPG"), QStringLiteral(".JPG"), true},
        {Encoder(rouge, "JPG"), QStringLiteral(".Jpeg"), true},
        {Encoder(rouge, "BMP"), QStringLiteral(".bmp"), true},
        {Encoder(rouge, "PNG"), QStringLiteral(".png"), true},
        {gif, QStringLiteral(".GIF"), true},
        {Encoder(rouge, "PNG"), QStringLiteral(".tif"), false},
        {Encoder(rouge, "PNG"), QString(), false},
        // The content must match the extension.
        {Encoder(rouge, "PNG"), QStringLiteral(".jpg"), false},
        {Encoder(rouge, "JPG"), QStringLiteral(".png"), false},
        {QByteArray("abc"), QStringLiteral(".bmp"), false},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<TJPEGImage> jpeg = ChargerJPEGDepuisTampon(c.octets, c.extension);
        EXPECT_EQ(bool(jpeg), c.charge) << c.extension.toStdString();
        if (jpeg) {
            EXPECT_EQ(jpeg->GetCompressionQuality(), 90);
            EXPECT_TRUE(Proche(jpeg->Bitmap().pixelColor(0, 0), Qt::red, 24)) << c.extension.toStdString();
        }
    }
}

TEST(ChargerImage, DepuisLaPositionDuFluxAvecTailleEtQualite) {
    TMemoryStream flux;
    flux.WriteBuffer("entete", 6);
    const QByteArray png = Encoder(Uni(8, 6, Qt::blue), "PNG");
    flux.WriteBuffer(png.constData(), png.size());
    flux.SetPosition(6);
    int64_t taille = -1;
    const std::unique_ptr<TJPEGImage> jpeg = ChargerImage(flux, QStringLiteral(".png"), taille, 40);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->GetCompressionQuality(), 40);
    EXPECT_EQ(taille, TailleJPEG(*jpeg));
    EXPECT_EQ(jpeg->Width(), 8);
    EXPECT_EQ(jpeg->Height(), 6);

    flux.SetPosition(0);
    taille = -1;
    EXPECT_FALSE(ChargerImage(flux, QStringLiteral(".png"), taille, 40));
    EXPECT_EQ(taille, 0);
}

TEST(ChargerImage, TransparenceAplatieSurBlanc) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y)
        image.setPixelColor(0, y, QColor(255, 0, 0, 255));
    const std::unique_ptr<TJPEGImage> jpeg = ChargerJPEGDepuisTampon(Encoder(image, "PNG"), QStringLiteral(".png"));
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(Proche(jpeg->Bitmap().pixelColor(3, 1), Qt::white, 24));
}

TEST(ChargerImage, Fichier) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QByteArray png = Encoder(Uni(5, 5, Qt::green), "PNG");
    auto ecrire = [&](const QString& ANom, const QByteArray& AOctets) {
        QFile f(dossier.filePath(ANom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
        return f.fileName();
    };
    int64_t taille = -1;
    const std::unique_ptr<TJPEGImage> jpeg = ChargerImageFichier(ecrire(QStringLiteral("photo.PNG"), png), taille, 75);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 5);
    EXPECT_EQ(taille, TailleJPEG(*jpeg));
    EXPECT_EQ(jpeg->GetCompressionQuality(), 75);

    EXPECT_FALSE(ChargerImageFichier(ecrire(QStringLiteral("photo.txt"), png), taille, 75));
    EXPECT_FALSE(ChargerImageFichier(ecrire(QStringLiteral("photo"), png), taille, 75));
    EXPECT_FALSE(ChargerImageFichier(dossier.filePath(QStringLiteral("absente.png")), taille, 75));
    EXPECT_FALSE(ChargerImageFichier(dossier.path(), taille, 75));
    EXPECT_EQ(taille, 0);
}

TEST(ReduireJPEG, DansLaTailleRienNeChange) {
    TJPEGImage jpeg = Jpeg(Bruit(400, 300));
    const QByteArray avant = jpeg.Donnees();
    int64_t taille = 0;
    ReduireJPEG(jpeg, 10, 10, avant.size(), taille);
    EXPECT_EQ(jpeg.Donnees(), avant);
    EXPECT_EQ(taille, avant.size());
}

TEST(ReduireJPEG, PremierPassageAuxLimitesPuisDixPourCentDeMoins) {
    const TJPEGImage origine = Jpeg(Bruit(400, 300));
    TJPEGImage jpeg = origine;
    int64_t taille1 = 0;
    ReduireJPEG(jpeg, 150, 200, TailleJPEG(origine) - 1, taille1);
    EXPECT_EQ(jpeg.Width(), 200);
    EXPECT_EQ(jpeg.Height(), 150);
    EXPECT_EQ(taille1, TailleJPEG(jpeg));

    // Still one byte too big after the first pass: the second works with the limits 180 and 135.
    jpeg = origine;
    int64_t taille2 = 0;
    ReduireJPEG(jpeg, 150, 200, taille1 - 1, taille2);
    EXPECT_EQ(jpeg.Width(), 180);
    EXPECT_EQ(jpeg.Height(), 135);
    EXPECT_LE(taille2, taille1 - 1);
}

TEST(ReduireJPEG, ProportionsGardees) {
    struct Cas {
        QSize avant;
        int hauteurMax, largeurMax;
        QSize apres;
    };
    const Cas cas[] = {
        {{400, 100}, 80, 80, {80, 20}},
        {{100, 400}, 80, 80, {20, 80}},
        {{400, 300}, 600, 100, {100, 75}},
        // Very wide and very tall: a side never goes below 1 pixel.
        {{1000, 2}, 10, 10, {10, 1}},
        {{2, 1000}, 10, 10, {1, 10}},
    };
    for (const Cas& c : cas) {
        TJPEGImage jpeg = Jpeg(Bruit(c.avant.width(), c.avant.height()));
        int64_t taille = 0;
        ReduireJPEG(jpeg, c.hauteurMax, c.largeurMax, TailleJPEG(jpeg) - 1, taille);
        EXPECT_EQ(QSize(jpeg.Width(), jpeg.Height()), c.apres) << c.avant.width() << "x" << c.avant.height();
    }
}

TEST(ReduireJPEG, TailleInatteignableOuLimitesNulles) {
    // No JPEG fits in 10 bytes: it shrinks to 1 x 1 and stops there, reporting its size.
    for (const auto& [hauteurMax, largeurMax] : {std::pair{600, 800}, {0, 0}, {-5, 3}}) {
        TJPEGImage jpeg = Jpeg(Bruit(120, 90));
        int64_t taille = 0;
        ReduireJPEG(jpeg, hauteurMax, largeurMax, 10, taille);
        EXPECT_EQ(jpeg.Width(), 1);
        EXPECT_EQ(jpeg.Height(), 1);
        EXPECT_EQ(taille, TailleJPEG(jpeg));
        EXPECT_GT(taille, 10);
    }
    TJPEGImage point = Jpeg(Uni(1, 1, Qt::red));
    int64_t taille = 0;
    ReduireJPEG(point, 1, 1, 0, taille);
    EXPECT_EQ(point.Width(), 1);
    EXPECT_EQ(taille, TailleJPEG(point));

    TJPEGImage vide;
    ReduireJPEG(vide, 10, 10, -1, taille);
    EXPECT_EQ(taille, 0);
}

TEST(ReechantillonnerBitmap, MoyennePondereeEnReduction) {
    QImage source = Uni(100, 100, QColor(200, 100, 50));
    QImage destination(50, 50, QImage::Format_RGB32);
    destination.fill(Qt::black);
    ReechantillonnerBitmap(source, destination);
    EXPECT_EQ(source.format(), QImage::Format_RGB888);
    EXPECT_EQ(destination.format(), QImage::Format_RGB888);
    ASSERT_EQ(destination.size(), QSize(50, 50));
    // A uniform picture stays so (single-precision sums may lose one unit on truncation).
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_TRUE(Proche(destination.pixelColor(x, y), QColor(200, 100, 50), 1)) << x << "," << y;

    // Black left half, white right half: the edges keep their colour, the middle is a mean,
    // never darker going right.
    QImage moitie = Uni(100, 100, Qt::black);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            moitie.setPixelColor(x, y, Qt::white);
    QImage reduite(50, 50, QImage::Format_RGB888);
    ReechantillonnerBitmap(moitie, reduite);
    EXPECT_TRUE(Proche(reduite.pixelColor(0, 10), Qt::black, 1));
    EXPECT_TRUE(Proche(reduite.pixelColor(49, 10), Qt::white, 1));
    const int milieu = reduite.pixelColor(25, 10).red();
    EXPECT_GT(milieu, 0);
    EXPECT_LT(milieu, 255);
    for (int x = 1; x < 50; ++x)
        EXPECT_GE(reduite.pixelColor(x, 10).red(), reduite.pixelColor(x - 1, 10).red()) << x;
}

TEST(ReechantillonnerBitmap, EtirementEtCasLimites) {
    QImage source(2, 2, QImage::Format_RGB888);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::green);
    source.setPixelColor(0, 1, Qt::blue);
    source.setPixelColor(1, 1, Qt::white);
    QImage grande(4, 4, QImage::Format_RGB888);
    ReechantillonnerBitmap(source, grande);
    EXPECT_EQ(grande.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(grande.pixelColor(2, 1), QColor(Qt::green));
    EXPECT_EQ(grande.pixelColor(1, 2), QColor(Qt::blue));
    EXPECT_EQ(grande.pixelColor(3, 3), QColor(Qt::white));

    // Wider and lower at once: stretched, then reduced.
    QImage bande = Uni(10, 100, QColor(30, 60, 90));
    QImage mixte(20, 50, QImage::Format_RGB888);
    ReechantillonnerBitmap(bande, mixte);
    EXPECT_TRUE(Proche(mixte.pixelColor(19, 49), QColor(30, 60, 90), 1));

    // 1 x 1 pictures, and empty ones which leave the other untouched.
    QImage point = Uni(1, 1, Qt::red), cible = Uni(1, 1, Qt::black);
    ReechantillonnerBitmap(point, cible);
    EXPECT_EQ(cible.pixelColor(0, 0), QColor(Qt::red));
    QImage vide, intacte = Uni(3, 3, Qt::black);
    ReechantillonnerBitmap(vide, intacte);
    EXPECT_EQ(intacte.pixelColor(1, 1), QColor(Qt::black));
    ReechantillonnerBitmap(point, vide);
    EXPECT_TRUE(vide.isNull());
    QImage large = Uni(300, 1, Qt::blue), ligne(7, 1, QImage::Format_RGB888);
    ReechantillonnerBitmap(large, ligne);
    EXPECT_TRUE(Proche(ligne.pixelColor(6, 0), Qt::blue, 1));
}

} // namespace
} // namespace chargementimage_test
} // namespace zv
