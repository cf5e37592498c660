#include "ui/entry/saisiedate.h"

#include "ui/controls/casesacocher.h"
#include "ui/controls/ficheeditiondate.h"
#include "ui/controls/groupbox.h"
#include "ui/controls/skinbouton.h"
#include "ui/skins/testsupportskins.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <vector>

namespace zv {
namespace saisiedate_test {

TDateTime D(int AAnnee, int AMois, int AJour) {
    return EncodeDate(AAnnee, AMois, AJour);
}

// A host window shown and active, and steps run one by one inside the entry loop the next editor
// opens.
class SaisieDate : public ::testing::Test {
protected:
    void SetUp() override {
        FHote = std::make_unique<QWidget>();
        FHote->setGeometry(50, 50, 400, 300);
        FHote->show();
        FHote->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHote.get()));
    }
    void TearDown() override { EXPECT_EQ(TSingletonGestionSaisies::ControleSaisieCourant(), nullptr); }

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
    void Suivante(int AGeneration) {
        if (AGeneration != FGeneration || FIndex >= FEtapes.size())
            return;
        FEtapes[FIndex++]();
        QTimer::singleShot(0, FHote.get(), [this, AGeneration] { Suivante(AGeneration); });
    }
    static TChampsSkinSaisieDate* Champ() {
        IControleDynamiqueSaisie* champ = TSingletonGestionSaisies::ControleSaisieCourant();
        return champ ? dynamic_cast<TChampsSkinSaisieDate*>(champ->GetHandle()) : nullptr;
    }
    static void Touche(Qt::Key ATouche) { QTest::keyClick(Champ(), ATouche); }

    bool Saisir(TDateTime& ADate, bool AAnnulerSiVide, bool& AEffacee) {
        return SaisirDateSurPlaceAvecEffacement(FHote.get(), QRect(10, 10, 120, 20),
                                                TypeModeAffichageMois::MAM_AnneeCivile, TDateTime(), TDateTime(),
                                                AAnnulerSiVide, true, nullptr, FTouche, ADate, AEffacee);
    }

    std::unique_ptr<QWidget> FHote;
    TypeToucheDeValidation FTouche = TypeToucheDeValidation::tvAucune;

private:
    std::vector<std::function<void()>> FEtapes;
    size_t FIndex = 0;
    int FGeneration = 0;
};

TEST_F(SaisieDate, EffacerToutTermineLaSaisie) {
    TDateTime date = D(2024, 9, 6);
    bool effacee = false;
    Programmer({[] {
                    ASSERT_NE(Champ(), nullptr);
                    EXPECT_EQ(Champ()->GetDate(), D(2024, 9, 6));
                    Champ()->selectAll();
                },
                [] { Touche(Qt::Key_Delete); }});
    EXPECT_TRUE(Saisir(date, false, effacee));
    EXPECT_EQ(FTouche, TypeToucheDeValidation::tvRetour);
    EXPECT_EQ(date, TDateTime());
    EXPECT_TRUE(effacee);

    // Cancelled when empty: Delete only edits, Return on the blank mask is refused, Escape cancels.
    date = D(2024, 9, 6);
    Programmer({[] { Champ()->selectAll(); }, [] { Touche(Qt::Key_Delete); },
                [] {
                    EXPECT_TRUE(Champ()->EstVide());
                    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
                    Touche(Qt::Key_Return);
                },
                [] {
                    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
                    Touche(Qt::Key_Escape);
                }});
    EXPECT_FALSE(Saisir(date, true, effacee));
    EXPECT_FALSE(effacee);
    EXPECT_EQ(date, D(2024, 9, 6));
}

TEST_F(SaisieDate, JourChoisiDansLeCalendrierValide) {
    TDateTime date(D(2024, 9, 6).Valeur + 0.75);
    bool effacee = false;
    Programmer({[] { Champ()->DeroulerCalendrier(); },
                [] {
                    ASSERT_TRUE(Champ()->CalendrierAffiche());
                    // The focus going to the calendar does not end the entry.
                    EXPECT_EQ(TSingletonGestionSaisies::EtatSaisie(), TEtatSaisie::esInit);
                    TMVbsSkinPopupMonthCalendar* cal = Champ()->Calendrier();
                    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 9, 12)));
                }});
    EXPECT_TRUE(Saisir(date, false, effacee));
    EXPECT_EQ(FTouche, TypeToucheDeValidation::tvRetour);
    EXPECT_EQ(date, D(2024, 9, 12));

    // A date with a time of day comes back without it; a click elsewhere without change cancels.
    date = TDateTime(D(2024, 9, 6).Valeur + 0.75);
    Programmer({[] { Touche(Qt::Key_Return); }});
    EXPECT_TRUE(Saisir(date, false, effacee));
    EXPECT_EQ(date, D(2024, 9, 6));
    date = D(2024, 9, 6);
    Programmer({[this] { QTest::mouseClick(FHote.get(), Qt::LeftButton, {}, QPoint(300, 250)); }});
    EXPECT_FALSE(Saisir(date, false, effacee));
}

// The date window, answered by clicking its buttons from the event loop.
void CliquerDansFenetreDate(std::function<TMVbsSkinButton*(TFicheEditionDate*)> ABouton) {
    QTimer::singleShot(0, [ABouton] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheEditionDate*>(w); fiche && fiche->isVisible()) {
                ABouton(fiche)->Cliquer();
                return;
            }
        ADD_FAILURE() << "no date window";
    });
}

TEST(FicheEditionDate, ChoisirDateDeType1) {
    uint8_t choix = 0;
    TDateTime date = D(2024, 9, 6);
    CliquerDansFenetreDate([](TFicheEditionDate* F) { return F->BoutonAucune(); });
    EXPECT_TRUE(ChoisirDate(1, date, choix, TypeModeAffichageMois::MAM_AnneeCivile, {}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_EQ(date, TDateTime());
    CliquerDansFenetreDate([](TFicheEditionDate* F) { return F->BoutonImmediate(); });
    EXPECT_TRUE(ChoisirDate(1, date, choix, TypeModeAffichageMois::MAM_AnneeCivile, {}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_EQ(date, TDateTime(1.0));
    date = D(2024, 9, 6);
    CliquerDansFenetreDate([](TFicheEditionDate* F) { return F->BtnCancel(); });
    EXPECT_FALSE(ChoisirDate(1, date, choix, TypeModeAffichageMois::MAM_AnneeCivile, {}, {}, {}, {}, {}, {}, {}, {}));
    EXPECT_EQ(date, D(2024, 9, 6));
}

TEST(FicheEditionDate, MinimumSeulEtVerificateur) {
    // Only the minimum: only that day can be chosen.
    TFicheEditionDate fiche;
    fiche.Configurer(0, 0, {}, {}, {});
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Choix de la date"));
    EXPECT_TRUE(fiche.BoutonImmediate()->isHidden());
    fiche.Initialiser(TypeModeAffichageMois::MAM_AnneeCivile, {}, D(2024, 1, 1), D(2024, 9, 2), TDateTime());
    EXPECT_EQ(fiche.Calendrier()->GetDate(), D(2024, 9, 2));
    EXPECT_EQ(fiche.Calendrier()->GetDateMax(), D(2024, 9, 2));

    // A verifier that refuses a day sends the calendar back to the date chosen.
    TFicheEditionDate verifiee;
    verifiee.Initialiser(TypeModeAffichageMois::MAM_AnneeCivile,
                         [](TDateTime ADate) { return DayOfWeek(ADate) != 4; }, D(2024, 9, 2), {}, {});
    verifiee.show();
    TMVbsSkinMonthCalendar* cal = verifiee.Calendrier();
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 9, 4))); // a Wednesday
    EXPECT_EQ(verifiee.DateChoisie(), D(2024, 9, 2));
    EXPECT_EQ(cal->GetDate(), D(2024, 9, 2));
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 9, 5)));
    EXPECT_EQ(verifiee.DateChoisie(), D(2024, 9, 5));

    // Type 2: the rows chosen.
    TFicheEditionDate lignes;
    lignes.Configurer(2, 0, QStringLiteral("Titre"), {}, {});
    EXPECT_FALSE(lignes.PanelCoche()->isHidden());
    EXPECT_EQ(lignes.Calendrier()->y(), lignes.PanelCoche()->y() + lignes.PanelCoche()->height() + 5);
    lignes.RBClassesSelectionnees()->SetChecked(true);
    lignes.BtnOk()->Cliquer();
    EXPECT_EQ(lignes.ChoixLignes(), 1);
}

TEST(FicheEditionDate, PlaceeDansLeMoniteur) {
    TFicheEditionDate fiche;
    fiche.Configurer(0, 0, {}, {}, {});
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // A zone at the bottom right: above and to the left of it, within the monitor.
    const QRect zone(ecran.right() - 30, ecran.bottom() - 30, 20, 20);
    fiche.Placer(zone, {});
    EXPECT_GE(fiche.x(), ecran.left());
    EXPECT_GE(fiche.y(), ecran.top());
    EXPECT_LE(fiche.x() + fiche.width(), ecran.left() + ecran.width());
    EXPECT_LE(fiche.y() + fiche.height(), zone.top());
    // A zone with room: at its bottom right corner + 5.
    fiche.Placer(QRect(100, 100, 50, 20), {});
    EXPECT_EQ(fiche.pos(), QPoint(155, 125));
}

} // namespace saisiedate_test
} // namespace zv
