#include "ui/controls/skinonglets.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>

namespace zv {
namespace skinonglets_test {

using test::CouleurPixel;

TEST(SkinPageControl, RayonsEtBordDesPages) {
    TMVbsSkinPageControl pages;
    EXPECT_EQ(pages.Arrondi()->GetRayonCourbure(), 2);
    EXPECT_EQ(pages.Arrondi()->GetCoinsArrondis(), CoinsArrondisParDefaut);
    EXPECT_EQ(pages.Arrondi()->GetLargeurBordure(), 2u);
    TMVbsSkinTabSheet* page = pages.AjouterPage(QStringLiteral("Général"));
    // 5 is more than 2 + round(0.6).
    EXPECT_EQ(page->GetBorderWidth(), 5);
    page->SetBorderWidth(1);
    EXPECT_EQ(page->GetBorderWidth(), 3);
    pages.SetMVRayonCourbure(5);
    pages.Loaded();
    EXPECT_EQ(pages.GetMVRayonCourbure(), 2);

    TMVbsSkinTabControl onglets;
    EXPECT_EQ(onglets.GetMVRayonCourbure(), 7);
    EXPECT_EQ(onglets.Arrondi()->GetRayonCourbure(), 7);
    onglets.Loaded();
    EXPECT_EQ(onglets.GetMVRayonCourbure(), 2);
}

TEST(SkinPageControl, AspectDesOnglets) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    const TJeuxCouleurs& jeu = skin.GetSkinJeuxCouleurs();
    QWidget fenetre;
    fenetre.resize(400, 200);
    auto* pages = new TMVbsSkinPageControl(&fenetre);
    pages->setGeometry(0, 0, 400, 200);
    pages->AjouterPage(QStringLiteral("Un"));
    TMVbsSkinTabSheet* deux = pages->AjouterPage(QStringLiteral("Deux"));
    pages->AjouterPage(QStringLiteral("Trois"));
    pages->SetMVSkinData(&skin);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    TBarreOnglets* barre = pages->Barre();
    auto* autre = new QWidget(&fenetre);
    autre->setFocusPolicy(Qt::StrongFocus);
    autre->setGeometry(0, 190, 10, 10);
    autre->show();
    autre->setFocus();

    // Without the focus: the selected tab keeps its colour, without dots.
    pages->SetTabIndex(0);
    TAspectOnglet a = barre->AspectOnglet(0);
    EXPECT_EQ(a.Fond, jeu.CouleurFoncee);
    EXPECT_FALSE(a.Pointille);
    EXPECT_EQ(barre->AspectOnglet(1).Fond, jeu.CouleurMoyen1);
    pages->setFocus();
    EXPECT_TRUE(barre->AspectOnglet(0).Pointille);
    EXPECT_FALSE(barre->AspectOnglet(1).Pointille);

    // The drawing: tab bodies, and the gap of MVRayonCourbure pixels in the background colour.
    QImage image(barre->size(), QImage::Format_RGB32);
    barre->render(&image);
    const QRect r0 = barre->tabRect(0), r1 = barre->tabRect(1);
    EXPECT_EQ(CouleurPixel(image, r0.left() + 1, r0.center().y()), jeu.CouleurFoncee);
    EXPECT_EQ(CouleurPixel(image, r1.left() + 1, r1.center().y()), jeu.CouleurMoyen1);
    EXPECT_EQ(CouleurPixel(image, r1.left() + r1.width() - 1, r1.center().y()), jeu.CouleurLight);

    // A disabled page: greyed text, no hot look.
    deux->setEnabled(false);
    barre->SetOngletSurvole(1);
    a = barre->AspectOnglet(1);
    EXPECT_EQ(a.Texte, jeu.CouleurFoncee);
    EXPECT_FALSE(a.Gras);
    EXPECT_EQ(a.Fond, jeu.CouleurMoyen1);
    barre->SetOngletSurvole(2);
    EXPECT_TRUE(barre->AspectOnglet(2).Gras);
    // Selecting forgets the hot tab.
    pages->SetTabIndex(2);
    EXPECT_EQ(barre->OngletSurvole(), -1);
}

} // namespace skinonglets_test
} // namespace zv
