#include "ui/skins/dessin.h"

#include "ui/skins/graphiques.h"
#include "ui/skins/police.h"
#include "ui/skins/testsupportskins.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace zv {
namespace dessin_test {

using test::CouleurPixel;

QImage Toile(int32_t ALargeur, int32_t AHauteur) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The columns of a row that hold ACouleur.
QList<int32_t> Colonnes(const QImage& AImage, int32_t Y, TColor ACouleur) {
    QList<int32_t> x;
    for (int32_t i = 0; i < AImage.width(); ++i)
        if (CouleurPixel(AImage, i, Y) == ACouleur)
            x.append(i);
    return x;
}

TEST(Dessin, DegradeDepuisLOrigine) {
    QImage image = Toile(150, 50);
    {
        QPainter p(&image);
        // Only the size counts: (10, 10, 110, 30) fills (0, 0) to (100, 20).
        TMVDessinerObjet::DrawGradient(p, QRect(QPoint(10, 10), QPoint(109, 29)), true, {0x0000FF, 0xFF0000});
    }
    EXPECT_EQ(CouleurPixel(image, 0, 0), 0x0000FFu);
    EXPECT_EQ(CouleurPixel(image, 0, 19), 0x0000FFu);
    const TypeCouleurRGB fin = TUtilitairesCouleur::GetRGB(CouleurPixel(image, 99, 10));
    EXPECT_GE(fin.Bleu, 250);
    EXPECT_LE(fin.Rouge, 5);
    const TypeCouleurRGB milieu = TUtilitairesCouleur::GetRGB(CouleurPixel(image, 50, 10));
    EXPECT_NEAR(milieu.Rouge, 127, 2);
    EXPECT_NEAR(milieu.Bleu, 127, 2);
    EXPECT_EQ(CouleurPixel(image, 100, 0), clWhite);
    EXPECT_EQ(CouleurPixel(image, 0, 20), clWhite);
    // Vertically, three colours: the middle one at mid-height.
    QImage v = Toile(20, 40);
    {
        QPainter p(&v);
        TMVDessinerObjet::DrawGradient(p, QRect(5, 5, 10, 40), false, {0x000000, 0x00FF00, 0x000000});
    }
    EXPECT_EQ(CouleurPixel(v, 3, 20), 0x00FF00u);
    EXPECT_EQ(CouleurPixel(v, 3, 0), 0u);
    EXPECT_EQ(CouleurPixel(v, 10, 20), clWhite);
}

TEST(Dessin, Hachures) {
    // Painted runs of three, one-pixel gaps moving right on each row; also away from the origin.
    for (const QPoint origine : {QPoint(0, 0), QPoint(5, 3)}) {
        TBitmap b(12, 10);
        b.Pixels().fill(Qt::white);
        TMVDessinerObjet::DessinerHachures(b, QRect(origine, QSize(4, 4)), 3, 1, 0x0000FF);
        const QList<QList<int32_t>> attendu{{0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {1, 2, 3}};
        for (int32_t y = 0; y < 4; ++y) {
            QList<int32_t> x = Colonnes(b.Image(), origine.y() + y, 0x0000FF);
            for (int32_t& c : x)
                c -= origine.x();
            EXPECT_EQ(x, attendu.at(y)) << origine.x() << " row " << y;
        }
        // Nothing outside the rectangle.
        int32_t peints = 0;
        for (int32_t y = 0; y < 10; ++y)
            peints += static_cast<int32_t>(Colonnes(b.Image(), y, 0x0000FF).size());
        EXPECT_EQ(peints, 12);
    }
}

class CouperTexte : public ::testing::Test {
protected:
    void SetUp() override {
        FImage = Toile(10, 10);
        FCanvas = std::make_unique<QPainter>(&FImage);
        FCanvas->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    }
    int32_t Largeur(const QString& ATexte) const { return FCanvas->fontMetrics().horizontalAdvance(ATexte); }

    QImage FImage;
    std::unique_ptr<QPainter> FCanvas;
};

TEST_F(CouperTexte, Truncate) {
    const QString texte = QStringLiteral("abcdefgh");
    QString s = texte;
    // Exactly as wide as the limit: unchanged.
    EXPECT_FALSE(TMVEcrireTexte::Truncate(s, FCanvas.get(), Largeur(texte), QStringLiteral(".")));
    EXPECT_EQ(s, texte);
    // One pixel narrower: cut with the suffix (in a fixed-width font, seven characters).
    EXPECT_TRUE(TMVEcrireTexte::Truncate(s, FCanvas.get(), Largeur(texte) - 1, QStringLiteral(".")));
    EXPECT_EQ(s, QStringLiteral("abcdef."));
    // Five letters and the suffix fit, six do not.
    s = texte;
    EXPECT_TRUE(TMVEcrireTexte::Truncate(s, FCanvas.get(), Largeur(QStringLiteral("abcde.")), QStringLiteral(".")));
    EXPECT_EQ(s, QStringLiteral("abcde."));
    // Not even the first letter with the suffix: False, unchanged.
    s = texte;
    EXPECT_FALSE(TMVEcrireTexte::Truncate(s, FCanvas.get(), Largeur(QStringLiteral("a.")) - 1, QStringLiteral(".")));
    EXPECT_EQ(s, texte);
    // Nothing to cut, or nothing to measure with.
    QString vide;
    EXPECT_FALSE(TMVEcrireTexte::Truncate(vide, FCanvas.get(), 1, QStringLiteral(".")));
    EXPECT_FALSE(TMVEcrireTexte::Truncate(s, nullptr, 1, QStringLiteral(".")));
}

TEST_F(CouperTexte, TruncateLines) {
    const QString texte = QStringLiteral("aaaa bbbb cccc dddd eeee");
    const int32_t trois = Largeur(QStringLiteral("aaaa bbbb cccc"));
    // One line: the fourth word cannot be cut to the pixel left, so the suffix ends the line...
    EXPECT_EQ(TMVEcrireTexte::TruncateLines(texte, FCanvas.get(), trois + Largeur(QStringLiteral(" ")) + 1, 1,
                                            QStringLiteral(".")),
              QStringLiteral("aaaa bbbb cccc."));
    // ...but a line full to its last pixel gets no mark.
    EXPECT_EQ(TMVEcrireTexte::TruncateLines(texte, FCanvas.get(), trois, 1, QStringLiteral(".")),
              QStringLiteral("aaaa bbbb cccc"));
    // Room for part of the next word: it is cut.
    EXPECT_EQ(TMVEcrireTexte::TruncateLines(texte, FCanvas.get(), Largeur(QStringLiteral("aaaa bbbb cccc dd.")), 1,
                                            QStringLiteral(".")),
              QStringLiteral("aaaa bbbb cccc dd."));
    // Two lines; a single word wider than a line is cut.
    EXPECT_EQ(TMVEcrireTexte::TruncateLines(texte, FCanvas.get(), Largeur(QStringLiteral("aaaa bbbb")), 2,
                                            QStringLiteral(".")),
              QStringLiteral("aaaa bbbb cccc dddd"));
    EXPECT_EQ(TMVEcrireTexte::TruncateLines(QStringLiteral("abcdefghij kl"), FCanvas.get(),
                                            Largeur(QStringLiteral("abcd.")), 2, QStringLiteral(".")),
              QStringLiteral("abcd. kl"));
}

TEST(Dessin, TexteDansUnRectangle) {
    EXPECT_EQ(TMVEcrireTexte::DoublerEperluette(QStringLiteral("A&B && C")), QStringLiteral("A&&B &&&& C"));
    const QFont police(QStringLiteral("Liberation Sans"), 10);
    // A centred text wider than its rectangle starts 3 pixels inside.
    QImage image = Toile(200, 30);
    {
        QPainter p(&image);
        p.setFont(police);
        p.setPen(Qt::black);
        p.setBrush(Qt::red); // the background stays transparent
        TMVEcrireTexte::AfficherChaineDansCanvas(p, QRect(20, 0, 40, 30), QStringLiteral("MMMMMMMMMM"),
                                                 DT_CENTER | DT_VCENTER);
    }
    int32_t premiere = -1;
    for (int32_t x = 0; x < image.width() && premiere < 0; ++x)
        for (int32_t y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                premiere = x;
                break;
            }
    EXPECT_GE(premiere, 23);
    EXPECT_LE(premiere, 25);
    EXPECT_TRUE(Colonnes(image, 15, 0x0000FF).isEmpty());
    // An ampersand is drawn as a character: "&x" is wider than "x".
    const auto encre = [&](const QString& ATexte) {
        QImage i = Toile(100, 30);
        QPainter p(&i);
        p.setFont(police);
        p.setPen(Qt::black);
        TMVEcrireTexte::AfficherChaineDansCanvas(p, QRect(0, 0, 100, 30), ATexte, DT_LEFT);
        p.end();
        int32_t derniere = 0;
        for (int32_t x = 0; x < i.width(); ++x)
            for (int32_t y = 0; y < i.height(); ++y)
                if (qGray(i.pixel(x, y)) < 128)
                    derniere = x;
        return derniere;
    };
    EXPECT_GT(encre(QStringLiteral("&x")), encre(QStringLiteral("x")) + 3);
}

TEST(Dessin, MesuresEtRectangleEcran) {
    TFont police;
    police.SetName(QStringLiteral("Arial"));
    police.SetSize(8);
    EXPECT_EQ(TMVRetaillageObjet::LargeurTexteSelonPolice(police, QString()), 0);
    EXPECT_EQ(TMVRetaillageObjet::LargeurTexteSelonPolice(police, QStringLiteral("MM")),
              QFontMetrics(police.Police()).horizontalAdvance(QStringLiteral("MM")));
    EXPECT_GT(TMVRetaillageObjet::HauteurTexteSelonPolice(police, QStringLiteral("M")), 5);

    QWidget fenetre;
    fenetre.setGeometry(100, 50, 300, 200);
    QWidget enfant(&fenetre);
    enfant.setGeometry(10, 20, 30, 40);
    fenetre.show();
    QRect r;
    RectangleEcranControle(&enfant, r);
    EXPECT_EQ(r, QRect(fenetre.mapToGlobal(QPoint(10, 20)), QSize(30, 40)));
    RectangleEcranControle(&fenetre, r);
    EXPECT_EQ(r, fenetre.geometry());
}

// The parent's background and its own painting show behind a child; its other children do not.
class TParentPeint : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(0, 0, 50, 100), Qt::blue);
    }
};

TEST(Dessin, FondDuParent) {
    TParentPeint parent;
    parent.resize(100, 100);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::green);
    parent.setPalette(palette);
    QWidget voisin(&parent);
    voisin.setGeometry(40, 0, 20, 20);
    voisin.setAutoFillBackground(true);
    QWidget enfant(&parent);
    enfant.setGeometry(40, 10, 20, 20);
    for (const bool peindre : {false, true}) {
        QImage image = Toile(20, 20);
        {
            QPainter p(&image);
            TMVDessinerObjet::DoTrans(p, &enfant, peindre);
        }
        EXPECT_EQ(CouleurPixel(image, 15, 15), 0x00FF00u) << peindre;
        EXPECT_EQ(CouleurPixel(image, 5, 15), peindre ? 0xFF0000u : 0x00FF00u) << peindre;
        EXPECT_EQ(CouleurPixel(image, 5, 5), peindre ? 0xFF0000u : 0x00FF00u) << peindre;
    }
    QWidget seul;
    QImage image = Toile(4, 4);
    QPainter p(&image);
    TMVDessinerObjet::DoTrans(p, &seul, true);
    p.end();
    EXPECT_EQ(CouleurPixel(image, 1, 1), clWhite);
}

} // namespace dessin_test
} // namespace zv
