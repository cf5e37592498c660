#include "application/gui/gestiontraitementdiffere.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>

using namespace zv;

namespace gestiontraitementdiffere_test {

namespace {

class TEnvironnementWidgets : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance())
            return;
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
    }
    void TearDown() override { FApplication.reset(); }

private:
    int FArgc = 1;
    char FNom[24] = "application_gui_tests";
    char* FArgv[2] = {FNom, nullptr};
    std::unique_ptr<QApplication> FApplication;
};

::testing::Environment* const GEnvironnementWidgets = ::testing::AddGlobalTestEnvironment(new TEnvironnementWidgets);

class GestionTraitementDiffere : public ::testing::Test {
protected:
    void TearDown() override {
        FGestion = nullptr;
        TServicesApplication::Finaliser();
    }
    QAction* Action(QMenu& AMenu, const QString& ANom) {
        QAction* action = AMenu.addAction(ANom);
        action->setObjectName(ANom);
        QObject::connect(action, &QAction::triggered, [this, ANom] { FDeclenches.append(ANom); });
        return action;
    }
    static bool PasseIdle() { return TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle); }

    QStringList FDeclenches;
    Ref<IGestionTraitementDiffere> FGestion = Creer<TGestionTraitementDiffere>();
};

} // namespace

// Sub-menus are walked; a name met twice ends the walk of its level only.
TEST_F(GestionTraitementDiffere, RecenserMenu) {
    QMenu principal, fichier, edition;
    Action(principal, "ouvrir");
    fichier.setTitle("Fichier");
    Action(fichier, "enregistrer");
    Action(fichier, "ouvrir");   // already recorded: ends this level
    Action(fichier, "fermer");   // so never recorded
    principal.addMenu(&fichier);
    Action(principal, "quitter");
    FGestion->RecenserMenu(&principal);

    for (const char* nom : {"ouvrir", "enregistrer", "quitter"})
        EXPECT_TRUE(FGestion->DeclencherMenu(nom, nullptr, true)) << nom;
    EXPECT_FALSE(FGestion->DeclencherMenu("fermer", nullptr, true));
    EXPECT_EQ(FDeclenches, (QStringList{"ouvrir", "enregistrer", "quitter"}));
}

// Later on an idle pass; a disabled action answers false and queues nothing.
TEST_F(GestionTraitementDiffere, DeclencherMenu) {
    QMenu menu;
    QAction* imprimer = Action(menu, "imprimer");
    QAction* exporter = Action(menu, "exporter");
    FGestion->RecenserMenu(&menu);

    exporter->setEnabled(false);
    EXPECT_FALSE(FGestion->DeclencherMenu("exporter", nullptr, false));
    EXPECT_FALSE(FGestion->DeclencherMenu("exporter", nullptr, true));
    EXPECT_FALSE(FGestion->TraitementsEnAttente());

    EXPECT_TRUE(FGestion->DeclencherMenu("imprimer", nullptr, false));
    EXPECT_TRUE(FDeclenches.isEmpty());
    EXPECT_TRUE(FGestion->TraitementsEnAttente());
    EXPECT_TRUE(PasseIdle());
    EXPECT_EQ(FDeclenches, QStringList{"imprimer"});

    // An action destroyed while its job waits is skipped.
    FGestion->DeclencherMenu("imprimer", nullptr, false);
    delete imprimer;
    EXPECT_TRUE(PasseIdle());
    EXPECT_EQ(FDeclenches, QStringList{"imprimer"});
    EXPECT_FALSE(FGestion->DeclencherMenu("inconnu", nullptr, true));
}

} // namespace gestiontraitementdiffere_test
