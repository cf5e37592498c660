// Week-and-place positions over the time block, the time queries and the hour labels of a base.

#include "queries/time/grilletemps.h"

#include "foundation/time/datetime.h"
#include "model/initialisation.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"

#include <gtest/gtest.h>

namespace zv {
namespace grilletemps_test {

// Monday 31/08/2026 opens week 1; Monday to Saturday of 20 places, labelled from 08h00 every half
// hour.
struct GrilleTemps : ::testing::Test {
    GrilleTemps() {
        InitialiserModele();
        Initialiser(EncodeDate(2026, 8, 31), 2);
    }
    void Initialiser(TDateTime APremiereDate, int32_t APlacesParHeure) {
        TypeValeursTemps valeurs;
        valeurs.PremiereDate = APremiereDate;
        valeurs.PlacesParHeure = APlacesParHeure;
        FTemps.InitialiserTemps(valeurs);
        FLibelles.InitialiserNouvelleBase();
    }

    TParametresTemps FTemps;
    TRequetesParametresTemps FRequetes{&FTemps};
    TParametresLibelleHeure FLibelles{&FTemps};
    TFactoryTypeSemaineEtPlace FFactory{Creer<TGrilleTempsBaseZV>(&FTemps, &FRequetes, &FLibelles).get()};
};

// A date gives its week and the first place of its day; a place gives back its start.
TEST_F(GrilleTemps, SemaineEtPlaceDUneDate) {
    const struct {
        TDateTime Date;
        int32_t Semaine;
        int32_t Place;
    } cas[] = {
        {EncodeDate(2026, 8, 31) + EncodeTime(9, 10, 0, 0).Valeur, 1, 0},
        {EncodeDate(2026, 9, 8), 2, 20},
        {EncodeDate(2026, 9, 12) + EncodeTime(17, 0, 0, 0).Valeur, 2, 100},
        {EncodeDate(2026, 11, 4), 10, 40},
    };
    for (const auto& c : cas) {
        const TypeSemaineEtPlace position = FFactory.GetSemaineEtPlace(c.Date);
        EXPECT_EQ(int32_t(position.Semaine), c.Semaine) << c.Semaine << " " << c.Place;
        EXPECT_EQ(position.Place, c.Place) << c.Semaine << " " << c.Place;
    }
    EXPECT_EQ(FFactory.GetSemaineEtPlace(2, 21).ToDateTime(TypePositionPlage::H_Debut),
              EncodeDate(2026, 9, 8) + EncodeTime(8, 30, 0, 0).Valeur);
    EXPECT_EQ(FFactory.GetSemaineEtPlace(2, 21).ToDateTime(TypePositionPlage::H_Fin),
              EncodeDate(2026, 9, 8) + EncodeTime(9, 0, 0, 0).Valeur);
}

// The positions read the grid as it is now: another first date and hourly places.
TEST_F(GrilleTemps, LaGrilleEstLueAChaqueFois) {
    Initialiser(EncodeDate(2026, 9, 7), 1);
    const TypeSemaineEtPlace position = FFactory.GetSemaineEtPlace(EncodeDate(2026, 9, 8));
    EXPECT_EQ(int32_t(position.Semaine), 1);
    EXPECT_EQ(position.Place, 10);
    EXPECT_EQ(position.ToDateTime(TypePositionPlage::H_Debut), EncodeDate(2026, 9, 8) + EncodeTime(8, 0, 0, 0).Valeur);
}

// Labels exist for 145 places; a place beyond reads as no label, hence midnight.
TEST_F(GrilleTemps, PlaceSansLibelle) {
    Ref<IGrilleTemps> grille = Creer<TGrilleTempsBaseZV>(&FTemps, &FRequetes, &FLibelles);
    EXPECT_EQ(grille->GetHoraire(TypePositionPlage::H_Debut, 0), QStringLiteral("08h00"));
    EXPECT_EQ(grille->GetHoraire(TypePositionPlage::H_Debut, 145), QString());
    EXPECT_EQ(grille->GetHoraire(TypePositionPlage::H_Fin, -1), QString());
    EXPECT_EQ(grille->GetPlacesParSemaine(), 120);
    EXPECT_EQ(grille->PlaceDansLaGrilleEnJourZV(45), TypeJourZV::ZV_Mercredi);
    EXPECT_EQ(grille->GetJoursOuvres(), &FTemps.JoursOuvres());
}

} // namespace grilletemps_test
} // namespace zv
