#include "ui/controls/divers/pucetitre.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/styleskin.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

namespace zv {
namespace pucetitre_test {

TEST(PuceTitre, DisqueTexteEtTrait) {
    QWidget fenetre;
    fenetre.resize(300, 60);
    TMVSkinPuceTitre t(&fenetre);
    t.setGeometry(0, 0, 300, 10);
    t.SetCaption(QStringLiteral("Identité"));
    fenetre.show();
    QImage image = t.grab().toImage();
    // Auto height: text height + 3 (the text is taller than the bullet).
    EXPECT_EQ(t.height(), QFontMetrics(t.font()).height() + 3);
    image = t.grab().toImage();
    // The grey disc without skin data.
    const QPixmap disque = t.PictureSkin();
    EXPECT_EQ(disque.size(), QSize(8, 8));
    EXPECT_EQ(disque.toImage().pixelColor(4, 4), QColor(0xB3, 0xB3, 0xB3));
    EXPECT_EQ(disque.toImage().pixelColor(0, 0).alpha(), 0);
    // The rule reaches the right edge on the text's line.
    EXPECT_EQ(t.RectangleTrait().right(), 299);
    EXPECT_EQ(image.pixelColor(295, t.RectangleTrait().top()), QColor(0xB3, 0xB3, 0xB3));
    EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("puce-titre.png"))));
    // An empty caption: the rule starts at bullet width + 8.
    t.SetCaption(QString());
    t.grab();
    EXPECT_EQ(t.RectangleTrait().left(), 8 + 8);
}

TEST(Splitter, CouleurSurvolPuisParent) {
    TMVSkinSplitter s(Qt::Horizontal);
    s.addWidget(new QWidget);
    s.addWidget(new QWidget);
    s.resize(200, 100);
    s.show();
    QSplitterHandle* poignee = s.handle(1);
    ASSERT_NE(poignee, nullptr);
    QEnterEvent entree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(poignee, &entree);
    QImage image = poignee->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 50), VersQColor(s.CouleurSurvol()));
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(poignee, &sortie);
    image = poignee->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 50), s.palette().color(QPalette::Window));
}

} // namespace pucetitre_test
} // namespace zv
