#include "ui/controls/menucontextuel.h"
#include "ui/controls/menus.h"

#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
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

} // namespace menus_test
} // namespace zv
