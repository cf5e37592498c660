#include "ui/controls/flatboutonimage.h"

#include "ui/skins/graphiques.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>

namespace zv {
namespace flatboutonimage_test {

using test::CouleurPixel;

// One plain colour per frame, so that a rendered pixel tells the frame shown.
constexpr TColor CouleursEtats[6] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0, 0xC000C0, 0xC0C000};

std::unique_ptr<TBitmap> Bande(int32_t ALargeurEtat, int32_t AHauteur) {
    auto bande = std::make_unique<TBitmap>(ALargeurEtat * 6, AHauteur);
    bande->PixelFormat32();
    for (int32_t k = 0; k < 6; ++k) {
        const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(CouleursEtats[k]);
        for (int32_t x = 0; x < ALargeurEtat; ++x)
            for (int32_t y = 0; y < AHauteur; ++y)
                bande->Pixels().setPixel(k * ALargeurEtat + x, y, qRgb(c.Rouge, c.Vert, c.Bleu));
    }
    return bande;
}

int32_t EtatAffiche(TMVFlatBoutonImage& ABouton) {
    QImage image(ABouton.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    ABouton.render(&image);
    const TColor c = CouleurPixel(image, ABouton.width() / 2, ABouton.height() / 2);
    for (int32_t k = 0; k < 6; ++k)
        if (CouleursEtats[k] == c)
            return k;
    return -1;
}

TEST(BoutonImage, TailleSelonLaBande) {
    TMVFlatBoutonImage bouton;
    EXPECT_EQ(bouton.size(), QSize(20, 20));
    bouton.AffecterImage(Bande(20, 20).get());
    EXPECT_EQ(bouton.size(), QSize(20, 20));
    TBitmap etroite(5, 12);
    bouton.AffecterImage(&etroite);
    EXPECT_EQ(bouton.size(), QSize(1, 12));
    // A PNG strip then a bitmap: the handler changes and the strip is made again.
    TMVPngImage png;
    png.SetImage(Bande(8, 8)->Image());
    bouton.AffecterImage(&png);
    EXPECT_EQ(bouton.size(), QSize(8, 8));
    EXPECT_EQ(EtatAffiche(bouton), 0);
    bouton.AffecterImage(Bande(10, 6).get());
    EXPECT_EQ(bouton.size(), QSize(10, 6));
    EXPECT_EQ(EtatAffiche(bouton), 0);
}

TEST(BoutonImage, GroupeEtEnfoncement) {
    QWidget parent;
    QWidget autreParent;
    auto* a = new TMVFlatBoutonImage(&parent);
    auto* b = new TMVFlatBoutonImage(&parent);
    auto* autreGroupe = new TMVFlatBoutonImage(&parent);
    auto* ailleurs = new TMVFlatBoutonImage(&autreParent);
    for (auto* bouton : {a, b, autreGroupe, ailleurs}) {
        bouton->AffecterImage(Bande(20, 20).get());
        bouton->SetGroupIndex(1);
    }
    autreGroupe->SetGroupIndex(2);
    for (auto* bouton : {a, autreGroupe, ailleurs})
        bouton->SetEnfonce(true);
    b->SetEnfonce(true);
    EXPECT_FALSE(a->EstEnfonce());
    EXPECT_TRUE(b->EstEnfonce());
    EXPECT_TRUE(autreGroupe->EstEnfonce());
    EXPECT_TRUE(ailleurs->EstEnfonce());
    EXPECT_EQ(EtatAffiche(*b), 3);
    EXPECT_EQ(EtatAffiche(*a), 0);

    // A click on the down button leaves it down, unless AllowAllUp, which the group shares.
    parent.show();
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->EstEnfonce());
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->GetAllowAllUp());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(b->EstEnfonce());

    // No group: never down.
    TMVFlatBoutonImage seul;
    seul.AffecterImage(Bande(20, 20).get());
    seul.SetEnfonce(true);
    EXPECT_FALSE(seul.EstEnfonce());
}

TEST(BoutonImage, ImagesDesEtats) {
    QWidget parent;
    auto* bouton = new TMVFlatBoutonImage(&parent);
    bouton->AffecterImage(Bande(20, 20).get());
    bouton->SetGroupIndex(3);
    bouton->SetEnfonce(true);
    EXPECT_EQ(EtatAffiche(*bouton), 3);
    bouton->setEnabled(false);
    EXPECT_EQ(EtatAffiche(*bouton), 1);
    bouton->setEnabled(true);
    EXPECT_EQ(EtatAffiche(*bouton), 3);
    bouton->SetSurvole(true);
    bouton->setEnabled(false);
    bouton->setEnabled(true);
    EXPECT_EQ(EtatAffiche(*bouton), 5);
    bouton->SetEnfonce(false);
    EXPECT_EQ(EtatAffiche(*bouton), 4);

    // Pressed while the button is held; a click without group leaves frame 0 (the press cleared
    // the hover).
    parent.show();
    bouton->SetGroupIndex(0);
    QTest::mousePress(bouton, Qt::LeftButton);
    EXPECT_EQ(EtatAffiche(*bouton), 2);
    EXPECT_TRUE(bouton->EstAppuye());
    QTest::mouseRelease(bouton, Qt::LeftButton);
    EXPECT_EQ(EtatAffiche(*bouton), 0);
    EXPECT_FALSE(bouton->EstEnfonce());
}

TEST(BoutonImage, LesDeuxTextesDeBulle) {
    QWidget parent;
    auto* bouton = new TMVFlatBoutonImage(&parent);
    bouton->AffecterImage(Bande(20, 20).get());
    bouton->setToolTip(QStringLiteral("appelant"));
    bouton->SetGroupIndex(1);
    bouton->SetEnfonce(true);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("appelant"));
    bouton->SetHintRelache(QStringLiteral("Afficher les cours pères"));
    bouton->SetHintEnfonce(QStringLiteral("Masquer les cours pères"));
    bouton->ActualiserImageEtat();
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("Masquer les cours pères"));
    bouton->SetEnfonce(false);
    EXPECT_EQ(bouton->toolTip(), QStringLiteral("Afficher les cours pères"));
}

TEST(BoutonImage, LegendeEcriteSurLImage) {
    TMVFlatBoutonImage bouton;
    bouton.AffecterImage(Bande(40, 20).get());
    TFont police = bouton.Font();
    police.SetColor(clBlack);
    bouton.SetFont(police);
    bouton.SetCaption(QStringLiteral("OK"));
    QImage image(bouton.size(), QImage::Format_RGB32);
    bouton.render(&image);
    // The frame's colour is left only where no letter is.
    int ecrits = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            ecrits += CouleurPixel(image, x, y) != CouleursEtats[0];
    EXPECT_GT(ecrits, 10);
    bouton.SetCaption(QString());
    EXPECT_EQ(EtatAffiche(bouton), 0);
}

} // namespace flatboutonimage_test
} // namespace zv
