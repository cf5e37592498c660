#include "ui/controls/groupbox.h"

#include "ui/controls/arrondi.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

namespace zv {
namespace groupbox_test {

using test::CouleurPixel;

struct TCompteur {
    void Evenement(QObject*) { ++FNombre; }
    TNotifyEvent Methode() { return Lier<&TCompteur::Evenement>(this); }
    int FNombre = 0;
};

TEST(GroupBox, LEtatDescendDansLArbre) {
    QWidget fenetre;
    auto* groupe = new TMVCustomGroupBox(&fenetre);
    auto* champ = new QLineEdit(groupe);
    auto* cadre = new QWidget(groupe);
    auto* profond = new QLineEdit(cadre);
    auto* imbrique = new TMVCustomGroupBox(groupe);
    auto* dansImbrique = new QLineEdit(imbrique);
    TCompteur activations;
    TCompteur activationsImbrique;
    groupe->SetSurActivation(activations.Methode());
    imbrique->SetSurActivation(activationsImbrique.Methode());

    groupe->SetEnabled(false);
    // Every descendant's own state goes off, nested boxes passing it on themselves.
    for (QWidget* w : std::initializer_list<QWidget*>{champ, cadre, profond, imbrique, dansImbrique})
        EXPECT_FALSE(w->isEnabledTo(w->parentWidget())) << w;
    EXPECT_EQ(activations.FNombre, 0);
    groupe->SetEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{champ, cadre, profond, imbrique, dansImbrique})
        EXPECT_TRUE(w->isEnabled()) << w;
    EXPECT_EQ(activations.FNombre, 1);
    EXPECT_EQ(activationsImbrique.FNombre, 1);

    // Without GestionActivation the children keep their own state.
    groupe->SetGestionActivation(false);
    groupe->SetEnabled(false);
    EXPECT_TRUE(champ->isEnabledTo(groupe));
    EXPECT_FALSE(champ->isEnabled());

    // Controls may be left out of the hand-down.
    groupe->SetEnabled(true);
    TMVTransmetteurActivation::TransmettreActivation(groupe, false, {champ});
    EXPECT_TRUE(champ->isEnabled());
    EXPECT_FALSE(profond->isEnabled());
}

TEST(GroupBox, BordureEtBandeau) {
    TMVCustomGroupBox groupe;
    EXPECT_EQ(groupe.GetBorderWidth(), 10);
    groupe.SetBorderWidth(0);
    EXPECT_EQ(groupe.GetBorderWidth(), 3);
    // An empty caption still reserves the caption band.
    const int32_t h = QFontMetrics(groupe.Font().Police()).height();
    EXPECT_EQ(groupe.contentsMargins(), QMargins(3, 3 + h, 3, 3));

    // The frame in the border colour, half a line down; the caption hides its top line.
    groupe.setGeometry(0, 0, 120, 80);
    QImage image(groupe.size(), QImage::Format_RGB32);
    groupe.render(&image);
    const TColor cadre = JeuCouleursParDefaut().CouleurMoyen1;
    EXPECT_EQ(CouleurPixel(image, 60, h / 2 + 3), cadre);
    EXPECT_EQ(CouleurPixel(image, 0, 50), cadre);
    EXPECT_EQ(CouleurPixel(image, 119, 50), cadre);
    EXPECT_NE(CouleurPixel(image, 60, 50), cadre);
    groupe.SetCaption(QStringLiteral("MMMMMMMMMMMMMMMM"));
    groupe.render(&image);
    EXPECT_NE(CouleurPixel(image, 60, h / 2 + 3), cadre);
}

TEST(GroupBox, CaseDuBandeau) {
    QWidget fenetre;
    auto* groupe = new TMVCustomCheckBoxGroupBox(&fenetre);
    groupe->setGeometry(10, 10, 200, 100);
    groupe->SetCaption(QStringLiteral("Activer"));
    fenetre.show();
    TCompteur clics;
    groupe->SetOnCBClick(clics.Methode());
    EXPECT_EQ(groupe->Caption(), QStringLiteral("Activer"));
    EXPECT_EQ(groupe->CaseACocher()->pos(), QPoint(0, 0));
    EXPECT_GE(groupe->contentsMargins().top(), groupe->GetBorderWidth() + groupe->HauteurCase());

    QTest::mouseClick(groupe->CaseACocher(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_TRUE(groupe->GetCBChecked());
    EXPECT_EQ(clics.FNombre, 1);
    groupe->SetCBCheckedSansClic(false);
    EXPECT_EQ(clics.FNombre, 1);
    groupe->SetCBState(TCheckBoxState::cbChecked);
    EXPECT_EQ(clics.FNombre, 2);
}

TEST(PanneauArrondi, LeRayonEtLesCoinsDescendentAuxPanneauxQuiSuivent) {
    TMVPanelArrondi haut;
    auto* suiveur = new TMVPanelArrondi(&haut);
    auto* simple = new QWidget(&haut);
    auto* derriereSimple = new TMVPanelArrondi(simple);
    auto* autonome = new TMVPanelArrondi(&haut);
    auto* sousAutonome = new TMVPanelArrondi(autonome);
    autonome->SetRayonCourbure(3);
    EXPECT_FALSE(autonome->GetParentRayonCourbure());

    haut.SetRayonCourbure(12);
    EXPECT_EQ(suiveur->GetRayonCourbure(), 12);
    EXPECT_EQ(derriereSimple->GetRayonCourbure(), 12);
    EXPECT_TRUE(suiveur->GetParentRayonCourbure());
    EXPECT_EQ(autonome->GetRayonCourbure(), 3);
    EXPECT_EQ(sousAutonome->GetRayonCourbure(), 3);
    haut.SetRayonCourbure(6);
    EXPECT_EQ(suiveur->GetRayonCourbure(), 6);

    // While read from a form description, an explicit radius keeps following.
    suiveur->Arrondi()->SetEnLecture(true);
    suiveur->SetRayonCourbure(9);
    EXPECT_TRUE(suiveur->GetParentRayonCourbure());

    const TCoinsArrondis coins = Coin(TCoinsArrondisKind::akHautGauche);
    haut.SetCoinsArrondis(coins);
    EXPECT_EQ(derriereSimple->GetCoinsArrondis(), coins);
    EXPECT_TRUE(derriereSimple->GetParentCoinsArrondis());
}

TEST(PanneauArrondi, CadreEtRegion) {
    QWidget fenetre;
    auto* panneau = new TMVPanelArrondi(&fenetre);
    panneau->setGeometry(0, 0, 40, 30);
    panneau->SetColor(0x00FF00);
    QImage image(panneau->size(), QImage::Format_RGB32);
    // Without a border nothing is drawn, but the region is made on painting.
    EXPECT_TRUE(panneau->GetMAJRegion());
    panneau->render(&image);
    EXPECT_FALSE(panneau->GetMAJRegion());
    EXPECT_EQ(panneau->Region(), QRegion(0, 0, 40, 30));
    EXPECT_EQ(CouleurPixel(image, 0, 0), 0x00FF00u);

    panneau->SetBordure(true);
    panneau->SetLargeurBordure(2);
    panneau->GetCouleurBordure()->SetCouleurActive(0x0000FF);
    panneau->GetCouleurBordure()->SetCouleurInactive(0xFF0000);
    panneau->render(&image);
    EXPECT_EQ(CouleurPixel(image, 1, 1), 0x0000FFu);
    EXPECT_EQ(CouleurPixel(image, 2, 2), 0x00FF00u);
    panneau->setEnabled(false);
    panneau->render(&image);
    EXPECT_EQ(CouleurPixel(image, 39, 29), 0xFF0000u);
}

TEST(PanneauArrondi, SkinLight) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    TMVSkinPanelArrondi panneau;
    panneau.SetMVSkinData(&skin);
    EXPECT_EQ(panneau.GetColor(), JeuCouleursReference().CouleurLight);
    EXPECT_EQ(panneau.GetCouleurBordure()->GetCouleurInactive(), JeuCouleursReference().CouleurFoncee);
    EXPECT_NE(Arrondissable(&panneau), nullptr);
    EXPECT_NE(Skinnable(&panneau), nullptr);
}

} // namespace groupbox_test
} // namespace zv
