#include "ui/controls/skinbouton.h"

#include "ui/controls/listeactions.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <vector>

namespace zv {
namespace skinbouton_test {

struct TCompteur {
    std::vector<QObject*> FClics;
    void Clic(QObject* AEmetteur) { FClics.push_back(AEmetteur); }
    TNotifyEvent Lien() { return Lier<&TCompteur::Clic>(this); }
};

// A window shown and active, so that clicks and keys take the focus.
struct TFenetre {
    QWidget FFenetre;
    TFenetre() { FFenetre.resize(400, 200); }
    void Montrer() {
        FFenetre.show();
        FFenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&FFenetre));
    }
};

TEST(SkinButton, LargeurDeLaCharte) {
    struct Cas {
        int32_t Caracteres, Largeur, Attendu;
    };
    for (const Cas& c : {Cas{25, 40, 75}, Cas{26, 100, 160}, Cas{25, 50, 80}, Cas{0, 0, 75}, Cas{30, 10, 75}})
        EXPECT_EQ(TMVbsSkinButton::LargeurCharte(c.Caracteres, c.Largeur), c.Attendu) << c.Caracteres << " " << c.Largeur;

    // Right-justified: a caption that widens the button keeps its right edge.
    QWidget parent;
    TMVbsSkinButton b(&parent);
    b.setGeometry(300, 10, 75, 26);
    b.SetCaption(QStringLiteral("Une légende bien plus longue que le bouton"));
    EXPECT_GT(b.width(), 75);
    EXPECT_EQ(b.x() + b.width(), 375);
}

TEST(SkinButton, GroupeAlignePackeADroite) {
    QWidget parent;
    auto* a = new TMVbsSkinButton(&parent);
    auto* b = new TMVbsSkinButton(&parent);
    auto* c = new TMVbsSkinButton(&parent);
    a->setGeometry(100, 0, 75, 26);
    b->setGeometry(175, 0, 75, 26);
    c->setGeometry(250, 0, 75, 26);
    for (auto* x : {a, b, c})
        x->SetGroupeAlignementIndex(1);
    b->SetCaption(QStringLiteral("Enregistrer tout"));
    const int32_t largeur = b->width();
    ASSERT_GT(largeur, 75);
    ASSERT_LT(largeur, 150);
    EXPECT_EQ(c->x(), 250);
    EXPECT_EQ(b->x(), 250 - largeur);
    EXPECT_EQ(a->x(), b->x() - 75);
}

TEST(SkinButton, RetourEtEchapSurUneFenetreQuelconque) {
    TFenetre f;
    auto* edit = new TMVbsSkinEdit(&f.FFenetre);
    auto* ok = new TMVbsSkinButton(&f.FFenetre, QStringLiteral("Valider"));
    auto* annuler = new TMVbsSkinButton(&f.FFenetre, QStringLiteral("Annuler"));
    auto* autre = new TMVbsSkinButton(&f.FFenetre, QStringLiteral("Autre"));
    ok->move(0, 40);
    annuler->move(100, 40);
    autre->move(200, 40);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    annuler->SetCancel(true);
    annuler->SetModalResult(mrCancel);
    TCompteur clics;
    for (auto* b : {ok, annuler, autre})
        b->OnClick = clics.Lien();
    f.Montrer();

    // From an edit, Return reaches the default button.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clics.FClics, (std::vector<QObject*>{ok}));
    EXPECT_EQ(GetModalResult(&f.FFenetre), mrOk);
    EXPECT_FALSE(f.FFenetre.isVisible());
    f.Montrer();

    // A focused button answers Return itself.
    clics.FClics.clear();
    autre->setFocus();
    QTest::keyClick(autre, Qt::Key_Return);
    EXPECT_EQ(clics.FClics, (std::vector<QObject*>{autre}));

    // Escape only without modifiers.
    clics.FClics.clear();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(clics.FClics.empty());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(clics.FClics, (std::vector<QObject*>{annuler}));
    EXPECT_EQ(GetModalResult(&f.FFenetre), mrCancel);
    f.Montrer();

    // A cancel button that cannot take the focus does not answer.
    clics.FClics.clear();
    annuler->setEnabled(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(clics.FClics.empty());
}

TEST(SkinButton, ShowModalRendLeResultatDuBouton) {
    QWidget fenetre;
    auto* ok = new TMVbsSkinButton(&fenetre, QStringLiteral("OK"));
    ok->SetModalResult(mrOk);
    QTimer::singleShot(0, ok, [ok] { ok->Cliquer(); });
    EXPECT_EQ(ShowModal(&fenetre), mrOk);
    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.close(); });
    EXPECT_EQ(ShowModal(&fenetre), mrCancel);
}

TEST(SkinButton, BoutonsGroupes) {
    TFenetre f;
    auto* a = new TMVbsSkinButton(&f.FFenetre);
    auto* b = new TMVbsSkinButton(&f.FFenetre);
    b->move(100, 0);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    EXPECT_FALSE(a->GetCanFocused());
    EXPECT_EQ(a->focusPolicy() & Qt::TabFocus, 0);
    TCompteur clics;
    a->OnClick = clics.Lien();
    b->OnClick = clics.Lien();
    f.Montrer();

    // The press clicks, and raises the other.
    QTest::mousePress(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics.FClics.size(), 1u);
    QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics.FClics.size(), 1u);
    EXPECT_TRUE(a->GetDown());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->GetDown());
    EXPECT_FALSE(a->GetDown());
    EXPECT_EQ(clics.FClics.size(), 2u);
    // Pressing the down one again does nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->GetDown());
    EXPECT_EQ(clics.FClics.size(), 2u);

    // AllowAllUp: a second click raises it and clicks; the others stay down.
    b->SetAllowAllUp(true);
    a->SetAllowAllUp(true);
    a->SetDown(true);
    EXPECT_TRUE(b->GetDown());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b->GetDown());
    EXPECT_EQ(clics.FClics.size(), 3u);
}

TEST(SkinButton, RelacheDehorsSansClic) {
    TFenetre f;
    auto* b = new TMVbsSkinButton(&f.FFenetre, QStringLiteral("Bouton"));
    TCompteur clics;
    b->OnClick = clics.Lien();
    f.Montrer();
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(b->GetDown());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_FALSE(b->GetDown());
    EXPECT_TRUE(clics.FClics.empty());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clics.FClics.size(), 1u);
    // Space: down on the press, the click on the release.
    QTest::keyPress(b, Qt::Key_Space);
    EXPECT_TRUE(b->GetDown());
    QTest::keyRelease(b, Qt::Key_Space);
    EXPECT_FALSE(b->GetDown());
    EXPECT_EQ(clics.FClics.size(), 2u);
}

TEST(SkinButton, AccelerateurEtAction) {
    TFenetre f;
    auto* edit = new TMVbsSkinEdit(&f.FFenetre);
    auto* b = new TMVbsSkinButton(&f.FFenetre, QStringLiteral("&Valider"));
    b->move(0, 40);
    TCompteur clics;
    b->OnClick = clics.Lien();
    f.Montrer();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(clics.FClics.size(), 1u);
    EXPECT_TRUE(b->hasFocus());

    // An action: it runs unless the button has a handler of its own.
    TAction action;
    action.Caption = QStringLiteral("Imprimer");
    TCompteur executions;
    action.OnExecute = executions.Lien();
    TImageList images;
    QPixmap image(16, 16);
    image.fill(Qt::red);
    action.ImageIndex = images.Add(image);
    TMVbsSkinButton avecAction(&f.FFenetre);
    avecAction.SetAction(&action, &images);
    EXPECT_EQ(avecAction.Caption(), QStringLiteral("Imprimer"));
    EXPECT_EQ(avecAction.Glyph().width(), 16);
    avecAction.Cliquer();
    EXPECT_EQ(executions.FClics.size(), 1u);
    avecAction.OnClick = clics.Lien();
    avecAction.Cliquer();
    EXPECT_EQ(executions.FClics.size(), 1u);
    EXPECT_EQ(clics.FClics.size(), 2u);
    avecAction.OnClick = action.OnExecute;
    avecAction.Cliquer();
    EXPECT_EQ(executions.FClics.size(), 2u);
}

TEST(SkinButton, DispositionGlypheEtTexte) {
    using enum TbsButtonLayout;
    const QRect r(0, 0, 100, 40);
    // Centred together: glyph 16 x 16, text 40 x 12, spacing 4.
    TDispositionBouton d = CalculerDispositionBouton(blGlyphLeft, r, 16, 16, 40, 12, -1, 4);
    EXPECT_EQ(d.Glyphe, QPoint(50 - 30, 20 - 8));
    EXPECT_EQ(d.Texte, QPoint(50 + 30 - 40, 20 - 6));
    d = CalculerDispositionBouton(blGlyphBottom, r, 16, 16, 40, 12, -1, 4);
    EXPECT_EQ(d.Texte, QPoint(30, 20 - 16));
    EXPECT_EQ(d.Glyphe, QPoint(42, 20 + 16 - 16));
    // With a margin.
    d = CalculerDispositionBouton(blGlyphRight, r, 16, 16, 40, 12, 5, 4);
    EXPECT_EQ(d.Glyphe.x(), 100 - 16 - 5);
    EXPECT_EQ(d.Texte.x(), 79 - 4 - 40);
}

} // namespace skinbouton_test
} // namespace zv
