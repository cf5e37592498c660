// Unavailabilities and wishes of resources: which records a domain of weeks meets, and the weeks
// gathered at one place of the grid.

#include "model/links/testsupportliens.h"

#include <gtest/gtest.h>

namespace zv {
namespace disponibilites_test {
namespace {

using GD = TypeGenreDisponibilite;

TypeDomaine Semaines(int ADebut, int AFin) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(ADebut, AFin);
    return domaine;
}

struct Disponibilites : ::testing::Test {
    Disponibilites() : FBase(CreerBaseXi<test::TBaseXiLiens>(0)), FXi(*FBase), FDispos(*FXi.XiDisponibiliteRessource) {
        FProf = FXi.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        FSalle = FXi.Ressource(TypeGenreRessource::Salle, QStringLiteral("S1"));
    }
    uint32_t Dispo(uint32_t ARessource, GD AGenre, int32_t ADebut, int32_t AFin, const TypeDomaine& ADomaine) {
        return FDispos.Ajouter(TypeDisponibiliteRessource{0, AGenre, ARessource, ADebut, AFin, ADomaine});
    }

    std::unique_ptr<test::TBaseXiLiens> FBase;
    test::TBaseXiLiens& FXi;
    TXiDisponibiliteRessource& FDispos;
    uint32_t FProf = 0;
    uint32_t FSalle = 0;
};

TEST_F(Disponibilites, RecordsDUneRessourceSurUnDomaine) {
    const uint32_t indispo = Dispo(FProf, GD::GRDisponibilite, 0, 3, Semaines(1, 10));
    const uint32_t voeu = Dispo(FProf, GD::GRVoeu, 4, 4, Semaines(20, 30));
    const uint32_t tard = Dispo(FProf, GD::GRDisponibilite, 8, 9, Semaines(40, 52));
    Dispo(FSalle, GD::GRVoeu, 0, 0, Semaines(1, 52));
    EXPECT_EQ(FDispos.DisponibilitesDeRessource(FProf), (TCardinalDynArray{voeu, indispo, tard}));
    EXPECT_EQ(FDispos.DisponibilitesDeRessourceSurDomaine(FProf, {5, 25}).Items(), (TCardinalDynArray{voeu, indispo}));
    EXPECT_EQ(FDispos.DisponibilitesDeRessourceSurDomaine(FProf, {5, 25}, {GD::GRDisponibilite}).Items(),
              (TCardinalDynArray{indispo}));
    // Weeks shared with none: nothing, whatever the places.
    EXPECT_EQ(FDispos.DisponibilitesDeRessourceSurDomaine(FProf, {11, 12}).Count(), 0);
    EXPECT_ANY_THROW(Dispo(0, GD::GRVoeu, 0, 0, {1}));
}

TEST_F(Disponibilites, DomainesCumulesAUnePlace) {
    Dispo(FProf, GD::GRDisponibilite, 2, 5, Semaines(1, 10));
    Dispo(FProf, GD::GRVoeu, 6, 6, {3, 4});
    Dispo(FSalle, GD::GRDisponibilite, 6, 8, {30});
    TypeDomaine indispo{51};
    TypeDomaine voeux;
    // Asked on week 5, the record over weeks 1 to 10 adds all ten, to what the domain held.
    FDispos.CumulerDomainesAPlace(FProf, 3, {5}, indispo, voeux);
    EXPECT_EQ(indispo, Semaines(1, 10) + TypeDomaine{51});
    EXPECT_TRUE(voeux.EstVide());

    struct Cas {
        int32_t Place;
        TypeDomaine Indispo;
        TypeDomaine Voeux;
    };
    for (const Cas& c : {Cas{2, Semaines(1, 10), {}}, Cas{5, Semaines(1, 10), {}}, Cas{6, {30}, {3, 4}},
                         Cas{7, {30}, {}}, Cas{1, {}, {}}, Cas{9, {}, {}}}) {
        FDispos.DomainesAPlace({FProf, FSalle}, c.Place, TypeDomaine::Complet(), indispo, voeux);
        EXPECT_EQ(indispo, c.Indispo) << c.Place;
        EXPECT_EQ(voeux, c.Voeux) << c.Place;
    }
    // The week asked is not among the wish's: nothing at place 6 from the teacher.
    FDispos.DomainesAPlace({FProf}, 6, {5}, indispo, voeux);
    EXPECT_TRUE(voeux.EstVide());
    FDispos.DomainesAPlace({}, 3, TypeDomaine::Complet(), indispo, voeux);
    EXPECT_TRUE(indispo.EstVide() && voeux.EstVide());
}

} // namespace
} // namespace disponibilites_test
} // namespace zv
