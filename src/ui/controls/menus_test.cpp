#include "ui/controls/menucontextuel.h"
#include "ui/controls/menus.h"

#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace zv {
namespace menus_test {

using test::CouleurPixel;

struct TCompteur {
    void Evenement(QObject*) { ++FNombre; }
    TNotifyEvent Methode() { return Lier<&TCompteur::Evenement>(this); }
    int FNombre = 0;
};

TMVMenuItem* Ajouter(TMVMenuItem& AParent, const QString& ACaption, TNotifyEvent AClic = {}) {
    auto item = std::make_unique<TMVMenuItem>(ACaption);
    item->OnClick = AClic;
    return AParent.Add(std::move(item));
}

// The captions of the built items, "-" for separators, hidden items in brackets.
QStringList Captions(const TMVMenuItem& AParent) {
    QStringList r;
    for (int32_t i = 0; i < AParent.Count(); ++i)
        r << (AParent.Items(i)->Visible ? AParent.Items(i)->Caption() : QStringLiteral("[%1]").arg(AParent.Items(i)->Caption()));
    return r;
}

TEST(Menus, UnTitreEstCentreEnGrasSansJamaisEtreChoisi) {
    TMVPopupMenu popup;
    TCompteur ouvrir;
    TCompteur fermetures;
    popup.OnPopupClosed = fermetures.Methode();
    Ajouter(popup.Items(), QStringLiteral("Options"));
    Ajouter(popup.Items(), QStringLiteral("Ouvrir le fichier choisi dans la liste"), ouvrir.Methode());
    popup.Popup(QPoint(100, 100));
    QMenu* menu = popup.MenuAffiche();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    const QRect titre = menu->actionGeometry(actions[0]);
    const QRect ouvrirR = menu->actionGeometry(actions[1]);
    EXPECT_EQ(titre.top(), 4); // the first item's 4 extra pixels
    EXPECT_EQ(titre.height(), 21);

    // Hovering the title chooses nothing; hovering the other item chooses it.
    QTest::mouseMove(menu, titre.center());
    EXPECT_NE(menu->activeAction(), actions[0]);
    menu->setActiveAction(actions[0]);
    const QImage image = menu->grab().toImage();
    image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("menu-ouvert.png")));
    const TApparenceMenu& a = popup.Apparence();
    // Never drawn selected; its text is centred: nothing beside the bar, ink in the middle.
    for (int32_t x = a.BarWidth; x < a.BarWidth + 20; ++x)
        EXPECT_EQ(CouleurPixel(image, x, titre.center().y()), a.Color) << x;
    bool encre = false;
    for (int32_t x = a.BarWidth; x < image.width(); ++x)
        encre |= CouleurPixel(image, x, titre.center().y()) != a.Color;
    EXPECT_TRUE(encre);
    EXPECT_EQ(CouleurPixel(image, 5, titre.center().y()), CouleurPixel(image, 5, ouvrirR.center().y()));

    menu->setActiveAction(actions[1]);
    const QImage choisi = menu->grab().toImage();
    EXPECT_EQ(CouleurPixel(choisi, 2, ouvrirR.center().y()), a.SelectedColor);
    EXPECT_EQ(CouleurPixel(choisi, 0, ouvrirR.center().y()), a.SelectedBorderColor);

    QTest::mouseClick(menu, Qt::LeftButton, {}, ouvrirR.center());
    EXPECT_EQ(ouvrir.FNombre, 1);
    EXPECT_EQ(fermetures.FNombre, 1);
}

TEST(Menus, AnimationEtSeparateurEnTete) {
    TMVPopupMenu popup;
    popup.SetMenuAnimation({TMenuAnimation::maLeftToRight});
    EXPECT_EQ(popup.GetMenuAnimation(), std::vector<TMenuAnimation>{TMenuAnimation::maNone});

    popup.Items().Add(TMVMenuItem::CreerSeparateur());
    TCompteur c;
    Ajouter(popup.Items(), QStringLiteral("Copier"), c.Methode());
    const std::unique_ptr<QMenu> menu = popup.ConstruireMenu();
    // Separator 21, item 21, and 4 more for the first item even when it is a separator.
    EXPECT_EQ(menu->sizeHint().height(), 21 + 21 + 4);
    EXPECT_EQ(menu->actionGeometry(menu->actions()[0]).top(), 4);

    // In the main menu only a normal first item gets them.
    TMVMainMenu principal;
    TMVMenuItem* fichier = Ajouter(principal.Items(), QStringLiteral("Fichier"));
    fichier->Add(TMVMenuItem::CreerSeparateur());
    Ajouter(*fichier, QStringLiteral("Quitter"), c.Methode());
    TMVMenuItem* edition = Ajouter(principal.Items(), QStringLiteral("Edition"));
    Ajouter(*edition, QStringLiteral("Copier"), c.Methode());
    QMenuBar barre;
    principal.RemplirBarre(barre);
    // Below the 1-pixel frame of a menu that is not flat.
    EXPECT_EQ(barre.actions()[0]->menu()->actionGeometry(barre.actions()[0]->menu()->actions()[0]).top(), 1);
    EXPECT_EQ(barre.actions()[1]->menu()->actionGeometry(barre.actions()[1]->menu()->actions()[0]).top(), 1 + 4);
}

TEST(Menus, LaBarreDeMenuNEstPasNative) {
    TMVMainMenu principal;
    TMVMenuItem* fichier = Ajouter(principal.Items(), QStringLiteral("Fichier"));
    TCompteur c;
    Ajouter(*fichier, QStringLiteral("Quitter"), c.Methode());
    QMenuBar barre;
    principal.RemplirBarre(barre);
    EXPECT_FALSE(barre.isNativeMenuBar());
    ASSERT_EQ(barre.actions().size(), 1);
    const QFontMetrics fm(QApplication::font("QMenu"));
    EXPECT_EQ(barre.actionGeometry(barre.actions()[0]).width(), fm.horizontalAdvance(QStringLiteral("Fichier")));
}

TEST(Menus, PositionnementCommeUneBarreDeMenu) {
    const QRect moniteur = QGuiApplication::primaryScreen()->geometry();
    TMVPopupMenu popup;
    TCompteur c;
    Ajouter(popup.Items(), QStringLiteral("Une commande assez longue"), c.Methode());
    popup.PositionnementLikeBarMenu = true;
    // Left-aligned near the right edge: moved left until it fits, at the point's height.
    popup.Popup(QPoint(moniteur.right() - 10, 100));
    QMenu* menu = popup.MenuAffiche();
    ASSERT_NE(menu, nullptr);
    const int32_t largeur = menu->width();
    EXPECT_EQ(menu->pos(), QPoint(moniteur.right() + 1 - largeur, 100));
    menu->hide();
    // Right-aligned near the left edge: at the monitor's left.
    popup.Alignment = TPopupAlignment::paRight;
    popup.Popup(QPoint(moniteur.left() + 10, 200));
    EXPECT_EQ(popup.MenuAffiche()->pos(), QPoint(moniteur.left(), 200));
    popup.MenuAffiche()->hide();
    // Right-aligned with room: its right edge at the point.
    popup.Popup(QPoint(moniteur.left() + 600, 300));
    EXPECT_EQ(popup.MenuAffiche()->pos(), QPoint(moniteur.left() + 600 - largeur, 300));
    popup.MenuAffiche()->hide();
}

// The ink of a row of a drawn menu: pixels that are not the background.
int32_t Encre(const QImage& AImage, const QRect& ALigne, TColor AFond, int32_t ADebut) {
    int32_t n = 0;
    for (int32_t y = ALigne.top(); y <= ALigne.bottom(); ++y)
        for (int32_t x = ADebut; x < AImage.width(); ++x)
            n += CouleurPixel(AImage, x, y) != AFond;
    return n;
}

TEST(Menus, StyleEtCouleurDesItemsNonChoisis) {
    TMVPopupMenu popup;
    TCompteur c;
    Ajouter(popup.Items(), QStringLiteral("Texte"), c.Methode());
    TMVMenuItem* gras = Ajouter(popup.Items(), QStringLiteral("Texte"), c.Methode());
    TMVMenuItem* inactif = Ajouter(popup.Items(), QStringLiteral("Texte"), c.Methode());
    inactif->Enabled = false;
    std::vector<TMVMenuItem*> demandes;
    popup.OnCustomStyleColorNonSelected = [&](TMVMenuItem* AItem) {
        demandes.push_back(AItem);
        return AItem == gras ? TFontStyles(TFontStyle::fsBold) : TFontStyles();
    };
    popup.OnCustomFontColorNonSelected = [&](TMVMenuItem* AItem) { return AItem == gras ? TColor(0x0000FF) : TColor(0); };
    const std::unique_ptr<QMenu> menu = popup.ConstruireMenu();
    menu->resize(menu->sizeHint());
    const QImage image = menu->grab().toImage();
    const TApparenceMenu& a = popup.Apparence();
    const QRect normal = menu->actionGeometry(menu->actions()[0]);
    const QRect ligneGras = menu->actionGeometry(menu->actions()[1]);
    // Bold ink is wider; the custom colour is used.
    EXPECT_GT(Encre(image, ligneGras, a.Color, a.BarWidth), Encre(image, normal, a.Color, a.BarWidth));
    bool rouge = false;
    for (int32_t x = a.BarWidth; x < image.width(); ++x)
        for (int32_t y = ligneGras.top(); y <= ligneGras.bottom(); ++y)
            rouge |= CouleurPixel(image, x, y) == 0x0000FF;
    EXPECT_TRUE(rouge);
    // Never asked for a disabled item.
    EXPECT_EQ(std::count(demandes.begin(), demandes.end(), inactif), 0);
    EXPECT_GT(std::count(demandes.begin(), demandes.end(), gras), 0);
}

TEST(Menus, BoucleDuMenuPrincipalEtAnimation) {
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    TMVMainMenu principal;
    TCompteur c;
    Ajouter(*Ajouter(principal.Items(), QStringLiteral("Fichier")), QStringLiteral("Quitter"), c.Methode());
    Ajouter(*Ajouter(principal.Items(), QStringLiteral("Edition")), QStringLiteral("Copier"), c.Methode());
    QWidget fenetre;
    QMenuBar barre(&fenetre);
    principal.RemplirBarre(barre);
    ASSERT_TRUE(static_cast<bool>(principal.NotifyEnterLoop));
    fenetre.resize(300, 200);
    fenetre.show();
    QMenu* fichier = barre.actions()[0]->menu();
    QMenu* edition = barre.actions()[1]->menu();
    fichier->popup(QPoint(10, 30));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    // From one menu of the bar to the next: still in the loop.
    fichier->hide();
    edition->popup(QPoint(60, 30));
    QTest::qWait(20);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    edition->hide();
    QTest::qWait(20);
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));

    // A notification set by the window is kept and called.
    TMVMainMenu autre;
    Ajouter(*Ajouter(autre.Items(), QStringLiteral("Aide")), QStringLiteral("À propos"), c.Methode());
    std::vector<bool> boucles;
    autre.NotifyEnterLoop = [&](bool AEntree) { boucles.push_back(AEntree); };
    autre.RemplirBarre(barre);
    barre.actions()[0]->menu()->popup(QPoint(10, 30));
    barre.actions()[0]->menu()->hide();
    QTest::qWait(20);
    EXPECT_EQ(boucles, std::vector<bool>({true, false}));
    EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation);
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

TEST(Menus, CocheDuMenuPrincipalSansListeDImages) {
    TMVMainMenu principal;
    principal.Images = nullptr;
    TMVMenuItem* affichage = Ajouter(principal.Items(), QStringLiteral("Affichage"));
    TCompteur c;
    TMVMenuItem* grille = Ajouter(*affichage, QStringLiteral("Grille"), c.Methode());
    grille->Checked = true;
    QMenuBar barre;
    principal.RemplirBarre(barre);
    EXPECT_EQ(principal.Images, nullptr);
    QMenu* menu = barre.actions()[0]->menu();
    menu->resize(menu->sizeHint());
    const QImage image = menu->grab().toImage();
    const QRect ligne = menu->actionGeometry(menu->actions()[0]);
    // The 16 x 16 mark at (left + 4, top + 3): ink up to its 13th column.
    bool encre = false;
    for (int32_t y = ligne.top() + 3; y < ligne.top() + 19; ++y)
        encre |= qRed(image.pixel(4 + 13, y)) < 100;
    EXPECT_TRUE(encre);
}

TEST(Menus, ItemsVisiblesEtColonnes) {
    TMVMenuItem racine;
    TCompteur c;
    TMVMenuItem* a = Ajouter(racine, QStringLiteral("A"), c.Methode());
    TMVMenuItem* b = Ajouter(racine, QStringLiteral("B"), c.Methode());
    TMVMenuItem* cc = Ajouter(racine, QStringLiteral("C"), c.Methode());
    TMVMenuItem* d = Ajouter(racine, QStringLiteral("D"), c.Methode());
    TMVMenuItem* e = Ajouter(racine, QStringLiteral("E"), c.Methode());
    a->Visible = false;
    e->Visible = false;
    d->Break = TMenuBreak::mbBreak;
    EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&racine), 1);
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&racine), 3);
    EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(nullptr), 0);
    EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(a), 0);
    for (const auto& [item, dernier] : {std::pair{a, false}, {b, false}, {cc, true}, {d, true}, {e, false}})
        EXPECT_EQ(TMenuUtilitaires::IsLastMenuVisible(item), dernier) << item->Caption().toStdString();
}

TEST(Menus, DeDroiteAGauche) {
    TMVPopupMenu popup;
    TCompteur c;
    Ajouter(popup.Items(), QStringLiteral("Ouvrir"), c.Methode());
    popup.Apparence().BarColor = 0x563412;
    const std::unique_ptr<QMenu> menu = popup.ConstruireMenu();
    menu->setLayoutDirection(Qt::RightToLeft);
    menu->resize(menu->sizeHint());
    const QImage image = menu->grab().toImage();
    const int32_t y = menu->actionGeometry(menu->actions()[0]).center().y();
    const TApparenceMenu& a = popup.Apparence();
    // The bar on the right, the background on the left.
    EXPECT_EQ(CouleurPixel(image, image.width() - 2, y), a.BarColor);
    EXPECT_EQ(CouleurPixel(image, 1, y), a.Color);
}

// A context menu over a popup, with source items kept by the test.
class MenuContextuel : public ::testing::Test {
protected:
    TMVMenuItem* Source(const QString& ACaption) {
        return Ajouter(FSources, ACaption, FClic.Methode());
    }
    TMVPopupMenu FPopup;
    TMenuContextuel FMenu{FPopup};
    TMVMenuItem FSources;
    TCompteur FClic;
};

TEST_F(MenuContextuel, GroupesRangsEtSeparateurs) {
    FMenu.AjouterItem(Source(QStringLiteral("B5")), 2, 5);
    FMenu.AjouterItem(Source(QStringLiteral("A1")), 1, 1);
    FMenu.AjouterItem(Source(QStringLiteral("B3")), 2, 3);
    FMenu.Construire();
    EXPECT_EQ(Captions(FPopup.Items()),
              QStringList({QStringLiteral("A1"), QStringLiteral("-"), QStringLiteral("B3"), QStringLiteral("B5")}));
    // Rank 0 goes after the entries present; equal group and rank by caption ignoring case.
    FMenu.AjouterItem(Source(QStringLiteral("Dernier")), 2, 0);
    FMenu.AjouterItem(Source(QStringLiteral("beta")), 1, 1);
    FMenu.AjouterItem(Source(QStringLiteral("Alpha")), 1, 1);
    FMenu.Construire();
    EXPECT_EQ(Captions(FPopup.Items()),
              QStringList({QStringLiteral("A1"), QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("-"),
                           QStringLiteral("B3"), QStringLiteral("Dernier"), QStringLiteral("B5")}));
    EXPECT_EQ(FPopup.Apparence().MenuItemHeight, 20);
    EXPECT_EQ(FPopup.Apparence().SeparatorHeight, 10);

    // The built item calls the source's handler.
    FPopup.Items().Items(0)->OnClick(nullptr);
    EXPECT_EQ(FClic.FNombre, 1);
}

TEST_F(MenuContextuel, VisibiliteEtImages) {
    TMVMenuItem* parent = Source(QStringLiteral("Parent"));
    parent->Enabled = false;
    TMVMenuItem* enfant = Ajouter(*parent, QStringLiteral("Enfant"), FClic.Methode());
    FMenu.AjouterItem(enfant, 1, 1);
    // Expandable entries: all sub-entries hidden, or all disabled.
    TMVMenuItem* cache = Source(QStringLiteral("Caché"));
    cache->Visible = false;
    TMVMenuItem* inactif = Source(QStringLiteral("Inactif"));
    inactif->Enabled = false;
    inactif->ImageIndex = 2;
    TMenuContextuelItem* masque = FMenu.Liste().AjouterDeployable(QStringLiteral("Masqué"), 2, 1);
    masque->ListeSousMenus()->Ajouter(cache, 1, 1);
    TMenuContextuelItem* grise = FMenu.Liste().AjouterDeployable(QStringLiteral("Grisé"), 2, 2, 4, 7);
    grise->ListeSousMenus()->Ajouter(inactif, 1, 1, QString(), -1, 9);
    FMenu.Construire();
    EXPECT_EQ(Captions(FPopup.Items()), QStringList({QStringLiteral("[Enfant]"), QStringLiteral("-"),
                                                     QStringLiteral("[Masqué]"), QStringLiteral("Grisé")}));
    EXPECT_EQ(FPopup.Items().Items(3)->ImageIndex, 7);
    EXPECT_EQ(FPopup.Items().Items(3)->Items(0)->ImageIndex, 9);
    // The hidden items are not shown.
    const std::unique_ptr<QMenu> menu = FPopup.ConstruireMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Grisé"));
}

TEST_F(MenuContextuel, AjouterGroupes) {
    TListeMenuContextuelItem general;
    TImageList images;
    general.ImageList = &images;
    general.Ajouter(Source(QStringLiteral("Un")), 1, 4);
    general.Ajouter(Source(QStringLiteral("Trois")), 3, 8, QStringLiteral("Libellé"), 2, 5);
    TMenuContextuelItem* deployable = general.AjouterDeployable(QStringLiteral("Plus"), 3, 2);
    deployable->ListeSousMenus()->Ajouter(Source(QStringLiteral("Sous")), 1, 1);
    FMenu.AjouterGroupes({3}, general);
    ASSERT_EQ(FMenu.Liste().Count(), 2);
    EXPECT_EQ(FMenu.Liste().Items(0)->FRang, 8u);
    EXPECT_EQ(FMenu.Liste().Items(0)->Libelle(), QStringLiteral("Libellé"));
    EXPECT_EQ(FMenu.Liste().Items(0)->FImageEna, 5);
    ASSERT_TRUE(FMenu.Liste().Items(1)->EstDeployable());
    EXPECT_NE(FMenu.Liste().Items(1)->ListeSousMenus(), deployable->ListeSousMenus()); // its own copy
    EXPECT_EQ(FMenu.Liste().Items(1)->ListeSousMenus()->Count(), 1);
    EXPECT_EQ(FMenu.Liste().ImageList, &images);
    FMenu.Construire();
    EXPECT_EQ(Captions(FPopup.Items()), QStringList({QStringLiteral("Plus"), QStringLiteral("Libellé")}));
    EXPECT_EQ(FPopup.Images, &images);
}

// A context menu making its own items, as the grids' one does.
class TItemGrille : public TMVMenuItem {};
class TMenuContextuelGrille : public TMenuContextuel {
public:
    using TMenuContextuel::TMenuContextuel;

protected:
    std::unique_ptr<TMVMenuItem> CreerMenuItem() override { return std::make_unique<TItemGrille>(); }
};

TEST(MenuContextuelDescendant, LesItemsSontLesSiens) {
    TMVPopupMenu popup;
    TMenuContextuelGrille menu(popup);
    TMVMenuItem sources;
    TCompteur c;
    TMVMenuItem* parent = Ajouter(sources, QStringLiteral("Parent"), c.Methode());
    Ajouter(*parent, QStringLiteral("Enfant"), c.Methode());
    menu.AjouterItem(parent, 1, 1);
    menu.AjouterItem(Ajouter(sources, QStringLiteral("Autre"), c.Methode()), 2, 1);
    TMVMenuItem* nouveau = menu.AjouterNouvelItem(2, 2);
    nouveau->SetCaption(QStringLiteral("Nouveau"));
    EXPECT_NE(dynamic_cast<TItemGrille*>(nouveau), nullptr);
    menu.Construire();
    ASSERT_EQ(Captions(popup.Items()), QStringList({QStringLiteral("Parent"), QStringLiteral("-"), QStringLiteral("Autre"),
                                                    QStringLiteral("Nouveau")}));
    for (int32_t i = 0; i < popup.Items().Count(); ++i)
        EXPECT_NE(dynamic_cast<TItemGrille*>(popup.Items().Items(i)), nullptr) << i;
    EXPECT_NE(dynamic_cast<TItemGrille*>(popup.Items().Items(0)->Items(0)), nullptr);
}

} // namespace menus_test
} // namespace zv
