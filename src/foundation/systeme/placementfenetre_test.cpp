#include "foundation/systeme/placementfenetre.h"

#include "foundation/process/testsupportprocess.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/systeme/registre.h"
#include "platform/cleregistre.h"

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace placementfenetre_test {
namespace {


const QString KRacine = QStringLiteral("Software\\Maravel\\Zorvane\\3.1\\");

class Placement : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(FTemp.isValid());
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, FTemp.filePath(QStringLiteral("u.ini")));
        Ref<IInformationApplication> info = Creer<test::TInformationApplicationEssai>(QStringLiteral("Zorvane"), TypeVersion::Create({3, 1}));
        InitialiserRegistre(info.get());
        FEcrans.Bureau = QRect(0, 0, 3000, 1000);
        FEcrans.EcranPrincipal = QRect(0, 0, 1600, 1000);
    }
    void TearDown() override {
        TSingletonRegistre::Finaliser();
        DefinirFichierRacineRegistre(TRacineRegistre::HKEY_CURRENT_USER, QString());
    }
    static void Ecrire(const QString& AChemin, const QString& ANom, const QString& AValeur) {
        TRegistre r;
        r.EcrireUserClef(KRacine + AChemin, ANom, AValeur);
        ASSERT_FALSE(r.WasError());
    }
    static QString Lire(const QString& AChemin, const QString& ANom) {
        TRegistre r;
        const QString v = r.LireUserClef(KRacine + AChemin, ANom);
        return r.WasError() ? QStringLiteral("(absente)") : v;
    }
    static TypeFenetre Fenetre(const QRect& ALimites, bool AMaximisee = false) {
        TypeFenetre f;
        f.NomClasse = QStringLiteral("TFicheApercu");
        f.Limites = ALimites;
        f.RectangleNormal = ALimites;
        f.Maximisee = AMaximisee;
        return f;
    }
    QTemporaryDir FTemp;
    TypeEcrans FEcrans;
};

TEST_F(Placement, FenetrePrincipale) {
    // Nothing stored yet: the bounds stay and the window is maximised.
    TypeFenetre f = Fenetre(QRect(5, 6, 700, 500));
    RestaurerFenetrePrincipale(f);
    EXPECT_EQ(f.Limites, QRect(5, 6, 700, 500));
    EXPECT_TRUE(f.Maximisee);

    SauverFenetrePrincipale(Fenetre(QRect(10, 20, 800, 600)));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("FullSize")), QStringLiteral("0"));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("Left")), QStringLiteral("10"));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("Top")), QStringLiteral("20"));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("Width")), QStringLiteral("800"));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("Height")), QStringLiteral("600"));
    f = Fenetre(QRect(0, 0, 100, 100), true);
    RestaurerFenetrePrincipale(f);
    EXPECT_EQ(f.Limites, QRect(10, 20, 800, 600));
    EXPECT_EQ(f.RectangleNormal, QRect(10, 20, 800, 600));
    EXPECT_FALSE(f.Maximisee);

    // Maximised: only "FullSize" is written, so the bounds saved before come back.
    SauverFenetrePrincipale(Fenetre(QRect(0, 0, 1600, 1000), true));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("FullSize")), QStringLiteral("1"));
    EXPECT_EQ(Lire(QStringLiteral("Main Window"), QStringLiteral("Width")), QStringLiteral("800"));
    f = Fenetre(QRect(0, 0, 100, 100));
    RestaurerFenetrePrincipale(f);
    EXPECT_EQ(f.Limites, QRect(10, 20, 800, 600));
    EXPECT_TRUE(f.Maximisee);
}

TEST_F(Placement, UneFenetrePrincipaleMalNoteeGardeSesLimites) {
    struct Cas {
        const char* nom;
        const char* valeur;
        bool maximisee;
    };
    const Cas cas[] = {
        {"Left", "abc", false}, {"Top", "", false},     {"Width", "0", false},      {"Height", "-5", false},
        {"Width", "1e3", false}, {"FullSize", "abc", true}, {"FullSize", " 0", true},
    };
    for (const Cas& c : cas) {
        SauverFenetrePrincipale(Fenetre(QRect(10, 20, 800, 600)));
        Ecrire(QStringLiteral("Main Window"), QString::fromUtf8(c.nom), QString::fromUtf8(c.valeur));
        TypeFenetre f = Fenetre(QRect(1, 2, 300, 200));
        RestaurerFenetrePrincipale(f);
        const bool limitesIgnorees = QByteArray(c.nom) != "FullSize";
        EXPECT_EQ(f.Limites, limitesIgnorees ? QRect(1, 2, 300, 200) : QRect(10, 20, 800, 600)) << c.nom << "=" << c.valeur;
        EXPECT_EQ(f.Maximisee, c.maximisee) << c.nom << "=" << c.valeur;
    }
}

TEST_F(Placement, AutresFenetres) {
    TypeFenetre f = Fenetre(QRect(10, 20, 400, 300));
    SauverPlacementFenetre(f, {QStringLiteral("Print")}, QStringLiteral("poLandscape"));
    EXPECT_EQ(Lire(QStringLiteral("Windows\\Print"), QStringLiteral("TFicheApercupoLandscape")), QStringLiteral("0;20;10;320;410"));
    f.RectangleNormal = QRect(50, 60, 200, 100);
    f.Maximisee = true;
    SauverPlacementFenetre(f, {}, QStringLiteral("x"));
    EXPECT_EQ(Lire(QStringLiteral("Windows"), QStringLiteral("TFicheApercux")), QStringLiteral("1;60;50;160;250"));

    TypeFenetre g = Fenetre(QRect(0, 0, 640, 480));
    EXPECT_TRUE(RestaurerPlacementFenetre(g, FEcrans, TPositionFiche::poScreenCenter, {QStringLiteral("Print")},
                                          QStringLiteral("poLandscape")));
    EXPECT_EQ(g.Limites, QRect(10, 20, 400, 300));
    EXPECT_FALSE(g.Maximisee);
    g = Fenetre(QRect(0, 0, 640, 480));
    EXPECT_TRUE(RestaurerPlacementFenetre(g, FEcrans, TPositionFiche::poScreenCenter, {}, QStringLiteral("x")));
    EXPECT_TRUE(g.Maximisee);
    EXPECT_EQ(g.RectangleNormal, QRect(50, 60, 200, 100));

    // A window without placement writes and reads nothing.
    f.PlacementObtenu = false;
    SauverPlacementFenetre(f, {}, QStringLiteral("y"));
    EXPECT_EQ(Lire(QStringLiteral("Windows"), QStringLiteral("TFicheApercuy")), QStringLiteral("(absente)"));
    g = Fenetre(QRect(0, 0, 640, 480));
    g.PlacementObtenu = false;
    EXPECT_FALSE(RestaurerPlacementFenetre(g, FEcrans, TPositionFiche::poDesigned, {}, QStringLiteral("x")));
    EXPECT_EQ(g.Limites, QRect(0, 0, 640, 480));
}

TEST_F(Placement, UnPlacementMalNoteOuHorsDuBureauEstIgnore) {
    struct Cas {
        const char* valeur;
        bool applique;
    };
    const Cas cas[] = {
        {"0;20;10;320;410", true},
        {"0;0;0;1000;3000", true},      // the whole desktop
        {"0;20;10;320", false},         // four parts
        {"0;20;10;320;410;5", false},   // six parts
        {"0;20;dix;320;410", false},
        {"0,20,10,320,410", false},
        {"", false},
        {"0;20;410;320;10", false},     // right before left
        {"0;20;10;20;410", false},      // no height
        {"0;20;2900;320;3300", false},  // beyond the desktop: a monitor since removed
        {"1;20;2900;320;3300", true},   // maximised all the same
        {"0;-10;10;320;410", false},
    };
    for (const Cas& c : cas) {
        Ecrire(QStringLiteral("Windows"), QStringLiteral("TFicheApercu"), QString::fromUtf8(c.valeur));
        TypeFenetre f = Fenetre(QRect(7, 8, 640, 480));
        EXPECT_EQ(RestaurerPlacementFenetre(f, FEcrans, TPositionFiche::poDesigned, {}, QString()), c.applique) << c.valeur;
        if (!c.applique) {
            EXPECT_EQ(f.Limites, QRect(7, 8, 640, 480)) << c.valeur;
            EXPECT_FALSE(f.Maximisee) << c.valeur;
        }
    }
}

TEST_F(Placement, PositionsParDefaut) {
    FEcrans.Bureau = QRect(-1280, -100, 2880, 1100);
    FEcrans.FichePrincipale = QRect(100, 50, 1001, 701);
    struct Cas {
        TPositionFiche position;
        bool proprietaire;
        QPoint attendu;
    };
    const Cas cas[] = {
        {TPositionFiche::poDesigned, false, QPoint(7, 8)},
        {TPositionFiche::poDefault, false, QPoint(0, 0)},
        {TPositionFiche::poScreenCenter, false, QPoint(480, 260)},
        {TPositionFiche::poDesktopCenter, false, QPoint(1120, 310)},
        {TPositionFiche::poMainFormCenter, false, QPoint(280, 160)},
        {TPositionFiche::poOwnerFormCenter, false, QPoint(280, 160)}, // no owner form: the main form
        {TPositionFiche::poOwnerFormCenter, true, QPoint(-1270, -100)}, // raised to the desktop's top
    };
    for (const Cas& c : cas) {
        TypeEcrans ecrans = FEcrans;
        if (c.proprietaire)
            ecrans.FicheProprietaire = QRect(-1300, -300, 700, 300);
        TypeFenetre f = Fenetre(QRect(7, 8, 640, 480));
        EXPECT_FALSE(RestaurerPlacementFenetre(f, ecrans, c.position, {QStringLiteral("Aucune")}, QString()));
        EXPECT_EQ(f.Limites, QRect(c.attendu, QSize(640, 480))) << int(c.position);
    }
    // Without a main form, centred on the primary screen; a window larger than the screen is kept
    // inside the desktop's left and top.
    FEcrans.FichePrincipale.reset();
    FEcrans.Bureau = QRect(0, 0, 1600, 1000);
    TypeFenetre f = Fenetre(QRect(7, 8, 641, 1200));
    RestaurerPlacementFenetre(f, FEcrans, TPositionFiche::poMainFormCenter, {}, QString());
    EXPECT_EQ(f.Limites.topLeft(), QPoint(479, 0));
}

TEST_F(Placement, RienAvantLInitialisation) {
    TSingletonRegistre::Finaliser();
    TypeFenetre f = Fenetre(QRect(7, 8, 640, 480));
    SauverFenetrePrincipale(f);
    SauverPlacementFenetre(f, {}, QString());
    RestaurerFenetrePrincipale(f);
    EXPECT_FALSE(RestaurerPlacementFenetre(f, FEcrans, TPositionFiche::poScreenCenter, {}, QString()));
    EXPECT_EQ(f.Limites, QRect(7, 8, 640, 480));
    EXPECT_FALSE(f.Maximisee);
    EXPECT_FALSE(TCleRegistre::Existe(TRacineRegistre::HKEY_CURRENT_USER, QStringLiteral("Software")));
}

} // namespace
} // namespace placementfenetre_test
} // namespace zv
