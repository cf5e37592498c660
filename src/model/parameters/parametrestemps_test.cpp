#include "model/parameters/parametreslibelles.h"
#include "model/parameters/testsupportparametres.h"

#include "foundation/time/calendrier.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametrestemps_test {

// 2 January 2023 is a Monday.
const TDateTime cLundi = EncodeDate(2023, 1, 2);

TypeValeursTemps ValeursEssai(uint32_t AJours = 126) {
    TypeValeursTemps valeurs;
    valeurs.PremiereDate = cLundi;
    valeurs.JoursOuvres = AJours;
    return valeurs;
}

TEST(ParametresTemps, ANewBaseGridAndItsDerivedValues) {
    TParametresTemps temps;
    temps.InitialiserTemps(ValeursEssai());
    const TRequetesParametresTemps requetes(&temps);
    EXPECT_EQ(temps.GetPlacesParJour(), 20);
    EXPECT_EQ(temps.GetHeuresParJour(), 10);
    EXPECT_EQ(temps.PlacesParHeure(), 2);
    EXPECT_EQ(temps.NombrePlacesParSemaine(), 120);
    EXPECT_EQ(temps.DernierePlaceSemaine(), 119);
    EXPECT_EQ(temps.DernierePlaceJour(), 19);
    EXPECT_EQ(temps.NombreMotsPlacesSemaine(), 4);
    EXPECT_EQ(requetes.JourDePlace(0), TypeJourZV::ZV_Lundi);
    EXPECT_EQ(requetes.JourDePlace(20), TypeJourZV::ZV_Mardi);
    EXPECT_EQ(requetes.JourDePlace(120), TypeJourZV::ZV_Lundi);
    EXPECT_EQ(requetes.NombrePlacesDeMinutes(90), 3);
    EXPECT_EQ(requetes.NombrePlacesDeMinutes(89), 2);
    EXPECT_EQ(temps.DerniereDate(), cLundi + 362);
    EXPECT_EQ(temps.DateFinDerniereSemaine(), cLundi + 363);
    EXPECT_EQ(temps.DateCouranteDansAnnee(cLundi - 0.5), cLundi);
    EXPECT_EQ(temps.DateCouranteDansAnnee(cLundi + 362.9), cLundi + 362);
    EXPECT_EQ(temps.DateCouranteDansAnnee(cLundi + 10.25), cLundi + 10.25);

    // Monday to Friday; a first date on a Wednesday still counts from its week.
    temps.InitialiserTemps(ValeursEssai(0b0111110));
    EXPECT_EQ(temps.DerniereDate(), cLundi + 361);
    temps.SetPremiereDate(cLundi + 2);
    EXPECT_EQ(temps.DerniereDate(), cLundi + 2 + 2 + 357);
}

TEST(ParametresTemps, PlacesFallOnTheirWorkingDayWhenMondayIsNotWorked) {
    TParametresTemps temps;
    // Tuesday to Saturday.
    temps.InitialiserTemps(ValeursEssai(0b1111100));
    const TRequetesParametresTemps requetes(&temps);
    EXPECT_EQ(requetes.JourDePlace(0), TypeJourZV::ZV_Mardi);
    EXPECT_EQ(requetes.JourDePlace(45), TypeJourZV::ZV_Jeudi);
    EXPECT_EQ(requetes.JourDePlace(99), TypeJourZV::ZV_Samedi);
}

TEST(ParametresTemps, BrokenGridsAnswerZeroInsteadOfDividingByZero) {
    TParametresTemps temps;
    temps.InitialiserTemps(ValeursEssai());
    const TRequetesParametresTemps requetes(&temps);
    temps.SetHeuresParJour(0);
    EXPECT_EQ(temps.PlacesParHeure(), 0);
    EXPECT_EQ(requetes.NombrePlacesDeMinutes(90), 0);
    temps.SetHeuresParJour(1);
    temps.SetPlacesParJour(61);
    EXPECT_EQ(requetes.NombrePlacesDeMinutes(90), 0);
}

TEST(ParametresLibelles, ANewBaseLabelsAndTheirRegeneration) {
    TParametresTemps temps;
    temps.InitialiserTemps(ValeursEssai());
    TParametresLibelleHeure heures(&temps);
    heures.InitialiserNouvelleBase();
    const TLibellesPlages plages = heures.LibellesPlages();
    ASSERT_EQ(plages.Debut.size(), 20);
    EXPECT_EQ(plages.Debut.first(), QStringLiteral("08h00"));
    EXPECT_EQ(plages.Debut.last(), QStringLiteral("17h30"));
    EXPECT_EQ(plages.Fin.first(), QStringLiteral("08h30"));
    EXPECT_EQ(plages.Fin.last(), QStringLiteral("18h00"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Debut, 20), QStringLiteral("18h00"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Fin, 20), QStringLiteral("18h30"));
    EXPECT_TRUE(heures.GetVisible(vlImpressionPlanning, TypePositionPlage::H_Debut, 2));
    EXPECT_FALSE(heures.GetVisible(vlImpressionPlanning, TypePositionPlage::H_Debut, 3));
    EXPECT_TRUE(heures.GetVisible(vlEcranQrx, TypePositionPlage::H_Fin, 3));
    EXPECT_EQ(heures.PlacesVisibles(vlEcranQrx).size(), 10);
    EXPECT_FALSE(heures.HorairesIncomplets());

    heures.GenererHoraires(10, QStringLiteral("14h"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Fin, 9), QStringLiteral("13h00"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Debut, 10), QStringLiteral("14h00"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Fin, 10), QStringLiteral("14h30"));
    heures.GenererHoraires(18, QStringLiteral("23h30"));
    EXPECT_EQ(heures.GetHoraire(TypePositionPlage::H_Debut, 19), QStringLiteral("00h00"));
    EXPECT_TRUE(heures.HorairesIncomplets());
    heures.GenererHoraires(0, QStringLiteral("8h"));
    heures.SetHoraire(TypePositionPlage::H_Fin, 4, QString());
    EXPECT_TRUE(heures.HorairesIncomplets());

    TParametresLibelleSequence sequences(&temps);
    sequences.InitialiserNouvelleBase();
    EXPECT_EQ(sequences.LibellesSequences(),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(sequences.HeuresVisibles(vlImpressionQrx).size(), 10);
}

TEST(ParametresLibelles, AligningEndFlagsFollowsTheNextStart) {
    TParametresTemps temps;
    temps.InitialiserTemps(ValeursEssai());
    TParametresLibelleHeure heures(&temps);
    heures.SetVisible(vlEcranPlanning, TypePositionPlage::H_Debut, 5, true);
    heures.SetVisible(vlEcranPlanning, TypePositionPlage::H_Fin, 7, true);
    heures.AlignerVisibilitesFin();
    EXPECT_TRUE(heures.GetVisible(vlEcranPlanning, TypePositionPlage::H_Debut, 0));
    EXPECT_TRUE(heures.GetVisible(vlEcranPlanning, TypePositionPlage::H_Fin, 4));
    EXPECT_FALSE(heures.GetVisible(vlEcranPlanning, TypePositionPlage::H_Fin, 7));
    EXPECT_TRUE(heures.GetVisible(vlEcranPlanning, TypePositionPlage::H_Fin, 19));
    EXPECT_EQ(LibelleGenreLibelleGrille(TypeGenreLibelleGrille::glg_Sequence), QStringLiteral("Séquence"));
}

TEST(ParametresTemps, AnInnerRollbackRestoresTheInnerStartWorkingDaysIncluded) {
    testsupportparametres::TBaseTransEssai transactions;
    TParametresTemps temps;
    temps.InitialiserTemps(ValeursEssai());
    temps.SetSourceTransactions(&transactions);
    transactions.DebuterTransaction(false);
    temps.SetPlacesParJour(24);
    transactions.DebuterTransaction(false);
    temps.SetPlacesParJour(30);
    temps.JoursOuvres().SetValeur(TypeEnsembleJoursZV{TypeJourZV::ZV_Lundi});
    transactions.Annuler();
    EXPECT_EQ(temps.GetPlacesParJour(), 24);
    EXPECT_EQ(temps.JoursOuvres().GetValeur().Octet, 126);
    transactions.Annuler();
    EXPECT_EQ(temps.GetPlacesParJour(), 20);
}

} // namespace parametrestemps_test
} // namespace zv
