#include "model/parameters/netparametresplacement.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/testsupportparametres.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresplacement_test {

using namespace testsupportparametres;

struct TGrille {
    TParametresTemps Temps;
    TParametresLibelleHeure Libelles{&Temps};
    TParametresDemiPension DemiPension{&Temps, &Libelles};
    TParametresSite Site{&Temps};

    explicit TGrille(int32_t APlacesParHeure = 2, int32_t AHeuresParJour = 10) {
        TypeValeursTemps valeurs;
        valeurs.PlacesParHeure = APlacesParHeure;
        valeurs.HeuresParJour = AHeuresParJour;
        Temps.InitialiserTemps(valeurs);
        Libelles.InitialiserNouvelleBase();
        DemiPension.InitialiserNouvelleBase();
        Site.InitialiserNouvelleBase();
    }
};

TEST(ParametresDemiPension, NewBaseDefaultsFollowTheGrid) {
    TGrille grille;
    EXPECT_EQ(grille.DemiPension.GetDebut(), 8);
    EXPECT_EQ(grille.DemiPension.GetFin(), 12);
    EXPECT_EQ(grille.DemiPension.GetDuree(), 2);
    EXPECT_EQ(grille.DemiPension.GetPlaceDemiJournee(), 8);
    EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(grille.DemiPension.GetGenresRessources()), 47u);
    EXPECT_TRUE(grille.DemiPension.GetGenresRessources().Contient(TypeGenreRessourceEx::EleveEx));
    EXPECT_FALSE(grille.DemiPension.GetGenresRessources().Contient(TypeGenreRessourceEx::SalleEx));

    TGrille courte(4, 2);
    EXPECT_EQ(courte.DemiPension.GetDebut(), 4);
    EXPECT_EQ(courte.DemiPension.GetFin(), 5);
    EXPECT_EQ(courte.DemiPension.GetDuree(), 1);
    // No label starts with "12": the middle of the day.
    EXPECT_EQ(courte.DemiPension.GetPlaceDemiJournee(), 4);

    grille.DemiPension.SetPausePlace(1, 3);
    grille.DemiPension.SetPausePlace(2, 30);
    grille.DemiPension.SetPausePlace(3, 9);
    grille.DemiPension.ConvertirPlacesParHeure(2, 4);
    EXPECT_EQ(grille.DemiPension.GetPausePlace(1), 1);
    EXPECT_EQ(grille.DemiPension.GetPausePlace(2), 15);
    EXPECT_EQ(grille.DemiPension.GetPausePlace(3), 4);
}

TEST(ParametresDemiPension, StoredBytesAndPlacesBeyondTheDayRepaired) {
    TGrille grille;
    TNetParametresDemiPension bloc(nullptr, &grille.DemiPension);
    TOctets attendu;
    attendu.Chaine("DP").Octet(0).Valeur(uint32_t(8)).Valeur(uint32_t(12)).Valeur(uint32_t(2)).Valeur(uint32_t(47))
        .Octet(1).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(8));
    for (int pause = 0; pause < 4; ++pause)
        attendu.Octet(0).Octet(0);
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.Octets.toHex());

    // Start and half-day place beyond the day, a pause beyond it.
    TGrille relue;
    relue.DemiPension.SetPausePlace(1, 5);
    TNetParametresDemiPension blocRelu(nullptr, &relue.DemiPension);
    TOctets octets;
    octets.Chaine("DP").Octet(1).Valeur(uint32_t(25)).Valeur(uint32_t(3)).Valeur(uint32_t(2)).Valeur(uint32_t(1))
        .Octet(0).Valeur(uint32_t(1)).Valeur(uint32_t(2)).Valeur(uint32_t(0xFFFFFFFF));
    octets.Octet(1).Octet(6).Octet(1).Octet(20).Octet(0).Octet(0).Octet(1).Octet(7);
    Lire(blocRelu, octets.Octets);
    EXPECT_EQ(relue.DemiPension.GetDebut(), 8);
    EXPECT_EQ(relue.DemiPension.GetPlaceDemiJournee(), 8);
    EXPECT_EQ(relue.DemiPension.GetFin(), 12);
    EXPECT_EQ(relue.DemiPension.GetEspacementMinimumProfesseur(), 1);
    EXPECT_EQ(relue.DemiPension.GetEspacementMinimumClasse(), 2);
    EXPECT_EQ(relue.DemiPension.GetGenresRessources(), TypeGenresRessourcesEx{TypeGenreRessourceEx::ProfesseurEx});
    for (int pause = 1; pause <= 4; ++pause) {
        EXPECT_FALSE(relue.DemiPension.GetPauseActive(pause));
        EXPECT_EQ(relue.DemiPension.GetPausePlace(pause), 0);
    }

    // Only the start beyond the day: it takes the half-day place.
    TNetParametresDemiPension blocDebut(nullptr, &relue.DemiPension);
    TOctets debut;
    debut.Chaine("DP").Octet(1).Valeur(uint32_t(40)).Valeur(uint32_t(14)).Valeur(uint32_t(2)).Valeur(uint32_t(1))
        .Octet(0).Valeur(uint32_t(0)).Valeur(uint32_t(0)).Valeur(uint32_t(10));
    debut.Octet(1).Octet(6).Octet(0).Octet(0).Octet(0).Octet(0).Octet(1).Octet(19);
    Lire(blocDebut, debut.Octets);
    EXPECT_EQ(relue.DemiPension.GetDebut(), 10);
    EXPECT_EQ(relue.DemiPension.GetFin(), 14);
    EXPECT_EQ(relue.DemiPension.GetPausePlace(4), 19);
    EXPECT_TRUE(relue.DemiPension.GetPauseActive(4));
}

TEST(ParametresSite, NewBasePausesBytesAndRecordedArguments) {
    TGrille grille;
    EXPECT_EQ(grille.Site.GetPositionPause(gpsPause1), 1);
    EXPECT_EQ(grille.Site.GetPositionPause(gpsPause2), 10);
    EXPECT_EQ(grille.Site.GetPositionPause(gpsPause3), 19);
    EXPECT_FALSE(grille.Site.EstActive());
    TGrille courte(1, 4);
    EXPECT_EQ(courte.Site.GetPositionPause(gpsPause2), 3);
    EXPECT_EQ(courte.Site.GetPositionPause(gpsPause3), 5);

    TNetParametresSite bloc(nullptr, &grille.Site);
    const QByteArray attendu = TOctets()
                                   .Chaine("SIT")
                                   .Valeur(int32_t(0))
                                   .Octet(0).Valeur(int32_t(1))
                                   .Octet(0).Valeur(int32_t(10))
                                   .Octet(0).Valeur(int32_t(19))
                                   .Valeur(int32_t(3)).Valeur(int32_t(3))
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());
    TGrille relue;
    TNetParametresSite blocRelu(nullptr, &relue.Site);
    Lire(blocRelu, attendu);
    EXPECT_EQ(Ecrire(blocRelu), attendu);
    EXPECT_EQ(TexteGenreActivation(TypeGenreActivation::SurPauses), QStringLiteral("SurPauses"));

    grille.Site.SetMaxChangements(grsProfesseur, 2);
    grille.Site.SetMaxChangements(grsEleve, 4);
    const std::pair<TypeGenreRessource, int32_t> maxima[] = {
        {TypeGenreRessource::Professeur, 2}, {TypeGenreRessource::Groupe, 4}, {TypeGenreRessource::Classe, 4},
        {TypeGenreRessource::TD, 4},         {TypeGenreRessource::Option, 4}, {TypeGenreRessource::Salle, 20}};
    for (const auto& [genre, maximum] : maxima)
        EXPECT_EQ(grille.Site.MaxChangementsDeGenre(genre), maximum) << int(genre);
}

TEST(ParametresIndispoParDefaut, ArraysAreChangesUnlessTheSameArrayAndAreSortedAfterReading) {
    TBaseTransEssai transactions;
    TParametresIndispoParDefaut indispo;
    indispo.SetSourceTransactions(&transactions);
    const TIntegerDynArray places{9, 4, 5, 4};
    indispo.SetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur, places);
    transactions.DebuterTransaction(false);
    indispo.SetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur, places);
    EXPECT_TRUE(static_cast<TTransactionEssai*>(transactions.FCourante.get())->FInfos.empty());
    indispo.SetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur, TIntegerDynArray(places.begin(), places.end()));
    transactions.Annuler();
    EXPECT_EQ(indispo.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur), places);

    TNetParametresIndispoParDefaut bloc(nullptr, &indispo);
    const QByteArray attendu = TOctets()
                                   .Chaine("INDISPO")
                                   .Valeur(int32_t(4)).Valeur(int32_t(9)).Valeur(int32_t(4)).Valeur(int32_t(5)).Valeur(int32_t(4))
                                   .Valeur(int32_t(0))
                                   .Valeur(int32_t(0))
                                   .Valeur(int32_t(1)).Valeur(int32_t(8))
                                   .Octets;
    indispo.SetTableau(TParametresIndispoParDefaut::opVoeuParDefautClasse, {8});
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());
    TParametresIndispoParDefaut relu;
    TNetParametresIndispoParDefaut blocRelu(nullptr, &relu);
    Lire(blocRelu, attendu);
    blocRelu.CompleterDonnees();
    EXPECT_EQ(relu.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur), (TIntegerDynArray{4, 5, 9}));
    EXPECT_EQ(relu.GetTableau(TParametresIndispoParDefaut::opVoeuParDefautClasse), TIntegerDynArray{8});

    EXPECT_EQ(relu.GetIndispoParDefaut(TypeGenreRessourceEx::ProfesseurEx), (TIntegerDynArray{4, 5, 9}));
    EXPECT_EQ(relu.GetVoeuParDefaut(TypeGenreRessourceEx::ClasseEx), TIntegerDynArray{8});
    for (TypeGenreRessourceEx genre : {TypeGenreRessourceEx::SalleEx, TypeGenreRessourceEx::EleveEx}) {
        EXPECT_TRUE(relu.GetIndispoParDefaut(genre).isEmpty());
        EXPECT_TRUE(relu.GetVoeuParDefaut(genre).isEmpty());
    }
    EXPECT_TRUE(relu.GetIndispoParDefaut(TypeGenreRessourceEx::ClasseEx).isEmpty());
}

} // namespace parametresplacement_test
} // namespace zv
