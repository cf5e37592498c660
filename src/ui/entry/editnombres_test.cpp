#include "ui/entry/editnombres.h"

#include "ui/entry/editheure.h"
#include "ui/entry/masquesaisie.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>

namespace zv {
namespace editnombres_test {

// The text after typing each key of ATouches, one by one, into a fresh edit.
template <class TEdit>
QStringList Frappes(TEdit& AEdit, const QString& ATouches) {
    QStringList textes;
    for (const QChar c : ATouches) {
        QTest::keyClicks(&AEdit, QString(c));
        textes << AEdit.text();
    }
    return textes;
}

TEST(EditEntier, LesBornesLimitentSigneEtLongueur) {
    TMVEditEntier edit;
    edit.SetBornes(true, 1, 12);
    EXPECT_FALSE(edit.GetAccepteNegatif());
    EXPECT_EQ(Frappes(edit, QStringLiteral("-123a")),
              (QStringList{QString(), QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12"),
                           QStringLiteral("12")}));
    EXPECT_EQ(edit.GetValeur(), 12);

    TMVEditEntier negatif;
    negatif.SetBornes(true, -50, 200);
    EXPECT_EQ(Frappes(negatif, QStringLiteral("-510")),
              (QStringList{QStringLiteral("-"), QStringLiteral("-5"), QStringLiteral("-51"), QStringLiteral("-51")}));
    EXPECT_EQ(negatif.GetValeur(), -51);
    // A minus anywhere but first, or a second one, is refused.
    negatif.setCursorPosition(1);
    QTest::keyClicks(&negatif, QStringLiteral("-"));
    EXPECT_EQ(negatif.text(), QStringLiteral("-51"));
    // The clipboard shortcuts are characters too.
    QTest::keyClick(&negatif, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(negatif.text(), QStringLiteral("-51"));
}

TEST(EditEntier, TexteVideEtSortie) {
    TMVEditEntier edit;
    edit.SetValeur(7);
    edit.clear();
    EXPECT_EQ(edit.GetValeur(), 7);
    edit.SetAutoriserVide(true);
    edit.setText(QStringLiteral("3"));
    edit.clear();
    EXPECT_EQ(edit.GetValeur(), 0);
    // Text set by the program that is no number gives the value's text back.
    edit.SetValeur(4);
    edit.setText(QStringLiteral("abc"));
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    edit.setText(QStringLiteral("007"));
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    edit.AfficherIndetermine();
    EXPECT_TRUE(edit.EstIndetermine());
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(edit.text(), QStringLiteral("XXX"));
}

TEST(EditReel, DecimalesEtSeparateur) {
    TMVEditReel edit;
    edit.SetBornes(false, 2, 0, 0);
    EXPECT_EQ(edit.GetFormatAffichage(), QStringLiteral("0.00"));
    EXPECT_EQ(Frappes(edit, QStringLiteral("1.234,")),
              (QStringList{QStringLiteral("1"), QStringLiteral("1,"), QStringLiteral("1,2"), QStringLiteral("1,23"),
                           QStringLiteral("1,23"), QStringLiteral("1,23")}));
    EXPECT_DOUBLE_EQ(edit.GetValeur(), 1.23);
    // Cleared, the text of the value comes back.
    edit.clear();
    EXPECT_EQ(edit.text(), QStringLiteral("1,23"));

    TMVEditReel libre;
    libre.SetBornes(false, 0, 0, 0);
    QTest::keyClicks(&libre, QStringLiteral("3,14159"));
    EXPECT_EQ(libre.text(), QStringLiteral("3,14159"));
    libre.SetValeur(2.5);
    EXPECT_EQ(libre.text(), QStringLiteral("2,5"));
}

TEST(MasqueSaisie, Conversion) {
    struct TCas {
        const char16_t* Masque;
        const char16_t* Qt;
        bool Litteraux;
    };
    const TCas cas[] = {
        {u"!90:00;1; ", u"09:99; ", true},
        {u"!90h00;1; ", u"09\\h99; ", true},
        {u"00/00/0000;0;_", u"99/99/9999;_", false},
        {u"LlAaCc\\0", u"AaNnXx\\0;_", true},
    };
    for (const TCas& c : cas) {
        const TypeMasqueSaisie m = ConvertirMasqueSaisie(QString::fromUtf16(c.Masque));
        EXPECT_EQ(m.MasqueQt, QString::fromUtf16(c.Qt));
        EXPECT_EQ(m.SauverLitteraux, c.Litteraux);
    }
}

TEST(EditHeure, FrappeParDessus) {
    TMVEditHeure edit;
    edit.SetSeparateur(u':');
    edit.SetHeure(TDateTime((15 * 60 + 30) / 1440.0));
    EXPECT_EQ(edit.displayText(), QStringLiteral("15:30"));
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("7"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("23:30"));
    // 6 as the first minute digit is refused; 2 over 15:30 at the first position gives 23:30.
    edit.setCursorPosition(3);
    QTest::keyClicks(&edit, QStringLiteral("6"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("23:30"));
    edit.SetHeure(TDateTime((15 * 60 + 30) / 1440.0));
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("2"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("23:30"));
    // A second hour digit that makes 24 or more is refused.
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, QStringLiteral("5"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("23:30"));

    TMVEditHeure vide;
    vide.SetSeparateur(u'h');
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.GetHeure().Valeur, 0.0);
    EXPECT_EQ(vide.displayText(), QStringLiteral("00h00"));
    EXPECT_FALSE(vide.EstVide());
}

} // namespace editnombres_test
} // namespace zv
