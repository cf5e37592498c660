#include "ui/controls/formarrondie.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/core/testsupportchemins.h"
#include "ui/controls/frames.h"
#include "ui/controls/paneltitre.h"
#include "ui/entry/gestionsaisies.h"
#include "ui/skins/graphiques.h"
#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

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

    // Another control goes below the caption, in the room left; centred when the caption fits.
    auto* autre = new QWidget(panel);
    autre->setGeometry(100, 0, 40, 16);
    autre->show();
    panel->Disposer();
    EXPECT_EQ(autre->y(), ligne + 8);
    panel->SetCaption(QStringLiteral("Court"));
    EXPECT_EQ(autre->y(), (panel->height() - 16) / 2);
    delete autre;
    panel->SetCaption(CTitreLong);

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

TEST(PanelTitre, SurvolEtBulleDesBoutons) {
    QWidget fenetre;
    fenetre.resize(300, 60);
    auto* panel = new TMVPanelTitre(&fenetre);
    panel->setGeometry(0, 0, 300, 22);
    panel->SetCaption(QStringLiteral("Titre"));
    panel->SetBoutonFermer(true);
    panel->SetBoutonPunaise(true);
    panel->SetHintBoutonPunaise(QStringLiteral("Garder la fiche"));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TMVFlatBoutonImage* punaise = panel->Bouton(TBoutonTitre::btPunaise);
    TMVFlatBoutonImage* fermer = panel->Bouton(TBoutonTitre::btFermer);
    const QPoint surPunaise = punaise->geometry().center();

    // Over the caption: no button entered or left.
    EXPECT_FALSE(panel->SurvolerEn(10, 10));
    EXPECT_EQ(panel->ControleSurvole(), panel->Label());
    EXPECT_TRUE(panel->SurvolerEn(surPunaise.x(), surPunaise.y()));
    EXPECT_EQ(panel->ControleSurvole(), punaise);
    EXPECT_TRUE(punaise->EstSurvole());
    EXPECT_FALSE(panel->SurvolerEn(surPunaise.x() + 1, surPunaise.y()));

    // The balloon after the hint pause, hidden after 2.5 seconds at most.
    QElapsedTimer chrono;
    chrono.start();
    const int32_t pause = panel->MinuterieAffichageHint().interval();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->HintCourant() != nullptr; }, pause + 2000));
    EXPECT_GE(chrono.elapsed(), pause * 95 / 100);
    const auto* bulle = dynamic_cast<const TMVHintBulle*>(panel->HintCourant());
    ASSERT_NE(bulle, nullptr);
    EXPECT_EQ(bulle->Caption(), QStringLiteral("Garder la fiche"));
    EXPECT_TRUE(bulle->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->HintCourant() == nullptr; }, 4000));
    EXPECT_LE(chrono.elapsed(), pause + 2500 + 500);
    EXPECT_GE(chrono.elapsed(), (pause + 2500) * 95 / 100); // timers may fire 5 % early

    // Another button (no hint): the first is left, no balloon comes.
    const QPoint surFermer = fermer->geometry().center();
    EXPECT_TRUE(panel->SurvolerEn(surFermer.x(), surFermer.y()));
    EXPECT_FALSE(punaise->EstSurvole());
    QTest::qWait(pause + 200);
    EXPECT_EQ(panel->HintCourant(), nullptr);
    // Out of the panel: the button is left.
    EXPECT_TRUE(panel->SurvolerEn(-1, -1));
    EXPECT_EQ(panel->ControleSurvole(), nullptr);

    // The real mouse goes through the same tracking; a freed button is forgotten.
    QTest::mouseMove(punaise, QPoint(9, 9));
    EXPECT_EQ(panel->ControleSurvole(), punaise);
    EXPECT_TRUE(panel->MinuterieAffichageHint().isActive());
    panel->SetBoutonPunaise(false);
    EXPECT_EQ(panel->ControleSurvole(), nullptr);
    EXPECT_FALSE(panel->MinuterieAffichageHint().isActive());
}

// The help-tips service of the tests: remembers the keys shown.
class TFicheAide : public TImplemente<TObjetInterfacable, IMonsieurFiche> {
    ZV_CLASSE(TFicheAide, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFicheAide() : TImplemente(true) {}
    void AfficherAide(const QString& AIdentifiant) override { FAffichees << AIdentifiant; }
    void TitreAide(const QString& AIdentifiant, QString& ATitre) override {
        ATitre = AIdentifiant == QStringLiteral("saisie") ? QStringLiteral("Aide sur la saisie") : QString();
    }
    QStringList FAffichees;
};

TEST(PanelTitre, EtatsAideEtLimiteDesBoutons) {
    TMVPanelTitre panel;
    panel.resize(400, 22);
    // Without the buttons the setters do nothing and the getters answer False.
    panel.SetBoutonContactEnfonce(true);
    panel.SetBoutonPhotoEnabled(false);
    panel.SetHintBoutonConfiguration(QStringLiteral("x"));
    panel.SetBoutonConfigurationEnabled(true);
    EXPECT_FALSE(panel.GetBoutonContactEnfonce());
    EXPECT_FALSE(panel.GetBoutonConfigurationEnabled());
    EXPECT_EQ(panel.LimiteDroiteTitre(), 392);

    panel.SetBoutonFermer(true);
    panel.SetBoutonConfiguration(true);
    panel.SetBoutonPunaise(true);
    panel.SetBoutonContact(true);
    panel.SetBoutonPhoto(true);
    EXPECT_EQ(panel.LimiteDroiteTitre(), panel.Bouton(TBoutonTitre::btPhoto)->x() - 8);
    // Each toggle in its own group.
    panel.SetBoutonPunaiseEnfonce(true);
    panel.SetBoutonContactEnfonce(true);
    panel.SetBoutonPhotoEnfonce(true);
    EXPECT_TRUE(panel.GetBoutonPunaiseEnfonce());
    EXPECT_TRUE(panel.GetBoutonContactEnfonce());
    EXPECT_TRUE(panel.GetBoutonPhotoEnfonce());
    panel.SetBoutonContactEnfonce(false);
    EXPECT_FALSE(panel.GetBoutonContactEnfonce());
    panel.SetBoutonContactEnabled(false);
    panel.SetBoutonPhotoEnabled(false);
    EXPECT_FALSE(panel.Bouton(TBoutonTitre::btContact)->isEnabled());
    EXPECT_FALSE(panel.Bouton(TBoutonTitre::btPhoto)->isEnabled());
    EXPECT_TRUE(panel.GetBoutonConfigurationEnabled());
    panel.SetBoutonConfigurationEnabled(false);
    EXPECT_FALSE(panel.GetBoutonConfigurationEnabled());
    panel.SetHintBoutonContact(QStringLiteral("Contacter"));
    panel.SetHintBoutonPhoto(QStringLiteral("Photo"));
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btContact)->toolTip(), QStringLiteral("Contacter"));
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btPhoto)->toolTip(), QStringLiteral("Photo"));
    // A visible custom button is the leftmost.
    TMVFlatBoutonImage* perso = panel.AjouterBoutonPerso(-1, QStringLiteral("Imprimer"));
    EXPECT_TRUE(panel.ExisteBoutonPerso(QStringLiteral("imprimer")));
    EXPECT_FALSE(panel.ExisteBoutonPerso(QStringLiteral("autre")));
    EXPECT_EQ(panel.LimiteDroiteTitre(), perso->x() - 8);

    // The panel hands its state down.
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.Bouton(TBoutonTitre::btFermer)->isEnabled());
    panel.SetEnabled(true);
    EXPECT_TRUE(panel.Bouton(TBoutonTitre::btFermer)->isEnabled());
}

TEST(PanelTitre, AideParLeServiceDesFiches) {
    TMVPanelTitre panel;
    panel.resize(300, 22);
    struct TCompteur {
        int FN = 0;
        void Evenement(QObject*) { ++FN; }
    } clics;
    panel.OnAideClick = Lier<&TCompteur::Evenement>(&clics);
    // Without the service: no hint, the click is the panel's event.
    panel.SetIdentifiantAide(QStringLiteral("saisie"));
    EXPECT_TRUE(panel.HintBoutonAide().isEmpty());
    panel.SetBoutonAide(true);
    panel.Bouton(TBoutonTitre::btAide)->Click();
    EXPECT_EQ(clics.FN, 1);

    const Ref<TFicheAide> fiche = Creer<TFicheAide>();
    TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID, static_cast<IMonsieurFiche*>(fiche.get()));
    panel.SetIdentifiantAide(QStringLiteral("saisie"));
    EXPECT_EQ(panel.HintBoutonAide(), QStringLiteral("Aide sur la saisie"));
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btAide)->toolTip(), QStringLiteral("Aide sur la saisie"));
    panel.Bouton(TBoutonTitre::btAide)->Click();
    EXPECT_EQ(fiche->FAffichees, QStringList{QStringLiteral("saisie")});
    EXPECT_EQ(clics.FN, 1);
    // A help button made later takes the hint.
    panel.SetBoutonAide(false);
    panel.SetBoutonAide(true);
    EXPECT_EQ(panel.Bouton(TBoutonTitre::btAide)->toolTip(), QStringLiteral("Aide sur la saisie"));

    // A window's own key: the hint of its help button, the tip shown by the window.
    TMVCustomFormArrondie fenetre;
    fenetre.SetAide(true);
    fenetre.SetIdentifiantAide(QStringLiteral("saisie"));
    EXPECT_EQ(fenetre.PanelTitre()->Bouton(TBoutonTitre::btAide)->toolTip(), QStringLiteral("Aide sur la saisie"));
    fenetre.PanelTitre()->Bouton(TBoutonTitre::btAide)->Click();
    EXPECT_EQ(fiche->FAffichees.size(), 2);
    TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

TEST(PanelTitre, CouleurTransparenteDeLImage) {
    TMVPanelTitre panel;
    panel.resize(300, 22);
    TBitmap image(18, 18);
    image.Pixels().fill(VersQColor(0xFF00FF));
    image.Pixels().setPixelColor(9, 9, VersQColor(0x0000FF));
    panel.SetImage(&image);
    ASSERT_NE(panel.ControleImage(), nullptr);
    QImage rendu = panel.ControleImage()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(rendu.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rendu.pixel(9, 9)), 255);
    // Another transparent colour: magenta shows again.
    panel.SetImageTransparentColor(0x0000FF);
    rendu = panel.ControleImage()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(rendu.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(rendu.pixel(9, 9)), 0);
    panel.SetImage(nullptr);
    EXPECT_EQ(panel.ControleImage(), nullptr);
}

TEST(PanelTitre, LeGestionnaireDeHintsLaisseLesBoutonsAuPanneau) {
    THintManager manager;
    ConfigurerHintManager(manager);
    manager.Installer();
    QWidget fenetre;
    fenetre.resize(300, 60);
    auto* panel = new TMVPanelTitre(&fenetre);
    panel->setGeometry(0, 0, 300, 22);
    panel->SetBoutonContact(true);
    panel->SetHintBoutonContact(QStringLiteral("Contacter"));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TMVFlatBoutonImage* contact = panel->Bouton(TBoutonTitre::btContact);
    QHelpEvent aide(QEvent::ToolTip, QPoint(9, 9), contact->mapToGlobal(QPoint(9, 9)));
    QApplication::sendEvent(contact, &aide);
    // No second hint: the panel shows this one itself.
    EXPECT_EQ(manager.HintCourant(), nullptr);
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

TEST(FormArrondie, ReduiteALEcranAvecSesEnfantsEtSesPolices) {
    TMVCustomFormArrondie fiche;
    fiche.resize(1600, 1000);
    auto* enfant = new QWidget(&fiche);
    enfant->setGeometry(100, 100, 400, 200);
    QFont police = enfant->font();
    police.setPointSize(10);
    enfant->setFont(police);
    auto* petitEnfant = new QLabel(QStringLiteral("Texte"), enfant);
    petitEnfant->setGeometry(50, 20, 100, 30);
    const int32_t policeFenetre = fiche.font().pointSize();
    EXPECT_EQ(fiche.PanelTitre()->Police().GetSize(), 9);
    fiche.show();
    // 1280 / 1600: 80 %.
    EXPECT_EQ(fiche.size(), QSize(1280, 800));
    EXPECT_EQ(enfant->geometry(), QRect(80, 80, 320, 160));
    EXPECT_EQ(petitEnfant->geometry(), QRect(40, 16, 80, 24));
    EXPECT_EQ(enfant->font().pointSize(), 8);
    EXPECT_EQ(petitEnfant->font().pointSize(), 8); // follows its parent, scaled once
    EXPECT_EQ(fiche.font().pointSize(), static_cast<int>(std::lround(policeFenetre * 0.8)));
    EXPECT_EQ(fiche.PanelTitre()->Police().GetSize(), 7);
    EXPECT_EQ(fiche.PanelTitre()->width(), 1280 - 8);

    // The title's pictures follow the window's state.
    fiche.SetMaximiser(true);
    fiche.showMaximized();
    EXPECT_TRUE(fiche.PanelTitre()->Bouton(TBoutonTitre::btMaximiser)->isHidden());
    EXPECT_FALSE(fiche.PanelTitre()->Bouton(TBoutonTitre::btRestaurer)->isHidden());
    fiche.showNormal();
    EXPECT_FALSE(fiche.PanelTitre()->Bouton(TBoutonTitre::btMaximiser)->isHidden());
}

TEST(FormArrondie, AfficherModalAttendLaFermeture) {
    TMVCustomFormArrondie fiche;
    bool visibleDansLaBoucle = false;
    QTimer::singleShot(20, &fiche, [&] {
        visibleDansLaBoucle = fiche.isVisible() && fiche.windowModality() == Qt::ApplicationModal;
        QTest::keyClick(&fiche, Qt::Key_Escape);
    });
    fiche.AfficherModal();
    EXPECT_TRUE(visibleDansLaBoucle);
    EXPECT_FALSE(fiche.isVisible());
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

// A main window that counts its runs.
class TFenetreEssai : public TMVFenetrePrincipaleCommune {
public:
    int FExecutions = 0;

protected:
    void Executer() override { ++FExecutions; }
};

TEST(FenetrePrincipale, ServiceEtRaccourcis) {
    TFenetreEssai fenetre;
    IServiceMaravel* service = nullptr;
    ASSERT_EQ(fenetre.QueryInterface(IServiceMaravel::IID, reinterpret_cast<void**>(&service)), S_OK);
    EXPECT_TRUE(service->Invoquer());
    EXPECT_EQ(fenetre.FExecutions, 1);
    EXPECT_FALSE(service->GetServiceActif());
    service->SetServiceActif(true);
    EXPECT_TRUE(service->GetServiceActif());
    // Entered once at a time.
    EXPECT_TRUE(service->Entrer());
    EXPECT_FALSE(service->Entrer());
    service->Sortir();
    EXPECT_TRUE(service->Entrer());
    service->Sortir();

    auto* bouton = new QPushButton(QStringLiteral("Bouton"), &fenetre);
    auto* champ = new QLineEdit(&fenetre);
    champ->move(0, 40);
    int declenchements = 0;
    auto* action = new QAction(&fenetre);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(action, &QAction::triggered, [&] { ++declenchements; });
    fenetre.addAction(action);
    EXPECT_FALSE(fenetre.EstRaccourciPermis()); // hidden
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    bouton->setFocus();
    QTest::keyClick(bouton, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(declenchements, 1);
    // From an edit field: the key is the field's.
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(declenchements, 1);
    // During an in-place entry: none either.
    bouton->setFocus();
    const TypeFonctionTestEnSaisie ancienne = TSingletonGestionSaisies::FonctionTestEnSaisie();
    TSingletonGestionSaisies::SetFonctionTestEnSaisie([] { return true; });
    QTest::keyClick(bouton, Qt::Key_K, Qt::ControlModifier);
    TSingletonGestionSaisies::SetFonctionTestEnSaisie(ancienne);
    EXPECT_EQ(declenchements, 1);
    QTest::keyClick(bouton, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(declenchements, 2);
}

TEST(FenetrePrincipale, FicheTrouveeParSonNom) {
    TMVCustomFormArrondie fiche;
    fiche.setObjectName(QStringLiteral("FicheCours"));
    TMVFrame cadre;
    cadre.setObjectName(QStringLiteral("CadreSeul"));
    EXPECT_EQ(TrouverFicheGlobale(QStringLiteral("ficheCOURS")), &fiche);
    EXPECT_EQ(TrouverFicheGlobale(QStringLiteral("CadreSeul")), nullptr);
    EXPECT_EQ(TrouverFicheGlobale(QStringLiteral("Absente")), nullptr);
}

} // namespace formarrondie_test
} // namespace zv
