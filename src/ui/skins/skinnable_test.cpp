#include "ui/skins/skinnable.h"

#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"
#include "ui/skins/testsupportskins.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QStyleOptionButton>

namespace zv {
namespace skinnable_test {

using test::CouleurPixel;

// A skinned panel: its palette from its skin data, its background in the Legere shade, and a
// count of the times its skin was applied.
class TPanneau : public QWidget, public TControleSkinnable {
public:
    explicit TPanneau(QWidget* AParent = nullptr) : QWidget(AParent), TControleSkinnable(this) {
        MVSkinInformations()->SetOnInitialiseSkinData(Lier<&TPanneau::InitSkinData>(this));
    }
    void InitSkinData(TMVbsSkinData* ASkinData) {
        ++FApplications;
        setPalette(PaletteJeuCouleurs(ASkinData->GetSkinJeuxCouleurs()));
    }
    int FApplications = 0;

protected:
    bool event(QEvent* AEvent) override {
        TraiterEvenementSkin(AEvent);
        return QWidget::event(AEvent);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
};

class ControlesSkinnables : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto* s : {&FSkin1, &FSkin0}) {
            s->SetSkinJeuxCouleurs(JeuCouleursReference());
        }
        FSkin1.SetSkinJeuxCouleurs(JeuCouleursParDefaut());
        FSkin0.SetSkinJeuxCouleurs(JeuxCouleursPredefinis().at(19)); // Ardoise
        FFenetre = std::make_unique<TPanneau>();
        FFenetre->resize(200, 100);
        FCadre = new QFrame(FFenetre.get());
        FCadre->setGeometry(10, 10, 100, 60);
        FDansCadre = new TPanneau(FCadre);
        FDansCadre->setGeometry(5, 5, 40, 40);
        FListe = new TPanneau(FFenetre.get());
        FListe->setGeometry(120, 10, 60, 60);
        FDansListe = new TPanneau(FListe);
        FDansListe->setGeometry(5, 5, 20, 20);
        FListe->SetMVSkinData(&FSkin0);
    }
    QImage Rendu() {
        QImage image(FFenetre->size(), QImage::Format_RGB32);
        FFenetre->render(&image);
        return image;
    }

    TMVbsSkinData FSkin1;
    TMVbsSkinData FSkin0;
    std::unique_ptr<TPanneau> FFenetre;
    QFrame* FCadre;
    TPanneau* FDansCadre;
    TPanneau* FListe;
    TPanneau* FDansListe;
};

TEST_F(ControlesSkinnables, LaSkinDescendLArbre) {
    FFenetre->SetMVSkinData(&FSkin1);
    // Through the plain frame; a child with its own skin keeps it, and so do its children.
    EXPECT_EQ(FDansCadre->GetMVSkinData(), &FSkin1);
    EXPECT_EQ(FListe->GetMVSkinData(), &FSkin0);
    EXPECT_EQ(FDansListe->GetMVSkinData(), &FSkin0);
    const QImage image = Rendu();
    EXPECT_EQ(CouleurPixel(image, 2, 2), FSkin1.GetSkinJeuxCouleurs().CouleurLegere);
    EXPECT_EQ(CouleurPixel(image, 20, 20), FSkin1.GetSkinJeuxCouleurs().CouleurLegere);
    EXPECT_EQ(CouleurPixel(image, 150, 60), FSkin0.GetSkinJeuxCouleurs().CouleurLegere);
    EXPECT_EQ(CouleurPixel(image, 130, 20), FSkin0.GetSkinJeuxCouleurs().CouleurLegere);
    // A stock widget inside inherits the palette.
    EXPECT_EQ(DepuisQColor(FCadre->palette().color(QPalette::Button)), FSkin1.GetSkinJeuxCouleurs().CouleurClaire);

    // The same skin data again: nothing runs.
    const int avant = FFenetre->FApplications;
    FFenetre->SetMVSkinData(&FSkin1);
    EXPECT_EQ(FFenetre->FApplications, avant);

    // Reset without the children: only the window forgets it.
    FFenetre->ResetSkinData(false);
    EXPECT_FALSE(FFenetre->IsInitialized());
    EXPECT_EQ(FDansCadre->GetMVSkinData(), &FSkin1);
    // With the children: every one, the list with its own skin included.
    FFenetre->SetMVSkinData(&FSkin1);
    FFenetre->ResetSkinData(true);
    for (TPanneau* p : {FFenetre.get(), FDansCadre, FListe, FDansListe})
        EXPECT_EQ(p->GetMVSkinData(), nullptr);
}

TEST_F(ControlesSkinnables, UnControleCreeApresPrendLaSkinDeSonParent) {
    FFenetre->SetMVSkinData(&FSkin1);
    auto* nouveau = new TPanneau;
    EXPECT_FALSE(nouveau->IsInitialized());
    nouveau->setParent(FCadre);
    EXPECT_EQ(nouveau->GetMVSkinData(), &FSkin1);
    TMVbsSkinData* trouvee = nullptr;
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(FCadre, trouvee));
    EXPECT_EQ(trouvee, &FSkin1);
    QWidget seul;
    EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(&seul, trouvee));
    EXPECT_EQ(trouvee, nullptr);
    Ref<ISkinnable> s = Supports<ISkinnable>(static_cast<IInterface*>(static_cast<ISkinnable*>(nouveau)));
    EXPECT_TRUE(s);
    EXPECT_EQ(Skinnable(FCadre), nullptr);
}

TEST_F(ControlesSkinnables, UnChangementDeJeuRepeintSesWidgets) {
    FFenetre->SetMVSkinData(&FSkin1);
    const int fenetre = FFenetre->FApplications;
    const int liste = FListe->FApplications;
    const TJeuxCouleurs fraise = JeuxCouleursPredefinis().at(16);
    FSkin0.SetSkinJeuxCouleurs(fraise);
    EXPECT_EQ(FFenetre->FApplications, fenetre);
    EXPECT_GT(FListe->FApplications, liste);
    const QImage image = Rendu();
    EXPECT_EQ(CouleurPixel(image, 150, 60), fraise.CouleurLegere);
    EXPECT_EQ(CouleurPixel(image, 2, 2), FSkin1.GetSkinJeuxCouleurs().CouleurLegere);
    // A skin data freed while widgets hold it: they forget it.
    {
        auto temporaire = std::make_unique<TMVbsSkinData>();
        FDansCadre->ResetSkinData(false);
        FDansCadre->SetMVSkinData(temporaire.get());
    }
    EXPECT_EQ(FDansCadre->GetMVSkinData(), nullptr);
}

TEST(StyleSkin, CaseACocherGriseeHachuree) {
    QCheckBox c;
    c.setTristate(true);
    c.setCheckState(Qt::PartiallyChecked);
    c.setPalette(PaletteJeuCouleurs(JeuxCouleursPredefinis().at(16)));
    c.resize(c.sizeHint());
    QImage image(c.size(), QImage::Format_RGB32);
    c.render(&image);
    const TColor fonce = JeuxCouleursPredefinis().at(16).CouleurFoncee;
    int32_t hachures = 0;
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x)
            hachures += CouleurPixel(image, x, y) == fonce;
    EXPECT_GT(hachures, 5);
    EXPECT_EQ(QApplication::style()->standardPalette().color(QPalette::Window),
              VersQColor(JeuCouleursParDefaut().CouleurLegere));
}

// Counts its paints.
class TCompteurPeintures : public QWidget {
public:
    int FPeintures = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++FPeintures; }
};

TEST(CouleurActive, ChaqueEcritureRepeintLeControle) {
    TCompteurPeintures controle;
    controle.resize(20, 20);
    controle.show();
    QCoreApplication::processEvents();
    TMVCouleurActive couleurs(&controle, JeuxCouleursPredefinis().at(16));
    EXPECT_EQ(couleurs.GetCouleurActive(), clBlack);
    EXPECT_EQ(couleurs.GetCouleurInactive(), JeuxCouleursPredefinis().at(16).CouleurMoyen1);
    const auto peindre = [&](const std::function<void()>& AEcriture) {
        const int avant = controle.FPeintures;
        AEcriture();
        QCoreApplication::processEvents();
        return controle.FPeintures - avant;
    };
    EXPECT_GT(peindre([&] { couleurs.SetCouleurActive(0x0000FF); }), 0);
    // The same colour again still repaints.
    EXPECT_GT(peindre([&] { couleurs.SetCouleurActive(0x0000FF); }), 0);
    EXPECT_GT(peindre([&] { couleurs.SetCouleur(false, 0x00FF00); }), 0);
    EXPECT_EQ(couleurs.GetCouleur(true), 0x0000FFu);
    EXPECT_EQ(couleurs.GetCouleur(false), 0x00FF00u);
    TMVCouleurActive sansParent(nullptr);
    sansParent.SetCouleurInactive(1);
    EXPECT_EQ(sansParent.GetCouleurInactive(), 1u);
}

} // namespace skinnable_test
} // namespace zv
