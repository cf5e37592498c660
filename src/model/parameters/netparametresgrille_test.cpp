#include "model/parameters/netparametresgrille.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/testsupportparametres.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QtEndian>

#include <gtest/gtest.h>

namespace zv {
namespace netparametresgrille_test {

using namespace testsupportparametres;

// 2 places a day, 1 hour.
void PetiteGrille(TParametresTemps& ATemps) {
    TypeValeursTemps valeurs;
    valeurs.PremiereDate = TDateTime(44928);
    valeurs.HeuresParJour = 1;
    ATemps.InitialiserTemps(valeurs);
    ATemps.SetDateMajSMS(TDateTime(45000.5));
}

TEST(NetParametresGrille, TimeBlockBytesAndRoundTrip) {
    TParametresTemps temps;
    PetiteGrille(temps);
    temps.SetClotureAutomatique(true);
    temps.SetDomaineVerrouillage(TypeDomaine::DeValeur(0x0000000000000006ull));
    TNetParametresTemps bloc(nullptr, &temps);
    const QByteArray attendu = TOctets()
                                   .Chaine("TPS")
                                   .Double(44928)
                                   .Valeur(int64_t(6))
                                   .Octet(1)
                                   .Valeur(uint32_t(126))
                                   .Double(45000.5)
                                   .Valeur(uint32_t(2))
                                   .Valeur(uint32_t(1))
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    TParametresTemps relu;
    TNetParametresTemps blocRelu(nullptr, &relu);
    Lire(blocRelu, attendu);
    EXPECT_EQ(relu.GetPremiereDate(), TDateTime(44928));
    EXPECT_EQ(relu.GetDomaineVerrouillage(), temps.GetDomaineVerrouillage());
    EXPECT_TRUE(relu.GetClotureAutomatique());
    EXPECT_EQ(relu.JoursOuvres().GetValeur().Octet, 126);
    EXPECT_EQ(relu.GetDateMajSMS(), TDateTime(45000.5));
    EXPECT_EQ(Ecrire(blocRelu), attendu);
}

TEST(NetParametresGrille, GridsThatBreakTheArithmeticAreRefused) {
    struct TCas {
        uint32_t Places, Heures;
    };
    for (const TCas cas : {TCas{20, 0}, TCas{5, 10}, TCas{122, 2}, TCas{146, 10}, TCas{0xFFFFFFFF, 1}}) {
        TParametresTemps temps;
        PetiteGrille(temps);
        TNetParametresTemps bloc(nullptr, &temps);
        const QByteArray octets = TOctets()
                                      .Chaine("TPS")
                                      .Double(1)
                                      .Valeur(int64_t(0))
                                      .Octet(0)
                                      .Valeur(uint32_t(126))
                                      .Double(1)
                                      .Valeur(cas.Places)
                                      .Valeur(cas.Heures)
                                      .Octets;
        TMemoryStream flux(octets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        EXPECT_THROW(bloc.Lire(formateur), EExceptionLectureFichier) << cas.Places << "/" << cas.Heures;
        EXPECT_EQ(temps.GetPlacesParJour(), 2);
        EXPECT_EQ(temps.GetPremiereDate(), TDateTime(44928));
    }
}

TEST(NetParametresGrille, HourLabelBytesRoundTrip) {
    TParametresTemps temps;
    PetiteGrille(temps);
    TParametresLibelleHeure libelles(&temps);
    libelles.InitialiserNouvelleBase();
    TNetParametresLibelleHeure bloc(nullptr, &libelles);
    // Place 0 starts on the hour, place 1 ends on it.
    const QByteArray attendu = TOctets()
                                   .Chaine("LIBH")
                                   .Chaine("08h00").Octet(1).Octet(1).Octet(1).Octet(1)
                                   .Chaine("08h30").Octet(0).Octet(0).Octet(0).Octet(0)
                                   .Chaine("08h30").Octet(0).Octet(0).Octet(0).Octet(0)
                                   .Chaine("09h00").Octet(1).Octet(1).Octet(1).Octet(1)
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    TParametresLibelleHeure relus(&temps);
    TNetParametresLibelleHeure blocRelu(nullptr, &relus);
    Lire(blocRelu, attendu);
    EXPECT_EQ(Ecrire(blocRelu), attendu);
}

TEST(NetParametresGrille, OldHourLabelsReadByTheirVersion) {
    TParametresTemps temps;
    PetiteGrille(temps);
    TParametresLibelleHeure libelles(&temps);
    TNetParametresLibelleHeure bloc(nullptr, &libelles);
    bloc.SetVersionLecture(TypeVersion::Create({9, 5, 0, 0}));
    // 9.x: screen flag, print flag.
    Lire(bloc, TOctets()
                   .Chaine("LIBH")
                   .ChaineCourte(" 07h00 ").Octet(1).Octet(0)
                   .ChaineCourte("").Octet(0).Octet(1)
                   .ChaineCourte("07h30").Octet(0).Octet(1)
                   .ChaineCourte("08h00").Octet(1).Octet(0)
                   .Octets);
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Debut, 0), QStringLiteral("07h00"));
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Fin, 0), QStringLiteral("00h00"));
    EXPECT_FALSE(libelles.GetVisible(vlEcranQrx, TypePositionPlage::H_Debut, 1));
    EXPECT_FALSE(libelles.GetVisible(vlEcranPlanning, TypePositionPlage::H_Debut, 1));
    EXPECT_TRUE(libelles.GetVisible(vlImpressionQrx, TypePositionPlage::H_Debut, 1));
    EXPECT_TRUE(libelles.GetVisible(vlImpressionPlanning, TypePositionPlage::H_Debut, 1));
    // The end flags follow the next start; the last end is shown.
    EXPECT_FALSE(libelles.GetVisible(vlEcranQrx, TypePositionPlage::H_Fin, 0));
    EXPECT_TRUE(libelles.GetVisible(vlImpressionQrx, TypePositionPlage::H_Fin, 0));
    EXPECT_TRUE(libelles.GetVisible(vlEcranQrx, TypePositionPlage::H_Fin, 1));

    // 10.x and 11.x: the four flags.
    TParametresLibelleHeure libelles10(&temps);
    TNetParametresLibelleHeure bloc10(nullptr, &libelles10);
    bloc10.SetVersionLecture(TypeVersion::Create({11, 0, 2}));
    Lire(bloc10, TOctets()
                     .Chaine("LIBH")
                     .ChaineCourte("07h00").Octet(1).Octet(0).Octet(0).Octet(1)
                     .ChaineCourte("07h30").Octet(0).Octet(0).Octet(0).Octet(0)
                     .ChaineCourte("07h30").Octet(0).Octet(1).Octet(1).Octet(0)
                     .ChaineCourte("08h00").Octet(1).Octet(1).Octet(1).Octet(1)
                     .Octets);
    EXPECT_EQ(libelles10.GetHoraire(TypePositionPlage::H_Debut, 1), QStringLiteral("07h30"));
    EXPECT_TRUE(libelles10.GetVisible(vlEcranPlanning, TypePositionPlage::H_Debut, 1));
    EXPECT_FALSE(libelles10.GetVisible(vlEcranQrx, TypePositionPlage::H_Debut, 1));
}

TEST(NetParametresGrille, HourLabelsOfAFinerGridKeepTheOldHoursAndHalfHours) {
    // New grid: 2 hours of 4 places; old: 1 hour of 2 places from 07h00.
    TParametresTemps temps;
    TypeValeursTemps valeurs;
    valeurs.HeuresParJour = 1;
    temps.InitialiserTemps(valeurs);
    TGestionConversionGrilleHoraire conversion(&temps, temps.JoursOuvres().GetValeur(), 2, 8);
    conversion.AffecterDonneesLues();
    conversion.AffecterDonneesChoisies();
    TParametresLibelleHeure libelles(&temps);
    libelles.InitialiserNouvelleBase();
    TNetParametresLibelleHeure bloc(nullptr, &libelles);
    bloc.SetConversion(&conversion);
    Lire(bloc, TOctets()
                   .Chaine("LIBH")
                   .Chaine("07h00").Octet(1).Octet(1).Octet(1).Octet(1)
                   .Chaine("07h30").Octet(0).Octet(0).Octet(0).Octet(0)
                   .Chaine("07h30").Octet(0).Octet(0).Octet(0).Octet(0)
                   .Chaine("08h00").Octet(1).Octet(1).Octet(1).Octet(1)
                   .Octets);
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Debut, 0), QStringLiteral("07h00"));
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Fin, 1), QStringLiteral("07h30"));
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Debut, 2), QStringLiteral("07h30"));
    // The second hour is regenerated from the end of place 3.
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Debut, 4), QStringLiteral("09h00"));
    EXPECT_EQ(libelles.GetHoraire(TypePositionPlage::H_Fin, 8), QStringLiteral("10h15"));
    EXPECT_TRUE(libelles.GetVisible(vlEcranQrx, TypePositionPlage::H_Debut, 4));
    EXPECT_FALSE(libelles.GetVisible(vlEcranQrx, TypePositionPlage::H_Debut, 5));
}

TEST(NetParametresGrille, SequenceLabelBytesAndOldLayout) {
    TParametresTemps temps;
    PetiteGrille(temps);
    temps.SetHeuresParJour(2);
    temps.SetPlacesParJour(4);
    TParametresLibelleSequence sequences(&temps);
    sequences.InitialiserNouvelleBase();
    TNetParametresLibelleSequence bloc(nullptr, &sequences);
    const QByteArray attendu = TOctets()
                                   .Chaine("LIBS")
                                   .Chaine("1").Octet(1).Octet(1).Octet(1).Octet(1)
                                   .Chaine("2").Octet(1).Octet(1).Octet(1).Octet(1)
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    TParametresLibelleSequence anciennes(&temps);
    TNetParametresLibelleSequence blocAncien(nullptr, &anciennes);
    blocAncien.SetVersionLecture(TypeVersion::Create({11, 5}));
    Lire(blocAncien, TOctets()
                         .Chaine("LIBS")
                         .ChaineCourte(" M1").Octet(1).Octet(0).Octet(1).Octet(0)
                         .ChaineCourte("").Octet(0).Octet(0).Octet(0).Octet(1)
                         .Octets);
    // Sequence labels are not normalised.
    EXPECT_EQ(anciennes.GetHoraire(0), QStringLiteral(" M1"));
    EXPECT_EQ(anciennes.GetHoraire(1), QString());
    EXPECT_EQ(anciennes.HeuresVisibles(vlImpressionPlanning), TIntegerDynArray{1});
}

} // namespace netparametresgrille_test
} // namespace zv
