#include "ui/entry/saisies.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/messagesimple.h"
#include "ui/entry/controlefacadeedition.h"
#include "ui/entry/saisieduree.h"
#include "ui/lists/qrxstringlist.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <functional>
#include <vector>

namespace zv {
namespace saisies_test {

struct TMessage {
    QString Texte;
    QString Titre;
    uint8_t Genre;
};

// A host window shown and active, the messages shown during the test, and a way to act inside
// the entry loop: each step runs from the event loop once the previous one returned.
class SaisieSurPlace : public ::testing::Test {
protected:
    void SetUp() override {
        FHote = std::make_unique<QWidget>();
        FHote->setGeometry(50, 50, 400, 300);
        FHote->show();
        FHote->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHote.get()));
        FPile = Creer<TPileGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
            [this](const QString& ATexte, const QString& ATitre, uint8_t AGenre) {
                FMessages.push_back({ATexte, ATitre, AGenre});
                return int32_t(1);
            },
            nullptr, false)
                                                           .get());
        TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, FPile.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
        EXPECT_EQ(TSingletonGestionSaisies::ControleSaisieCourant(), nullptr);
    }

    // Runs AEtapes one by one inside the entry loop that the next editor call opens. A guard ends
    // an entry the steps forgot to end.
    void Programmer(std::vector<std::function<void()>> AEtapes) {
        FEtapes = std::move(AEtapes);
        FIndex = 0;
        const int generation = ++FGeneration;
        QTimer::singleShot(0, FHote.get(), [this, generation] { Suivante(generation); });
        QTimer::singleShot(10000, FHote.get(), [] {
            if (TSingletonGestionSaisies::SortirSiEnSaisie(true))
                ADD_FAILURE() << "entry left open";
        });
    }
    // A step left over from an earlier program does not run.
    void Suivante(int AGeneration) {
        if (AGeneration != FGeneration || FIndex >= FEtapes.size())
            return;
        FEtapes[FIndex++]();
        QTimer::singleShot(0, FHote.get(), [this, AGeneration] { Suivante(AGeneration); });
    }
    static QLineEdit* Champ() {
        IControleDynamiqueSaisie* champ = TSingletonGestionSaisies::ControleSaisieCourant();
        return champ ? dynamic_cast<QLineEdit*>(champ->GetHandle()) : nullptr;
    }
    static void Taper(const QString& ATexte) { QTest::keyClicks(Champ(), ATexte); }
    static void Touche(Qt::Key ATouche, Qt::KeyboardModifiers AMods = Qt::NoModifier) {
        QTest::keyClick(Champ(), ATouche, AMods);
    }

    std::unique_ptr<QWidget> FHote;
    Ref<IPileGestionMessageSimple> FPile;
    std::vector<TMessage> FMessages;
    std::vector<std::function<void()>> FEtapes;
    size_t FIndex = 0;
    int FGeneration = 0;
    const QRect FRect{10, 10, 120, 22};
};

TEST(ToucheDeValidation, CleDeLaToucheEtDesModificateurs) {
    using enum TypeToucheDeValidation;
    const QList<int> toutes{Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,
                            Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right};
    struct TCas {
        int Touche;
        Qt::KeyboardModifiers Mods;
        bool AuDebut;
        bool ALaFin;
        bool Valide;
        TypeToucheDeValidation Rapportee;
    };
    const TCas cas[] = {
        {Qt::Key_Return, Qt::NoModifier, false, false, true, tvRetour},
        {Qt::Key_Return, Qt::ShiftModifier, false, false, false, tvAucune},
        {Qt::Key_Tab, Qt::NoModifier, false, false, true, tvTabulationAvant},
        {Qt::Key_Tab, Qt::ShiftModifier, false, false, true, tvTabulationArriere},
        {Qt::Key_Up, Qt::ShiftModifier, false, false, false, tvAucune},
        {Qt::Key_Down, Qt::NoModifier, false, false, true, tvFlecheBas},
        {Qt::Key_Home, Qt::NoModifier, true, false, false, tvAucune},
        {Qt::Key_Home, Qt::ControlModifier, false, false, true, tvDebut},
        {Qt::Key_End, Qt::ControlModifier, false, false, true, tvFin},
        {Qt::Key_PageUp, Qt::ShiftModifier, false, false, true, tvPageHaut},
        {Qt::Key_Left, Qt::NoModifier, false, true, false, tvAucune},
        {Qt::Key_Left, Qt::NoModifier, true, false, true, tvFlecheGauche},
        {Qt::Key_Left, Qt::ControlModifier, false, false, true, tvFlecheGauche},
        {Qt::Key_Right, Qt::NoModifier, true, false, false, tvAucune},
        {Qt::Key_Right, Qt::NoModifier, false, true, true, tvFlecheDroite},
        {Qt::Key_A, Qt::NoModifier, true, true, false, tvAucune},
    };
    for (const TCas& c : cas) {
        TypeToucheDeValidation touche = tvAucune;
        EXPECT_EQ(ToucheDeValidationParmi(toutes, c.Touche, c.Mods, c.AuDebut, c.ALaFin, touche), c.Valide)
            << c.Touche << " " << c.Mods.toInt();
        EXPECT_EQ(touche, c.Rapportee) << c.Touche;
    }
    // Only the keys of the set; the creation row reports every key as Return.
    TypeToucheDeValidation touche = tvAucune;
    EXPECT_FALSE(ToucheValidationRetour(Qt::Key_Tab, Qt::NoModifier, true, true, touche));
    EXPECT_TRUE(ToucheValidationCreation(Qt::Key_Right, Qt::NoModifier, false, true, touche));
    EXPECT_EQ(touche, tvRetour);
    EXPECT_FALSE(ToucheValidationCreation(Qt::Key_Right, Qt::NoModifier, false, false, touche));
}

TEST_F(SaisieSurPlace, SortirSansSaisieOuverteNeChangeRien) {
    TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esAnnulation);
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(false));
    EXPECT_FALSE(TSingletonGestionSaisies::SortirSiEnSaisie(true));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esAnnulation);
}

TEST_F(SaisieSurPlace, RetourValideEtEchapAnnuleMemeVide) {
    QString texte = QStringLiteral("abc");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    EXPECT_TRUE(Champ()->hasFocus());
                    Touche(Qt::Key_End);
                    Taper(QStringLiteral("de"));
                },
                [] { Touche(Qt::Key_Return); }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte));
    EXPECT_EQ(texte, QStringLiteral("abcde"));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
    EXPECT_TRUE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());

    // Return on an emptied field with AAnnulerSiVide does nothing; Escape cancels all the same.
    bool ouverteApresRetour = false;
    Programmer({[] {
                    EXPECT_FALSE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
                    Champ()->selectAll();
                    Touche(Qt::Key_Delete);
                    Touche(Qt::Key_Return);
                },
                [&] {
                    ouverteApresRetour = TSingletonGestionSaisies::EstEnSaisie();
                    Touche(Qt::Key_Escape);
                }});
    EXPECT_FALSE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, true, nullptr, touche, texte));
    EXPECT_TRUE(ouverteApresRetour);
    EXPECT_EQ(texte, QStringLiteral("abcde"));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esAnnulation);
}

TEST_F(SaisieSurPlace, ModificateursEtFlechesSelonLaPositionDuCurseur) {
    QString texte = QStringLiteral("ab");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    std::vector<int> curseurs;
    Programmer({[] { Touche(Qt::Key_Return, Qt::ShiftModifier); },
                [&] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    Touche(Qt::Key_End);
                    Touche(Qt::Key_Home);
                    curseurs.push_back(Champ()->cursorPosition());
                    Touche(Qt::Key_Right);
                },
                [&] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    curseurs.push_back(Champ()->cursorPosition());
                    Touche(Qt::Key_Left);
                },
                [&] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    curseurs.push_back(Champ()->cursorPosition());
                    Touche(Qt::Key_Left);
                }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, &ToucheValidationNavigation, touche, texte));
    EXPECT_EQ(curseurs, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvFlecheGauche);

    Programmer({[] {
        Touche(Qt::Key_End);
        Touche(Qt::Key_Right);
    }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, &ToucheValidationNavigation, touche, texte));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvFlecheDroite);

    Programmer({[] { Touche(Qt::Key_Home, Qt::ControlModifier); }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, &ToucheValidationNavigation, touche, texte));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvDebut);
}

TEST_F(SaisieSurPlace, UnClicAilleursValideEtNAtteintPasLeBouton) {
    QPushButton bouton(QStringLiteral("Autre"));
    bouton.setGeometry(500, 50, 80, 30);
    bouton.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bouton));
    FHote->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FHote.get()));
    int clics = 0;
    QObject::connect(&bouton, &QPushButton::clicked, [&] { ++clics; });

    QString texte = QStringLiteral("avant");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] {
                    // A click inside the field does not end the entry.
                    QTest::mouseClick(Champ(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                },
                [&] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    Champ()->selectAll();
                    Taper(QStringLiteral("apres"));
                    QTest::mouseClick(&bouton, Qt::LeftButton);
                }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte, {}, true));
    EXPECT_EQ(texte, QStringLiteral("apres"));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esValidationParClickAilleurs);
    EXPECT_FALSE(TSingletonGestionSaisies::SaisieTermineeAvecClavier());
    EXPECT_EQ(clics, 0);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);

    // With AAnnulerSiInchange, an unchanged text validated by a click counts as cancelled.
    Programmer({[&] { QTest::mouseClick(&bouton, Qt::LeftButton); }});
    EXPECT_FALSE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte, {}, true));
    EXPECT_EQ(clics, 1);
}

TEST_F(SaisieSurPlace, LeFocusPassantAUnAutreControleValide) {
    auto* autre = new QLineEdit(FHote.get());
    autre->setGeometry(10, 200, 100, 22);
    autre->show();
    QString texte = QStringLiteral("a");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[&] {
        Taper(QStringLiteral("b"));
        autre->setFocus(Qt::OtherFocusReason);
    }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, true, false, nullptr, touche, texte));
    EXPECT_EQ(texte, QStringLiteral("b"));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esValidationParClickAilleurs);
}

TEST_F(SaisieSurPlace, SortirSiEnSaisieValideOuAbandonne) {
    QString texte = QStringLiteral("x");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool ouverte = false;
    Programmer({[&] {
        Touche(Qt::Key_End);
        Taper(QStringLiteral("y"));
        ouverte = TSingletonGestionSaisies::SortirSiEnSaisie(false);
    }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte));
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(texte, QStringLiteral("xy"));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvAucune);

    Programmer({[] {
        Taper(QStringLiteral("z"));
        TSingletonGestionSaisies::SortirSiEnSaisie(true);
    }});
    EXPECT_FALSE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte));
    EXPECT_EQ(texte, QStringLiteral("xy"));
}

TEST_F(SaisieSurPlace, UneExceptionDansLaSaisieDonneErreurEtLaValeurReste) {
    QString texte = QStringLiteral("garde");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] { Taper(QStringLiteral("!")); }});
    const TypeProcKeyOverride lever = [](QChar& AChar) {
        if (AChar == u'!')
            Exception(QStringLiteral("refusé")).Raise();
    };
    EXPECT_FALSE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte, lever));
    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esError);
    EXPECT_EQ(texte, QStringLiteral("garde"));
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

TEST_F(SaisieSurPlace, ProcKeyOverrideChangeOuSupprimeLeCaractere) {
    QString texte;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] {
        Taper(QStringLiteral("a-b"));
        Touche(Qt::Key_Return);
    }});
    const TypeProcKeyOverride majuscules = [](QChar& AChar) {
        AChar = AChar == u'-' ? QChar() : AChar.toUpper();
    };
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte, majuscules));
    EXPECT_EQ(texte, QStringLiteral("AB"));
}

// A host panel giving its edit rectangle.
class TPanneauEdition : public QWidget, public IControleFacadeEdition {
public:
    using QWidget::QWidget;
    HRESULT QueryInterface(const TGUID&, void** AObjet) override {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    QRect RectangleEdition(int32_t AMode) override {
        FModes.push_back(AMode);
        return QRect(2, 2, 100, 20);
    }
    std::vector<int32_t> FModes;
};

TEST_F(SaisieSurPlace, FacadePendantUneAutreSaisieLaValideEtNOuvreRien) {
    auto* panneau = new TPanneauEdition(FHote.get());
    panneau->setGeometry(10, 100, 200, 30);
    panneau->show();
    QString texte = QStringLiteral("un");
    QString autre = QStringLiteral("deux");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool ouverte = true;
    Programmer({[&] {
        Touche(Qt::Key_End);
        Taper(QStringLiteral("!"));
        ouverte = SaisirTexteDansFacade(panneau, 0, false, false, nullptr, touche, autre);
    }});
    EXPECT_TRUE(SaisirTexteSurPlace(FHote.get(), FRect, 0, false, false, nullptr, touche, texte));
    EXPECT_FALSE(ouverte);
    EXPECT_TRUE(panneau->FModes.empty());
    EXPECT_EQ(texte, QStringLiteral("un!"));

    int32_t valeur = 4;
    Programmer({[] {
        Taper(QStringLiteral("7"));
        Touche(Qt::Key_Return);
    }});
    EXPECT_TRUE(SaisirEntierDansFacade(panneau, false, 1, 10, true, false, nullptr, touche, valeur, false, {}));
    EXPECT_EQ(valeur, 7);
    EXPECT_EQ(panneau->FModes, (std::vector<int32_t>{2}));
}

TEST_F(SaisieSurPlace, CelluleEnModeCreation) {
    auto* liste = new TQrXStringList(FHote.get());
    liste->setGeometry(0, 0, 400, 200);
    liste->show();
    liste->SetModeCreation(true);
    QString texte = QStringLiteral("abc");
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    QRect place;
    Programmer({[&] {
        place = Champ()->geometry();
        Touche(Qt::Key_End);
        Touche(Qt::Key_Tab);
    }});
    EXPECT_TRUE(SaisirTexteDansCellule(liste, 1, 2, 0, false, false, nullptr, touche, texte));
    EXPECT_EQ(place, liste->RectangleCellule(1, 2));
    EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);

    // An unchanged text validated by a click still returns true in creation mode.
    Programmer({[&] { QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150)); }});
    EXPECT_TRUE(SaisirTexteDansCellule(liste, 1, 2, 0, false, false, nullptr, touche, texte));
    liste->SetModeCreation(false);
    Programmer({[&] { QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150)); }});
    EXPECT_FALSE(SaisirTexteDansCellule(liste, 1, 2, 0, false, false, nullptr, touche, texte));
}

TEST_F(SaisieSurPlace, MotDePasseEtFenetreModale) {
    auto* liste = new TQrXStringList(FHote.get());
    liste->setGeometry(0, 0, 400, 200);
    liste->show();
    QDialog modale;
    auto* bouton = new QPushButton(QStringLiteral("OK"), &modale);
    modale.setGeometry(500, 300, 100, 60);
    modale.setModal(true);
    int clics = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    QString texte;
    QString affiche;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[&] {
                    Taper(QStringLiteral("abc"));
                    affiche = Champ()->displayText();
                    // Clicks on a modal window opened during the entry belong to it.
                    modale.show();
                    QTest::mouseClick(bouton, Qt::LeftButton);
                },
                [&] {
                    EXPECT_TRUE(TSingletonGestionSaisies::EstEnSaisie());
                    modale.hide();
                    Touche(Qt::Key_Return);
                }});
    EXPECT_TRUE(SaisirMotDePasseDansCellule(liste, 0, 1, 8, false, nullptr, touche, texte));
    EXPECT_EQ(affiche, QStringLiteral("***"));
    EXPECT_EQ(texte, QStringLiteral("abc"));
    EXPECT_EQ(clics, 1);
}

TEST_F(SaisieSurPlace, EntierHorsBornesMessageOuAnnulationSilencieuse) {
    int32_t valeur = 5;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    QString texteApresErreur;
    bool selectionComplete = false;
    bool ouverte = false;
    Programmer({[] {
                    EXPECT_EQ(Champ()->text(), QStringLiteral("5"));
                    Taper(QStringLiteral("0"));
                    Touche(Qt::Key_Return);
                },
                [&] {
                    ouverte = TSingletonGestionSaisies::EstEnSaisie();
                    texteApresErreur = Champ()->text();
                    selectionComplete = Champ()->selectedText() == Champ()->text();
                    Taper(QStringLiteral("8"));
                    Touche(Qt::Key_Return);
                }});
    EXPECT_TRUE(SaisirEntierNonVideSurPlace(FHote.get(), FRect, false, 1, 10, true, false, nullptr, touche, valeur,
                                            false, {}, false));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Texte, QStringLiteral("Le nombre saisi doit être compris entre 1 et 10."));
    EXPECT_EQ(FMessages[0].Titre, QStringLiteral("Saisie incorrecte"));
    EXPECT_EQ(FMessages[0].Genre, 3);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(texteApresErreur, QStringLiteral("5"));
    EXPECT_TRUE(selectionComplete);
    EXPECT_EQ(valeur, 8);

    // Ended by the program, the same value is cancelled without a word.
    Programmer({[] {
        Taper(QStringLiteral("0"));
        TSingletonGestionSaisies::SortirSiEnSaisie(false);
    }});
    EXPECT_FALSE(SaisirEntierNonVideSurPlace(FHote.get(), FRect, false, 1, 10, true, false, nullptr, touche, valeur,
                                             false, {}, false));
    EXPECT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(valeur, 8);
}

TEST_F(SaisieSurPlace, EntierIndetermineValideSansFrappeEstAnnule) {
    int32_t valeur = 3;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] {
        EXPECT_EQ(Champ()->text(), QStringLiteral("XXX"));
        Touche(Qt::Key_Return);
    }});
    EXPECT_FALSE(SaisirEntierNonVideSurPlace(FHote.get(), FRect, false, 1, 10, true, false, nullptr, touche, valeur,
                                             true, {}, false));
    EXPECT_EQ(valeur, 3);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(SaisieSurPlace, ReelEtHeure) {
    double reel = 1.5;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    Programmer({[] {
        EXPECT_EQ(Champ()->text(), QStringLiteral("1,50"));
        Taper(QStringLiteral("2.755"));
        Touche(Qt::Key_Return);
    }});
    EXPECT_TRUE(SaisirReel(FHote.get(), FRect, false, 0, 0, 2, false, false, nullptr, touche, reel, false, {}, false));
    EXPECT_DOUBLE_EQ(reel, 2.75);

    TDateTime heure((15 * 60 + 30) / 1440.0);
    QString texte = QStringLiteral("avant");
    Programmer({[] {
        EXPECT_EQ(Champ()->displayText(), QStringLiteral("15h30"));
        Champ()->setCursorPosition(0);
        Taper(QStringLiteral("7"));
        Touche(Qt::Key_Return);
    }});
    EXPECT_TRUE(SaisirHeureSurPlace(FHote.get(), FRect, u'h', false, false, nullptr, touche, heure, texte));
    EXPECT_EQ(texte, QStringLiteral("23h30"));
    EXPECT_DOUBLE_EQ(heure.Valeur, (23 * 60 + 30) / 1440.0);

    // A blank mask with AAnnulerSiVide validated by a click: cancelled, the text emptied.
    Programmer({[&] {
        Champ()->clear();
        QTest::mouseClick(FHote.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    }});
    EXPECT_FALSE(SaisirHeureSurPlace(FHote.get(), FRect, u'h', false, true, nullptr, touche, heure, texte));
    EXPECT_TRUE(texte.isEmpty());
}

TEST_F(SaisieSurPlace, DureeEnMinutes) {
    int32_t valeur = 90;
    Programmer({[] {
        QLineEdit* champ = Champ();
        EXPECT_EQ(champ->text(), QStringLiteral("1h30"));
        // Before the separator a digit shifts the integer part like a calculator.
        champ->setCursorPosition(1);
        Taper(QStringLiteral("2"));
        EXPECT_EQ(champ->text(), QStringLiteral("12h30"));
        EXPECT_EQ(champ->cursorPosition(), 3);
        // 7 as the first minute digit is refused, a separator key moves after the separator.
        Taper(QStringLiteral("7"));
        EXPECT_EQ(champ->text(), QStringLiteral("12h30"));
        champ->setCursorPosition(0);
        Taper(QStringLiteral(":"));
        EXPECT_EQ(champ->cursorPosition(), 3);
        Taper(QStringLiteral("4x"));
        EXPECT_EQ(champ->text(), QStringLiteral("12h40"));
        // Backspace in the decimals appends a 0; just after the separator it only moves the caret.
        QTest::keyClick(champ, Qt::Key_Backspace);
        EXPECT_EQ(champ->text(), QStringLiteral("12h00"));
        QTest::keyClick(champ, Qt::Key_Backspace);
        EXPECT_EQ(champ->text(), QStringLiteral("12h00"));
        EXPECT_EQ(champ->cursorPosition(), 2);
        QTest::keyClick(champ, Qt::Key_Minus);
        EXPECT_EQ(champ->text(), QStringLiteral("12h00"));
        // 720 minutes is out of bounds: the message, and the first text back.
        Touche(Qt::Key_Return);
    },
               [] {
                   EXPECT_EQ(Champ()->text(), QStringLiteral("1h30"));
                   Touche(Qt::Key_Escape);
               }});
    EXPECT_FALSE(SaisirDureeSurPlace(FHote.get(), FRect, false, 0, 600, valeur, false));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Texte, QStringLiteral("La durée doit être comprise entre 0h00 et 10h00."));
    EXPECT_EQ(FMessages[0].Genre, 0);
}

TEST_F(SaisieSurPlace, DureeSigneSuppressionEtCollage) {
    int32_t valeur = -90;
    Programmer({[] {
        QLineEdit* champ = Champ();
        EXPECT_EQ(champ->text(), QStringLiteral("-1h30"));
        // With a negative minimum "-" toggles the sign, the caret before the separator (nothing
        // but Backspace and the separators is typed after the last character).
        champ->setCursorPosition(5);
        Taper(QStringLiteral("-"));
        EXPECT_EQ(champ->text(), QStringLiteral("-1h30"));
        champ->setCursorPosition(0);
        Taper(QStringLiteral("-"));
        EXPECT_EQ(champ->text(), QStringLiteral("1h30"));
        EXPECT_EQ(champ->cursorPosition(), 1);
        Taper(QStringLiteral("-"));
        EXPECT_EQ(champ->text(), QStringLiteral("-1h30"));
        EXPECT_EQ(champ->cursorPosition(), 2);
        // Delete of a selection goes character by character through the same rules.
        champ->setSelection(3, 2);
        QTest::keyClick(champ, Qt::Key_Delete);
        EXPECT_EQ(champ->text(), QStringLiteral("-1h00"));
        EXPECT_EQ(champ->cursorPosition(), 3);
        // Pasted text is typed character by character: letters are dropped.
        QGuiApplication::clipboard()->setText(QStringLiteral("4a5"));
        QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(champ->text(), QStringLiteral("-1h45"));
        Touche(Qt::Key_Return);
    }});
    EXPECT_TRUE(SaisirDureeSurPlace(FHote.get(), FRect, false, -600, 600, valeur, false));
    EXPECT_EQ(valeur, -105);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(SaisieSurPlace, DureeValideeVideEtBorneMaximale) {
    int32_t valeur = 90;
    double max = 0;
    Programmer({[&] {
        max = dynamic_cast<TChampsSaisieDuree*>(Champ())->GetMax();
        Champ()->clear();
        Touche(Qt::Key_Tab);
    }});
    EXPECT_TRUE(SaisirDureeSurPlace(FHote.get(), FRect, false, 0, 40000000, valeur, false));
    EXPECT_EQ(valeur, 0);
    EXPECT_EQ(max, DureeMaximale);

    // An hour of the day has its own message; the program ending it cancels silently.
    valeur = 8 * 60;
    Programmer({[] {
                    Champ()->setCursorPosition(1);
                    Taper(QStringLiteral("9"));
                    Touche(Qt::Key_Return);
                },
                [] {
                    EXPECT_EQ(Champ()->text(), QStringLiteral("8h00"));
                    Champ()->setCursorPosition(1);
                    Taper(QStringLiteral("9"));
                    TSingletonGestionSaisies::SortirSiEnSaisie(false);
                }});
    EXPECT_FALSE(SaisirDureeSurPlace(FHote.get(), FRect, false, 7 * 60, 18 * 60, valeur, true));
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_EQ(FMessages[0].Texte, QStringLiteral("L'heure doit être comprise entre 7h00 et 18h00"));
    EXPECT_EQ(valeur, 8 * 60);
}

} // namespace saisies_test
} // namespace zv
