#include "ui/controls/texte/listechainee.h"
#include "ui/controls/texte/textecellule.h"

#include "ui/skins/testsupportskins.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace zv {
namespace textecellule_test {

// The first and last columns holding a dark pixel, and whether two rows of text were drawn.
struct TEncre {
    int Gauche = -1, Droite = -1, Haut = -1, Bas = -1;
};
TEncre Encre(const QImage& AImage) {
    TEncre e;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (qGray(AImage.pixel(x, y)) < 128) {
                if (e.Gauche < 0 || x < e.Gauche)
                    e.Gauche = x;
                e.Droite = std::max(e.Droite, x);
                if (e.Haut < 0)
                    e.Haut = y;
                e.Bas = y;
            }
    return e;
}

QImage Cellule(const QString& ATexte, uint32_t AFlags, int ALargeur = 60) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    DessinerTexteCellule(p, QRect(50, 10, ALargeur, 40), 0, 0, ATexte, uint16_t(AFlags));
    return image;
}

TEST(TexteCellule, TexteCentreTropLarge) {
    const QString long_ = QStringLiteral("Mmmmmmmm mmmmmmmm mmmmmm");
    // Wider than the cell: left-aligned 3 pixels in, one line, clipped to the cell.
    const TEncre e = Encre(Cellule(long_, DT_CENTER));
    EXPECT_GE(e.Gauche, 53);
    EXPECT_LE(e.Gauche, 55);
    EXPECT_LT(e.Droite, 110);
    EXPECT_LT(e.Bas - e.Haut, 14);
    // With word breaks it stays centred and wraps.
    const TEncre w = Encre(Cellule(long_, DT_CENTER | DT_WORDBREAK));
    EXPECT_GT(w.Bas - w.Haut, 14);
    // A short centred text stays centred.
    const TEncre c = Encre(Cellule(QStringLiteral("ab"), DT_CENTER));
    EXPECT_GT(c.Gauche, 70);
    // "&" is written as itself.
    const TEncre a = Encre(Cellule(QStringLiteral("&"), DT_LEFT));
    EXPECT_GE(a.Gauche, 50);
}

TEST(TexteCellule, ReliefEtHachures) {
    QImage image(100, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setBrush(QColor(Qt::red));
        DessinerTexteCentreRelief(p, QRect(0, 0, 100, 40), QString(), true);
    }
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
    {
        QPainter p(&image);
        p.setPen(QColor(0, 0, 255));
        DessinerHachuresDiagonales(p, QRect(0, 0, 100, 40), 5, 0x0000FF, 0xFF0000);
    }
    int rouges = 0, bleus = 0;
    for (int x = 0; x < 100; ++x) {
        const QColor c = image.pixelColor(x, 39);
        rouges += c == QColor(255, 0, 0);
        bleus += c == QColor(0, 0, 255);
    }
    EXPECT_GT(rouges, 0);
    EXPECT_GT(bleus, 0);
}

TEST(ListeChainee, RangsEtInsertion) {
    TypeListeChainee* l = CreerListeChainee();
    int donnees[4] = {1, 2, 3, 4};
    TypeMaillon* m[4];
    for (int i = 0; i < 4; ++i) {
        m[i] = CreerMaillon();
        m[i]->Donnee = &donnees[i];
    }
    InsererMaillon(m[0], 1, l);
    InsererMaillon(m[1], 2, l);
    // Rank 5 in a list of two: appended at rank 3.
    InsererMaillon(m[2], 5, l);
    EXPECT_EQ(RangMaillon(m[2], l), 3);
    EXPECT_EQ(l->Queue, m[2]);
    // Rank 1: the new head.
    InsererMaillon(m[3], 1, l);
    EXPECT_EQ(l->Tete, m[3]);
    EXPECT_EQ(NombreMaillons(l), 4);
    InsererMaillon(CreerMaillon(), 2, l);
    EXPECT_EQ(RangMaillon(m[0], l), 3);
    LibererMaillon(MaillonAuRang(2, l), l);
    // Rank 0: the head.
    EXPECT_EQ(MaillonAuRang(0, l), m[3]);
    EXPECT_EQ(MaillonAuRang(9, l), nullptr);
    TypeMaillon* tete = ExtraireMaillon(0, l);
    EXPECT_EQ(tete, m[3]);
    EXPECT_EQ(tete->Suivant, nullptr);
    EXPECT_EQ(l->Tete, m[0]);
    EXPECT_EQ(l->Tete->Precedent, nullptr);
    EXPECT_EQ(ExtraireMaillon(7, l), nullptr);
    EXPECT_FALSE(ContientMaillon(tete, l));
    // Detaching a node of no list changes nothing.
    DetacherMaillon(tete, l);
    EXPECT_EQ(NombreMaillons(l), 3);
    LibererMaillon(tete, l);
    LibererListeChainee(l);
    EXPECT_EQ(l, nullptr);
    // The data are left alone.
    EXPECT_EQ(donnees[0] + donnees[1] + donnees[2] + donnees[3], 10);
    TypeListeChainee* vide = CreerListeChainee();
    EXPECT_EQ(ExtraireMaillon(1, vide), nullptr);
    LibererListeChainee(vide);
}

} // namespace textecellule_test
} // namespace zv
