#include "ui/controls/formarrondie.h"

#include "foundation/core/testsupportchemins.h"
#include "ui/controls/paneltitre.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

namespace zv {
namespace formarrondie_test {

using test::CouleurPixel;

struct THauteurs {
    void Changement(QObject*, int32_t AAncienne, int32_t ANouvelle) { FChangements.push_back({AAncienne, ANouvelle}); }
    std::vector<std::pair<int32_t, int32_t>> FChangements;
};

const QString CTitreLong = QStringLiteral("Un titre beaucoup trop long pour tenir sur la largeur du bandeau de titre "
                                          "de cette fenêtre, même avec une petite police");

TEST(PanelTitre, LesBoutonsSontA26PixelsDuBordDroit) {
    TMVPanelTitre panel;
    panel.resize(400, 22);
    panel.SetBoutonFermer(true);
    panel.SetBoutonMaximiser(true);
    panel.SetBoutonAide(true);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btFermer)->x(), 374);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btMaximiser)->x(), 348);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btRestaurer)->x(), 348);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btAide)->x(), 322);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btAide)->width(), 18);
    // Maximise shown, restore hidden; then the other way round.
    EXPECT_FALSE(panel.Bouton(TBoutonTitre::btMaximiser)->isHidden());
    EXPECT_TRUE(panel.Bouton(TBoutonTitre::btRestaurer)->isHidden());
    panel.SetEtatMaximiser(false);
    EXPECT_TRUE(panel.Bouton(TBoutonTitre::btMaximiser)->isHidden());
    // Custom buttons: appended, or inserted first (so laid out first, rightmost).
    TMVFlatBoutonImage* a = panel.AjouterBoutonPerso(-1, QStringLiteral("A"));
    TMVFlatBoutonImage* b = panel.AjouterBoutonPerso(0, QStringLiteral("B"));
    EXPECT_EQ(b->x(), 296);
    EXPECT_EQ(a->x(), 270);
    EXPECT_EQ(panel.GetBoutonPerso(QStringLiteral("a")), a);
    panel.SupprimerBoutonPerso(QStringLiteral("A"));
    panel.SupprimerBoutonPerso(QStringLiteral("B"));
    panel.SupprimerBoutonPerso(QStringLiteral("inconnu"));
    EXPECT_EQ(panel.GetBoutonPerso(QStringLiteral("A")), nullptr);
    // Removing a button frees it.
    panel.SetBoutonAide(false);
    EXPECT_FALSE(panel.GetBoutonAide());
}

TEST(PanelTitre, UnTitreTropLongGrandit) {
    QWidget fenetre;
    auto* panel = new TMVPanelTitre(&fenetre);
    THauteurs hauteurs;
    panel->SurHauteurChange = Lier<&THauteurs::Changement>(&hauteurs);
    panel->setGeometry(0, 0, 300, 22);
    panel->SetBoutonFermer(true);
    hauteurs.FChangements.clear();
    panel->SetCaption(CTitreLong);
    // Beside a visible button the caption keeps one line, with room below it.
    const int32_t ligne = panel->Label()->fontMetrics().height();
    EXPECT_FALSE(panel->Label()->GetWordWrap());
    EXPECT_EQ(panel->Label()->height(), ligne);
    EXPECT_EQ(panel->height(), std::max(ligne + 28, 22));
    ASSERT_EQ(hauteurs.FChangements.size(), 1u);
    EXPECT_EQ(hauteurs.FChangements[0].second, panel->height());

    // Without buttons it wraps, the band being the label + 8.
    panel->SetBoutonFermer(false);
    EXPECT_TRUE(panel->Label()->GetWordWrap());
    EXPECT_GE(panel->Label()->height(), 2 * ligne);
    EXPECT_EQ(panel->height(), panel->Label()->height() + 8);
    // A short caption gives the band back its 22 pixels.
    panel->SetCaption(QStringLiteral("Court"));
    EXPECT_EQ(panel->height(), 22);
}

TEST(PanelTitre, TitresDEcranEtBasculeDesCours) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    const TJeuxCouleurs& jeu = skin.GetSkinJeuxCouleurs();
    QWidget fenetre;
    fenetre.resize(300, 60);
    auto* panel = new TMVSkinPanelTitre(&fenetre);
    panel->setGeometry(0, 0, 300, 22);
    panel->SetMVSkinData(&skin);
    fenetre.show();
    // A main title: a gradient from CouleurFoncee to CouleurMoyen1.
    QImage image = panel->grab().toImage();
    EXPECT_NE(CouleurPixel(image, 1, 20), CouleurPixel(image, 298, 20));
    // A secondary title shows no gradient.
    panel->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    image = panel->grab().toImage();
    EXPECT_EQ(CouleurPixel(image, 1, 20), jeu.CouleurMoyen1);
    EXPECT_EQ(CouleurPixel(image, 298, 20), jeu.CouleurMoyen1);

    // The course toggle: down while the courses are hidden; a click inverts and notifies.
    struct TCompteur {
        int FN = 0;
        void Evenement(QObject*) { ++FN; }
    } bascules;
    panel->OnBasculeCoursClick = Lier<&TCompteur::Evenement>(&bascules);
    panel->SetAfficherCoursSelection(false);
    panel->SetBasculeCours(true);
    TMVFlatBoutonImage* bascule = panel->Bouton(TBoutonTitre::btBasculeCours);
    ASSERT_NE(bascule, nullptr);
    EXPECT_TRUE(bascule->EstEnfonce());
    EXPECT_EQ(bascule->x(), 300 - 26);
    QTest::mouseClick(bascule, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_TRUE(panel->GetAfficherCoursSelection());
    EXPECT_FALSE(bascule->EstEnfonce());
    EXPECT_EQ(bascules.FN, 1);
    panel->SetBasculeCours(false);
    EXPECT_EQ(panel->Bouton(TBoutonTitre::btBasculeCours), nullptr);
}

TEST(FormArrondie, TitreEtZoneClient) {
    TMVCustomFormArrondie fiche;
    fiche.SetCaption(QStringLiteral("Fenêtre"));
    const int32_t h = fiche.PanelTitre()->height();
    EXPECT_EQ(fiche.PanelTitre()->geometry(), QRect(4, 4, fiche.width() - 8, h));
    EXPECT_EQ(fiche.RectangleClient().topLeft(), QPoint(4, h + 8));
    EXPECT_EQ(fiche.PanelTitre()->Bouton(TBoutonTitre::btFermer)->x(), fiche.width() - 8 - 26);

    // BorderWidth 0 still gives 4: frame 2 + 0.3 of the radius 8.
    fiche.SetBorderWidth(0);
    EXPECT_EQ(fiche.GetBorderWidth(), 4);
    EXPECT_EQ(fiche.GetRayonCourbure(), 8);
    EXPECT_EQ(fiche.GetLargeurBordure(), 2u);

    // Without title the client height stays, the window shrinks by the band.
    const int32_t client = fiche.ClientHeight();
    const int32_t hauteur = fiche.height();
    fiche.SetAvecTitre(false);
    EXPECT_EQ(fiche.ClientHeight(), client);
    EXPECT_EQ(fiche.height(), hauteur - h - 4);
    EXPECT_EQ(fiche.RectangleClient().top(), 4);
    fiche.SetAvecTitre(true);
    EXPECT_EQ(fiche.ClientHeight(), client);

    // A title on two lines: the window grows by as much, the client area moves down.
    const int32_t haut = fiche.RectangleClient().top();
    fiche.SetCaption(CTitreLong);
    const int32_t croissance = fiche.PanelTitre()->height() - h;
    EXPECT_GT(croissance, 0);
    EXPECT_EQ(fiche.height(), hauteur + croissance);
    EXPECT_EQ(fiche.RectangleClient().top(), haut + croissance);
    EXPECT_EQ(fiche.ClientHeight(), client);
}

TEST(FormArrondie, ZonesDeRetaillage) {
    TMVCustomFormArrondie fiche;
    fiche.resize(300, 200);
    fiche.show();
    const int32_t w = fiche.width();
    const int32_t hb = fiche.height();
    // Not resizeable: the title drags, the edges are client.
    EXPECT_EQ(fiche.ZoneEn(QPoint(w - 1, 100)), TZoneFenetre::HTCLIENT);
    EXPECT_EQ(fiche.ZoneEn(QPoint(20, 10)), TZoneFenetre::HTOBJECT);
    EXPECT_EQ(fiche.ZoneEn(QPoint(w - 4 - 26 + 5, 4 + 5)), TZoneFenetre::HTBORDER);
    QMouseEvent survol(QEvent::MouseMove, QPointF(w - 1, 100), fiche.mapToGlobal(QPointF(w - 1, 100)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&fiche, &survol);
    EXPECT_EQ(fiche.cursor().shape(), Qt::ArrowCursor);

    fiche.SetResizeable(true);
    for (int32_t x = w - 3; x < w; ++x)
        EXPECT_EQ(fiche.ZoneEn(QPoint(x, 100)), TZoneFenetre::HTRIGHT) << x;
    EXPECT_NE(fiche.ZoneEn(QPoint(w - 4, 100)), TZoneFenetre::HTRIGHT);
    for (int32_t x = 0; x < 12; ++x)
        EXPECT_EQ(fiche.ZoneEn(QPoint(x, 100)), TZoneFenetre::HTLEFT) << x;
    EXPECT_EQ(fiche.ZoneEn(QPoint(5, 20)), TZoneFenetre::HTLEFT); // beside the title too
    EXPECT_NE(fiche.ZoneEn(QPoint(12, 100)), TZoneFenetre::HTLEFT);
    EXPECT_EQ(fiche.ZoneEn(QPoint(100, 0)), TZoneFenetre::HTTOP);
    EXPECT_EQ(fiche.ZoneEn(QPoint(100, hb - 1)), TZoneFenetre::HTBOTTOM);
    EXPECT_EQ(fiche.ZoneEn(QPoint(w - 1, hb - 1)), TZoneFenetre::HTBOTTOMRIGHT);
    QApplication::sendEvent(&fiche, &survol);
    EXPECT_EQ(fiche.cursor().shape(), Qt::SizeHorCursor);
}

TEST(FormArrondie, GlisserLeTitreEtLesBords) {
    TMVCustomFormArrondie fiche;
    fiche.resize(300, 200);
    fiche.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
    const QPoint depart = fiche.pos();
    // Dragged by its title.
    QWidget* titre = fiche.PanelTitre();
    QTest::mousePress(titre, Qt::LeftButton, {}, QPoint(30, 8));
    QMouseEvent deplacement(QEvent::MouseMove, QPointF(70, 28), titre->mapToGlobal(QPointF(70, 28)), Qt::NoButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(titre, &deplacement);
    QTest::mouseRelease(titre, Qt::LeftButton, {}, QPoint(70, 28));
    EXPECT_EQ(fiche.pos(), depart + QPoint(40, 20));

    // Not resizeable: pulling the right edge does nothing.
    const auto tirer = [&](QPoint ADe, QPoint AVers) {
        QTest::mousePress(&fiche, Qt::LeftButton, {}, ADe);
        QMouseEvent e(QEvent::MouseMove, QPointF(AVers), fiche.mapToGlobal(QPointF(AVers)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fiche, &e);
        QTest::mouseRelease(&fiche, Qt::LeftButton, {}, AVers);
    };
    tirer(QPoint(299, 100), QPoint(349, 100));
    EXPECT_EQ(fiche.width(), 300);
    fiche.SetResizeable(true);
    tirer(QPoint(299, 100), QPoint(349, 100));
    EXPECT_EQ(fiche.width(), 350);
    tirer(QPoint(200, 199), QPoint(200, 229));
    EXPECT_EQ(fiche.height(), 230);
}

TEST(FormArrondie, BoutonsEchapEtEcran) {
    TMVCustomFormArrondie fiche;
    int fermetures = 0;
    struct TCompteur {
        int* FN;
        void Evenement(QObject*) { ++*FN; }
    } compteur{&fermetures};
    fiche.OnBoutonFermerTitreClick = Lier<&TCompteur::Evenement>(&compteur);
    fiche.show();
    QTest::mouseClick(fiche.PanelTitre()->Bouton(TBoutonTitre::btFermer), Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(fiche.isVisible());

    fiche.show();
    QTest::keyClick(&fiche, Qt::Key_Escape);
    EXPECT_FALSE(fiche.isVisible());

    // Larger than the 1280 x 1024 work area: scaled to 80 %.
    TMVCustomFormArrondie grande;
    grande.resize(1600, 500);
    grande.show();
    EXPECT_EQ(grande.width(), 1280);
    EXPECT_EQ(grande.height(), 400);
}

TEST(FormArrondie, CouleursDuSkinEtActivation) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    skin.Police(3).SetColor(0xFFFFFF);
    skin.Police(6).SetColor(0x000000);
    const TJeuxCouleurs& jeu = skin.GetSkinJeuxCouleurs();
    TMVSkinFormArrondie fiche(nullptr, QStringLiteral("Fenêtre habillée"), &skin);
    fiche.resize(300, 160);
    fiche.show();
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    EXPECT_TRUE(fiche.PanelTitreDlg()->GetActive());
    EXPECT_EQ(fiche.PanelTitreDlg()->GetColor(), jeu.CouleurFoncee);

    QImage image = fiche.grab().toImage();
    image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre-habillee.png")));
    EXPECT_EQ(CouleurPixel(image, 0, 80), jeu.CouleurFoncee);         // the frame
    EXPECT_EQ(CouleurPixel(image, 150, 120), jeu.CouleurLight);       // the client area
    EXPECT_EQ(CouleurPixel(image, 60, 6), jeu.CouleurFoncee);         // the active title

    // Another window takes the activation: the title goes CouleurMoyen1, its text CouleurLight.
    TMVSkinFormArrondie autre(nullptr, QStringLiteral("Autre"), &skin);
    autre.show();
    autre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
    EXPECT_FALSE(fiche.PanelTitreDlg()->GetActive());
    EXPECT_EQ(fiche.PanelTitreDlg()->GetColor(), jeu.CouleurMoyen1);
    EXPECT_EQ(fiche.PanelTitreDlg()->Police().GetColor(), jeu.CouleurLight);
}

} // namespace formarrondie_test
} // namespace zv
