#include "ui/controls/memos/memos.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/messagesimple.h"
#include "ui/controls/menus.h"
#include "ui/controls/skinjauges.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtTest/QTest>

namespace zv {
namespace memos_test {

class Memos : public ::testing::Test {
protected:
    void SetUp() override {
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
                                                     [this](const QString& ATexte, const QString&, uint8_t AGenre) {
                                                         FMessages << ATexte;
                                                         FGenres << AGenre;
                                                         return int32_t(1);
                                                     },
                                                     nullptr, false)
                                                     .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
        FMemo.resize(200, 100);
        FMemo.show();
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
    // The caret at position APosition of line ALigne (0-based).
    void Curseur(int ALigne, int APosition) {
        QTextCursor c(FMemo.Memo()->document()->findBlockByNumber(ALigne));
        c.setPosition(c.block().position() + APosition);
        FMemo.Memo()->setTextCursor(c);
    }
    void Touche(Qt::Key AKey, const QString& ATexte = {}) {
        QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier, ATexte);
        QApplication::sendEvent(FMemo.Memo(), &e);
    }

    TMVSkinMemoScrollBars FMemo;
    Ref<TPileGestionMessageSimple> FPile;
    QStringList FMessages;
    QList<uint8_t> FGenres;
};

TEST_F(Memos, LimiteDeLignes) {
    FMemo.SetNombreMaxLignes(3);
    FMemo.SetLines({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    // Return on the last allowed line: the message, the caret at the end of that line.
    Curseur(2, 1);
    Touche(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(FMessages, QStringList({QStringLiteral("3 ligne(s) maximum.")}));
    EXPECT_EQ(FGenres, QList<uint8_t>({3}));
    EXPECT_EQ(FMemo.Memo()->textCursor().blockNumber(), 2);
    EXPECT_EQ(FMemo.Memo()->textCursor().positionInBlock(), 5);
    // On the first line: the caret goes to the start of the next.
    Curseur(0, 1);
    Touche(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(FMemo.Memo()->textCursor().blockNumber(), 1);
    EXPECT_EQ(FMemo.Memo()->textCursor().positionInBlock(), 0);
    EXPECT_EQ(FMemo.Lines().size(), 3);
    EXPECT_EQ(FMessages.size(), 1);
    // Lines beyond the limit set by program go.
    FMemo.SetTexte(QStringLiteral("a\nb\nc\nd\ne"));
    EXPECT_EQ(FMemo.Lines(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(Memos, LimiteDeCaracteresEtCollage) {
    FMemo.SetNombreMaxCaracteresParLigne(10);
    FMemo.SetLines({QStringLiteral("0123456789"), QStringLiteral("abcdef"), QStringLiteral("vwxyz")});
    Curseur(0, 10);
    Touche(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(FMemo.Lines().at(0), QStringLiteral("0123456789"));
    EXPECT_TRUE(FMessages.isEmpty());
    // Delete at the end of a 6-character line before a 5-character one: refused.
    Curseur(1, 6);
    Touche(Qt::Key_Delete);
    EXPECT_EQ(FMemo.Lines().size(), 3);
    EXPECT_EQ(FMessages, QStringList({QStringLiteral("10 caractères maximum par ligne.")}));
    // Backspace at the start of the third line: refused silently.
    Curseur(2, 0);
    Touche(Qt::Key_Backspace);
    EXPECT_EQ(FMemo.Lines().size(), 3);
    EXPECT_EQ(FMessages.size(), 1);

    // Pasting 8 characters where 4 are left.
    Curseur(1, 6);
    FMemo.Memo()->Coller(QStringLiteral("12345678"));
    EXPECT_EQ(FMemo.Lines().at(1), QStringLiteral("abcdef"));
    EXPECT_EQ(FMessages.last(),
              QStringLiteral("Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne."));
    FMemo.Memo()->Coller(QStringLiteral("1234"));
    EXPECT_EQ(FMemo.Lines().at(1), QStringLiteral("abcdef1234"));
    // Pasting forbidden: nothing at all.
    FMemo.SetInterdireEvenementColler(true);
    const int messages = int(FMessages.size());
    QGuiApplication::clipboard()->setText(QStringLiteral("zz"));
    Curseur(2, 0);
    FMemo.Memo()->paste();
    EXPECT_EQ(FMemo.Lines().at(2), QStringLiteral("vwxyz"));
    EXPECT_EQ(FMessages.size(), messages);
}

TEST_F(Memos, BarresMenuEtRemplacementSansEvenement) {
    FMemo.SetScrollBars(Qt::Horizontal | Qt::Vertical);
    FMemo.SetScrollBarsTjsVisible(true);
    EXPECT_TRUE(FMemo.BarreVerticale()->isVisible());
    EXPECT_TRUE(FMemo.BarreHorizontale()->isVisible());
    EXPECT_FALSE(FMemo.BarreVerticale()->isEnabled());
    QStringList beaucoup;
    for (int i = 0; i < 40; ++i)
        beaucoup << QString::number(i);
    int changements = 0;
    struct TCompte {
        int* N;
        void Sur(QObject*) { ++*N; }
    } compte{&changements};
    FMemo.OnChange = Lier<&TCompte::Sur>(&compte);
    RemplacerLignesMemo(&FMemo, beaucoup);
    EXPECT_EQ(changements, 0);
    EXPECT_TRUE(FMemo.OnChange);
    EXPECT_TRUE(FMemo.BarreVerticale()->isEnabled());
    EXPECT_TRUE(FMemo.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("memo.png"))));
    RemplacerTexteMemo(&FMemo, QStringLiteral("un"));
    EXPECT_EQ(FMemo.Lines(), QStringList({QStringLiteral("un")}));
    EXPECT_EQ(changements, 0);
    // Fitting text: a bar not always visible hides.
    FMemo.SetScrollBarsTjsVisible(false);
    EXPECT_FALSE(FMemo.BarreVerticale()->isVisible());
    FMemo.Effacer();
    EXPECT_EQ(changements, 1);

    QGuiApplication::clipboard()->clear();
    FMemo.Memo()->ConstruireMenuContextuel();
    TMVMenuItem& items = FMemo.Memo()->MenuContextuel()->Items();
    ASSERT_EQ(items.Count(), 8);
    EXPECT_EQ(items.Items(4)->Caption(), QStringLiteral("Coller"));
    EXPECT_FALSE(items.Items(4)->Enabled);
    EXPECT_EQ(items.Items(7)->Caption(), QStringLiteral("Sélectionner tout"));
}

} // namespace memos_test
} // namespace zv
