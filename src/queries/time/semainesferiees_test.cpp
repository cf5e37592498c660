// Holiday weeks of a domain and the courses lying on a holiday: a holiday across two weeks, a day
// asked for, a holiday begun before the window, and each course visited once.

#include "queries/time/semainesferiees.h"

#include "model/calendars/calendriers.h"
#include "model/parameters/parametrestemps.h"
#include "queries/testsupportrequetes.h"

#include <gtest/gtest.h>

namespace zv {
namespace semainesferiees_test {
namespace {

class SemainesFeriees : public ::testing::Test {
protected:
    void SetUp() override {
        Xi().ParametresTemps->SetPremiereDate(EncodeDate(2024, 9, 2)); // a Monday: day 0
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    // Day ADebut to day AFin (both counted from the first date of the year).
    void Ferie(int ADebut, int AFin) {
        const double premier = Xi().ParametresTemps->GetPremiereDate().Valeur;
        Xi().XiJourFerie->Ajouter(TypeJourFerie{0, TDateTime(premier + ADebut), TDateTime(premier + AFin)});
    }
    static int JourDe(int ASemaine, int AJour) { return 7 * (ASemaine - 1) + AJour; }

    test::TBaseRequetesEssai FBase;
};

TEST_F(SemainesFeriees, HolidayWeeksAndTheirDays) {
    Ferie(JourDe(3, 5), JourDe(4, 0)); // Saturday to Monday
    Ferie(JourDe(6, 1), JourDe(6, 1)); // a Tuesday alone
    Ferie(JourDe(7, 2), JourDe(8, 1)); // begun before the window of weeks 8 and 9
    Ferie(JourDe(12, 0), JourDe(12, 0)); // after it
    const int32_t tous = NombreJoursGrille(Xi());

    TypeDomaine semaines;
    TypeJoursFeriesParSemaine jours{};
    SemainesAvecJoursFeries(Xi(), tous, TypeDomaine({3, 4}), semaines, &jours);
    EXPECT_EQ(semaines, TypeDomaine({3, 4}));
    EXPECT_EQ(jours[2], uint8_t(1u << 5 | 1u << 6));
    EXPECT_EQ(jours[3], uint8_t(1u << 0));

    // Monday asked: the Tuesday week is not taken, its Tuesday is still noted.
    SemainesAvecJoursFeries(Xi(), 0, TypeDomaine({4, 6}), semaines, &jours);
    EXPECT_EQ(semaines, TypeDomaine({4}));
    EXPECT_EQ(jours[5], uint8_t(1u << 1));

    // The days of a holiday begun before the window, inside it; none of the one after it.
    SemainesAvecJoursFeries(Xi(), tous, TypeDomaine({8, 9}), semaines, &jours);
    EXPECT_EQ(semaines, TypeDomaine({8}));
    EXPECT_EQ(jours[7], uint8_t(1u << 0 | 1u << 1));
    EXPECT_EQ(jours[8], 0);
    EXPECT_EQ(jours[11], 0);

    SemainesAvecJoursFeries(Xi(), tous, TypeDomaine(), semaines, &jours);
    EXPECT_TRUE(semaines.EstVide());
}

TEST_F(SemainesFeriees, EachCourseOnAHolidayIsVisitedOnceAndRoomsAloneDoNotCount) {
    Ferie(JourDe(3, 1), JourDe(3, 1));
    Ferie(JourDe(5, 1), JourDe(5, 1));
    const int32_t placesParJour = Xi().ParametresTemps->GetPlacesParJour();
    const auto coursDuMardi = [&](TypeCours& C) {
        C.ParenteCours = TypeParenteCours::CoursSimple;
        C.Etat = TypeEtatCours::Pose;
        C.Place = placesParJour + 1; // Tuesday
        C.DomaineCours = TypeDomaine({3, 4, 5});
    };
    const uint32_t prof = FBase.AjouterRessource(TypeGenreRessource::Professeur, QStringLiteral("Prof"));
    const uint32_t salle = FBase.AjouterRessource(TypeGenreRessource::Salle, QStringLiteral("Salle"));
    const uint32_t avecProf = FBase.AjouterCours(coursDuMardi);
    FBase.Relier(avecProf, prof, TypeDomaine({3, 4, 5}));
    const uint32_t salleSeule = FBase.AjouterCours(coursDuMardi);
    FBase.Relier(salleSeule, salle, TypeDomaine({3, 4, 5}));
    FBase.Relier(salleSeule, prof, TypeDomaine({4}), 2);
    const uint32_t pere = FBase.AjouterCours([&](TypeCours& C) {
        coursDuMardi(C);
        C.ParenteCours = TypeParenteCours::CoursPere;
    });
    FBase.Relier(pere, prof, TypeDomaine({3}), 3);

    QList<uint32_t> vus;
    const bool reponse = ParcourirCoursSurJoursFeriesSelon(
        Xi(),
        [&](TBaseXiZV& B, void*) {
            vus << B.XiCours->GestionCourant()->NumeroArticleCourant();
            return false;
        },
        nullptr, {}, TypeDomaine({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(reponse);
    EXPECT_EQ(vus, QList<uint32_t>{avecProf});
    // Filtered out, nothing is visited; a true answer stops the walk.
    vus.clear();
    ParcourirCoursSurJoursFeriesSelon(Xi(), [&](TBaseXiZV&, void*) { return true; }, nullptr,
                                 [](uint32_t) { return false; }, TypeDomaine({3}));
    EXPECT_TRUE(ParcourirCoursSurJoursFeriesSelon(Xi(), [&](TBaseXiZV&, void*) { return true; }, nullptr, {}, TypeDomaine({3})));
}

} // namespace
} // namespace semainesferiees_test
} // namespace zv
