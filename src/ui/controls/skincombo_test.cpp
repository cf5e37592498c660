#include "ui/controls/skincombo.h"

#include "ui/controls/skinbouton.h"
#include "ui/skins/testsupportskins.h"

#include <QtWidgets/QAbstractItemView>
#include <QtTest/QTest>

namespace zv {
namespace skincombo_test {

struct TCompteurs {
    int FChanges = 0, FClics = 0;
    void Change(QObject*) { ++FChanges; }
    void Clic(QObject*) { ++FClics; }
    void Brancher(TMVbsSkinComboBox& ACombo) {
        ACombo.OnChange = Lier<&TCompteurs::Change>(this);
        ACombo.OnClick = Lier<&TCompteurs::Clic>(this);
    }
};

TEST(SkinComboBox, EvenementsDesOperations) {
    TMVbsSkinComboBox combo;
    EXPECT_EQ(combo.height(), 17);
    TCompteurs n;
    n.Brancher(combo);
    combo.Vider();
    EXPECT_EQ(n.FClics, 1);
    EXPECT_EQ(n.FChanges, 0);

    combo.ViderSansEvenement();
    combo.AjouterSansEvenement(QStringLiteral("Lundi"));
    combo.AjouterSansEvenement(QStringLiteral("Mardi"));
    EXPECT_EQ(n.FClics, 1);
    EXPECT_EQ(combo.OnClick, Lier<&TCompteurs::Clic>(&n));
    EXPECT_EQ(combo.OnChange, Lier<&TCompteurs::Change>(&n));

    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), QStringLiteral("Mardi"));
    EXPECT_EQ(n.FClics, 2);
    EXPECT_EQ(n.FChanges, 0);

    EXPECT_EQ(combo.SelectionnerTexte(QStringLiteral("lundi")), 0);
    EXPECT_EQ(combo.GetItemIndex(), 0);
    EXPECT_EQ(combo.SelectionnerTexte(QStringLiteral("Dimanche")), -1);
    EXPECT_EQ(combo.GetItemIndex(), 0);
    EXPECT_EQ(n.FClics, 3);

    // The user's choice that changes the text.
    combo.activated(1);
    EXPECT_EQ(n.FChanges, 0); // the index did not move: same text
    combo.setCurrentIndex(1);
    combo.activated(1);
    EXPECT_EQ(n.FChanges, 1);
    EXPECT_EQ(n.FClics, 5);
}

// Items that measure as the test says.
class TComboMesure : public TMVbsSkinComboBox {
public:
    int32_t FMesure = 300;
    int32_t LargeurListeNecessaire() const override { return FMesure + 20; }
};

TEST(SkinComboBox, LargeurDeLaListe) {
    // Three times the combo's width at most, also for a 100-pixel combo.
    EXPECT_EQ(TMVbsSkinComboBox::LargeurListe(100, 320, 0), 300);
    EXPECT_EQ(TMVbsSkinComboBox::LargeurListe(150, 320, 0), 320);
    EXPECT_EQ(TMVbsSkinComboBox::LargeurListe(60, 320, 0), 180);
    EXPECT_EQ(TMVbsSkinComboBox::LargeurListe(400, 320, 0), 0);
    EXPECT_EQ(TMVbsSkinComboBox::LargeurListe(150, 320, 17), 337);

    QWidget fenetre;
    fenetre.resize(600, 300);
    auto* combo = new TComboMesure;
    combo->setParent(&fenetre);
    combo->Add(QStringLiteral("un"));
    combo->Add(QStringLiteral("deux"));
    fenetre.show();
    struct Cas {
        int32_t Combo, ListBoxWidth, Liste;
    };
    for (const Cas& c : {Cas{150, 320, 320}, Cas{60, 180, 180}, Cas{400, 0, 400}}) {
        combo->resize(c.Combo, 17);
        combo->showPopup();
        EXPECT_EQ(combo->GetListBoxWidth(), c.ListBoxWidth);
        EXPECT_EQ(combo->view()->window()->width(), c.Liste);
        combo->hidePopup();
    }
}

TEST(SkinComboBox, RetourVaAuBoutonParDefaut) {
    QWidget fenetre;
    auto* combo = new TMVbsSkinComboBox(&fenetre);
    combo->Add(QStringLiteral("un"));
    auto* ok = new TMVbsSkinButton(&fenetre, QStringLiteral("OK"));
    ok->move(0, 40);
    ok->SetDefault(true);
    int clics = 0;
    struct T {
        int* N;
        void Clic(QObject*) { ++*N; }
    } t{&clics};
    ok->OnClick = Lier<&T::Clic>(&t);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(clics, 1);
}

} // namespace skincombo_test
} // namespace zv
