// Days shown: always working days, refused when none is, and stored as one byte from 12.0.

#include "preferences/blocks/parametresjours.h"

#include "foundation/types/version.h"
#include "preferences/bags/testsupportpreferences.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresjours_test {

using test::FormateurPreferences;
using J = TypeJourZV;

const TypeEnsembleJoursZV cLundiAVendredi{J::ZV_Lundi, J::ZV_Mardi, J::ZV_Mercredi, J::ZV_Jeudi, J::ZV_Vendredi};

struct Jours : ::testing::Test {
    Jours() : FJours(&FOuvres) { FOuvres.SetValeur(cLundiAVendredi); }

    TJoursOuvres FOuvres;
    TParametresUtilisateurJours FJours;
};

TEST_F(Jours, SeulsLesJoursOuvresSontRetenus) {
    FJours.SetValeur({J::ZV_Lundi, J::ZV_Dimanche});
    EXPECT_TRUE(FJours.GetValeur() == (TypeEnsembleJoursZV{J::ZV_Lundi}));
    EXPECT_TRUE(FJours.SontModifies());

    // No working day: refused.
    FJours.Reset();
    FJours.SetValeur({J::ZV_Samedi, J::ZV_Dimanche});
    EXPECT_TRUE(FJours.GetValeur() == (TypeEnsembleJoursZV{J::ZV_Lundi}));
    EXPECT_FALSE(FJours.SontModifies());

    // The same days again leave the mark as it is, set or not.
    FJours.SetValeur({J::ZV_Lundi});
    EXPECT_FALSE(FJours.SontModifies());
    FJours.SetValeur({J::ZV_Mardi});
    FJours.SetValeur({J::ZV_Mardi});
    EXPECT_TRUE(FJours.SontModifies());
}

TEST_F(Jours, UnOctetDepuisLaVersion12) {
    FJours.SetValeur({J::ZV_Lundi, J::ZV_Mercredi});
    TMemoryStream flux;
    FJours.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets().toHex(), test::Hex("0A").toHex());

    struct Cas {
        const char* FOctets;
        std::vector<uint8_t> FVersion;
        TypeEnsembleJoursZV FLu;
        int64_t FLus;
    };
    const Cas cas[] = {
        {"06", {12, 0, 0, 0}, {J::ZV_Lundi, J::ZV_Mardi}, 1},
        // Only a Sunday, not worked: the working days.
        {"80", {12, 0, 0, 0}, cLundiAVendredi, 1},
        {"C1", {12, 1}, cLundiAVendredi, 1},
        {"06", {11, 9, 9, 9}, {J::ZV_Mercredi}, 0},
        {"06", {12, 0, 0}, {J::ZV_Mercredi}, 0},
    };
    for (const Cas& c : cas) {
        TParametresUtilisateurJours jours(&FOuvres);
        jours.SetValeur({J::ZV_Mercredi});
        jours.Reset();
        TMemoryStream lecture(test::Hex(c.FOctets));
        jours.Lire(FormateurPreferences(&lecture).get(), TypeVersion::Create(c.FVersion));
        EXPECT_TRUE(jours.GetValeur() == c.FLu) << c.FOctets << " " << int(jours.GetValeur().Octet);
        EXPECT_EQ(lecture.GetPosition(), c.FLus) << c.FOctets;
        EXPECT_FALSE(jours.SontModifies());
    }

    TMemoryStream vide;
    EXPECT_EQ(test::MessageDe([&] { FJours.Lire(FormateurPreferences(&vide).get(), TypeVersion::Create({12, 0, 0, 0})); }),
              QStringLiteral("Erreur de lecture du flux"));
}

} // namespace parametresjours_test
} // namespace zv
