#include "ui/controls/casesacocher.h"

#include "ui/skins/dessin.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>

#include <vector>

namespace zv {
namespace casesacocher_test {

using test::CouleurPixel;

// Counts the OnClick of controls, by sender.
struct TCompteur {
    void Clic(QObject* AEmetteur) { FClics.push_back(AEmetteur); }
    TNotifyEvent Evenement() { return Lier<&TCompteur::Clic>(this); }
    size_t Nombre() const { return FClics.size(); }
    std::vector<QObject*> FClics;
};

QImage Rendu(QWidget& AWidget) {
    QImage image(AWidget.size(), QImage::Format_RGB32);
    AWidget.render(&image);
    return image;
}

TEST(CaseACocher, LesSettersEtLeursClics) {
    TMVCustomCheckBox cb;
    TCompteur compteur;
    cb.SetOnClick(compteur.Evenement());

    cb.SetChecked(true);
    EXPECT_EQ(cb.GetState(), TCheckBoxState::cbChecked);
    EXPECT_EQ(compteur.Nombre(), 1u);
    // Already checked: nothing.
    cb.SetChecked(true);
    EXPECT_EQ(compteur.Nombre(), 1u);
    // Greyed: SetChecked(True) checks and notifies.
    cb.SetStateSansClic(TCheckBoxState::cbGrayed);
    EXPECT_FALSE(cb.GetChecked());
    cb.SetChecked(true);
    EXPECT_EQ(cb.GetState(), TCheckBoxState::cbChecked);
    EXPECT_EQ(compteur.Nombre(), 2u);
    // SetState notifies even for the current state; the SansClic setters never do.
    cb.SetState(TCheckBoxState::cbChecked);
    cb.SetState(TCheckBoxState::cbChecked);
    EXPECT_EQ(compteur.Nombre(), 4u);
    cb.SetCheckedSansClic(false);
    cb.SetStateSansClic(TCheckBoxState::cbChecked);
    EXPECT_EQ(compteur.Nombre(), 4u);
    EXPECT_TRUE(cb.GetChecked());
    // While a form is read, changes do not notify.
    cb.SetChargement(true);
    cb.SetState(TCheckBoxState::cbUnchecked);
    EXPECT_EQ(compteur.Nombre(), 4u);
}

TEST(CaseACocher, CycleDesClics) {
    QWidget fenetre;
    auto* cb = new TMVCustomCheckBox(&fenetre);
    cb->SetCaption(QStringLiteral("Option"));
    fenetre.show();
    TCompteur compteur;
    cb->SetOnClick(compteur.Evenement());
    auto cycle = [&] {
        std::vector<TCheckBoxState> etats;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
            etats.push_back(cb->GetState());
        }
        return etats;
    };
    using enum TCheckBoxState;
    EXPECT_EQ(cycle(), (std::vector{cbChecked, cbUnchecked, cbChecked}));
    cb->SetStateSansClic(cbUnchecked);
    cb->SetAllowGrayed(true);
    EXPECT_EQ(cycle(), (std::vector{cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(compteur.Nombre(), 6u);
    // Disabled, a click changes nothing.
    cb->setEnabled(false);
    QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    cb->Click();
    EXPECT_EQ(cb->GetState(), cbUnchecked);
    EXPECT_EQ(compteur.Nombre(), 6u);
}

TEST(CaseACocher, EspaceEtEntreeBasculentUneCaseMaisPasUnBoutonRadio) {
    QWidget fenetre;
    auto* cb = new TMVCustomCheckBox(&fenetre);
    auto* rb = new TMVCustomRadioButton(&fenetre);
    rb->move(0, 30);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Space);
    EXPECT_TRUE(cb->GetChecked());
    QTest::keyClick(cb, Qt::Key_Return);
    EXPECT_FALSE(cb->GetChecked());
    rb->setFocus();
    QTest::keyClick(rb, Qt::Key_Space);
    QTest::keyClick(rb, Qt::Key_Return);
    EXPECT_FALSE(rb->GetChecked());
}

TEST(CaseACocher, TailleSelonLaLegende) {
    TMVCustomCheckBox cb;
    cb.SetCaption(QStringLiteral(" "));
    cb.SetCaption(QString());
    EXPECT_EQ(cb.width(), 13);
    const QString legende = QStringLiteral("Afficher les cours pères");
    cb.SetCaption(legende);
    EXPECT_EQ(cb.width(), TMVRetaillageObjet::LargeurTexteSelonPolice(cb.Font(), legende) + 25);
    // Without AutoSize the width stays.
    cb.SetAutoSize(false);
    cb.resize(200, cb.height());
    cb.SetCaption(QStringLiteral("x"));
    EXPECT_EQ(cb.width(), 200);
}

// With word wrap a long caption keeps to the control's width and takes more lines.
TEST(CaseACocher, LegendeRetourneeALaLigneDansLaLargeur) {
    const QString legende = QStringLiteral("Afficher les cours pères et les cours fils de la sélection");
    TMVCustomCheckBox cb;
    TMVCustomRadioButton rb;
    for (TMVCustomCBRB* c : {static_cast<TMVCustomCBRB*>(&cb), static_cast<TMVCustomCBRB*>(&rb)}) {
        c->SetAutoSize(false);
        c->resize(80, 17);
        c->SetCaption(legende);
        const QSize uneLigne = c->TailleNecessaire();
        EXPECT_GT(uneLigne.width(), 80);
        c->SetWordWrap(true);
        const QSize retournee = c->TailleNecessaire();
        EXPECT_EQ(retournee.width(), 80);
        EXPECT_GT(retournee.height(), uneLigne.height());
    }
}

TEST(CaseACocher, DessinDeLaCaseEtDeLaCoche) {
    TMVCustomCheckBox cb;
    cb.SetParentColor(false);
    cb.SetColor(0x00FF00);
    cb.SetCaption(QStringLiteral("Texte"));
    const int32_t y0 = (QFontMetrics(cb.Font().Police()).height() + 6 - 11) / 2;
    QImage image = Rendu(cb);
    const TJeuxCouleurs jeu = JeuCouleursParDefaut();
    EXPECT_EQ(CouleurPixel(image, 0, 0), 0x00FF00u);
    EXPECT_EQ(CouleurPixel(image, 1, y0), jeu.CouleurMoyen1);        // outline
    EXPECT_EQ(CouleurPixel(image, 6, y0 + 5), clWhite);              // empty box
    cb.SetCheckedSansClic(true);
    image = Rendu(cb);
    EXPECT_EQ(CouleurPixel(image, 6, y0 + 5), jeu.CouleurFoncee);    // the mark
    // Greyed: a hatch, some pixels of the mark left white.
    cb.SetStateSansClic(TCheckBoxState::cbGrayed);
    image = Rendu(cb);
    int marques = 0;
    int blancs = 0;
    for (int x = 3; x < 10; ++x)
        for (int y = y0 + 2; y < y0 + 9; ++y)
            (CouleurPixel(image, x, y) == jeu.CouleurFoncee ? marques : blancs) += 1;
    EXPECT_GT(marques, 0);
    EXPECT_GT(blancs, 0);
    // Disabled: the outline in the disabled colour, the inside not filled.
    cb.SetStateSansClic(TCheckBoxState::cbUnchecked);
    cb.setEnabled(false);
    image = Rendu(cb);
    EXPECT_EQ(CouleurPixel(image, 6, y0 + 5), 0x00FF00u);
}

TEST(BoutonRadio, CocherDecocheLeGroupeSousLeMemeParent) {
    QWidget fenetre;
    TCompteur compteur;
    std::vector<TMVCustomRadioButton*> radios;
    for (int i = 0; i < 4; ++i) {
        auto* rb = new TMVCustomRadioButton(&fenetre);
        rb->SetGroupeIndex(i < 3 ? 1 : 2);
        rb->SetOnClick(compteur.Evenement());
        radios.push_back(rb);
    }
    QWidget autreParent(&fenetre);
    auto* ailleurs = new TMVCustomRadioButton(&autreParent);
    ailleurs->SetGroupeIndex(1);
    for (auto* rb : {radios[0], radios[3], ailleurs})
        rb->SetCheckedSansClic(true);

    radios[1]->SetChecked(true);
    EXPECT_FALSE(radios[0]->GetChecked());
    EXPECT_TRUE(radios[1]->GetChecked());
    EXPECT_TRUE(radios[3]->GetChecked());
    EXPECT_TRUE(ailleurs->GetChecked());
    EXPECT_FALSE(radios[0]->GetTabStop());
    EXPECT_FALSE(radios[2]->GetTabStop());
    EXPECT_TRUE(radios[1]->GetTabStop());
    EXPECT_EQ(compteur.FClics, (std::vector<QObject*>{radios[1]}));

    // A click checks; a click on the checked one changes nothing.
    fenetre.show();
    QTest::mouseClick(radios[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(radios[2]->GetChecked());
    EXPECT_FALSE(radios[1]->GetChecked());
    QTest::mouseClick(radios[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(radios[2]->GetChecked());
    EXPECT_EQ(compteur.Nombre(), 2u);
}

TEST(BoutonRadio, LeFocusPassantDUnBoutonRadioAUnAutreLeCoche) {
    QWidget fenetre;
    auto* a = new TMVCustomRadioButton(&fenetre);
    auto* b = new TMVCustomRadioButton(&fenetre);
    auto* cb = new TMVCustomCheckBox(&fenetre);
    b->move(0, 20);
    cb->move(0, 40);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    // From a check box, no.
    b->SetCheckedSansClic(false);
    cb->setFocus();
    QTest::keyClick(cb, Qt::Key_Backtab);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(b->GetChecked());
    a->setFocus();
    EXPECT_TRUE(a->GetChecked());
}

TEST(CaseACocher, RaccourciDeLaLegende) {
    QWidget fenetre;
    auto* cb = new TMVCustomCheckBox(&fenetre);
    cb->SetCaption(QStringLiteral("&Visible"));
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QTest::keyClick(&fenetre, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(cb->GetChecked());
    EXPECT_TRUE(cb->hasFocus());
    cb->setEnabled(false);
    QTest::keyClick(&fenetre, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(cb->GetChecked());
}

TEST(BoutonRadio, SansClicPourLesEcransDOptions) {
    QWidget fenetre;
    TCompteur compteur;
    auto* a = new TMVSkinRadioButton(&fenetre);
    auto* b = new TMVSkinRadioButton(&fenetre);
    a->SetOnClick(compteur.Evenement());
    b->SetOnClick(compteur.Evenement());
    a->SetCheckedSansClic(true);
    CocherRadioSansClic(b, true);
    EXPECT_TRUE(b->GetChecked());
    EXPECT_FALSE(a->GetChecked());
    EXPECT_EQ(compteur.Nombre(), 0u);
    EXPECT_TRUE(b->GetOnClick());

    TMVSkinCheckBox cb;
    cb.SetOnClick(compteur.Evenement());
    cb.SetStateSansClic(TCheckBoxState::cbGrayed);
    EXPECT_FALSE(CaseEstCochee(&cb));
    CocherCaseSansClic(&cb, true);
    EXPECT_TRUE(CaseEstCochee(&cb));
    EXPECT_EQ(compteur.Nombre(), 0u);
    cb.SetState(TCheckBoxState::cbUnchecked);
    EXPECT_EQ(compteur.Nombre(), 1u);
}

TEST(CaseACocher, LaSkinDonneCouleursEtPolice) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    skin.Police(0);
    skin.Police(1).SetSize(11);
    skin.Police(1).SetColor(0x0000FF);
    TMVSkinCheckBox cb;
    cb.SetMVSkinData(&skin);
    EXPECT_EQ(cb.CouleurCoche(), JeuCouleursReference().CouleurFoncee);
    EXPECT_EQ(cb.CouleurEnfonce(), JeuCouleursReference().CouleurMoyen1);
    EXPECT_EQ(cb.Font().GetSize(), 11);
    EXPECT_EQ(cb.Font().GetColor(), 0x0000FFu);
}

} // namespace casesacocher_test
} // namespace zv
