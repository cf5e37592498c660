#include "ui/controls/calendriermois.h"

#include "ui/controls/editdate.h"
#include "ui/controls/skincombo.h"
#include "ui/controls/skinedits.h"
#include "ui/skins/testsupportskins.h"

#include <QtTest/QTest>

namespace zv {
namespace calendriermois_test {

struct TCompteur {
    int FNombre = 0;
    void Evenement(QObject*) { ++FNombre; }
    TNotifyEvent Lien() { return Lier<&TCompteur::Evenement>(this); }
};

TDateTime D(int AAnnee, int AMois, int AJour) {
    return EncodeDate(AAnnee, AMois, AJour);
}

TEST(CalendrierMois, DecalerMoisEtLimites) {
    TMVbsSkinMonthCalendar cal;
    cal.SetDate(D(2025, 1, 31));
    cal.DecalerMois(0, 1);
    EXPECT_EQ(cal.GetDate(), D(2025, 2, 28));
    cal.DecalerMois(-1, 0);
    EXPECT_EQ(cal.GetDate(), D(2024, 2, 28));
    // Out of 1..12: January.
    cal.SetDate(D(2024, 12, 15));
    cal.DecalerMois(0, 1);
    EXPECT_EQ(cal.GetDate(), D(2024, 1, 15));

    // A minimum after the date moves it there; a maximum of 0 keeps it.
    cal.SetDate(D(2024, 8, 20));
    cal.SetDateMin(D(2024, 9, 1));
    EXPECT_EQ(cal.GetDate(), D(2024, 9, 1));
    cal.SetDateMax(TDateTime());
    EXPECT_EQ(cal.GetDate(), D(2024, 9, 1));
    cal.SetDate(D(2024, 1, 1));
    EXPECT_EQ(cal.GetDate(), D(2024, 9, 1));
    cal.SetDateMax(D(2024, 10, 31));
    cal.SetDate(D(2025, 1, 1));
    EXPECT_EQ(cal.GetDate(), D(2024, 10, 31));
}

TEST(CalendrierMois, DatesInterdites) {
    TMVbsSkinMonthCalendar cal;
    IGestionCalendrier* g = nullptr;
    ASSERT_EQ(cal.QueryInterface(IGestionCalendrier::IID, reinterpret_cast<void**>(&g)), S_OK);
    g->AjouterJourInterdit(static_cast<uint8_t>(TbsDaysOfWeek::Sat));
    g->AjouterJourInterdit(static_cast<uint8_t>(TbsDaysOfWeek::Sun));
    g->AjouterJourInterdit(9);
    g->AjouterDateInterdite(TDateTime(D(2024, 12, 25).Valeur + 0.5));
    g->AjouterPeriodeInterdite(D(2024, 10, 28), D(2024, 10, 30));
    g->AjouterPeriodeInterdite(D(2024, 11, 5), D(2024, 11, 4));
    g->DefinirDateMin(D(2024, 9, 2));
    EXPECT_EQ(cal.GetJoursInterdits(), Jour(TbsDaysOfWeek::Sat) | Jour(TbsDaysOfWeek::Sun));
    struct Cas {
        TDateTime Date;
        bool Interdite;
    };
    for (const Cas& c : {Cas{D(2024, 9, 7), true},      // Saturday
                         Cas{D(2024, 9, 1), true},      // before the minimum, a Sunday too
                         Cas{D(2024, 9, 2), false},     // Monday, the minimum
                         Cas{D(2024, 12, 25), true},    // the forbidden date
                         Cas{D(2024, 10, 29), true},    // inside the period
                         Cas{D(2024, 10, 31), false},
                         Cas{D(2024, 11, 5), false}})
        EXPECT_EQ(cal.EstDateInterdite(c.Date), c.Interdite) << c.Date.Valeur;
}

TEST(CalendrierMois, GrilleEtClics) {
    QWidget fenetre;
    auto* cal = new TMVbsSkinMonthCalendar(&fenetre);
    cal->resize(218, 183);
    cal->SetJoursInterdits(Jour(TbsDaysOfWeek::Sat) | Jour(TbsDaysOfWeek::Sun));
    // September 2024 starts on a Sunday: with Monday first it is in the seventh column, the first
    // row showing August's last six days.
    cal->SetDate(D(2024, 9, 10));
    fenetre.show();
    const QPoint premier = cal->CentreDeCase(D(2024, 9, 1));
    const QPoint lundi = cal->CentreDeCase(D(2024, 8, 26));
    EXPECT_EQ(premier.y(), lundi.y());
    EXPECT_GT(premier.x(), cal->CentreDeCase(D(2024, 8, 31)).x());
    EXPECT_EQ(cal->DateSousPoint(lundi.x(), lundi.y()), D(2024, 8, 26));
    EXPECT_EQ(cal->DateSousPoint(cal->width() - 2, cal->height() - 2), TDateTime());

    TCompteur clics;
    cal->OnNumberClick = clics.Lien();
    // A Saturday: refused.
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 9, 14)));
    EXPECT_EQ(clics.FNombre, 0);
    EXPECT_EQ(cal->GetDate(), D(2024, 9, 10));
    // A day of the previous month: taken, and the month combo follows.
    QTest::mouseClick(cal, Qt::LeftButton, {}, lundi);
    EXPECT_EQ(clics.FNombre, 1);
    EXPECT_EQ(cal->GetDate(), D(2024, 8, 26));
    EXPECT_EQ(cal->ComboMois()->Text(), QStringLiteral("août"));
    // Before the minimum: refused.
    cal->SetDateMin(D(2024, 8, 20));
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 8, 19)));
    EXPECT_EQ(clics.FNombre, 1);
}

TEST(CalendrierMois, AnneauxDuJourChoisiEtDAujourdhui) {
    DefinirHorloge([] { return TDateTime(EncodeDate(2025, 1, 15).Valeur + 0.4); });
    struct TRestaurer {
        ~TRestaurer() { DefinirHorloge({}); }
    } restaurer;
    TMVbsSkinMonthCalendar cal;
    cal.resize(218, 183);
    const QPoint centre = cal.CentreDeCase(EncodeDate(2025, 1, 15));
    const TColor surligne = ColorToRGB(clHighlight);
    auto remplie = [&] {
        QImage image(cal.size(), QImage::Format_RGB32);
        cal.render(&image);
        // Inside the ring, left of the number.
        return test::CouleurPixel(image, centre.x() - 10, centre.y() + 1) == surligne;
    };
    // Created with now: the date carries a time, so no cell shows the filled ring.
    EXPECT_EQ(cal.GetDate(), TDateTime(EncodeDate(2025, 1, 15).Valeur + 0.4));
    EXPECT_FALSE(remplie());
    cal.SetDate(EncodeDate(2025, 1, 15));
    EXPECT_TRUE(remplie());
}

TEST(CalendrierMois, ListeDesMois) {
    TMVbsSkinMonthCalendar cal;
    cal.SetDateMin(D(2024, 9, 15));
    cal.SetDateMax(D(2025, 6, 30));
    cal.SetDate(D(2024, 10, 3));
    cal.SetModeAffichageMois(TypeModeAffichageMois::MAM_TousEntreMinEtMax);
    ASSERT_EQ(cal.ComboMois()->Count(), 10);
    EXPECT_EQ(cal.ComboMois()->Items().front(), QStringLiteral("septembre 2024"));
    EXPECT_EQ(cal.ComboMois()->Items().back(), QStringLiteral("juin 2025"));
    EXPECT_EQ(cal.ComboMois()->width(), 150);
    EXPECT_TRUE(cal.EditAnnee()->isHidden());
    EXPECT_EQ(cal.ComboMois()->Text(), QStringLiteral("octobre 2024"));

    // Choosing a month in the combo moves the date.
    TCompteur clics;
    cal.OnClick = clics.Lien();
    cal.ComboMois()->setCurrentIndex(5);
    cal.ComboMois()->activated(5);
    EXPECT_EQ(cal.GetDate(), D(2025, 2, 3));
    EXPECT_EQ(clics.FNombre, 1);

    // The civil year with the minimum in March.
    TMVbsSkinMonthCalendar annee;
    annee.SetDate(D(2025, 5, 10));
    annee.SetDateMin(D(2025, 3, 12));
    EXPECT_EQ(annee.ComboMois()->Items().front(), QStringLiteral("mars"));
    EXPECT_EQ(annee.ComboMois()->Count(), 10);
    EXPECT_EQ(annee.ComboMois()->Text(), QStringLiteral("mai"));
    EXPECT_FALSE(annee.EditAnnee()->isHidden());

    // Years outside 1761..9999 change nothing.
    annee.EditAnnee()->SetValue(1500);
    EXPECT_EQ(annee.GetDate(), D(2025, 5, 10));
    annee.EditAnnee()->SetValue(2026);
    EXPECT_EQ(annee.GetDate(), D(2026, 5, 10));
}

// The date field.

void Taper(TMVbsSkinDateEdit& AEdit, const QString& ATexte) {
    for (const QChar c : ATexte)
        QTest::keyClick(&AEdit, c.toLatin1());
}

TEST(EditDate, SaisieRefuseeALaToucheFautive) {
    QWidget fenetre;
    auto* edit = new TMVbsSkinDateEdit(&fenetre);
    fenetre.show();
    edit->setFocus();
    EXPECT_EQ(edit->TexteVide(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(edit->EstVide());
    edit->home(false);
    Taper(*edit, QStringLiteral("3"));
    EXPECT_FALSE(edit->EstVide());
    Taper(*edit, QStringLiteral("2"));
    EXPECT_EQ(edit->displayText(), QStringLiteral("3 /  /    "));
    edit->SetDate(TDateTime());
    EXPECT_TRUE(edit->EstVide());

    struct Cas {
        QString Frappe, Resultat;
    };
    edit->SetMinDate(D(2024, 9, 1));
    for (const Cas& c : {Cas{QStringLiteral("31082024"), QStringLiteral("31/08/202 ")},
                         Cas{QStringLiteral("00"), QStringLiteral("0 /  /    ")},
                         Cas{QStringLiteral("3009"), QStringLiteral("30/09/    ")},
                         Cas{QStringLiteral("31022024"), QStringLiteral("31/02/202 ")}}) {
        edit->SetDate(TDateTime());
        edit->home(false);
        Taper(*edit, c.Frappe);
        EXPECT_EQ(edit->displayText(), c.Resultat) << c.Frappe.toStdString();
    }
    edit->SetMinDate(TDateTime());
    edit->SetDate(TDateTime());
    edit->home(false);
    Taper(*edit, QStringLiteral("01010000"));
    EXPECT_EQ(edit->displayText(), QStringLiteral("01/01/000 "));
    Taper(*edit, QStringLiteral("1"));
    EXPECT_EQ(edit->GetDate(), D(1, 1, 1));
    // 29 February of a common year.
    edit->SetDate(TDateTime());
    edit->home(false);
    Taper(*edit, QStringLiteral("29022023"));
    EXPECT_EQ(edit->displayText(), QStringLiteral("29/02/202 "));
}

TEST(EditDate, JoursInterditsEtEvenements) {
    QWidget fenetre;
    auto* edit = new TMVbsSkinDateEdit(&fenetre);
    fenetre.show();
    edit->setFocus();
    edit->SetJoursInterdits(Jour(TbsDaysOfWeek::Sat) | Jour(TbsDaysOfWeek::Sun));
    EXPECT_EQ(edit->Calendrier()->GetJoursInterdits(), edit->GetJoursInterdits());
    TCompteur changements;
    edit->OnDateChange = changements.Lien();
    edit->home(false);
    Taper(*edit, QStringLiteral("07092024")); // a Saturday
    EXPECT_EQ(edit->GetDate(), TDateTime());
    edit->SetDate(TDateTime());
    edit->home(false);
    Taper(*edit, QStringLiteral("06092024"));
    EXPECT_EQ(edit->GetDate(), D(2024, 9, 6));
    EXPECT_EQ(changements.FNombre, 1);

    edit->SetDateSansEvenement(D(2024, 9, 9));
    EXPECT_EQ(changements.FNombre, 1);
    EXPECT_EQ(edit->GetDate(), D(2024, 9, 9));
    EXPECT_EQ(edit->OnDateChange, changements.Lien());

    // The minimum reaches the drop-down calendar, which moves its date.
    edit->Calendrier()->SetDate(D(2024, 9, 9));
    edit->SetMinDate(D(2024, 10, 1));
    EXPECT_EQ(edit->Calendrier()->GetDate(), D(2024, 10, 1));
    edit->AjouterDateInterdite(D(2024, 10, 2));
    EXPECT_TRUE(edit->EstDateInterdite(D(2024, 10, 2)));
    EXPECT_FALSE(edit->EstDateInterdite(D(2024, 10, 3)));

    // The drop-down: a weekend click is refused, a weekday is taken and closes it.
    TCompteur fermetures;
    edit->OnCloseUp = fermetures.Lien();
    edit->SetDate(D(2024, 10, 3));
    edit->DeroulerCalendrier();
    ASSERT_TRUE(edit->CalendrierAffiche());
    TMVbsSkinPopupMonthCalendar* cal = edit->Calendrier();
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 10, 5)));
    EXPECT_TRUE(edit->CalendrierAffiche());
    EXPECT_EQ(fermetures.FNombre, 0);
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->CentreDeCase(D(2024, 10, 8)));
    EXPECT_FALSE(edit->CalendrierAffiche());
    EXPECT_EQ(fermetures.FNombre, 1);
    EXPECT_EQ(edit->GetDate(), D(2024, 10, 8));
}

} // namespace calendriermois_test
} // namespace zv
