#include "ui/controls/frames.h"

#include "ui/controls/formarrondie.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"
#include "ui/skins/testsupportskins.h"

#include <QtWidgets/QLineEdit>

namespace zv {
namespace frames_test {

class TCadreEssai : public TMVSkinFrame {
public:
    explicit TCadreEssai(QWidget* AParent) : TMVSkinFrame(AParent) {
        OnCreate = Lier<&TCadreEssai::Cree>(this);
        Construire();
    }
    QLineEdit* FChamp = nullptr;
    int FCreations = 0;

protected:
    void Initialiser() override { FChamp = new QLineEdit(this); }

private:
    void Cree(QObject*) { ++FCreations; }
};

TEST(Frames, DeuxCadresDUneClasseDansUneFenetre) {
    TMVbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    TMVSkinFormArrondie fiche(nullptr, QStringLiteral("Cadres"), &skin);
    auto* a = new TCadreEssai(&fiche);
    auto* b = new TCadreEssai(&fiche);
    fiche.show();
    // Nameless, sized by default, built once each, skinned from the window.
    EXPECT_TRUE(a->objectName().isEmpty());
    EXPECT_TRUE(b->objectName().isEmpty());
    EXPECT_EQ(a->size(), QSize(320, 240));
    EXPECT_NE(a->FChamp, b->FChamp);
    EXPECT_EQ(a->FCreations, 1);
    EXPECT_EQ(a->GetMVSkinData(), &skin);
    EXPECT_EQ(b->GetColor(), skin.GetSkinJeuxCouleurs().CouleurLight);
}

TEST(Frames, PanneauActivationEtRetaillage) {
    QWidget fenetre;
    auto* panel = new TMVSkinPanel(&fenetre);
    auto* champ = new QLineEdit(panel);
    panel->SetEnabled(false);
    EXPECT_TRUE(champ->isEnabledTo(panel)); // not handed down by default
    panel->SetEnabled(true);
    panel->SetGestionActivation(true);
    panel->SetEnabled(false);
    EXPECT_FALSE(champ->isEnabledTo(panel));

    std::vector<QString> ordre;
    struct TTrace {
        std::vector<QString>* FOrdre;
        void Avant(QObject*) { FOrdre->push_back(QStringLiteral("avant")); }
        void Apres(QObject*) { FOrdre->push_back(QStringLiteral("apres")); }
    } trace{&ordre};
    panel->OnPreResize = Lier<&TTrace::Avant>(&trace);
    panel->OnPostResize = Lier<&TTrace::Apres>(&trace);
    fenetre.show();
    ordre.clear();
    panel->resize(120, 40);
    EXPECT_EQ(ordre, (std::vector<QString>{QStringLiteral("avant"), QStringLiteral("apres")}));
}

TEST(Frames, PanneauTransparent) {
    QWidget fenetre;
    fenetre.resize(200, 100);
    QPalette palette = fenetre.palette();
    palette.setColor(QPalette::Window, VersQColor(0x00FF00));
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
    auto* panel = new TMVSkinPanelTransparent(&fenetre);
    panel->setGeometry(20, 20, 60, 40);
    panel->SetColor(0x0000FF);
    EXPECT_TRUE(panel->GetTransparent());
    fenetre.show();
    // The parent's background shows through; opaque, the panel's own colour.
    EXPECT_EQ(test::CouleurPixel(panel->grab().toImage(), 30, 20), 0x00FF00u);
    panel->SetTransparent(false);
    EXPECT_EQ(test::CouleurPixel(panel->grab().toImage(), 30, 20), 0x0000FFu);
}

} // namespace frames_test
} // namespace zv
