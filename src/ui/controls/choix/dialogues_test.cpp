#include "ui/controls/choix/dialogues.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinbouton.h"
#include "ui/controls/skinedits.h"
#include "ui/entry/gestionsaisies.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace zv {
namespace dialogues_test {

template <class TFiche>
TFiche* FicheOuverte() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFiche*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Runs AEtape every 20 ms until it answers true (10 s at most).
void Sonder(std::function<bool()> AEtape) {
    auto* minuterie = new QTimer();
    auto essais = std::make_shared<int>(0);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, AEtape, essais] {
        if (AEtape() || ++*essais > 500)
            minuterie->deleteLater();
    });
    minuterie->start(20);
}

TEST(FenetreSaisie, EditeurOuvertALaPremiereActivation) {
    int valeur = 5;
    bool tape = false;
    Sonder([&] {
        auto* fiche = FicheOuverte<TFicheFenetreSaisie>();
        if (!fiche)
            return false;
        IControleDynamiqueSaisie* champ = TSingletonGestionSaisies::ControleSaisieCourant();
        if (!tape && champ) {
            // The entry opened by itself: the typed number replaces the selected value.
            QTest::keyClicks(champ->GetHandle(), QStringLiteral("42"));
            QTest::keyClick(champ->GetHandle(), Qt::Key_Return);
            tape = true;
            return false;
        }
        if (tape && !champ) {
            EXPECT_EQ(fiche->TexteApport(), QStringLiteral("42"));
            EXPECT_TRUE(fiche->grab().save(
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre-saisie.png"))));
            SetModalResult(fiche, mrOk);
            return true;
        }
        return false;
    });
    EXPECT_EQ(TFicheFenetreSaisie::Executer(QStringLiteral("Heures"), QStringLiteral("Nombre :"), valeur, true, false, 0,
                                            100),
              mrOk);
    EXPECT_EQ(valeur, 42);
}

TEST(FenetreSaisie, IndetermineEtLargeur) {
    TFicheFenetreSaisie f;
    f.PremiereActivation = false;
    f.Indetermine = true;
    f.Libelle = QStringLiteral("x");
    f.MettreAJour();
    EXPECT_EQ(f.TexteApport(), QStringLiteral("XXX"));
    EXPECT_GE(f.RectangleClient().width(), f.BtnValider()->width() + f.BtnAnnuler()->width() + 10);
}

TEST(TexteSkin, MasqueEtTexteNettoye) {
    TFicheTexteSkin f;
    f.Preparer(QStringLiteral("Mot de passe"), 10, QStringLiteral("Saisie :"), false, QStringLiteral("abc"));
    EXPECT_EQ(f.EditTexte()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(f.EditTexte()->maxLength(), 10);
    f.Preparer(QStringLiteral("Mot de passe"), 10, QStringLiteral("Saisie :"), true, QStringLiteral("abc"));
    EXPECT_EQ(f.EditTexte()->echoMode(), QLineEdit::Password);

    Sonder([] {
        auto* fiche = FicheOuverte<TFicheTexteSkin>();
        if (!fiche)
            return false;
        fiche->EditTexte()->setText(QStringLiteral("  Zorvane \t"));
        SetModalResult(fiche, mrOk);
        return true;
    });
    QString texte = QStringLiteral("ancien");
    EXPECT_TRUE(TFicheTexteSkin::SaisirTexte(QStringLiteral("Nom"), 20, QStringLiteral("Nom :"), false, texte));
    EXPECT_EQ(texte, QStringLiteral("Zorvane"));
}

TEST(SaisieTexteSimple, TexteDerriereUneCase) {
    TFicheSaisieTexteSimple f;
    f.show();
    EXPECT_FALSE(f.EditTexte()->isEnabled());
    EXPECT_TRUE(f.BtnValider()->isEnabled());
    f.SetActive(true);
    f.MettreAJourEtat();
    EXPECT_TRUE(f.EditTexte()->isEnabled());
    EXPECT_FALSE(f.BtnValider()->isEnabled());
    f.SetTexte(QStringLiteral("   "));
    f.MettreAJourEtat();
    EXPECT_FALSE(f.BtnValider()->isEnabled());
    // Typing runs the state update.
    f.EditTexte()->setText(QStringLiteral("secret"));
    EXPECT_TRUE(f.BtnValider()->isEnabled());
    f.CaseActive()->SetChecked(false);
    EXPECT_FALSE(f.EditTexte()->isEnabled());
    EXPECT_TRUE(f.BtnValider()->isEnabled());
    EXPECT_EQ(f.Texte(), QStringLiteral("secret"));
    EXPECT_TRUE(f.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("texte-simple.png"))));
}

} // namespace dialogues_test
} // namespace zv
