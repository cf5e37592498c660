#include "ui/controls/boitesmessage.h"

#include "ui/skins/testsupportskins.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <functional>

namespace zv {
namespace boitesmessage_test {

using test::CouleurPixel;

// Answers the next box once it is shown, with AAction run on it; a guard closes a forgotten box.
void Repondre(std::function<void(TMVSkinBoiteDeDialogue&)> AAction) {
    // The pending timer holds the attempt; the attempt sees itself only weakly, so it is freed
    // once no timer is left.
    auto essai = std::make_shared<std::function<void(int)>>();
    *essai = [AAction, soi = std::weak_ptr<std::function<void(int)>>(essai)](int ARestants) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* boite = dynamic_cast<TMVSkinBoiteDeDialogue*>(w);
            if (boite && boite->isVisible()) {
                AAction(*boite);
                if (boite->isVisible()) {
                    ADD_FAILURE() << "box left open";
                    boite->close();
                }
                return;
            }
        }
        if (ARestants > 0)
            if (auto essai = soi.lock())
                QTimer::singleShot(10, [essai, ARestants] { (*essai)(ARestants - 1); });
    };
    QTimer::singleShot(0, [essai] { (*essai)(200); });
}

void Cliquer(TMVSkinBoiteDeDialogue& ABoite, const QString& ABouton) {
    QWidget* bouton = ABoite.Bouton(ABouton);
    ASSERT_NE(bouton, nullptr) << ABouton.toStdString();
    QTest::mouseClick(bouton, Qt::LeftButton);
}

TEST(MessageSimpleSkin, SansAffichageLaReponseParDefaut) {
    TGestionMessageSimpleSkin gestion(true);
    for (const auto& [genre, attendu] : {std::pair{0, 6}, {1, 6}, {2, 6}, {3, 1}, {4, 1}, {9, 6}})
        EXPECT_EQ(gestion.AfficherMessage(false, QStringLiteral("m"), QString(), uint8_t(genre), 3, nullptr, false, true, 0),
                  attendu)
            << genre;
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<TMVSkinBoiteDeDialogue*>(w), nullptr);
    EXPECT_TRUE(gestion.GetIndicateur());
}

TEST(MessageSimpleSkin, BoutonsDemandes) {
    // Bit n is button n: yes, no, OK, cancel, abort, retry, ignore, all, no to all.
    EXPECT_EQ(FlagsBoutonsDeDemande(0b1100), 0x0060);
    EXPECT_EQ(FlagsBoutonsDeDemande(0b1000), 0x0400);
    EXPECT_EQ(FlagsBoutonsDeDemande(0b1001), 0x0402);
    EXPECT_EQ(FlagsBoutonsDeDemande(0b0011), 0x000A);
    EXPECT_EQ(FlagsBoutonsDeDemande(1u << 5), 0);
    EXPECT_EQ(FlagsBoutonsDeDemande(1u << 8), 0);
    EXPECT_EQ(FlagsBoutonsDeDemande(0b1101'0000), 0x0094);
    EXPECT_EQ(FlagsBoutonsDeDemande(0x0200 | 0b1100), 0x0060); // bits above 8 are not read
    for (const auto& [valeur, modal] : {std::pair{1, 6}, {15, 6}, {2, 14}, {3, 7}, {4, 13}, {5, 2}, {6, 1}, {8, 1},
                                        {9, 1}, {10, 1}, {13, 1}, {14, 1}, {7, 4}, {0, 0}, {11, 0}, {16, 0}})
        EXPECT_EQ(ResultatModal(valeur), modal) << valeur;
}

TEST(MessageSimpleSkin, UneQuestionAttendLaReponse) {
    TGestionMessageSimpleSkin gestion(true);
    uint16_t flags = 0;
    bool titre = false;
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        flags = ABoite.Flags();
        titre = ABoite.Caption() == QStringLiteral("Question");
        Cliquer(ABoite, QStringLiteral("Non"));
    });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Continuer ?"), QStringLiteral("Question"), 1, 0b11, nullptr,
                                      false, true, 0),
              7);
    EXPECT_EQ(flags, 0x000A);
    EXPECT_TRUE(titre);

    Repondre([](TMVSkinBoiteDeDialogue& ABoite) { Cliquer(ABoite, QStringLiteral("Oui")); });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Continuer ?"), QString(), 1, 0b11, nullptr, false, true, 0), 6);

    // Closed without a button (Escape): the safest answer, never yes.
    Repondre([](TMVSkinBoiteDeDialogue& ABoite) { QTest::keyClick(&ABoite, Qt::Key_Escape); });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Continuer ?"), QString(), 1, 0b11, nullptr, false, true, 0), 7);
    Repondre([](TMVSkinBoiteDeDialogue& ABoite) { QTest::keyClick(&ABoite, Qt::Key_Escape); });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Enregistrer ?"), QString(), 2, 0b1100, nullptr, false, true, 0),
              2);
    // A retry request adds no button: OK alone.
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        flags = ABoite.Flags();
        EXPECT_EQ(ABoite.Bouton(QStringLiteral("OK")) != nullptr, true);
        Cliquer(ABoite, QStringLiteral("OK"));
    });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Réessayer"), QString(), 2, 1u << 5, nullptr, false, true, 0), 1);
    EXPECT_EQ(flags, BoutonsBoite::OK);
}

TEST(MessageSimpleSkin, LargeurAutomatiqueEtRendu) {
    TGestionMessageSimpleSkin gestion(true);
    int32_t largeur = 0;
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        largeur = ABoite.width();
        const QImage image = ABoite.grab().toImage();
        image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("boite-message.png")));
        // Its frame and title band are drawn.
        EXPECT_EQ(CouleurPixel(image, 0, image.height() / 2), CouleurPixel(image, image.width() - 1, image.height() / 2));
        EXPECT_NE(CouleurPixel(image, 40, 8), CouleurPixel(image, 40, image.height() - 30));
        Cliquer(ABoite, QStringLiteral("OK"));
    });
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Court."), QString(), 3, 0b1000, nullptr, true, true, 0), 1);
    EXPECT_EQ(largeur, 300);

    const QString titre = QStringLiteral("Un titre bien plus large que trois cents pixels dans la boîte");
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        largeur = ABoite.width();
        Cliquer(ABoite, QStringLiteral("OK"));
    });
    gestion.AfficherMessage(true, QStringLiteral("Court."), titre, 0, 0b100, nullptr, true, true, 0);
    EXPECT_GT(largeur, 300);
    EXPECT_EQ(largeur, TGestionMessageSimpleSkin::LargeurAutomatique(QStringLiteral("Court."), titre));
}

TEST(MessageSimpleSkin, LePanneauRevientASaPlace) {
    TGestionMessageSimpleSkin gestion(true);
    QWidget fenetre;
    auto* panneau = new QLabel(QStringLiteral("Contenu"), &fenetre);
    panneau->setGeometry(5, 6, 200, 80);
    bool dansLaBoite = false;
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        dansLaBoite = panneau->window() == &ABoite && ABoite.width() >= 200;
        Cliquer(ABoite, QStringLiteral("Oui"));
    });
    EXPECT_EQ(gestion.AfficherMessage(true, QString(), QStringLiteral("Panneau"), 1, 0b11, panneau, false, true, 0), 6);
    EXPECT_TRUE(dansLaBoite);
    EXPECT_EQ(panneau->parentWidget(), &fenetre);
    EXPECT_EQ(panneau->geometry(), QRect(5, 6, 200, 80));
}

TEST(MessageSimpleSkin, AvecDelaiLaBoiteSeFermeSeule) {
    TGestionMessageSimpleSkin gestion(true);
    // No answerer: the countdown closes the box with its safest answer.
    EXPECT_EQ(gestion.AfficherMessageAvecDelai(QStringLiteral("Patience"), QString(), 50, 1, 0b11, 1, 2), 7);
    bool empilable = false;
    Repondre([&](TMVSkinBoiteDeDialogue& ABoite) {
        empilable = ABoite.EstEmpilable();
        Cliquer(ABoite, QStringLiteral("OK"));
    });
    EXPECT_EQ(gestion.AfficherMessageAvecDelai(QStringLiteral("Note"), QString(), 0, 3, 0b100, 1, 2), 1);
    EXPECT_TRUE(empilable);
}

// The box showing AMessage, none when there is none.
TMVSkinBoiteDeDialogue* BoiteDe(const QString& AMessage) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* boite = dynamic_cast<TMVSkinBoiteDeDialogue*>(w))
            for (const QLabel* l : boite->findChildren<QLabel*>())
                if (l->text() == AMessage)
                    return boite;
    return nullptr;
}

TEST(MessageSimpleSkin, LesMessagesEmpilesAttendentLeurTour) {
    TGestionMessageSimpleSkin gestion(true);
    const auto nonModal = [&](const QString& AMessage, uint8_t AEmpilage) {
        return gestion.AfficherMessage(true, AMessage, QString(), 0, 0b100, nullptr, false, false, AEmpilage);
    };
    EXPECT_EQ(nonModal(QStringLiteral("Premier"), 2), 1);
    nonModal(QStringLiteral("Deuxième"), 2);
    nonModal(QStringLiteral("Urgent"), 1); // not stackable: shown at once
    // The countdown of a waiting box does not run.
    gestion.AfficherMessageAvecDelai(QStringLiteral("Bientôt"), QString(), 50, 0, 0b100, 0, 2);
    TMVSkinBoiteDeDialogue* premier = BoiteDe(QStringLiteral("Premier"));
    TMVSkinBoiteDeDialogue* deuxieme = BoiteDe(QStringLiteral("Deuxième"));
    const QPointer<TMVSkinBoiteDeDialogue> bientot = BoiteDe(QStringLiteral("Bientôt"));
    TMVSkinBoiteDeDialogue* urgent = BoiteDe(QStringLiteral("Urgent"));
    ASSERT_TRUE(premier && deuxieme && bientot && urgent);
    EXPECT_TRUE(premier->isVisible());
    EXPECT_TRUE(urgent->isVisible());
    EXPECT_FALSE(deuxieme->isVisible());
    EXPECT_TRUE(deuxieme->EstEnAttente());
    EXPECT_EQ(TMVSkinBoiteDeDialogue::NombreEmpilees(), 3);

    // Each shows once the one before it closed.
    Cliquer(*premier, QStringLiteral("OK"));
    EXPECT_TRUE(deuxieme->isVisible());
    EXPECT_FALSE(deuxieme->EstEnAttente());
    QTest::qWait(150);
    ASSERT_FALSE(bientot.isNull());
    EXPECT_FALSE(bientot->isVisible());

    // A modal question waits behind them, then answers.
    bool attendait = false;
    bool montree = false;
    QTimer::singleShot(20, [&] {
        TMVSkinBoiteDeDialogue* question = BoiteDe(QStringLiteral("Continuer ?"));
        attendait = question && question->EstEnAttente() && !question->isVisible();
        Cliquer(*BoiteDe(QStringLiteral("Deuxième")), QStringLiteral("OK"));
    });
    // Now the countdown box shows and closes itself; then the question's turn: it is answered
    // only once it is on screen.
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        TMVSkinBoiteDeDialogue* question = BoiteDe(QStringLiteral("Continuer ?"));
        if (!question || !question->isVisible())
            return;
        guet.stop();
        montree = true;
        Cliquer(*question, QStringLiteral("Oui"));
    });
    guet.start(10);
    EXPECT_EQ(gestion.AfficherMessage(true, QStringLiteral("Continuer ?"), QString(), 1, 0b11, nullptr, false, true, 2), 6);
    EXPECT_TRUE(attendait);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(bientot.isNull() || !bientot->isVisible());
    EXPECT_EQ(TMVSkinBoiteDeDialogue::NombreEmpilees(), 0);
    EXPECT_TRUE(urgent->isVisible());
    urgent->close();
    QTest::qWait(10);
}

} // namespace boitesmessage_test
} // namespace zv
