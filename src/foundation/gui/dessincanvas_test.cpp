#include "foundation/gui/dessincanvas.h"

#include "foundation/gui/testsupportgui.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

namespace zv {
namespace dessincanvas_test {
namespace {

const QColor CBlanc(Qt::white);

QImage Toile(int ALargeur = 120, int AHauteur = 120) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(CBlanc);
    return image;
}

// The smallest rectangle holding every pixel that is not white; empty when none.
QRect Encre(const QImage& AImage) {
    QRect r;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (AImage.pixelColor(x, y) != CBlanc)
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST(DessinCanvas, FormatDessinTexte) {
    struct Cas {
        TypeAlignementTexte alignement;
        bool uneLigne;
        TypeFormatTexte format;
    };
    const TypeFormatTexte plusieurs = DT_EXPANDTABS | DT_WORDBREAK | DT_WORD_ELLIPSIS;
    const Cas cas[] = {
        {TypeAlignementTexte::Centre, true, DT_CENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS},
        {TypeAlignementTexte::Gauche, true, DT_LEFT | DT_SINGLELINE | DT_WORD_ELLIPSIS},
        {TypeAlignementTexte::Droite, false, DT_RIGHT | plusieurs},
        {TypeAlignementTexte::DroiteContreX, false, DT_RIGHT | plusieurs},
        {TypeAlignementTexte::Gauche, false, plusieurs},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormatDessinTexte(c.alignement, c.uneLigne), c.format) << int(c.alignement) << c.uneLigne;
    EXPECT_EQ(DT_CENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS, 0x40021u);
}

TEST(DessinCanvas, SauverEtRestaurerEtat) {
    QImage image = Toile();
    QPainter p(&image);
    p.setPen(QPen(Qt::blue, 3, Qt::DashLine));
    p.setBrush(QBrush(Qt::green, Qt::Dense4Pattern));
    TypeEtatCanvas etat;
    SauverEtatCanvas(p, etat);
    EXPECT_EQ(etat.FCouleurCrayon, QColor(Qt::blue));
    EXPECT_EQ(etat.FStyleCrayon, Qt::DashLine);
    EXPECT_EQ(etat.FCouleurPinceau, QColor(Qt::green));
    EXPECT_EQ(etat.FStylePinceau, Qt::Dense4Pattern);
    p.setPen(QPen(Qt::red, 3, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    RestaurerEtatCanvas(p, etat);
    EXPECT_EQ(p.pen().color(), QColor(Qt::blue));
    EXPECT_EQ(p.pen().style(), Qt::DashLine);
    EXPECT_EQ(p.pen().width(), 3);
    EXPECT_EQ(p.brush().color(), QColor(Qt::green));
    EXPECT_EQ(p.brush().style(), Qt::Dense4Pattern);
}

TEST(DessinCanvas, SymbolesDansLeurBoite) {
    const QColor fond(Qt::yellow), trait(Qt::red);
    struct Cas {
        TypeGenreSymbole genre;
        QRect boite;
    };
    const Cas cas[] = {
        {TypeGenreSymbole::Carre, QRect(10, 20, 10, 10)},
        {TypeGenreSymbole::Cercle, QRect(10, 20, 10, 10)},
        {TypeGenreSymbole::Barre, QRect(10, 20, 10, 2)},
        {TypeGenreSymbole::Ligne, QRect(10, 20, 10, 1)},
    };
    for (const Cas& c : cas) {
        QImage image = Toile();
        QPainter p(&image);
        p.setPen(QPen(Qt::blue, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        QRect r;
        DessinerSymbole(p, 10, 20, r, fond, trait, c.genre, 10);
        // The pen and brush are given back.
        EXPECT_EQ(p.pen().color(), QColor(Qt::blue));
        EXPECT_EQ(p.pen().style(), Qt::DotLine);
        EXPECT_EQ(p.brush().style(), Qt::NoBrush);
        p.end();
        EXPECT_EQ(r, c.boite) << int(c.genre);
        EXPECT_TRUE(c.boite.contains(Encre(image))) << int(c.genre);
        EXPECT_FALSE(Encre(image).isEmpty()) << int(c.genre);
    }
}

TEST(DessinCanvas, CarreBordeEtRempli) {
    QImage image = Toile();
    QPainter p(&image);
    QRect r;
    DessinerSymbole(p, 10, 20, r, Qt::yellow, Qt::red, TypeGenreSymbole::Carre, 10);
    p.end();
    EXPECT_EQ(Encre(image), QRect(10, 20, 10, 10));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(19, 29), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(15, 25), QColor(Qt::yellow));
}

TEST(DessinCanvas, LigneDeLaCouleurDuTrait) {
    QImage image = Toile();
    QPainter p(&image);
    QRect r;
    DessinerSymbole(p, 10, 20, r, Qt::yellow, Qt::red, TypeGenreSymbole::Ligne, 10);
    p.end();
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(image.pixelColor(x, 20), QColor(Qt::red)) << x;
}

TEST(DessinCanvas, Fleche) {
    QImage image = Toile();
    QPainter p(&image);
    QRect r;
    DessinerSymbole(p, 10, 20, r, Qt::yellow, Qt::red, TypeGenreSymbole::Fleche, 10);
    p.end();
    // Size 10 is made odd: an 11-pixel box; the head's tip is at X + 11, its axis at Y + 6.
    EXPECT_EQ(r, QRect(10, 20, 11, 11));
    EXPECT_EQ(image.pixelColor(21, 26), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(12, 26), QColor(Qt::yellow)); // inside the shaft
    EXPECT_EQ(image.pixelColor(17, 26), QColor(Qt::yellow)); // inside the head
    EXPECT_EQ(image.pixelColor(11, 21), CBlanc);             // above the shaft
    EXPECT_EQ(image.pixelColor(20, 21), CBlanc);             // beside the tip
}

TEST(DessinCanvas, SymboleInconnu) {
    QImage image = Toile();
    QPainter p(&image);
    QRect r(1, 2, 3, 4);
    DessinerSymbole(p, 10, 20, r, Qt::yellow, Qt::red, TypeGenreSymbole(9), 10);
    p.end();
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(Encre(image).isEmpty());
}

TEST(DessinCanvas, DessinerFormeLaisseCrayonEtPinceau) {
    QImage image = Toile();
    QPainter p(&image);
    QRect r;
    DessinerForme(p, 5, 6, r, Qt::yellow, Qt::red, EllipseCanvas, 20, 30);
    EXPECT_EQ(r, QRect(5, 6, 30, 20));
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.brush(), QBrush(Qt::yellow, Qt::SolidPattern));
    p.end();
    EXPECT_TRUE(r.contains(Encre(image)));
    EXPECT_EQ(image.pixelColor(20, 16), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(5, 6), CBlanc); // a corner lies outside the ellipse
}

TEST(DessinCanvas, DessinerGraphiquePlacement) {
    using A = TypeAlignementGraphique;
    struct Cas {
        QSize image;
        QRect boite;
        A vertical, horizontal;
        QRect dessin;
    };
    const Cas cas[] = {
        // Shrunk to the width, centred: 20 pixels above and below.
        {{100, 50}, {0, 0, 80, 80}, A::Centre, A::Centre, {0, 20, 80, 40}},
        // Shrunk to the height.
        {{50, 100}, {10, 10, 80, 80}, A::Debut, A::Debut, {10, 10, 40, 80}},
        {{50, 100}, {10, 10, 80, 80}, A::Fin, A::Fin, {50, 10, 40, 80}},
        // Both: the width first, then the height from the picture's own proportions.
        {{200, 100}, {0, 0, 80, 20}, A::Debut, A::Debut, {0, 0, 40, 20}},
        // Small pictures keep their size.
        {{10, 10}, {0, 0, 80, 80}, A::Debut, A::Debut, {0, 0, 10, 10}},
        {{10, 10}, {0, 0, 80, 80}, A::Centre, A::Centre, {35, 35, 10, 10}},
        {{10, 10}, {0, 0, 80, 80}, A::Fin, A::Fin, {70, 70, 10, 10}},
        // An odd rest: the same margin on both sides, one pixel more than the picture.
        {{10, 10}, {0, 0, 81, 80}, A::Debut, A::Centre, {35, 0, 11, 10}},
        // Halves round to even: 3 x 50 / 100 = 1.5 -> 2, 5 x 50 / 100 = 2.5 -> 2.
        {{100, 3}, {0, 0, 50, 50}, A::Debut, A::Debut, {0, 0, 50, 2}},
        {{100, 5}, {0, 0, 50, 50}, A::Debut, A::Debut, {0, 0, 50, 2}},
        // A 1-pixel box.
        {{100, 100}, {3, 4, 1, 1}, A::Debut, A::Debut, {3, 4, 1, 1}},
    };
    for (const Cas& c : cas) {
        QImage toile = Toile();
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter p(&toile);
        QRect dessin;
        DessinerGraphique(p, c.boite, &image, dessin, c.vertical, c.horizontal);
        p.end();
        EXPECT_EQ(dessin, c.dessin) << c.image.width() << "x" << c.image.height();
        const QRect encre = Encre(toile);
        EXPECT_TRUE(c.dessin.contains(encre)) << c.image.width() << "x" << c.image.height();
        // Drawn natural-size from the top-left corner when it fits, stretched over the box otherwise.
        if (c.dessin.width() >= c.image.width() && c.dessin.height() >= c.image.height())
            EXPECT_EQ(encre, QRect(c.dessin.topLeft(), c.image));
        else
            EXPECT_EQ(encre, c.dessin);
    }
}

TEST(DessinCanvas, DessinerGraphiqueSansRien) {
    QImage toile = Toile();
    QPainter p(&toile);
    const QImage vide;
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const auto& [graphique, boite] : {std::pair<const QImage*, QRect>{nullptr, QRect(0, 0, 50, 50)},
                                           {&vide, QRect(0, 0, 50, 50)},
                                           {&image, QRect(0, 0, 0, 50)},
                                           {&image, QRect(0, 0, 50, 0)}}) {
        QRect dessin(1, 1, 5, 5);
        DessinerGraphique(p, boite, graphique, dessin, TypeAlignementGraphique::Centre, TypeAlignementGraphique::Centre);
        EXPECT_TRUE(dessin.isEmpty());
    }
    p.end();
    EXPECT_TRUE(Encre(toile).isEmpty());
}

class DessinTexte : public ::testing::Test {
protected:
    void SetUp() override {
        FImage = Toile(300, 200);
        FPeintre.begin(&FImage);
        FPeintre.setPen(Qt::black);
        FPeintre.setBrush(Qt::NoBrush);
        QSize m;
        TailleTexteM(FPeintre, m);
        FHauteurLigne = m.height();
        ASSERT_GT(m.width(), 0) << "no font available";
        ASSERT_GT(m.height(), 0);
    }
    QImage Fin() {
        FPeintre.end();
        return FImage;
    }

    QImage FImage;
    QPainter FPeintre;
    int FHauteurLigne = 0;
};

TEST_F(DessinTexte, UneLigneDessineLaPremiereSeulement) {
    QRect r;
    DessinerTexteDansRect(FPeintre, 10, 10, r, true, {}, TypeAlignementTexte::Gauche, QStringLiteral("Bonjour\nmonde"), 0);
    const QImage deux = Fin();
    EXPECT_EQ(r.topLeft(), QPoint(10, 10));
    EXPECT_EQ(r.height(), FHauteurLigne);
    EXPECT_TRUE(r.contains(Encre(deux)));

    // The same box with the first line alone.
    QImage seule = Toile(300, 200);
    QPainter p(&seule);
    p.setPen(Qt::black);
    QRect boite = r;
    DessinerTexteFormate(p, QStringLiteral("Bonjour"), boite, DT_SINGLELINE);
    p.end();
    EXPECT_FALSE(Encre(seule).isEmpty());
    EXPECT_EQ(deux, seule);
}

TEST_F(DessinTexte, PlusieursLignes) {
    QRect r;
    DessinerTexte(FPeintre, 10, 10, r, false, {}, TypeAlignementTexte::Gauche, QStringLiteral("Bonjour\nmonde"), 0, 0);
    const QImage image = Fin();
    EXPECT_EQ(r.height(), 2 * FHauteurLigne);
    const QRect encre = Encre(image);
    EXPECT_TRUE(r.contains(encre));
    // Ink on both lines.
    EXPECT_LT(encre.top(), 10 + FHauteurLigne);
    EXPECT_GE(encre.bottom(), 10 + FHauteurLigne);
}

TEST_F(DessinTexte, CoupureDesMotsALaLargeur) {
    const QString texte = QStringLiteral("un deux trois quatre cinq six sept huit neuf dix");
    QRect mesure;
    MesurerTexte(FPeintre, 5, 7, mesure, false, {}, TypeAlignementTexte::Gauche, texte, 80);
    EXPECT_EQ(mesure.topLeft(), QPoint(5, 7));
    EXPECT_GE(mesure.height(), 2 * FHauteurLigne);
    EXPECT_EQ(mesure.height() % FHauteurLigne, 0);
    EXPECT_LE(mesure.width(), 80);

    QRect r;
    DessinerTexte(FPeintre, 5, 7, r, false, {}, TypeAlignementTexte::Gauche, texte, 0, 80);
    EXPECT_EQ(r, mesure);
    EXPECT_TRUE(r.contains(Encre(Fin())));
}

TEST_F(DessinTexte, MaximaBornentLaBoite) {
    const QString texte = QStringLiteral("Un texte bien trop long pour sa boîte");
    QRect r;
    DessinerTexte(FPeintre, 10, 10, r, true, {}, TypeAlignementTexte::Gauche, texte, 5, 60);
    EXPECT_EQ(r, QRect(10, 10, 60, std::min(5, FHauteurLigne)));
    EXPECT_TRUE(r.contains(Encre(Fin())));
}

TEST_F(DessinTexte, AligneContreX) {
    QRect r;
    DessinerTexte(FPeintre, 200, 10, r, true, TFontStyle::fsBold, TypeAlignementTexte::DroiteContreX, QStringLiteral("Fin"), 0, 0);
    EXPECT_TRUE(FPeintre.font().bold());
    EXPECT_EQ(r.right() + 1, 200);
    EXPECT_GT(r.width(), 0);
    const QRect encre = Encre(Fin());
    EXPECT_TRUE(r.contains(encre));
    EXPECT_FALSE(encre.isEmpty());
}

TEST_F(DessinTexte, ItaliqueMesureUnBlancDePlus) {
    QRect droit, penche;
    MesurerTexte(FPeintre, 0, 0, droit, true, {}, TypeAlignementTexte::Gauche, QStringLiteral("Mot"), 0);
    const int blanc = QFontMetrics(FPeintre.font()).horizontalAdvance(u' ');
    MesurerTexte(FPeintre, 0, 0, penche, true, TFontStyle::fsItalic, TypeAlignementTexte::Gauche, QStringLiteral("Mot"), 0);
    EXPECT_TRUE(FPeintre.font().italic());
    EXPECT_GE(penche.width(), blanc);
    EXPECT_GT(penche.width(), QFontMetrics(FPeintre.font()).horizontalAdvance(QStringLiteral("Mot")));
    EXPECT_GT(droit.width(), 0);
}

TEST_F(DessinTexte, FondDuPinceau) {
    FPeintre.setBrush(Qt::yellow);
    QRect r;
    DessinerTexteDansRect(FPeintre, 10, 10, r, true, {}, TypeAlignementTexte::Gauche, QStringLiteral("Texte"), 0);
    const QImage image = Fin();
    EXPECT_EQ(image.pixelColor(r.topLeft()), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(r.right() + 2, r.top()), CBlanc);
}

TEST_F(DessinTexte, TexteFormateCentre) {
    QRect boite(10, 40, 200, FHauteurLigne);
    DessinerTexteFormate(FPeintre, QStringLiteral("i"), boite, DT_CENTER | DT_SINGLELINE);
    const QImage image = Fin();
    const QRect encre = Encre(image.copy(0, 40, 300, FHauteurLigne));
    EXPECT_GT(encre.left(), 60);
    EXPECT_LT(encre.right(), 160);
}

} // namespace
} // namespace dessincanvas_test
} // namespace zv
