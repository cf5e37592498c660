#include "ui/controls/divers/speedbutton.h"

#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QTest>

namespace zv {
namespace speedbutton_test {

TEST(SpeedButton, GroupesEtEtats) {
    QWidget parent;
    TQrxSpeedButton seul(&parent), a(&parent), b(&parent);
    EXPECT_EQ(TQrxSpeedButton::Nombre(), 3);
    seul.SetDown(true);
    EXPECT_FALSE(seul.Down());
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    a.move(30, 0);
    b.move(60, 0);
    parent.show();
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_TRUE(a.Down());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Down());
    EXPECT_FALSE(a.Down());
    // Without AllowAllUp the down button stays down.
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Down());
    b.SetAllowAllUp(true);
    EXPECT_TRUE(a.AllowAllUp());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_FALSE(b.Down());
}

TEST(SpeedButton, GlyphesCadreEtResultat) {
    TQrxSpeedButton b;
    b.SetGlyph(QPixmap(64, 16));
    EXPECT_EQ(b.NumGlyphs(), 4);
    b.SetGlyph(QPixmap(80, 16));
    EXPECT_EQ(b.NumGlyphs(), 1);

    QWidget fenetre;
    TQrxSpeedButton plat(&fenetre);
    plat.Flat = true;
    plat.SetCaption(QStringLiteral("Cadre"));
    plat.resize(60, 24);
    fenetre.show();
    plat.grab();
    EXPECT_EQ(plat.Cadre(), 0);
    QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&plat, &entree);
    plat.grab();
    EXPECT_EQ(plat.Cadre(), 1);
    QTest::mousePress(&plat, Qt::LeftButton);
    plat.grab();
    EXPECT_EQ(plat.Cadre(), 2);
    QTest::mouseRelease(&plat, Qt::LeftButton);
    EXPECT_TRUE(plat.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("speed-button.png"))));

    // A click gives the window its modal result, mrNone included.
    plat.ModalResult = mrOk;
    plat.Click();
    EXPECT_EQ(GetModalResult(&fenetre), mrOk);
    SetModalResult(&fenetre, mrNone);
    fenetre.show();
    // Enter clicks the Default button.
    int clics = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&clics};
    plat.ModalResult = mrNone;
    plat.Default = true;
    plat.OnClick = Lier<&TCompte::Sur>(&compte);
    QTest::keyClick(&fenetre, Qt::Key_Return);
    EXPECT_EQ(clics, 1);
}

} // namespace speedbutton_test
} // namespace zv
