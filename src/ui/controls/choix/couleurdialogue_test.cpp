#include "ui/controls/choix/couleurdialogue.h"

#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/testsupportskins.h"
#include "ui/skins/styleskin.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>

namespace zv {
namespace couleurdialogue_test {

TEST(DialogueCouleur, RVBEtTSLEnAccord) {
    TMVbsSkinColorDialog d;
    d.Color = 0x0000FF; // red
    auto f = d.CreerFiche(nullptr);
    EXPECT_EQ(f->Apercu(), QColor(255, 0, 0));
    EXPECT_EQ(f->H()->GetValue(), 0);
    EXPECT_EQ(f->S()->GetValue(), 100);
    EXPECT_EQ(f->L()->GetValue(), 50);
    // Opened on the component's colour, the picker stays black until the user moves it.
    EXPECT_EQ(f->Curseur().RVB(), QColor(Qt::black));
    // Typing in B: H, S, L follow on their scales, and the picker too.
    f->B()->SetValue(255);
    EXPECT_EQ(f->Apercu(), QColor(255, 0, 255));
    EXPECT_EQ(f->H()->GetValue(), 300);
    EXPECT_EQ(f->S()->GetValue(), 100);
    EXPECT_EQ(f->L()->GetValue(), 50);
    EXPECT_EQ(f->Curseur().RVB(), QColor(255, 0, 255));
    // A change of H writes R, G, B and leaves S and L as typed.
    f->L()->SetValue(25);
    EXPECT_EQ(f->Apercu(), VersQColor(TUtilitairesCouleur::HSLtoRGB(300, 100, 25)));
    f->H()->SetValue(120);
    const QColor vert = VersQColor(TUtilitairesCouleur::HSLtoRGB(120, 100, 25));
    EXPECT_EQ(f->Apercu(), vert);
    EXPECT_EQ(vert.red(), 0);
    EXPECT_EQ(f->G()->GetValue(), vert.green());
    EXPECT_EQ(f->S()->GetValue(), 100);
    EXPECT_EQ(f->L()->GetValue(), 25);
    EXPECT_EQ(f->H()->GetValue(), 120);
}

TEST(DialogueCouleur, RoueCarreEtCouleursPersonnalisees) {
    TMVbsSkinColorDialog d;
    auto f = d.CreerFiche(nullptr);
    // Without skin data the background is the button face colour.
    EXPECT_EQ(f->Image().pixelColor(1, 1), VersQColor(clBtnFace));
    // A press outside both zones does nothing.
    f->SourisBas(QPoint(2, 2));
    EXPECT_EQ(f->ZoneSouris(), 0);
    // On the ring at the right (90 degrees): the hue byte of 269 / 359.
    f->SourisBas(QPoint(97 + 87, 97));
    EXPECT_EQ(f->ZoneSouris(), 1);
    const int teinte = f->Curseur().TeinteOctet();
    EXPECT_EQ(teinte, int(std::lround(269 / 359.0 * 255)));
    // Dragging into the square keeps changing the hue only.
    const int saturation = f->Curseur().SaturationOctet();
    f->SourisDeplace(QPoint(97, 10));
    EXPECT_NE(f->Curseur().TeinteOctet(), teinte);
    EXPECT_EQ(f->Curseur().SaturationOctet(), saturation);
    f->SourisHaut(QPoint(97, 10));
    EXPECT_EQ(f->ZoneSouris(), 0);
    // In the square: saturation and lightness; the fields follow.
    f->SourisBas(QPoint(150, 97));
    f->SourisHaut(QPoint(150, 97));
    EXPECT_EQ(f->Curseur().SaturationOctet(), 255);
    EXPECT_EQ(f->R()->GetValue(), f->Curseur().RVB().red());
    EXPECT_TRUE(f->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("choix-couleur.png"))));

    // Thirteen custom colours: the thirteenth replaces the first.
    for (int i = 0; i < 13; ++i) {
        f->ChoisirCouleurGrille(QColor(i, 0, 0));
        f->AjouterCouleurPersonnalisee();
    }
    EXPECT_EQ(f->Personnalisees()[0], QColor(12, 0, 0));
    EXPECT_EQ(f->Personnalisees()[1], QColor(1, 0, 0));
    d.Accepter(*f);
    EXPECT_EQ(d.ProchaineCouleurPersonnalisee, 1);
    EXPECT_EQ(d.Color, 0x00000Cu);
}

TEST(DialogueCouleur, AnnulerNeChangeRien) {
    TMVbsSkinColorDialog d;
    d.Color = 0x123456;
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheChoixCouleur*>(w); f && f->isVisible()) {
                f->ChoisirCouleurGrille(Qt::yellow);
                f->AjouterCouleurPersonnalisee();
                SetModalResult(f, mrCancel);
            }
    });
    EXPECT_FALSE(d.ChoisirCouleur(nullptr));
    EXPECT_EQ(d.Color, 0x123456u);
    EXPECT_EQ(d.CouleursPersonnalisees[0], QColor(Qt::white));
    EXPECT_EQ(d.ProchaineCouleurPersonnalisee, 0);
}

} // namespace couleurdialogue_test
} // namespace zv
