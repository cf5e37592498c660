// The calculation settings: their modified mark, their two announced changes, the permission on
// locked courses, and their stored form.

#include "preferences/user/parametresutilisateurcalculateur.h"

#include "foundation/serialisation/flux.h"
#include "foundation/types/version.h"
#include "preferences/bags/testsupportpreferences.h"
#include "records/database/evenementutilitaire.h"
#include "records/database/publisherstd.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresutilisateurcalculateur_test {

using test::FormateurPreferences;
using A = TypeAutorisationModifCoursVerrouilles;

class TPublisherEssai : public TPublisherStd {
public:
    bool EvenementsSuspendus() override { return false; }
};

// Two Booleans, the nine weightings (Integers), the permission (a Cardinal).
const QByteArray cOctetsParDefaut = QByteArray::fromHex(
    "0000"
    "0a000000" "1e000000" "f6ffffff" "f6ffffff" "32000000" "00000000" "0f000000" "32000000" "f6ffffff"
    "01000000");

TEST(ParametresUtilisateurCalculateur, MarqueSeulementUnChangement) {
    TParametresUtilisateurCalculateur calculateur(nullptr);
    calculateur.SetPonderationsCalculateur(TParametresUtilisateurCalculateur::PonderationsParDefaut());
    calculateur.SetFractionnerCoursFixes(false);
    calculateur.SetPonderationCalculateur(9, 1); // no such weighting
    EXPECT_FALSE(calculateur.SontModifies());
    TypePonderationsCalculateur ponderations = TParametresUtilisateurCalculateur::PonderationsParDefaut();
    ponderations[8] = 7;
    calculateur.SetPonderationsCalculateur(ponderations);
    EXPECT_TRUE(calculateur.SontModifies());
    EXPECT_EQ(calculateur.PonderationCalculateur(int(TypeGenrePonderationCalculateur::RegroupementMatiere)), 7);
}

TEST(ParametresUtilisateurCalculateur, LeVerrouillageSelonLaPermission) {
    struct TCas {
        A FAutorisation;
        bool FMonoSelection, FMultiSelection;
    };
    TParametresUtilisateurCalculateur calculateur(nullptr);
    for (const TCas& cas : {TCas{A::AMC_EnMonoSelection, false, true}, TCas{A::AMC_Jamais, true, true},
                            TCas{A::AMC_Toujours, false, false}}) {
        calculateur.SetAutorisationModifCoursVerrouilles(cas.FAutorisation);
        EXPECT_EQ(calculateur.LeVerrouillageEstActif(true), cas.FMonoSelection) << int(cas.FAutorisation);
        EXPECT_EQ(calculateur.LeVerrouillageEstActif(false), cas.FMultiSelection) << int(cas.FAutorisation);
    }
}

TEST(ParametresUtilisateurCalculateur, DeuxSettersPublientMemeSansChangement) {
    TPublisherEssai publisher;
    struct TAbonne {
        int FNombre = 0;
        void Recevoir(TPublisher*, std::span<const QString>, void*) { ++FNombre; }
    } jourFerie, autorisation;
    using E = TypeEvemementParametreUtilisateur;
    const auto chemin = [](E AEvenement) {
        return TEvenementUtilitaire::EvenementParametreUtilisateur(AEvenement, TypeOperation::cNotifGenerique);
    };
    publisher.Abonner(CallbackNotification<&TAbonne::Recevoir>(&jourFerie), chemin(E::cPlacementSurJourFerie));
    publisher.Abonner(CallbackNotification<&TAbonne::Recevoir>(&autorisation),
                      chemin(E::cAutorisationModifCoursVerrouilles));
    TParametresUtilisateurCalculateur calculateur(&publisher);
    calculateur.SetPlacementSurJourFerie(false);
    calculateur.SetAutorisationModifCoursVerrouilles(A::AMC_EnMonoSelection);
    EXPECT_FALSE(calculateur.SontModifies());
    calculateur.SetFractionnerCoursFixes(true);
    calculateur.SetPonderationCalculateur(0, 3);
    EXPECT_EQ(jourFerie.FNombre, 1);
    EXPECT_EQ(autorisation.FNombre, 1);
}

TEST(ParametresUtilisateurCalculateur, FormeStockee) {
    TMemoryStream flux;
    TParametresUtilisateurCalculateur(nullptr).Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets(), cOctetsParDefaut);

    TPublisherEssai publisher;
    struct TAbonne {
        int FNombre = 0;
        void Recevoir(TPublisher*, std::span<const QString>, void*) { ++FNombre; }
    } abonne;
    publisher.AbonnerATout(CallbackNotification<&TAbonne::Recevoir>(&abonne));
    TParametresUtilisateurCalculateur source(&publisher);
    source.SetPlacementSurJourFerie(true);
    source.SetPonderationCalculateur(4, -3);
    source.SetAutorisationModifCoursVerrouilles(A::AMC_Toujours);
    TMemoryStream copie;
    source.Ecrire(FormateurPreferences(&copie).get());
    copie.SetPosition(0);
    const int publications = abonne.FNombre;
    TParametresUtilisateurCalculateur relu(&publisher);
    relu.Lire(FormateurPreferences(&copie).get(), TypeVersion::Create({12, 0, 2}));
    EXPECT_TRUE(relu.PlacementSurJourFerie());
    EXPECT_EQ(relu.PonderationsCalculateur(), source.PonderationsCalculateur());
    EXPECT_EQ(relu.AutorisationModifCoursVerrouilles(), A::AMC_Toujours);
    EXPECT_FALSE(relu.SontModifies());
    EXPECT_EQ(abonne.FNombre, publications);

    // A permission outside its enumeration, or a short block, changes nothing.
    const QByteArray horsEnumeration = cOctetsParDefaut.left(cOctetsParDefaut.size() - 4) + QByteArray::fromHex("03000000");
    for (const QByteArray& abime : {horsEnumeration, cOctetsParDefaut.left(20)}) {
        TMemoryStream entree(abime);
        EXPECT_ANY_THROW(relu.Lire(FormateurPreferences(&entree).get(), TypeVersion::Create({12, 0, 2})));
        EXPECT_TRUE(relu.PlacementSurJourFerie());
        EXPECT_EQ(relu.AutorisationModifCoursVerrouilles(), A::AMC_Toujours);
    }
}

} // namespace parametresutilisateurcalculateur_test
} // namespace zv
