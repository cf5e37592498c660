#include "ui/controls/divers/divers.h"

#include "ui/lists/qrxstringlist.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

namespace zv {
namespace divers_test {

TEST(VerrMaj, CacheTantQueLaToucheEstEnfoncee) {
    QWidget fenetre;
    TMVLabelVerrMaj label(&fenetre);
    fenetre.show();
    TEtatVerrMaj::Instance().DefinirBascule(false);
    label.ActualiserVisibilite();
    EXPECT_FALSE(label.isVisible());
    // Pressed: on, but held down.
    QTest::keyPress(&fenetre, Qt::Key_CapsLock);
    label.ActualiserVisibilite();
    EXPECT_TRUE(TEtatVerrMaj::Instance().Bascule());
    EXPECT_FALSE(label.isVisible());
    QTest::keyRelease(&fenetre, Qt::Key_CapsLock);
    label.ActualiserVisibilite();
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(label.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("verr-maj.png"))));
    // Pressed again: off.
    QTest::keyClick(&fenetre, Qt::Key_CapsLock);
    label.ActualiserVisibilite();
    EXPECT_FALSE(label.isVisible());
}

TEST(ElargissementColonnes, PartageAvecMaximum) {
    TQrXStringList liste;
    liste.SetColCount(3);
    liste.SetColName(0, QStringLiteral("A"));
    liste.SetColName(1, QStringLiteral("B"));
    liste.SetColName(2, QStringLiteral("C"));
    TTableElargissementsColonnes t;
    t.DefinirElargissement(QStringLiteral("A"), 1, 0);
    t.DefinirElargissement(QStringLiteral("B"), 1, 10);
    t.DefinirElargissement(QStringLiteral("C"), 0, 5);
    EXPECT_EQ(t.Colonnes().size(), 2u);
    EXPECT_EQ(t.Colonnes()[0].Nom, QStringLiteral("B"));
    const int a = liste.GetColWidths(0), b = liste.GetColWidths(1);
    EXPECT_EQ(t.Elargir(&liste, 100), 100);
    EXPECT_EQ(liste.GetColWidths(1), b + 10);
    EXPECT_EQ(liste.GetColWidths(0), a + 90);
    // A hidden column neither takes width nor counts.
    liste.SetColVisible(1, false);
    EXPECT_EQ(t.Elargir(&liste, 50), 50);
    EXPECT_EQ(liste.GetColWidths(0), a + 140);
    liste.SetColVisible(0, false);
    EXPECT_EQ(t.Elargir(&liste, 50), 0);
}

TEST(EvenementRelais, AppelleLaProcedure) {
    QObject proprietaire;
    QObject* recu = nullptr;
    TNotifyEvent e = CreerEvenementRelais(&proprietaire, [&](QObject* s) { recu = s; });
    e(&proprietaire);
    EXPECT_EQ(recu, &proprietaire);
    EXPECT_TRUE(CheminApplication().endsWith(QLatin1Char('/')));
}

} // namespace divers_test
} // namespace zv
