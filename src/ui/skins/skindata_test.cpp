#include "ui/skins/skindata.h"

#include "application/translation/moduleressources.h"
#include "foundation/errors/exception.h"
#include "ui/skins/clipboard.h"
#include "ui/skins/graphicpanel.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/images.h"
#include "ui/skins/styleskin.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QPainter>

namespace zv {
namespace skindata_test {

using test::BitmapDe;
using test::CouleurPixel;

std::unique_ptr<TBitmap> Charger(const QString& ANom) {
    std::unique_ptr<TGraphic> g = ChargerImageRessource(&TBitmap::Classe(), ANom);
    return std::unique_ptr<TBitmap>(static_cast<TBitmap*>(g.release()));
}

TJeuxCouleurs Jeu(const char* ANom) {
    for (const TJeuxCouleurs& j : JeuxCouleursPredefinis())
        if (j.Nom == QLatin1String(ANom))
            return j;
    ADD_FAILURE() << ANom;
    return {};
}

TEST(JeuxCouleurs, LesVingtDeuxJeux) {
    const QList<TJeuxCouleurs> jeux = JeuxCouleursPredefinis();
    ASSERT_EQ(jeux.size(), 22);
    EXPECT_EQ(jeux.first().Nom, QStringLiteral("Souris"));
    EXPECT_EQ(jeux.last().Nom, QStringLiteral("Azur"));
    EXPECT_EQ(jeux.at(6).Nom, QStringLiteral("Givré"));
    EXPECT_EQ(JeuCouleursParDefaut().CouleurSombre, 0x4D4D4Du);
    EXPECT_EQ(JeuCouleursReference().Nom, QStringLiteral("Olive"));
    EXPECT_EQ(JeuCouleursReference().CouleurFoncee, 0x1C8C89u);
    const TJeuxCouleurs azur = jeux.last();
    EXPECT_EQ(azur.CouleurLegere2, 0xF3D8C2u);
    EXPECT_EQ(azur.GetCouleur(TypeEnumFlagCouleurs::fcSombre), 0xD46300u);
    EXPECT_EQ(azur.GetCouleur(TypeEnumFlagCouleurs::fcClaire), 0xE6C1A1u);
    EXPECT_EQ(azur.GetCouleur(static_cast<TypeEnumFlagCouleurs>(9)), azur.CouleurLight);
}

// A skin data with a skin picture, a mask, and two named pictures drawn in Olive.
class DonneesSkin : public ::testing::Test {
protected:
    void SetUp() override {
        FOlive = JeuCouleursReference();
        FSkin.AjouterImageSkin(QStringLiteral("Cadre"), Image());
        FSkin.AjouterImageSkin(QStringLiteral("CadreMask"), Image());
        FSkin.AjouterImage(Image(), QStringLiteral("Bouton"), false, nullptr);
    }
    std::unique_ptr<TBitmap> Image() const {
        return BitmapDe({{FOlive.CouleurFoncee, FOlive.CouleurClaire, clFuchsia}, {clWhite, 0x808080, 0x2060C0}});
    }
    TJeuxCouleurs FOlive;
    TMVbsSkinData FSkin;
};

TEST_F(DonneesSkin, LePremierJeuFixeLesCopies) {
    EXPECT_FALSE(FSkin.AvecCopies());
    FSkin.SetSkinJeuxCouleurs(FOlive);
    ASSERT_TRUE(FSkin.AvecCopies());
    EXPECT_EQ(FSkin.JeuCouleursOrigine(), FOlive);
    // Nothing recoloured: the pictures are taken to be in the first set's colours.
    EXPECT_EQ(CouleurPixel(FSkin.ImageParNom(QStringLiteral("bouton"))->Image(), 0, 0), FOlive.CouleurFoncee);

    const TJeuxCouleurs ardoise = Jeu("Ardoise");
    FSkin.SetSkinJeuxCouleurs(ardoise);
    const QImage une = FSkin.ImageParNom(QStringLiteral("Bouton"))->Image();
    EXPECT_EQ(CouleurPixel(une, 0, 0), ardoise.CouleurFoncee);
    EXPECT_EQ(CouleurPixel(une, 1, 0), ardoise.CouleurClaire);
    EXPECT_EQ(CouleurPixel(une, 2, 0), clFuchsia);
    EXPECT_EQ(CouleurPixel(une, 0, 1), clWhite);
    EXPECT_EQ(CouleurPixel(une, 1, 1), 0x808080u);
    EXPECT_EQ(CouleurPixel(FSkin.ImageSkin(0)->Image(), 0, 0), ardoise.CouleurFoncee);
    // A mask keeps its colours.
    EXPECT_EQ(CouleurPixel(FSkin.ImageSkin(1)->Image(), 0, 0), FOlive.CouleurFoncee);

    // The same set again: restored from the copies and recoloured once, the same pixels.
    FSkin.SetSkinJeuxCouleurs(ardoise);
    EXPECT_EQ(FSkin.ImageParNom(QStringLiteral("Bouton"))->Image(), une);
    // Another set, then back to the first: the pictures as drawn.
    FSkin.SetSkinJeuxCouleurs(Jeu("Fraise"));
    EXPECT_NE(FSkin.ImageParNom(QStringLiteral("Bouton"))->Image(), une);
    FSkin.SetSkinJeuxCouleurs(FOlive);
    const QImage retour = FSkin.ImageParNom(QStringLiteral("Bouton"))->Image();
    EXPECT_EQ(CouleurPixel(retour, 0, 0), FOlive.CouleurFoncee);
    EXPECT_EQ(CouleurPixel(retour, 1, 0), FOlive.CouleurClaire);
    EXPECT_EQ(FSkin.GetSkinJeuxCouleurs(), FOlive);
}

TEST_F(DonneesSkin, UnJeuGrisRecoloreAussiLesGris) {
    FSkin.SetSkinJeuxCouleurs(FOlive);
    FSkin.SetSkinJeuxCouleurs(JeuCouleursParDefaut());
    const QImage i = FSkin.ImageParNom(QStringLiteral("Bouton"))->Image();
    EXPECT_EQ(CouleurPixel(i, 0, 0), JeuCouleursParDefaut().CouleurFoncee);
    EXPECT_NE(CouleurPixel(i, 1, 1), 0x808080u);
    EXPECT_TRUE(TUtilitairesCouleur::EstUnNiveauDeGris(CouleurPixel(i, 2, 1)));
}

TEST_F(DonneesSkin, ImagesAjoutees) {
    // Added before any set with immediate recolouring: there is no set to recolour to, so the
    // picture keeps its reference colours (rather than every colour turning to hue 0).
    FSkin.AjouterImage(Image(), QStringLiteral("Etoile"), true, nullptr);
    EXPECT_EQ(FSkin.ImageParNom(QStringLiteral("Etoile"))->Image(), Image()->Image());
    FSkin.SetSkinJeuxCouleurs(FOlive);
    const TJeuxCouleurs menthe = Jeu("Menthe");
    FSkin.SetSkinJeuxCouleurs(menthe);
    // Added once a set is in force: recoloured at once, and its copy kept for the next change.
    TBitmap* apres = FSkin.AjouterImage(Image(), QStringLiteral("Apres"), true, nullptr);
    EXPECT_EQ(CouleurPixel(apres->Image(), 0, 0), menthe.CouleurFoncee);
    EXPECT_TRUE(apres->GetTransparent());
    EXPECT_EQ(apres->GetTransparentColor(), clFuchsia);
    const TJeuxCouleurs iris = Jeu("Iris");
    FSkin.SetSkinJeuxCouleurs(iris);
    EXPECT_EQ(CouleurPixel(FSkin.ImageParNom(QStringLiteral("Apres"))->Image(), 0, 0), iris.CouleurFoncee);
    // Two pictures under one name: the first answers.
    FSkin.AjouterImage(BitmapDe({{clBlack}}), QStringLiteral("BOUTON"), false, nullptr);
    EXPECT_EQ(FSkin.ImageParNom(QStringLiteral("Bouton"))->Width(), 3);
    EXPECT_EQ(FSkin.ImageParNom(QStringLiteral("Inconnue")), nullptr);
}

TEST_F(DonneesSkin, Polices) {
    const struct {
        bool Gras;
        TColor Couleur;
    } attendu[] = {{false, clBlack}, {false, clBlack}, {false, clBlack}, {true, clWhite},
                   {false, clBlack}, {true, clBlack},  {true, clWindowText}};
    for (uint8_t i = 0; i < 7; ++i) {
        const TFont& p = FSkin.Police(i);
        EXPECT_EQ(p.GetName(), QStringLiteral("Arial")) << int(i);
        EXPECT_EQ(p.GetSize(), 8) << int(i);
        EXPECT_EQ(p.GetStyle().testFlag(TFontStyle::fsBold), attendu[i].Gras) << int(i);
        EXPECT_EQ(p.GetColor(), attendu[i].Couleur) << int(i);
    }
    EXPECT_NO_THROW(FSkin.Police(7));
    EXPECT_THROW(FSkin.Police(9), EListError);
}

TEST(DonneesSkinDescription, LectureDeLaDescription) {
    TMVbsSkinData skin;
    skin.ChargerDescription(QByteArray());
    EXPECT_EQ(skin.NombreImagesSkin(), 0);
    skin.ChargerDescription(R"({"images": ["CadreFenetre", "CI_Curseur"]})");
    ASSERT_EQ(skin.NombreImagesSkin(), 2);
    EXPECT_EQ(skin.NomsImagesSkin().at(1), QStringLiteral("CI_Curseur"));
    EXPECT_EQ(skin.ImageSkin(0)->Width(), 32);
    for (const char* mauvaise : {"{\"images\": [", "[1, 2]", "{\"images\": [\"\"]}"})
        EXPECT_THROW(skin.ChargerDescription(mauvaise), Exception) << mauvaise;
}

TEST(Images, ChargementParNom) {
    auto png = ChargerImageRessource(&TMVPngImage::Classe(), QStringLiteral("CocheVerte"));
    EXPECT_EQ(png->Width(), 16);
    EXPECT_EQ(qAlpha(png->Image().pixel(0, 0)), 0);
    auto bmp = ChargerImageRessource(&TBitmap::Classe(), QStringLiteral("+AjoutItem"));
    EXPECT_EQ(bmp->ClassName(), QStringLiteral("TBitmap"));
    EXPECT_EQ(CouleurPixel(bmp->Image(), 0, 0), clFuchsia);
    // A missing picture is a 2 x 2 one, of every class; a name is never a path.
    for (const TGraphicClass classe : {&TMVPngImage::Classe(), &TBitmap::Classe(), &TIcon::Classe(), &TGraphicJPEG::Classe()})
        for (const char* nom : {"Absente", "../images/CocheVerte", ""}) {
            auto g = ChargerImageRessource(classe, QLatin1String(nom));
            EXPECT_EQ(g->Width(), 2) << classe->FNom << nom;
            EXPECT_EQ(g->Height(), 2) << classe->FNom << nom;
        }
}

TEST(Images, LeModuleDeLaLangueDonneSesImages) {
    QTemporaryDir dossier;
    QImage rouge(3, 3, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    rouge.save(&tampon, "PNG");
    const QString chemin = dossier.filePath(QStringLiteral("it.lngz"));
    ASSERT_TRUE(EcrireFichierRessources(chemin, {{QStringLiteral("BtnVide"), png}}));
    const HMODULE module = ChargerFichierRessources(chemin);
    ASSERT_NE(module, 0u);
    DefinirInstanceRessources(module);
    TMVbsSkinData skin;
    skin.AjouterImage(Charger(QStringLiteral("BtnVide")), QStringLiteral("BtnVide"), false, nullptr);
    skin.AjouterImage(Charger(QStringLiteral("Corbeille")), QStringLiteral("Corbeille"), false, nullptr);
    EXPECT_EQ(skin.ImageParNom(QStringLiteral("BtnVide"))->Width(), 3);
    EXPECT_EQ(skin.ImageParNom(QStringLiteral("Corbeille"))->Width(), 16); // the program's own
    skin.SetSkinJeuxCouleurs(JeuCouleursReference());
    skin.SetSkinJeuxCouleurs(Jeu("Ardoise"));
    // Back to the program's pictures: reloaded, and recoloured to the set in force.
    DefinirInstanceRessources(KModuleProgramme);
    skin.RechargerImages();
    const TBitmap* vide = skin.ImageParNom(QStringLiteral("BtnVide"));
    EXPECT_EQ(vide->Width(), 16);
    auto reference = Charger(QStringLiteral("BtnVide"));
    skin.ChangerCouleurs(*reference, JeuCouleursReference(), nullptr, false);
    EXPECT_EQ(vide->Image(), reference->Image());
    EXPECT_TRUE(vide->GetTransparent());
}

TEST(Images, TexteSurImageEtIconeCentree) {
    auto png = ChargerImageRessource(&TMVPngImage::Classe(), QStringLiteral("CocheGrise"));
    EcrireTexteSurImage(*png, QStringLiteral("A"), QStringLiteral("Liberation Sans"), 8, 0x0000FF, TFontStyles());
    auto* p = static_cast<TMVPngImage*>(png.get());
    ASSERT_TRUE(p->GetAvecCouleurTransparente());
    EXPECT_EQ(p->GetTransparentColor(), clFuchsia);
    // Its transparent corners became magenta, drawn as holes.
    EXPECT_EQ(CouleurPixel(p->Image(), 0, 0), clFuchsia);
    EXPECT_EQ(qAlpha(p->ImageAffichee().pixel(0, 0)), 0);
    bool rouge = false;
    for (int32_t y = 0; y < p->Height(); ++y)
        for (int32_t x = 0; x < p->Width(); ++x) {
            const QRgb c = p->Image().pixel(x, y);
            rouge = rouge || (qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100);
        }
    EXPECT_TRUE(rouge);
    // A bitmap is written on directly.
    auto b = BitmapDe({{0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}});
    b->SetSize(20, 20);
    b->Pixels().fill(Qt::white);
    EcrireTexteSurImage(*b, QStringLiteral("W"), QStringLiteral("Liberation Sans"), 10, clBlack, TFontStyle::fsBold);
    EXPECT_LT(qGray(b->Image().pixel(10, 10)), 200);

    // Centred; a picture larger than the box from its top-left corner.
    QImage toile(40, 40, QImage::Format_RGB32);
    toile.fill(Qt::white);
    QPainter peintre(&toile);
    auto petit = BitmapDe({{0x0000FF, 0x0000FF}, {0x0000FF, 0x0000FF}});
    DessinerIconeCentree(petit.get(), peintre, QRect(10, 10, 10, 10));
    auto grand = std::make_unique<TBitmap>(12, 12);
    grand->Pixels().fill(Qt::blue);
    DessinerIconeCentree(grand.get(), peintre, QRect(25, 25, 5, 5));
    peintre.end();
    EXPECT_EQ(CouleurPixel(toile, 14, 14), 0x0000FFu);
    EXPECT_EQ(CouleurPixel(toile, 16, 16), clWhite);
    EXPECT_EQ(CouleurPixel(toile, 13, 13), clWhite);
    EXPECT_EQ(CouleurPixel(toile, 25, 25), 0xFF0000u);
    EXPECT_EQ(CouleurPixel(toile, 36, 36), 0xFF0000u);
}

TEST(Images, PngSurBitmapTransparent) {
    TMVPngImage png;
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixel(1, 1, qRgba(0, 0, 255, 255));
    source.setPixel(2, 2, qRgba(0, 0, 255, 128));
    png.SetImage(source);
    TBitmap b;
    png.InitTransparentBitmap(b, 0x00FF00);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_TRUE(b.GetTransparent());
    EXPECT_EQ(b.GetTransparentColor(), 0x00FF00u);
    EXPECT_EQ(CouleurPixel(b.Image(), 0, 0), 0x00FF00u);
    EXPECT_EQ(CouleurPixel(b.Image(), 3, 3), 0x00FF00u);
    EXPECT_EQ(CouleurPixel(b.Image(), 1, 1), 0xFF0000u);
    // Partly transparent: mixed with the fill.
    const TypeCouleurRGB melange = TUtilitairesCouleur::GetRGB(CouleurPixel(b.Image(), 2, 2));
    EXPECT_NEAR(melange.Bleu, 128, 2);
    EXPECT_NEAR(melange.Vert, 127, 2);
    // The fill draws as holes.
    EXPECT_EQ(qAlpha(b.ImageAffichee().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(b.ImageAffichee().pixel(1, 1)), 255);
}

TEST(Images, ImagesDaltonien) {
    EXPECT_FALSE(EstImageDaltonien(&TMVPngImage::Classe(), QStringLiteral("FeuRouge")));
    EnregistrerImageDaltonien(&TMVPngImage::Classe(), QStringLiteral("FeuRouge"));
    EXPECT_TRUE(EstImageDaltonien(&TMVPngImage::Classe(), QStringLiteral("FeuRouge")));
    EXPECT_TRUE(EstCleImageDaltonien(QStringLiteral("TMVPngImage-#FeuRouge")));
    EXPECT_FALSE(EstImageDaltonien(&TBitmap::Classe(), QStringLiteral("FeuRouge")));
}

TEST(Images, PressePapiersEtCapture) {
    QGuiApplication::clipboard()->setText(QStringLiteral("texte"));
    EXPECT_EQ(TMVClipboard::CreateGraphicFromClipboard(&TBitmap::Classe()), nullptr);
    EXPECT_FALSE(TMVClipboard::CopyGraphicToClipboard(nullptr));
    auto b = BitmapDe({{0x0000FF, 0x00FF00}});
    ASSERT_TRUE(TMVClipboard::CopyGraphicToClipboard(b.get()));
    auto relu = TMVClipboard::CreateGraphicFromClipboard(&TBitmap::Classe());
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(CouleurPixel(relu->Image(), 1, 0), 0x00FF00u);

    // The capture holds the program's own window and nothing else.
    QWidget fenetre;
    fenetre.setGeometry(300, 200, 120, 80);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::blue);
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
    fenetre.show();
    ASSERT_TRUE(TMVClipboard::CaptureEcran(QRect(280, 190, 200, 100)));
    const QImage capture = QGuiApplication::clipboard()->image();
    ASSERT_EQ(capture.size(), QSize(200, 100));
    const QPoint dedans = fenetre.mapToGlobal(QPoint(10, 10)) - QPoint(280, 190);
    EXPECT_EQ(CouleurPixel(capture, dedans.x(), dedans.y()), 0xFF0000u);
    EXPECT_EQ(CouleurPixel(capture, 2, 2), 0u); // outside the program: blank
    // An empty rectangle: the program's windows.
    ASSERT_TRUE(TMVClipboard::CaptureEcran(QRect()));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), fenetre.frameGeometry().size());
    ASSERT_TRUE(TMVClipboard::CaptureEcranForm(&fenetre));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), fenetre.frameGeometry().size());
    QGuiApplication::clipboard()->setText(QStringLiteral("garde"));
    EXPECT_FALSE(TMVClipboard::CaptureEcranForm(nullptr));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("garde"));
    // Without a stock shield the bitmap is left as it was.
    TBitmap bouclier(3, 3);
    if (!ChargerBouclierUAC(bouclier))
        EXPECT_EQ(bouclier.Width(), 3);
    else
        EXPECT_GT(bouclier.Width(), 0);
}

class TPanneauPeint : public TGraphicPanel {
public:
    using TGraphicPanel::TGraphicPanel;
    void Peindre(QObject* ASender) {
        FEmetteur = ASender;
        Canvas()->fillRect(QRect(0, 0, 5, 5), Qt::red);
    }
    QObject* FEmetteur = nullptr;
};

TEST(Images, PanneauGraphique) {
    TPanneauPeint panneau;
    panneau.resize(20, 20);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::green);
    panneau.setPalette(palette);
    panneau.SetOnPaint(Lier<&TPanneauPeint::Peindre>(&panneau));
    QImage image(20, 20, QImage::Format_RGB32);
    panneau.render(&image);
    EXPECT_EQ(panneau.FEmetteur, &panneau);
    EXPECT_EQ(CouleurPixel(image, 2, 2), 0x0000FFu);
    EXPECT_EQ(CouleurPixel(image, 10, 10), 0x00FF00u);
    EXPECT_EQ(panneau.Canvas(), nullptr);
}

// Writes the swatches of the 22 sets and a picture in four of them into the build folder.
TEST(Images, NuancierEtImageRecoloree) {
    const QList<TJeuxCouleurs> jeux = JeuxCouleursPredefinis();
    const int32_t case_ = 24;
    QImage nuancier(8 * case_, jeux.size() * case_, QImage::Format_RGB32);
    QPainter p(&nuancier);
    for (qsizetype j = 0; j < jeux.size(); ++j) {
        const TJeuxCouleurs& jeu = jeux.at(j);
        const TColor teintes[] = {jeu.CouleurLight, jeu.CouleurLegere, jeu.CouleurLegere2, jeu.CouleurClaire,
                                  jeu.CouleurMoyen1, jeu.CouleurMoyen2, jeu.CouleurFoncee, jeu.CouleurSombre};
        for (int32_t k = 0; k < 8; ++k)
            p.fillRect(QRect(k * case_, int32_t(j) * case_, case_, case_), VersQColor(teintes[k]));
    }
    p.end();
    EXPECT_EQ(CouleurPixel(nuancier, 7 * case_ + 1, 1), 0x4D4D4Du);
    EXPECT_TRUE(nuancier.save(QDir::current().filePath(QStringLiteral("jeux-couleurs.png"))));

    const QStringList noms{QStringLiteral("AfficherCoursPromo+TD"), QStringLiteral("CumulerListe"),
                           QStringLiteral("+AjoutItem"), QStringLiteral("CroixPourFermetureFenetre")};
    const QList<TJeuxCouleurs> cibles{JeuCouleursReference(), Jeu("Ardoise"), Jeu("Fraise"), JeuCouleursParDefaut()};
    const int32_t z = 4; // each pixel drawn 4 x 4
    QImage planche(noms.size() * 18 * z, cibles.size() * 18 * z, QImage::Format_RGB32);
    planche.fill(Qt::white);
    QPainter q(&planche);
    for (qsizetype c = 0; c < cibles.size(); ++c) {
        TMVbsSkinData skin;
        for (const QString& nom : noms)
            skin.AjouterImage(Charger(nom), nom, false, nullptr);
        skin.SetSkinJeuxCouleurs(JeuCouleursReference());
        skin.SetSkinJeuxCouleurs(cibles.at(c));
        for (qsizetype n = 0; n < noms.size(); ++n) {
            const TBitmap* b = skin.ImageParNom(noms.at(n));
            b->DessinerEtire(q, QRect(int32_t(n) * 18 * z, int32_t(c) * 18 * z, b->Width() * z, b->Height() * z));
        }
    }
    q.end();
    EXPECT_TRUE(planche.save(QDir::current().filePath(QStringLiteral("image-recoloree.png"))));
}

} // namespace skindata_test
} // namespace zv
