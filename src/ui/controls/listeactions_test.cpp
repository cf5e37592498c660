#include "ui/controls/listeactions.h"

#include "ui/skins/testsupportskins.h"

#include <QtWidgets/QMenu>

namespace zv {
namespace listeactions_test {

TAction* Action(TActionList& AListe, const QString& ACaption, const QString& ACategorie) {
    auto a = std::make_unique<TAction>();
    a->Caption = ACaption;
    a->Category = ACategorie;
    return AListe.Ajouter(std::move(a));
}

QStringList Captions(const TMVMenuItem& AParent) {
    QStringList r;
    for (int32_t i = 0; i < AParent.Count(); ++i)
        r << AParent.Items(i)->Caption();
    return r;
}

TEST(ListeActions, CategoriesPartagees) {
    TActionList liste;
    TImageList images;
    liste.Images = &images;
    Action(liste, QStringLiteral("Direct"), QStringLiteral("Liste"));
    TAction* x = Action(liste, QStringLiteral("X"), QStringLiteral("A/T<3>/U"));
    Action(liste, QStringLiteral("Y"), QStringLiteral("A/T"));
    Action(liste, QStringLiteral("Z"), QStringLiteral("A/V<pas un nombre>"));
    TMVMenuItem pere;
    pere.Add(std::make_unique<TMVMenuItem>(QStringLiteral("Existant")));
    // The separator, "Direct", then the changes of sub-menu: to U, to T, to V.
    EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(liste, pere, true), 5);
    EXPECT_EQ(Captions(pere), QStringList({QStringLiteral("Existant"), QStringLiteral("-"), QStringLiteral("Direct"),
                                           QStringLiteral("T"), QStringLiteral("V")}));
    EXPECT_EQ(pere.SubMenuImages, &images);
    TMVMenuItem* t = pere.Items(3);
    EXPECT_EQ(t->ImageIndex, 3);
    EXPECT_EQ(Captions(*t), QStringList({QStringLiteral("U"), QStringLiteral("Y")}));
    EXPECT_EQ(Captions(*t->Items(0)), QStringList({QStringLiteral("X")}));
    EXPECT_EQ(pere.Items(4)->ImageIndex, -1);
    // Clicking an item runs its action.
    int executions = 0;
    struct TCompteur {
        int* FN;
        void Evenement(QObject*) { ++*FN; }
    } compteur{&executions};
    x->OnExecute = Lier<&TCompteur::Evenement>(&compteur);
    t->Items(0)->Items(0)->InitiateAction();
    t->Items(0)->Items(0)->OnClick(nullptr);
    EXPECT_EQ(executions, 1);

    // Built again with a separator already last: none added.
    TMVMenuItem autre;
    autre.Add(TMVMenuItem::CreerSeparateur());
    TActionList seule;
    Action(seule, QStringLiteral("Seule"), QStringLiteral("L"));
    TUtilAffichageListeActions::ConstruireMenu(seule, autre, true);
    EXPECT_EQ(Captions(autre), QStringList({QStringLiteral("-"), QStringLiteral("Seule")}));
}

TEST(ListeActions, UnSousMenuSAfficheQuandUnItemEstVisible) {
    TActionList liste;
    TAction* cachee = Action(liste, QStringLiteral("Cachée"), QStringLiteral("L/Outils"));
    bool visible = false;
    cachee->OnUpdate = [&visible](TAction& A) { A.Visible = visible; };
    TMVPopupMenu popup;
    TUtilAffichageListeActions::ConstruireMenu(liste, popup.Items(), false);
    TMVMenuItem* outils = popup.Items().Items(0);
    EXPECT_FALSE(outils->Visible);
    // Shown menus run the items' update first.
    EXPECT_TRUE(popup.ConstruireMenu()->actions().isEmpty());
    visible = true;
    EXPECT_EQ(popup.ConstruireMenu()->actions().size(), 1);
    EXPECT_TRUE(outils->Visible);
    visible = false;
    popup.ConstruireMenu();
    EXPECT_TRUE(outils->Visible); // stays visible
}

TEST(ListeActions, InfoCategorie) {
    const auto info = TUtilAffichageListeActions::InfoCategorie(QStringLiteral("Titre<12>"));
    EXPECT_EQ(info.FTitre, QStringLiteral("Titre"));
    EXPECT_EQ(info.FIndiceImage, 12);
    EXPECT_EQ(TUtilAffichageListeActions::InfoCategorie(QStringLiteral("Titre<x>")).FIndiceImage, -1);
    EXPECT_EQ(TUtilAffichageListeActions::InfoCategorie(QStringLiteral("Titre<x>")).FTitre, QStringLiteral("Titre"));
    EXPECT_EQ(TUtilAffichageListeActions::InfoCategorie(QStringLiteral("Simple")).FIndiceImage, -1);
}

} // namespace listeactions_test
} // namespace zv
