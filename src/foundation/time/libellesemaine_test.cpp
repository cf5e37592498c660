#include "foundation/time/libellesemaine.h"

#include "foundation/domains/domaine.h"
#include "foundation/time/jours.h"

#include <gtest/gtest.h>

using namespace zv;

namespace libellesemaine_test {

namespace {

const TDateTime GPremiereDate = EncodeDate(2024, 9, 2); // a Monday

TEST(LibelleSemaine, SemaineAvecSesDates) {
    TJoursOuvres lundiASamedi;
    TJoursOuvres lundiAVendredi;
    lundiAVendredi.SetValeur({TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                              TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi});
    TJoursOuvres mardiAJeudi;
    mardiAJeudi.SetValeur({TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi});
    struct Cas {
        int32_t semaine;
        const TJoursOuvres& jours;
        bool calendaire;
        const char* attendu;
    };
    const Cas cas[] = {
        {1, lundiASamedi, false, "Semaine 1 (du 02/09/2024 au 07/09/2024)"},
        {1, lundiASamedi, true, "Semaine 36 (du 02/09/2024 au 07/09/2024)"},
        {3, lundiAVendredi, false, "Semaine 3 (du 16/09/2024 au 20/09/2024)"},
        {1, mardiAJeudi, false, "Semaine 1 (du 03/09/2024 au 05/09/2024)"},
        {18, lundiAVendredi, true, "Semaine 1 (du 30/12/2024 au 03/01/2025)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleSemaineAvecDates(c.semaine, GPremiereDate, c.jours, c.calendaire), QString::fromUtf8(c.attendu));

    EXPECT_EQ(DatesDeLaSemaineEnChaine(2, QStringLiteral("dd mmmm"), GPremiereDate, lundiASamedi),
              QStringLiteral("du 09 septembre au 14 septembre"));
    // A first date in mid-week: week 1 is the Monday-to-Sunday week holding it.
    EXPECT_EQ(DatesDeLaSemaineEnChaine(1, QStringLiteral("dd/mm"), EncodeDate(2024, 9, 4), lundiAVendredi),
              QStringLiteral("du 02/09 au 06/09"));
}

TEST(LibelleSemaine, DernierJourOuvre) {
    const TJoursOuvres jours;
    struct Cas {
        uint32_t semaine;
        const char* attendu;
    };
    const Cas cas[] = {{1, "07/09/2024"}, {52, "30/08/2025"}, {0, ""}, {53, ""}};
    for (const Cas& c : cas)
        EXPECT_EQ(DernierJourOuvreDeLaSemaineEnChaine(c.semaine, GPremiereDate, jours), QString::fromUtf8(c.attendu))
            << c.semaine;
    EXPECT_EQ(DernierJourOuvreDuDomaineEnChaine(TypeDomaine{1, 5}, GPremiereDate, jours), QStringLiteral("05/10/2024"));
    EXPECT_EQ(DernierJourOuvreDuDomaineEnChaine(TypeDomaine(), GPremiereDate, jours), QString());
}

TEST(LibelleSemaine, LibelleCalendrier) {
    const TLecteurLibelleCalendrier lire = [](uint32_t ANumero, QString& ALibelle) {
        if (ANumero != 3)
            return false;
        ALibelle = QStringLiteral("Calendrier A");
        return true;
    };
    EXPECT_EQ(LibelleCalendrier(3, lire), QStringLiteral("Calendrier A"));
    EXPECT_EQ(LibelleCalendrier(4, lire), QString());
    EXPECT_EQ(LibelleCalendrier(3, nullptr), QString());
}

} // namespace
} // namespace libellesemaine_test
