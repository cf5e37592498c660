#include "preferences/bags/proprietesavecetats.h"

#include "preferences/bags/testsupportpreferences.h"
#include "records/properties/sauvegardeurtlv.h"

#include <gtest/gtest.h>

namespace zv {
namespace proprietesavecetats_test {

using test::FormateurPreferences;
using test::OctetsGoldenPreferences;

TEST(ProprietesAvecEtats, PropreALaCreationModifieApresAjoutPropreApresReset) {
    TProprietesAvecEtats sac;
    EXPECT_FALSE(sac.SontModifies());
    sac.Ajouter(QStringLiteral("HauteurFenetre"), int32_t(400));
    EXPECT_TRUE(sac.SontModifies());
    sac.Reset();
    EXPECT_FALSE(sac.SontModifies());
    EXPECT_EQ(sac.Get(QStringLiteral("HauteurFenetre"), int32_t(0)), 400);
}

TEST(ProprietesAvecEtats, ChaqueChangementDeLaListeMarqueLeSac) {
    struct TCas {
        const char* Nom;
        std::function<void(TProprietesAvecEtats&)> Changement;
        bool Modifie;
    };
    const TCas cas[] = {
        {"same value assigned again", [](TProprietesAvecEtats& s) { s.Affecter(QStringLiteral("Tri"), int32_t(2)); }, true},
        {"removal", [](TProprietesAvecEtats& s) { s.Supprimer(QStringLiteral("Tri"), false); }, true},
        {"removal of an absent name", [](TProprietesAvecEtats& s) { s.Supprimer(QStringLiteral("Absent"), false); }, false},
        {"emptied", [](TProprietesAvecEtats& s) { s.Vider(); }, true},
        {"new nested bag", [](TProprietesAvecEtats& s) { s.Ajouter(QStringLiteral("Colonnes.Largeur"), int32_t(5)); }, true},
        {"read only", [](TProprietesAvecEtats& s) { (void)s.Get(QStringLiteral("Tri"), int32_t(0)); }, false},
        {"refused duplicate", [](TProprietesAvecEtats& s) {
             EXPECT_ANY_THROW(s.Ajouter(QStringLiteral("Tri"), int32_t(3)));
         }, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TProprietesAvecEtats sac;
        sac.Ajouter(QStringLiteral("Tri"), int32_t(2));
        sac.Reset();
        c.Changement(sac);
        EXPECT_EQ(sac.SontModifies(), c.Modifie);
        sac.Reset();
        sac.Affecter(QStringLiteral("Tri"), int32_t(2));
        EXPECT_TRUE(sac.SontModifies()) << "assigning twice marks the bag each time";
    }
}

TEST(ProprietesAvecEtats, LaLectureMarqueLeSac) {
    TMemoryStream flux;
    TProprietes source;
    source.Ajouter(QStringLiteral("CumulerListe"), true);
    TSauvegardeurTLV::EcrireTLV(&source, &flux);
    flux.SetPosition(0);
    TProprietesAvecEtats sac;
    TSauvegardeurTLV::LireTLV(sac, &flux);
    EXPECT_TRUE(sac.SontModifies());
    EXPECT_TRUE(sac.Get(QStringLiteral("CumulerListe"), false));
}

TEST(ParametresUtilisateurProprietesAvecEtats, EcritLeSacSeulEtLeRelit) {
    TParametresUtilisateurAffPeriodeNotationParPromo bloc;
    EXPECT_FALSE(bloc.SontModifies());
    EXPECT_EQ(bloc.ColonneTri(), 0);
    bloc.SetColonneTri(3);
    EXPECT_TRUE(bloc.SontModifies());

    TMemoryStream flux;
    bloc.Ecrire(FormateurPreferences(&flux).get());
    EXPECT_EQ(flux.Octets(), OctetsGoldenPreferences("periodenotationparpromo.hex"));

    TParametresUtilisateurAffPeriodeNotationParPromo relu;
    flux.SetPosition(0);
    relu.Lire(FormateurPreferences(&flux).get(), TypeVersion::Create({12, 0, 1}));
    EXPECT_EQ(flux.GetPosition(), flux.GetSize());
    EXPECT_EQ(relu.ColonneTri(), 3);
    EXPECT_TRUE(relu.SontModifies());
    relu.Reset();
    EXPECT_FALSE(relu.SontModifies());
    EXPECT_EQ(relu.ColonneTri(), 3);
}

TEST(ParametresUtilisateurProprietesAvecEtats, VersionAnterieureNeLitRien) {
    TMemoryStream flux(OctetsGoldenPreferences("periodenotationparpromo.hex"));
    TParametresUtilisateurAffPeriodeNotationParPromo bloc;
    for (const auto& numeros : {std::vector<uint8_t>{10, 9, 9}, std::vector<uint8_t>{10}}) {
        bloc.Lire(FormateurPreferences(&flux).get(), TypeVersion::Create(numeros));
        EXPECT_EQ(flux.GetPosition(), 0);
        EXPECT_EQ(bloc.ColonneTri(), 0);
        EXPECT_FALSE(bloc.SontModifies());
    }
    bloc.Lire(FormateurPreferences(&flux).get(), TypeVersion::Create({11, 0, 0}));
    EXPECT_EQ(bloc.ColonneTri(), 3);
}

TEST(ParametresUtilisateurProprietesAvecEtats, FluxTronqueLeveSansRienChanger) {
    const QByteArray golden = OctetsGoldenPreferences("periodenotationparpromo.hex");
    TParametresUtilisateurAffPeriodeNotationParPromo bloc;
    bloc.SetColonneTri(7);
    bloc.Reset();
    for (qsizetype taille : {qsizetype(0), qsizetype(5), golden.size() - 1}) {
        SCOPED_TRACE(taille);
        TMemoryStream flux(golden.left(taille));
        try {
            bloc.Lire(FormateurPreferences(&flux).get(), TypeVersion::Create({12, 0, 0}));
            ADD_FAILURE() << "a truncated block must raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
        EXPECT_EQ(flux.GetPosition(), 0);
        EXPECT_EQ(bloc.ColonneTri(), 7);
        EXPECT_FALSE(bloc.SontModifies());
    }
}

} // namespace proprietesavecetats_test
} // namespace zv
