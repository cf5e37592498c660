#include "ui/controls/domaines/editeurdomaine.h"

#include "ui/controls/domaines/barresemaines.h"
#include "ui/controls/domaines/objetdomaine.h"
#include "ui/controls/menus.h"
#include "ui/controls/flatboutonimage.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>

namespace zv {
namespace editeurdomaine_test {

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(uint32_t(ADebut), uint32_t(AFin));
    return d;
}

// A mouse event sent straight to the widget (buttons held given explicitly).
void Souris(QWidget* AWidget, QEvent::Type AType, int X, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons,
            Qt::KeyboardModifiers AModifs = Qt::NoModifier) {
    const QPointF p(X, AWidget->height() / 2);
    QMouseEvent e(AType, p, AWidget->mapToGlobal(p), ABouton, ABoutons, AModifs);
    QApplication::sendEvent(AWidget, &e);
}

// Press on week ADe, drag to week AA, release: the x of week k is the middle of its cell.
void Glisser(TMVSkinCustomDomaine& c, int ADe, int AA, Qt::KeyboardModifiers AModifs = Qt::NoModifier) {
    QWidget* row = c.Cellules();
    const int w = c.Cellules()->LargeurCellule();
    auto x = [w](int k) { return 1 + (k - 1) * w + w / 2; };
    Souris(row, QEvent::MouseButtonPress, x(ADe), Qt::LeftButton, Qt::LeftButton, AModifs);
    const int pas = AA >= ADe ? 1 : -1;
    for (int k = ADe; k != AA; k += pas)
        Souris(row, QEvent::MouseMove, x(k + pas), Qt::NoButton, Qt::LeftButton, AModifs);
    Souris(row, QEvent::MouseButtonRelease, x(AA), Qt::LeftButton, Qt::NoButton, AModifs);
}

void Cliquer(TMVSkinCustomDomaine& c, int k, Qt::KeyboardModifiers AModifs = Qt::NoModifier) { Glisser(c, k, k, AModifs); }

struct TEcouteur {
    int Selections = 0;
    int Clics = 0;
    int Pre = 0;
    int Post = 0;
    QList<int> Suppressions;
    QList<bool> Agrandir;
    QList<int> Creations;
    bool AccepterModification = true;
    void SurSelection(QObject*, int) { ++Selections; }
    void SurClic(QObject*) { ++Clics; }
    void SurPre(QObject*) { ++Pre; }
    void SurPost(QObject*) { ++Post; }
    void SurSuppression(QObject*, int k, bool a) { Suppressions << k; Agrandir << a; }
    void SurCreation(QObject*, int k) { Creations << k; }
    bool SurRequeteModification(QObject*, int) { return AccepterModification; }
    void Brancher(TMVSkinCustomDomaine& c) {
        c.SurSelectionSemaine = Lier<&TEcouteur::SurSelection>(this);
        c.OnClick = Lier<&TEcouteur::SurClic>(this);
        c.SurPreModificationDomaine = Lier<&TEcouteur::SurPre>(this);
        c.SurPostModificationDomaine = Lier<&TEcouteur::SurPost>(this);
        c.SurSuppressionPeriode = Lier<&TEcouteur::SurSuppression>(this);
        c.SurCreationPeriode = Lier<&TEcouteur::SurCreation>(this);
        c.SurRequeteModificationPeriode = Lier<&TEcouteur::SurRequeteModification>(this);
    }
};

// 530 pixels of cells without label: 10 pixels a week.
void Preparer(TMVSkinCustomDomaine& c) {
    c.resize(530, 40);
    c.SetDatePremierJour(EncodeDate(2024, 9, 2));
    ASSERT_EQ(c.Cellules()->x(), 0);
    ASSERT_EQ(c.Cellules()->LargeurCellule(), 10);
}

TEST(EditeurDomaine, GlisserEnModeDomaineAjouteOuEnleveDansLActif) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    TEcouteur e;
    e.Brancher(c);
    TypeDomaine actif = TypeDomaine::Complet();
    actif.EnleverSemaine(12);
    actif.EnleverSemaine(22);
    c.SetDomaineActif(actif);

    // From a selected week the range is removed; week 12, outside the active weeks, stays.
    TypeDomaine d = Semaines(10, 14);
    c.SetDomaine(d);
    Glisser(c, 10, 14);
    EXPECT_EQ(c.Domaine(), TypeDomaine({12}));
    // From an unselected one it is added, week 22 left out.
    Glisser(c, 20, 23);
    EXPECT_EQ(c.Domaine(), TypeDomaine({12, 20, 21, 23}));
    EXPECT_EQ(e.Clics, 2);
    EXPECT_EQ(e.Pre, 2);
    EXPECT_EQ(e.Post, 2);
    EXPECT_EQ(e.Selections, 2);
    // Dragging backwards.
    Glisser(c, 30, 27);
    EXPECT_EQ(c.Domaine(), TypeDomaine({12, 20, 21, 23, 27, 28, 29, 30}));
    EXPECT_FALSE(c.EnCoursDeSelection());
}

TEST(EditeurDomaine, PressionHorsActifNeSelectionneRien) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    TEcouteur e;
    e.Brancher(c);
    c.SetDomaineActif(Semaines(1, 10));
    Glisser(c, 15, 18);
    EXPECT_EQ(e.Selections, 1);
    EXPECT_EQ(e.Clics, 0);
    EXPECT_EQ(e.Post, 0);
    EXPECT_TRUE(c.Domaine().EstVide());
}

TEST(EditeurDomaine, ModeCommeListe) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    c.SetModeEdition(TypeModeEditionCustomDomaine::meDomaineCommeListe);
    c.SetDomaine(Semaines(1, 3));
    Cliquer(c, 5);
    EXPECT_EQ(c.Domaine(), TypeDomaine({5}));
    // Shift extends from the anchor, always from the selection of the first Shift press.
    Cliquer(c, 8, Qt::ShiftModifier);
    EXPECT_EQ(c.Domaine(), Semaines(5, 8));
    Cliquer(c, 6, Qt::ShiftModifier);
    EXPECT_EQ(c.Domaine(), Semaines(5, 6));
    // Ctrl toggles one week.
    Cliquer(c, 10, Qt::ControlModifier);
    EXPECT_EQ(c.Domaine(), TypeDomaine({5, 6, 10}));
    Cliquer(c, 5, Qt::ControlModifier);
    EXPECT_EQ(c.Domaine(), TypeDomaine({6, 10}));
    // A plain drag selects the range only.
    Glisser(c, 20, 22);
    EXPECT_EQ(c.Domaine(), Semaines(20, 22));
}

TEST(EditeurDomaine, UneSeuleSemaineAltEtSansGlisser) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    c.SetModeEdition(TypeModeEditionCustomDomaine::meUneSeuleSemaine);
    Glisser(c, 3, 7);
    EXPECT_EQ(c.Domaine(), TypeDomaine({7}));

    c.SetModeEdition(TypeModeEditionCustomDomaine::meDomainePlusAlt);
    c.SetDomaine(TypeDomaine({1, 2}));
    Glisser(c, 10, 12, Qt::AltModifier);
    EXPECT_EQ(c.Domaine(), Semaines(10, 12));
    // Without Alt the range is added to the selection.
    Glisser(c, 20, 21);
    EXPECT_EQ(c.Domaine(), TypeDomaine({10, 11, 12, 20, 21}));

    // Without dragging the pointer stays in the pressed cell.
    c.SetModeEdition(TypeModeEditionCustomDomaine::meDomaine);
    c.SetWithDrag(false);
    c.SetDomaine(TypeDomaine());
    Glisser(c, 30, 34);
    EXPECT_EQ(c.Domaine(), TypeDomaine({30}));
}

TEST(EditeurDomaine, ValeurEtDernierJour) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    c.SetValeur(-3);
    EXPECT_EQ(c.TexteValeur(), QStringLiteral("xxx"));
    c.SetValeur(12);
    EXPECT_EQ(c.TexteValeur(), QStringLiteral("12"));
    c.SetValeurMinimale(5);
    c.SetValeurMaximale(3);
    EXPECT_FALSE(c.ValeurEditable());
    c.SetValeurMaximale(40);
    EXPECT_TRUE(c.ValeurEditable());
    // An entry outside the bounds reports and changes nothing; 999 keeps a negative value.
    struct THors {
        int N = 0;
        void Sur(QObject*) { ++N; }
    } hors;
    c.SurSaisieValeurHorsInterval = Lier<&THors::Sur>(&hors);
    c.SetValeur(10);
    c.ValeurSaisie(41);
    EXPECT_EQ(hors.N, 1);
    EXPECT_EQ(c.Valeur(), 10);
    c.ValeurSaisie(20);
    EXPECT_EQ(c.Valeur(), 20);
    c.SetValeur(-1);
    c.ValeurSaisie(999);
    EXPECT_EQ(c.Valeur(), -1);

    // 2024-09-02 is a Monday; a Wednesday moves to the following Sunday.
    c.SetDateDernierJour(EncodeDate(2025, 6, 18));
    EXPECT_EQ(c.DateDernierJour(), EncodeDate(2025, 6, 22));
    EXPECT_EQ(c.NombreSemaines(), 42);
    c.SetNombreSemaines(0);
    EXPECT_EQ(c.NombreSemaines(), 42);
    c.SetNombreSemaines(52);
    EXPECT_EQ(c.DateDernierJour(), EncodeDate(2024, 9, 2) + 7.0 * 52 - 1);
}

TEST(EditeurDomaine, DispositionDuLibelleEtDuPanneauInfo) {
    TMVSkinCustomDomaine c;
    c.resize(530, 40);
    EXPECT_EQ(c.Cellules()->x(), 0);
    c.SetEditionValeur(true);
    c.SetLeftDomaine(10);
    EXPECT_EQ(c.Cellules()->x(), 32);
    struct TInfo {
        void Sur(QObject*) {}
    } info;
    c.SetSurClickInfo(Lier<&TInfo::Sur>(&info));
    // The cells: a whole number of cells plus 2; the information panel takes the rest.
    EXPECT_EQ((c.Cellules()->width() - 2) % 52, 0);
    EXPECT_EQ(c.PanneauInfo()->x() + c.PanneauInfo()->width(), 530);
    c.SetToutesCouleurRonds(0x123456);
    EXPECT_EQ(c.CouleurRonds(52), 0x123456u);
}

TEST(EditeurDomaine, BandeDesPeriodes) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    TEcouteur e;
    e.Brancher(c);
    c.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    ASSERT_EQ(c.BandePeriodes()->x(), 0);
    c.SetDebutsPeriodes(TypeDomaine());
    ASSERT_EQ(c.NombrePeriodes(), 1);
    EXPECT_EQ(c.GetEtiquettePeriode(1)->width(), 0);
    EXPECT_EQ(c.GetPeriode(2), nullptr);

    // A double click in the right half of week 5 starts a period at week 6.
    Souris(c.BandePeriodes(), QEvent::MouseButtonDblClick, 1 + 4 * 10 + 7, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(c.DebutsPeriodes(), TypeDomaine({6}));
    EXPECT_EQ(e.Creations, QList<int>({6}));
    EXPECT_EQ(e.Post, 1);
    // In the left half, week 5 itself.
    Souris(c.BandePeriodes(), QEvent::MouseButtonDblClick, 1 + 4 * 10 + 2, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(c.DebutsPeriodes(), TypeDomaine({5, 6}));
    EXPECT_EQ(c.NombrePeriodes(), 3);
    // Periods are coloured by marker: the first purple.
    EXPECT_EQ(c.CouleurPeriodeDeSemaine(1), 0x800080u);
    EXPECT_EQ(c.PeriodeDeSemaine(5), c.GetPeriode(2));
}

TEST(EditeurDomaine, GlisserUnMarqueur) {
    TMVSkinCustomDomaine c;
    Preparer(c);
    TEcouteur e;
    e.Brancher(c);
    c.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    c.SetDebutsPeriodes(TypeDomaine({10, 20}));
    ASSERT_EQ(c.NombrePeriodes(), 3);
    TMVSkinPeriodeDomaine* m2 = c.GetPeriode(2);
    const int centre = m2->x() + m2->width() / 2;
    EXPECT_EQ(centre, 90);

    // Refused modification: the marker goes back.
    e.AccepterModification = false;
    c.PresserMarqueur(centre);
    c.DeplacerMarqueur(centre + 40);
    c.RelacherMarqueur();
    EXPECT_EQ(c.DebutsPeriodes(), TypeDomaine({10, 20}));
    EXPECT_EQ(c.GetPeriode(2)->Semaine(), 10);

    // Accepted: the start moves.
    e.AccepterModification = true;
    c.PresserMarqueur(centre);
    c.DeplacerMarqueur(centre + 40);
    c.RelacherMarqueur();
    EXPECT_EQ(c.DebutsPeriodes(), TypeDomaine({14, 20}));

    // Onto week 1: removed, merging into the previous one.
    TMVSkinPeriodeDomaine* m = c.GetPeriode(2);
    c.PresserMarqueur(m->x() + m->width() / 2);
    c.DeplacerMarqueur(0);
    c.RelacherMarqueur();
    EXPECT_EQ(c.DebutsPeriodes(), TypeDomaine({20}));
    EXPECT_EQ(e.Suppressions, QList<int>({14}));
    EXPECT_EQ(e.Agrandir, QList<bool>({false}));

    // The last past the end: removed, the previous grown.
    m = c.GetPeriode(2);
    c.PresserMarqueur(m->x() + m->width() / 2);
    c.DeplacerMarqueur(600);
    c.RelacherMarqueur();
    EXPECT_TRUE(c.DebutsPeriodes().EstVide());
    EXPECT_EQ(e.Agrandir, QList<bool>({false, true}));
}

TEST(EditeurDomaine, SelectionDesMois) {
    TMVSkinCustomDomaine c;
    c.resize(530, 60);
    c.SetDatePremierJour(EncodeDate(2024, 9, 2));
    c.SetModeEdition(TypeModeEditionCustomDomaine::meMois);
    ASSERT_TRUE(c.InfosMois());
    c.SetDomaine(TypeDomaine({3}));
    QWidget* bande = c.BandeMois();
    // October: month 2 of the year.
    c.BandeMois()->CalculerEchelle();
    const int x = c.BandeMois()->XDeDate(EncodeDate(2024, 10, 15));
    Souris(bande, QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton);
    Souris(bande, QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(c.MoisSelectionnes(), 1u << 2);
    EXPECT_EQ(c.Domaine(), TypeDomaine({3}));
    // Setting months selects their weeks.
    c.SetMoisSelectionnes(1u << 1);
    EXPECT_TRUE(c.Domaine().Contient(1));
    EXPECT_TRUE(c.Domaine().Contient(4));
    EXPECT_FALSE(c.Domaine().Contient(10));
}

TEST(EditeurDomaine, FenetreDInformation) {
    QWidget fenetre;
    fenetre.resize(540, 60);
    TMVSkinCustomDomaine c(&fenetre);
    Preparer(c);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    struct TInfo {
        QString Sur(QObject*, int k) { return QStringLiteral("Semaine %1").arg(k); }
    } info;
    c.SurAccederInfoFantome = Lier<&TInfo::Sur>(&info);
    // Without CellHint nothing opens.
    Souris(c.Cellules(), QEvent::MouseMove, 45, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(c.Cellules()->FenetreInfo(), nullptr);
    c.SetCellHint(true);
    Souris(c.Cellules(), QEvent::MouseMove, 55, Qt::NoButton, Qt::NoButton);
    QWidget* w = c.Cellules()->FenetreInfo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(static_cast<QLabel*>(w)->text(), QStringLiteral("Semaine 6"));
    EXPECT_EQ(w->height(), 30);
    EXPECT_FALSE(w->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), 2000);
    EXPECT_EQ(w->pos(), c.Cellules()->mapToGlobal(c.Cellules()->RectangleSemaine(6).topLeft()));
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(c.Cellules(), &sortie);
    EXPECT_EQ(c.Cellules()->FenetreInfo(), nullptr);
}

// ---------------------------------------------------------------------------------------------

TEST(ObjetDomaine, CommandesDePeriodesEtDeRemplissage) {
    TMVSkinObjetDomaine o;
    o.SetOptionDomaine(TypeOptionDomaine::OdEdition);
    ASSERT_EQ(o.NombreDomaines(), 5);
    TMVSkinCustomDomaine* e = o.GetNumeroDomaine(1);
    e->SetDomaineActif(Semaines(1, 30));
    o.SetItemIndexDomaines(1);
    ASSERT_EQ(o.EditeurCourant(), e);

    // "Affecter Période 3" (tag 2): weeks 26 to 39 within the active weeks.
    o.CommandePeriode(2);
    EXPECT_EQ(e->Domaine(), Semaines(26, 30));

    // One week in two from the first selected week.
    e->SetDomaine(TypeDomaine({3, 4, 5, 8}));
    o.CommandeRemplissage(3);
    EXPECT_EQ(e->Domaine(), TypeDomaine({3, 5}));
    o.CommandeRemplissage(2);
    EXPECT_EQ(o.Resume(e), QStringLiteral("Vide"));
    e->SetDomaineActif(TypeDomaine::Complet());
    o.CommandeRemplissage(1);
    EXPECT_EQ(o.Resume(e), QStringLiteral("Plein"));
    e->SetDomaine(Semaines(14, 26));
    EXPECT_EQ(o.Resume(e), QStringLiteral("Période 2"));
    e->SetDomaine(Semaines(40, 52));
    EXPECT_EQ(o.Resume(e), QStringLiteral("Période 4, Période 5"));
    e->SetDomaine(TypeDomaine({7}));
    EXPECT_EQ(o.Resume(e), QString());

    // Named periods replace the defaults.
    o.AjouterPeriodeNommee(QString(), Semaines(1, 2));
    EXPECT_EQ(o.NombrePeriodes(), 5);
    o.AjouterPeriodeNommee(QStringLiteral("S1"), Semaines(1, 20));
    EXPECT_EQ(o.NombrePeriodes(), 1);
    EXPECT_EQ(o.Resume(e), QString());

    // The edition menu lists the commands.
    o.ConstruireMenu(e);
    QStringList captions;
    for (int i = 0; i < e->MenuInfo()->Items().Count(); ++i)
        captions << e->MenuInfo()->Items().Items(i)->Caption();
    EXPECT_TRUE(captions.contains(QStringLiteral("Affecter S1")));
    EXPECT_TRUE(captions.contains(QStringLiteral("1 semaine sur 4")));
}

TEST(ObjetDomaine, EditeursEtCourant) {
    TMVSkinObjetDomaine o;
    TMVSkinCustomDomaine* e3 = o.GetNumeroDomaine(3);
    o.SupprimerLeDomaine(1);
    EXPECT_EQ(o.NombreDomaines(), 4);
    EXPECT_EQ(o.GetNumeroDomaine(2), e3);
    o.GetNumeroDomaine(2)->SetDomaineActif(TypeDomaine());
    o.GetNumeroDomaine(2)->SetValeurMinimale(3);
    o.GetNumeroDomaine(2)->SetValeurMaximale(3);
    o.SetItemIndexDomaines(2);
    EXPECT_EQ(o.ItemIndexDomaines(), -1);
    o.SetItemIndexDomaines(1);
    EXPECT_EQ(o.ItemIndexDomaines(), 1);

    // OdNormal: a command starts an edition, "Annuler" restores the selection.
    o.CommandeRemplissage(1);
    EXPECT_TRUE(o.EditionEnCours());
    EXPECT_EQ(o.GetNumeroDomaine(1)->Domaine(), Semaines(1, 52));
    o.Annuler();
    EXPECT_FALSE(o.EditionEnCours());
    EXPECT_TRUE(o.GetNumeroDomaine(1)->Domaine().EstVide());
}

TEST(BarresSemaines, RangSelonSeuils) {
    const int32_t seuils[8] = {0, 100, 200, 300, 400, 500, 600, 700};
    EXPECT_EQ(RangSelonSeuils(seuils, 250), 3);
    EXPECT_EQ(RangSelonSeuils(seuils, 700), 8);
    EXPECT_EQ(RangSelonSeuils(seuils, -5), 1);
    const int32_t egaux[8] = {-10, 50, 50, 20, 900, 900, 900, 900};
    EXPECT_EQ(RangSelonSeuils(egaux, 60), 3);
}

TEST(BarresSemaines, DimensionnerEtColorer) {
    TMVSkinObjetDomaine o;
    o.SetNombreDomaines(3);
    TMVSkinCustomDomaine* premier = o.GetNumeroDomaine(1);
    DimensionnerObjetDomaine(4, &o, 3);
    EXPECT_EQ(o.NombreDomaines(), 4);
    EXPECT_EQ(o.GetNumeroDomaine(1), premier);
    EXPECT_EQ(o.GetPanelSeparateur(2)->height(), 3);
    EXPECT_FALSE(o.BoutonCalendrier2()->isEnabled());
    EXPECT_TRUE(o.AvecMenuModifierDomaineParCalendrier());
    DimensionnerObjetDomaine(1, &o, 3);
    EXPECT_EQ(o.NombreDomaines(), 1);

    TMVSkinCustomDomaine* e = o.GetNumeroDomaine(1);
    ColorerEditeurDomaine(e, 0x00FF00, true, QString(), true);
    EXPECT_EQ(e->CouleurSelection(), 0x00FF00u);
    EXPECT_EQ(e->CouleurMoisSelection(), 0x00FF00u);
    EXPECT_EQ(e->ModeEdition(), TypeModeEditionCustomDomaine::meDomainePlusAlt);
    EXPECT_EQ(e->StylePoliceFerie(), 9);
    EXPECT_EQ(e->CouleurPoliceFerie(), 0xFFFFFFu);
    EXPECT_TRUE(e->MarquerHorsDomaine());
    EXPECT_EQ(e->FontNombres().pointSize(), 7);
    EXPECT_EQ(e->FontLibelle().pointSize(), 8);
}

// The editors drawn, for a look at the build folder.
TEST(EditeurDomaine, RenduPng) {
    TMVSkinObjetDomaine o;
    o.resize(640, 200);
    o.SetDatePremierJour(EncodeDate(2024, 9, 2));
    PreparerObjetDomaineColore(3, &o, 1, 0x3C9D2E, false, QString(), false);
    TMVSkinCustomDomaine* e = o.GetNumeroDomaine(1);
    e->SetDomaine(Semaines(3, 15) + Semaines(30, 34));
    e->SetDomaineFerie(TypeDomaine({8, 17}));
    e->SetDomaineHachure(Semaines(40, 44));
    e->SetDomaineCarresRougesSimples(TypeDomaine({20}));
    e->SetDomaineMarqueA(TypeDomaine({22}));
    e->SetOptions(OptionDomaine(TOptionCustomDomaine::Ocd_Rect3d) | OptionDomaine(TOptionCustomDomaine::Ocd_Nombres));
    o.GetNumeroDomaine(2)->SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    o.GetNumeroDomaine(2)->SetDebutsPeriodes(TypeDomaine({14, 27, 40}));
    o.SetLibelleDomaines({QStringLiteral("Cours"), QStringLiteral("Périodes"), QStringLiteral("Salle")});
    const QImage image = o.grab().toImage();
    EXPECT_TRUE(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("editeur-domaine.png"))));
    // A selected week is painted in the selection colour.
    const QRect r = e->Cellules()->RectangleSemaine(5);
    const QPoint p = e->Cellules()->mapTo(&o, r.center());
    EXPECT_EQ(image.pixelColor(p), QColor(0x2E, 0x9D, 0x3C));
}

} // namespace editeurdomaine_test
} // namespace zv
