// The half-board service: values checked against the time grid (20 places a day here) and
// refused when out of range, the kinds switching the half-board on and off, and the range repair
// the consistency check runs on stored settings.

#include "services/servicedemipension.h"

#include "foundation/core/testsupport.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicedemipension_test {
namespace {

using GX = TypeGenreRessourceEx;

class ServiceDemiPension : public ::testing::Test {
protected:
    ServiceDemiPension() {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
        CreerService<TServiceDemiPension>(&FBase.FProxies, nullptr, &FBase.Xi());
    }
    Ref<IServiceDemiPension> Service() { return FBase.FProxies.GetService<IServiceDemiPension>(); }
    TParametresDemiPension& DP() { return *FBase.Xi().ParametresDemiPension; }
    QString Refus(const std::function<void()>& AAction) { return test::MessageDe(AAction); }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
};

} // namespace

TEST_F(ServiceDemiPension, PlacesDuJourDansLaGrilleSinonRefusees) {
    ASSERT_EQ(FBase.Xi().ParametresTemps->GetPlacesParJour(), 20);
    DP().SetDebut(8);
    EXPECT_EQ(Refus([&] { Service()->ModifierDebut(20); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(DP().GetDebut(), 8);
    Service()->ModifierDebut(19);
    EXPECT_EQ(DP().GetDebut(), 19);
    // No order between start and end.
    Service()->ModifierFin(3);
    EXPECT_EQ(DP().GetFin(), 3);
    EXPECT_EQ(Refus([&] { Service()->ModifierFin(4000000000u); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(DP().GetFin(), 3);

    for (const int32_t place : {-1, 20})
        EXPECT_EQ(Refus([&] { Service()->ModifierPlaceDemiJournee(place); }), QStringLiteral("Modification impossible"));
    Service()->ModifierPlaceDemiJournee(0);
    EXPECT_EQ(DP().GetPlaceDemiJournee(), 0);
}

TEST_F(ServiceDemiPension, PausesUneParPlaceParmiLesActives) {
    DP().SetPauseActive(1, true);
    DP().SetPausePlace(1, 6);
    DP().SetPausePlace(2, 3);
    EXPECT_EQ(Refus([&] { Service()->ModifierPausePlace(2, 6); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(DP().GetPausePlace(2), 3);
    // A recess may keep its own slot.
    Service()->ModifierPausePlace(1, 6);
    Service()->ModifierPauseActive(1, false);
    EXPECT_FALSE(DP().GetPauseActive(1));
    Service()->ModifierPausePlace(2, 6);
    EXPECT_EQ(DP().GetPausePlace(2), 6);
    EXPECT_EQ(Refus([&] { Service()->ModifierPausePlace(2, 20); }), QStringLiteral("Modification impossible"));
    // Recesses are numbered 1 to 4.
    EXPECT_EQ(Refus([&] { Service()->ModifierPausePlace(5, 1); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Refus([&] { Service()->ModifierPauseActive(0, true); }), QStringLiteral("Modification impossible"));
}

TEST_F(ServiceDemiPension, GenresEtAutresReglages) {
    Service()->ModifierGenresRessources(TypeGenresRessourcesEx{GX::ProfesseurEx});
    EXPECT_TRUE(DP().GetActivation());
    EXPECT_EQ(DP().GetGenresRessources(), TypeGenresRessourcesEx{GX::ProfesseurEx});
    Service()->ModifierGenresRessources(TypeGenresRessourcesEx());
    EXPECT_FALSE(DP().GetActivation());
    EXPECT_TRUE(DP().GetGenresRessources().EstVide());

    Service()->ModifierActivation(true);
    Service()->ModifierDureeService(3);
    Service()->ModifierRegroupementAutourDP(true);
    Service()->ModifierEspacementMinimumClasse(4);
    Service()->ModifierEspacementMinimumProfesseur(1);
    EXPECT_TRUE(DP().GetActivation());
    EXPECT_EQ(DP().GetDuree(), 3);
    EXPECT_TRUE(DP().GetRegroupementAutourDP());
    EXPECT_EQ(DP().GetEspacementMinimumClasse(), 4);
    EXPECT_EQ(DP().GetEspacementMinimumProfesseur(), 1);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(Refus([&] { Service()->ModifierDebut(2); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Refus([&] { Service()->ModifierActivation(false); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(DP().GetActivation());
}

TEST_F(ServiceDemiPension, ReparationDesReglagesStockes) {
    ASSERT_EQ(FBase.Xi().ParametresTemps->PlacesParHeure(), 2);
    DP().SetEspacementMinimumClasse(5);
    DP().SetEspacementMinimumProfesseur(-1);
    DP().SetActivation(true);
    DP().SetDebut(11);
    DP().SetPlaceDemiJournee(12);
    ReparerParametresDemiPension(FBase.Xi());
    EXPECT_EQ(DP().GetEspacementMinimumClasse(), 2);
    EXPECT_EQ(DP().GetEspacementMinimumProfesseur(), 0);
    EXPECT_EQ(DP().GetPlaceDemiJournee(), 11);

    DP().SetEspacementMinimumClasse(-1);
    DP().SetEspacementMinimumProfesseur(7);
    DP().SetActivation(false);
    DP().SetPlaceDemiJournee(13);
    ReparerParametresDemiPension(FBase.Xi());
    EXPECT_EQ(DP().GetEspacementMinimumClasse(), 0);
    EXPECT_EQ(DP().GetEspacementMinimumProfesseur(), 2);
    EXPECT_EQ(DP().GetPlaceDemiJournee(), 13); // the half-board is off

    // A refusal of the service leaves the setting and raises nothing.
    DP().SetEspacementMinimumClasse(9);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    EXPECT_NO_THROW(ReparerParametresDemiPension(FBase.Xi()));
    EXPECT_EQ(DP().GetEspacementMinimumClasse(), 9);
}

} // namespace servicedemipension_test
} // namespace zv
