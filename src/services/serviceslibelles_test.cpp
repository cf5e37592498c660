// The services of the grid's labels: what each operation writes, the boundary rule of the end
// flags over an array of places, one notification per label change, and the refusals.

#include "services/serviceslibelles.h"

#include "foundation/core/testsupport.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace serviceslibelles_test {
namespace {

using P = TypePositionPlage;

class TAbonneLibelles : public TImplemente<TObjetInterfacable, INotifieurModificationParametreBaseLibelle> {
    ZV_CLASSE(TAbonneLibelles, TObjetInterfacable)
public:
    TAbonneLibelles() : TImplemente(false) {}
    void ApresModificationParametreBaseLibelle() override { ++FAppels; }
    int FAppels = 0;
};

class ServicesLibelles : public ::testing::Test {
protected:
    ServicesLibelles() {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
        CreerService<TServiceLibelleHeure>(&FBase.FProxies, nullptr, &FBase.Xi());
        CreerService<TServiceLibelleSequence>(&FBase.FProxies, nullptr, &FBase.Xi());
        Invocateur()->Ajouter(static_cast<INotifieurModificationParametreBaseLibelle*>(&FAbonne));
    }
    ~ServicesLibelles() override { Invocateur()->Enlever(static_cast<INotifieurModificationParametreBaseLibelle*>(&FAbonne)); }
    Ref<IInvocateurMultipleInterface> Invocateur() {
        return FBase.Xi().InvocateursMultiples()->GetInvocateur<INotifieurModificationParametreBaseLibelle>();
    }
    Ref<IServiceLibelleHeure> Heures() { return FBase.FProxies.GetService<IServiceLibelleHeure>(); }
    Ref<IServiceLibelleSequence> Sequences() { return FBase.FProxies.GetService<IServiceLibelleSequence>(); }
    TParametresLibelleHeure& LibellesHeure() { return *FBase.Xi().ParametresLibelleHeure; }
    TParametresLibelleSequence& LibellesSequence() { return *FBase.Xi().ParametresLibelleSequence; }
    int32_t PlacesParJour() { return FBase.Xi().ParametresTemps->GetPlacesParJour(); }
    // Every end flag of the printed timetable set to AValeur, directly.
    void FinsA(bool AValeur) {
        for (int32_t place = 0; place < cNombrePlacesLibelleHeure; ++place)
            LibellesHeure().SetVisible(vlImpressionQrx, P::H_Fin, place, AValeur);
    }
    bool Fin(int32_t APlace) { return LibellesHeure().GetVisible(vlImpressionQrx, P::H_Fin, APlace); }
    bool Debut(int32_t APlace) { return LibellesHeure().GetVisible(vlImpressionQrx, P::H_Debut, APlace); }
    void Visibles(std::vector<int32_t> APlaces, std::vector<char> ADebuts, std::vector<char> AFins) {
        const std::vector<bool> debuts(ADebuts.begin(), ADebuts.end());
        const std::vector<bool> fins(AFins.begin(), AFins.end());
        std::unique_ptr<bool[]> d(new bool[debuts.size() + 1]), f(new bool[fins.size() + 1]);
        for (size_t i = 0; i < debuts.size(); ++i)
            d[i] = debuts[i];
        for (size_t i = 0; i < fins.size(); ++i)
            f[i] = fins[i];
        Heures()->ModifierTableauVisibleImpressionQrx(std::span<const int32_t>(APlaces), std::span<const bool>(d.get(), debuts.size()),
                                                      std::span<const bool>(f.get(), fins.size()));
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    TAbonneLibelles FAbonne;
};

} // namespace

TEST_F(ServicesLibelles, LibellesSimplesEtNotification) {
    Sequences()->ModifierLibelle(2, QString());
    EXPECT_EQ(LibellesSequence().GetHoraire(2), QStringLiteral("-"));
    Sequences()->ModifierLibelle(3, QStringLiteral("M3"));
    EXPECT_EQ(LibellesSequence().GetHoraire(3), QStringLiteral("M3"));
    Heures()->ModifierHoraire(P::H_Fin, 4, QString());
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Fin, 4), QString());
    EXPECT_EQ(FAbonne.FAppels, 3);
    // Visibility changes tell nobody.
    Heures()->ModifierVisibleEcranPlanning(P::H_Debut, 4, false);
    EXPECT_FALSE(LibellesHeure().GetVisible(vlEcranPlanning, P::H_Debut, 4));
    Sequences()->ModifierVisibleImpressionPlanning(3, false);
    EXPECT_FALSE(LibellesSequence().GetVisible(vlImpressionPlanning, 3));
    EXPECT_EQ(FAbonne.FAppels, 3);
}

TEST_F(ServicesLibelles, TableauxDeLibellesNotifientUneFois) {
    std::vector<int32_t> places;
    QStringList debuts, fins;
    for (int32_t place = 0; place < 10; ++place) {
        places.push_back(place);
        debuts << QStringLiteral("d%1").arg(place);
        fins << QStringLiteral("f%1").arg(place);
    }
    Heures()->ModifierTableauHoraire(places, std::span<const QString>(debuts.data(), 10), std::span<const QString>(fins.data(), 10));
    EXPECT_EQ(FAbonne.FAppels, 1);
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Debut, 7), QStringLiteral("d7"));
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Fin, 9), QStringLiteral("f9"));

    const std::vector<int32_t> sequences{1, 2};
    const QStringList libelles{QString(), QStringLiteral("S2")};
    Sequences()->ModifierTableauLibelle(sequences, std::span<const QString>(libelles.data(), 2));
    EXPECT_EQ(LibellesSequence().GetHoraire(1), QStringLiteral("-"));
    EXPECT_EQ(LibellesSequence().GetHoraire(2), QStringLiteral("S2"));
    EXPECT_EQ(FAbonne.FAppels, 2);
}

// The end flag of place P - 1 comes from the element before when place 0 is among the places,
// else from the element itself; the first element and the last place of the day write no end.
TEST_F(ServicesLibelles, RegleDesFinsSurUnTableauDePlaces) {
    struct TCas {
        std::vector<int32_t> FPlaces;
        std::vector<char> FFins;
        bool FInitial;
        std::vector<char> FFinsAttendues; // places 0 to 3
    };
    const TCas cas[] = {
        {{0, 1, 2}, {1, 0, 1}, false, {1, 0, 0, 0}},
        {{0, 1, 2}, {0, 1, 0}, true, {0, 1, 1, 1}},
        {{1, 2, 3}, {1, 0, 1}, false, {0, 0, 1, 0}},
        {{1, 2, 3}, {0, 1, 0}, true, {1, 1, 0, 1}},
        // Place 0 after another: no place before it.
        {{3, 0}, {1, 1}, false, {0, 0, 0, 0}},
    };
    for (const TCas& c : cas) {
        FinsA(c.FInitial);
        Visibles(c.FPlaces, std::vector<char>(c.FPlaces.size(), 1), c.FFins);
        for (int32_t place = 0; place < 4; ++place)
            EXPECT_EQ(Fin(place), c.FFinsAttendues[size_t(place)] != 0) << "places " << c.FPlaces[0] << ".., place " << place;
        for (const int32_t place : c.FPlaces)
            EXPECT_TRUE(Debut(place));
    }
    // The last place of the day writes its start flag only.
    const int32_t derniere = PlacesParJour() - 1;
    FinsA(false);
    Visibles({derniere - 1, derniere}, {1, 1}, {1, 1});
    EXPECT_FALSE(Fin(derniere - 1));
    EXPECT_TRUE(Debut(derniere));
    EXPECT_EQ(FAbonne.FAppels, 0);
}

// Empty arrays change nothing; arrays of different lengths and places outside the labels are
// refused before anything is written; a connection for consultation is refused.
TEST_F(ServicesLibelles, TableauxVidesEtRefus) {
    FinsA(true);
    const QString avant = LibellesHeure().GetHoraire(P::H_Debut, 0);
    Visibles({}, {}, {});
    Heures()->ModifierTableauHoraire({}, {}, {});
    Sequences()->ModifierTableauVisibleEcranQrx({}, {});
    EXPECT_TRUE(Fin(0));
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Debut, 0), avant);

    EXPECT_EQ(test::MessageDe([&] { Visibles({0, 1}, {0, 0}, {0}); }), QStringLiteral("Tableaux de longueurs différentes"));
    const QStringList un{QStringLiteral("x")};
    EXPECT_EQ(test::MessageDe([&] {
                  const std::vector<int32_t> places{0, 1};
                  Heures()->ModifierTableauHoraire(places, std::span<const QString>(un.data(), 1), std::span<const QString>(un.data(), 1));
              }),
              QStringLiteral("Tableaux de longueurs différentes"));
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Debut, 0), avant);
    EXPECT_EQ(test::MessageDe([&] { Visibles({0, 145}, {0, 0}, {0, 0}); }), QStringLiteral("Place hors limites : 145"));
    EXPECT_TRUE(Fin(0));
    EXPECT_EQ(test::MessageDe([&] { Heures()->ModifierHoraire(P::H_Debut, -1, QStringLiteral("x")); }),
              QStringLiteral("Place hors limites : -1"));
    EXPECT_EQ(test::MessageDe([&] { Sequences()->ModifierLibelle(24, QStringLiteral("x")); }),
              QStringLiteral("Séquence hors limites : 24"));
    EXPECT_EQ(FAbonne.FAppels, 1); // the empty array of labels

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Heures()->ModifierHoraire(P::H_Debut, 0, QStringLiteral("x")); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(test::MessageDe([&] { Sequences()->ModifierLibelle(0, QStringLiteral("x")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(LibellesHeure().GetHoraire(P::H_Debut, 0), avant);
    EXPECT_EQ(FAbonne.FAppels, 1);
}

} // namespace serviceslibelles_test
} // namespace zv
