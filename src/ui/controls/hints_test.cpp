#include "ui/controls/hints.h"

#include "ui/lists/qrxstringlist.h"
#include "ui/skins/testsupportskins.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>

namespace zv {
namespace hints_test {

// A list grid of the program's own kind.
class TListeDerivee : public TQrXStringList {
public:
    using TQrXStringList::TQrXStringList;
};

THintWindowClass ClassePour(THintManager& AManager, QWidget* AControle, QString AHint = QStringLiteral("aide")) {
    bool montrer = true;
    THintInfo info;
    info.HintControl = AControle;
    AManager.OnShowHint(AHint, montrer, info);
    return info.HintWindowClass;
}

TEST(HintManager, ChoixDeLaFenetre) {
    THintManager manager;
    ConfigurerHintManager(manager);
    QWidget simple;
    TQrXStringList liste;
    TListeDerivee derivee;
    EXPECT_EQ(ClassePour(manager, &simple), &TMVHintBulle::Classe());
    EXPECT_EQ(ClassePour(manager, &liste), &TMVHintArrondiBlanc::Classe());
    // The exact class only.
    EXPECT_EQ(ClassePour(manager, &derivee), &TMVHintBulle::Classe());
    // The control itself comes before its class.
    manager.AssocierObjet(&liste, &TMVHintArrondiBlancAvecTitre::Classe());
    EXPECT_EQ(ClassePour(manager, &liste), &TMVHintArrondiBlancAvecTitre::Classe());
    // An empty hint is left alone.
    EXPECT_EQ(ClassePour(manager, &simple, QString()), nullptr);

    bool montrer = true;
    THintInfo info;
    info.HintControl = &simple;
    QString texte = QStringLiteral("x");
    manager.OnShowHint(texte, montrer, info);
    ASSERT_TRUE(info.HintData);
    EXPECT_EQ(info.HintData->HintControl, &simple);
    EXPECT_EQ(info.HintData->Proprietes, &manager.HintPropriete());
}

TEST(HintBulle, TexteReplieA200PixelsEtRayon) {
    TMVHintBulle bulle;
    THintWindow plain;
    const QString long_ = QString(QStringLiteral("mot ")).repeated(60);
    const QRect base = plain.CalcHintRect(200, long_, nullptr);
    const QRect r = bulle.CalcHintRect(1000, long_, nullptr);
    EXPECT_LE(base.width(), 206);
    EXPECT_GT(base.height(), 3 * QFontMetrics(plain.font()).height());
    EXPECT_EQ(r.width(), base.width() + 2 * 8 + 10);
    EXPECT_EQ(r.height(), base.height() + 10);

    EXPECT_EQ(RayonHint(QRect(0, 0, 100, 10)), 5);
    EXPECT_EQ(RayonHint(QRect(0, 0, 6, 40)), 3);
    EXPECT_EQ(RayonHint(QRect(0, 0, 100, 40)), 8);
    TMVHintArrondi arrondi;
    const QRect court = plain.CalcHintRect(300, QStringLiteral("a"), nullptr);
    const QRect ra = arrondi.CalcHintRect(300, QStringLiteral("a"), nullptr);
    EXPECT_EQ(arrondi.Rayon(), RayonHint(court));
    EXPECT_EQ(ra.width(), court.width() + 2 * arrondi.Rayon());
}

TEST(HintBulle, AuDessusDUnControleEnBasDeLEcran) {
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QWidget fenetre;
    fenetre.setGeometry(100, ecran.height() - 20, 200, 20);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TMVHintBulle bulle;
    QRect r = bulle.CalcHintRect(300, QStringLiteral("Une aide"), nullptr);
    r.moveTopLeft(fenetre.mapToGlobal(QPoint(150, 10)) + QPoint(0, 16));
    bulle.PositionnerBulle(&fenetre, r);
    EXPECT_LE(r.bottom(), ecran.bottom());
    EXPECT_LT(r.top(), fenetre.mapToGlobal(QPoint(0, 0)).y());
    EXPECT_GE(bulle.CoinPointeur(), 2);
}

TEST(Hint, LesTouchesNeFermentPasUneBulleInsensibleAuClavier) {
    TMVHintProprietes proprietes;
    proprietes.SensibleClavier = false;
    TMVHint hint;
    hint.ActivateHintData(QRect(10, 10, 50, 20), QStringLiteral("aide"),
                          std::make_unique<TMVHintData>(TMVHintData{&proprietes, nullptr}));
    const QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
    EXPECT_FALSE(hint.IsHintMsg(&touche));
    EXPECT_TRUE(hint.IsHintMsg(&clic));
    proprietes.SensibleClavier = true;
    EXPECT_TRUE(hint.IsHintMsg(&touche));
    EXPECT_TRUE(hint.ShouldHideHint());
}

TEST(Hint, TitreEnGras) {
    TMVHintArrondiBlancAvecTitre titre;
    TMVHintArrondiBlanc simple;
    const QString texte = QStringLiteral("Titre\r\nune seconde ligne");
    const QRect r = titre.CalcHintRect(300, texte, nullptr);
    titre.ActivateHintData(r, texte, nullptr);
    simple.ActivateHintData(r, texte, nullptr);
    QImage avecTitre(r.size(), QImage::Format_RGB32);
    QImage sansTitre(r.size(), QImage::Format_RGB32);
    titre.render(&avecTitre);
    simple.render(&sansTitre);
    // Same text, but the first line drawn bold: more dark pixels.
    auto sombres = [](const QImage& AImage) {
        int n = 0;
        for (int x = 0; x < AImage.width(); ++x)
            for (int y = 0; y < AImage.height(); ++y)
                n += qGray(AImage.pixel(x, y)) < 100;
        return n;
    };
    EXPECT_GT(sombres(avecTitre), sombres(sansTitre));
    EXPECT_EQ(test::CouleurPixel(avecTitre, r.width() / 2, r.height() - 3), clWhite);
}

TEST(HintManager, InstalleMontreLaBulleDuControle) {
    THintManager manager;
    ConfigurerHintManager(manager);
    manager.Installer();
    QWidget fenetre;
    fenetre.setGeometry(100, 100, 200, 100);
    fenetre.setToolTip(QStringLiteral("Aide de la fenêtre"));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QHelpEvent aide(QEvent::ToolTip, QPoint(10, 10), fenetre.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&fenetre, &aide);
    ASSERT_NE(manager.HintCourant(), nullptr);
    EXPECT_NE(dynamic_cast<TMVHintBulle*>(manager.HintCourant()), nullptr);
    EXPECT_EQ(manager.HintCourant()->Caption(), QStringLiteral("Aide de la fenêtre"));
    EXPECT_TRUE(manager.HintCourant()->isVisible());
    QTest::keyClick(&fenetre, Qt::Key_A);
    EXPECT_EQ(manager.HintCourant(), nullptr);
}

} // namespace hints_test
} // namespace zv
