#include "model/parameters/conversiongrillehoraire.h"

#include "model/parameters/netparametresplacement.h"
#include "model/parameters/parametresplacement.h"

#include <gtest/gtest.h>

namespace zv {
namespace conversiongrillehoraire_test {

// Old grid: Monday to Saturday, 10 hours of 2 places (20 a day, 120 a week). New grid: Monday to
// Friday, 8 hours of 4 places (32 a day).
struct TConversionEssai {
    TParametresTemps Temps;
    TGestionConversionGrilleHoraire Conversion{
        &Temps,
        {TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi},
        8, 32};

    TConversionEssai() {
        Temps.InitialiserTemps(TypeValeursTemps());
        Conversion.AffecterDonneesLues();
        Conversion.AffecterDonneesChoisies();
    }
};

TEST(GestionConversionGrilleHoraire, TheOldGridIsTheOneReadAndTheChosenOneGoesIntoTheBase) {
    TConversionEssai essai;
    EXPECT_EQ(essai.Conversion.PlacesParJourAConvertir(), 20);
    EXPECT_EQ(essai.Conversion.PlacesParHeureAConvertir(), 2);
    EXPECT_EQ(essai.Conversion.NonPlaceAConvertir(), 120);
    EXPECT_TRUE(essai.Conversion.JoursOuvresAConvertir().EstUnJourOuvre(TypeJourZV::ZV_Samedi));
    EXPECT_EQ(essai.Temps.GetPlacesParJour(), 32);
    EXPECT_EQ(essai.Temps.PlacesParHeure(), 4);
    EXPECT_FALSE(essai.Temps.JoursOuvres().EstUnJourOuvre(TypeJourZV::ZV_Samedi));
}

TEST(GestionConversionGrilleHoraire, ConvertirPlace) {
    TConversionEssai essai;
    const struct {
        int32_t Place, Duree;
        bool Resultat;
        int32_t Nouvelle;
    } cas[] = {
        {0, 1, true, 0},      // Monday 08h00
        {21, 1, true, 34},    // Tuesday 08h30: 2 places of the new day, second day
        {15, 1, true, 30},    // Monday 15h30
        {15, 3, false, 0},    // ... would run past the new day
        {19, 1, false, 0},    // the new day ends at 16h00
        {100, 1, false, 0},   // Saturday is no longer worked
        {120, 1, false, 0},   // no place
        {500, 1, false, 0},   // beyond the old week: not a Monday
        {-1, 1, false, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Place);
        int32_t nouvelle = -1;
        EXPECT_EQ(essai.Conversion.ConvertirPlace(c.Place, c.Duree, nouvelle), c.Resultat);
        EXPECT_EQ(nouvelle, c.Nouvelle);
    }
}

TEST(GestionConversionGrilleHoraire, ConvertirPlaceDebutEtPlaceFin) {
    TConversionEssai essai;
    const struct {
        int32_t Debut, Fin;
        bool Resultat;
        int32_t NouveauDebut, NouvelleFin;
    } cas[] = {
        {21, 24, true, 34, 40},    // within Tuesday
        {95, 101, true, 158, 159}, // Friday evening to Saturday: the end moves back to Friday's last place
        {100, 105, false, 100, 105}, // all on Saturday
        {18, 21, true, 32, 34},    // a start past the new day moves to the next morning
        {18, 19, false, 36, 31},   // nothing left of the day; both ends are written all the same
        {10, 20, true, 20, 31},    // an end on the first place of Tuesday closes Monday
        {20, 20, false, 32, 20},    // a lone first place of a day has no end
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Debut);
        int32_t debut = c.Debut, fin = c.Fin;
        EXPECT_EQ(essai.Conversion.ConvertirPlaceDebutEtPlaceFin(debut, fin), c.Resultat);
        EXPECT_EQ(debut, c.NouveauDebut);
        EXPECT_EQ(fin, c.NouvelleFin);
    }
}

TEST(GestionConversionGrilleHoraire, DefaultUnavailabilitiesMoveToTheNewGrid) {
    TConversionEssai essai;
    TParametresIndispoParDefaut indispo;
    indispo.SetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur, {9, 5, 4, 105, 4});
    indispo.SetTableau(TParametresIndispoParDefaut::opVoeuParDefautClasse, {19});
    TNetParametresIndispoParDefaut bloc(nullptr, &indispo);
    bloc.SetConversion(&essai.Conversion);
    bloc.CompleterDonnees();
    // 4-5 as an interval, 5 and 9 alone, Saturday and 17h30 dropped.
    EXPECT_EQ(indispo.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur),
              (TIntegerDynArray{8, 9, 10, 18}));
    EXPECT_TRUE(indispo.GetTableau(TParametresIndispoParDefaut::opVoeuParDefautClasse).isEmpty());
    EXPECT_TRUE(indispo.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautClasse).isEmpty());
}

} // namespace conversiongrillehoraire_test
} // namespace zv
