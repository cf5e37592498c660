// Sets of Integers: changes that count, the callback, the stored form and the conversions of the
// visible hours and sequences when the time grid changes.

#include "preferences/blocks/parametresensembles.h"

#include "foundation/types/version.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/bags/testsupportpreferences.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresensembles_test {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;

const TypeVersion cVersion = TypeVersion::Create({12, 0, 0, 0});

// A grid of AHeures hours a day at APlacesParHeure places an hour.
void Grille(TParametresTemps& ATemps, int32_t AHeures, int32_t APlacesParHeure) {
    ATemps.SetHeuresParJour(AHeures);
    ATemps.SetPlacesParJour(AHeures * APlacesParHeure);
}

TEST(ParametresEnsembleInteger, SeulUnAutreEnsembleCompteEtEstAnnonce) {
    QList<TIntegerDynArray> annonces;
    TParametresUtilisateurEnsembleIntegerAvecNotif heures(
        [&](const TypeEnsembleInteger& AEnsemble) { annonces.append(AEnsemble.Items()); });
    heures.Assign({9, 2, 5, 2});
    EXPECT_EQ(heures.Items(), (TIntegerDynArray{2, 5, 9}));
    EXPECT_TRUE(heures.SontModifies());
    EXPECT_EQ(annonces, (QList<TIntegerDynArray>{{2, 5, 9}}));

    heures.Reset();
    heures.Assign({5, 9, 2});
    EXPECT_FALSE(heures.SontModifies());
    EXPECT_EQ(annonces.size(), 1);
    EXPECT_TRUE(heures.Contains(5));
    EXPECT_FALSE(heures.Contains(4));

    TParametresUtilisateurEnsembleInteger simple;
    simple.Assign({});
    EXPECT_FALSE(simple.SontModifies());
    simple.Assign({1});
    EXPECT_TRUE(simple.SontModifies());
}

TEST(ParametresEnsembleInteger, FormeStockeeOctetPourOctet) {
    TParametresUtilisateurEnsembleInteger ensemble;
    ensemble.Assign({9, 5, 2});
    TMemoryStream flux;
    ensemble.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), OctetsGoldenPreferences("ensembleinteger.hex").toHex());

    // Reading replaces the set without marking it.
    TParametresUtilisateurEnsembleInteger relu;
    relu.Assign({1, 100});
    relu.Reset();
    TMemoryStream lecture(OctetsGoldenPreferences("ensembleinteger.hex"));
    relu.Lire(FormateurPreferences(&lecture).get(), cVersion);
    EXPECT_EQ(relu.Items(), (TIntegerDynArray{2, 5, 9}));
    EXPECT_FALSE(relu.SontModifies());
    EXPECT_EQ(lecture.GetPosition(), lecture.GetSize());
}

TEST(ParametresEnsembleInteger, FluxEndommageNeChangeRien) {
    const QByteArray golden = OctetsGoldenPreferences("ensembleinteger.hex");
    const QByteArray cas[] = {golden.left(golden.size() - 1), golden.left(2), test::Hex("FFFFFF7F01000000")};
    for (const QByteArray& octets : cas) {
        TParametresUtilisateurEnsembleInteger ensemble;
        ensemble.Assign({7});
        TMemoryStream flux(octets);
        EXPECT_EQ(test::MessageDe([&] { ensemble.Lire(FormateurPreferences(&flux).get(), cVersion); }),
                  QStringLiteral("Erreur de lecture du flux"))
            << octets.toHex().constData();
        EXPECT_EQ(ensemble.Items(), (TIntegerDynArray{7}));
    }
}

TEST(ParametresEnsembleInteger, HeuresVisiblesSuiventLesPlacesParHeure) {
    TParametresTemps temps;
    Grille(temps, 10, 4);
    int annonces = 0;
    TParametresUtilisateurHoraire heures([&](const TypeEnsembleInteger&) { ++annonces; });
    heures.Assign({2, 5});
    heures.Reset();
    annonces = 0;

    heures.ConvertirPlaceParheure(temps, 2);
    EXPECT_EQ(heures.Items(), (TIntegerDynArray{4, 10}));
    EXPECT_FALSE(heures.SontModifies());
    EXPECT_EQ(annonces, 0);

    // The same grid changes nothing; fewer places per hour merge the places of one hour.
    heures.ConvertirPlaceParheure(temps, 4);
    EXPECT_EQ(heures.Items(), (TIntegerDynArray{4, 10}));
    heures.Assign({4, 5, 10});
    Grille(temps, 10, 2);
    heures.ConvertirPlaceParheure(temps, 4);
    EXPECT_EQ(heures.Items(), (TIntegerDynArray{2, 5}));
    // A former grid without places per hour cannot be converted from.
    heures.ConvertirPlaceParheure(temps, 0);
    EXPECT_EQ(heures.Items(), (TIntegerDynArray{2, 5}));
}

TEST(ParametresEnsembleInteger, SequencesAuDelaDesHeuresDuJourRetirees) {
    TParametresTemps temps;
    Grille(temps, 8, 2);
    TParametresUtilisateurSequence sequences;
    sequences.Assign({0, 3, 7, 8, 11});
    sequences.Reset();
    sequences.ConvertirPlaceParheure(temps);
    EXPECT_EQ(sequences.Items(), (TIntegerDynArray{0, 3, 7}));
    EXPECT_FALSE(sequences.SontModifies());
}

} // namespace parametresensembles_test
} // namespace zv
