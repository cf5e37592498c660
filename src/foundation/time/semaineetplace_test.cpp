#include "foundation/time/semaineetplace.h"

#include "foundation/core/objetinterfacable.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

using namespace zv;

namespace semaineetplace_test {

namespace {

using P = TypePositionPlage;

// A grid of 8 one-hour places a day from 8h00, Monday to Friday, from Monday 2 September 2024.
class TGrilleTest : public TImplemente<TObjetInterfacable, IGrilleTemps> {
    ZV_CLASSE(TGrilleTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGrilleTest() : TImplemente(true) {
        FJours.SetValeur({TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi, TypeJourZV::ZV_Jeudi,
                          TypeJourZV::ZV_Vendredi});
    }

    int32_t FPlacesParJour = 8;
    TDateTime FPremiereDate = EncodeDate(2024, 9, 2);
    QString FLibelleForce;
    TJoursOuvres FJours;

    int32_t GetPlacesParSemaine() override { return FPlacesParJour * FJours.Count(); }
    TDateTime GetPremiereDate() override { return FPremiereDate; }
    QString GetHoraire(TypePositionPlage APosition, int32_t APlace) override {
        if (!FLibelleForce.isNull())
            return FLibelleForce;
        return QStringLiteral("%1h00").arg(8 + APlace + (APosition == P::H_Fin ? 1 : 0));
    }
    int32_t GetPlacesParJour() override { return FPlacesParJour; }
    TypeJourZV PlaceDansLaGrilleEnJourZV(int32_t APlace) override {
        return FJours.IJourDansLaGrilleEnIJourZV(APlace / FPlacesParJour);
    }
    const TJoursOuvres* GetJoursOuvres() override { return &FJours; }
};

class SemaineEtPlace : public ::testing::Test {
protected:
    Ref<TGrilleTest> FGrille = Creer<TGrilleTest>();
    TFactoryTypeSemaineEtPlace FFactory{FGrille.get()};

    TypeSemaineEtPlace Position(uint32_t ASemaine, int32_t APlace) { return FFactory.GetSemaineEtPlace(ASemaine, APlace); }
    TypeIntervalSemaineEtPlace Intervalle(uint32_t ADu, uint32_t APlaceDu, uint32_t AAu, uint32_t APlaceAu) {
        return FFactory.GetIntervalSemaineEtPlace(ADu, APlaceDu, AAu, APlaceAu);
    }
};

::testing::AssertionResult EstA(const TypeSemaineEtPlace& APosition, uint32_t ASemaine, int32_t APlace) {
    if (APosition.Semaine == ASemaine && APosition.Place == APlace)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << APosition.Semaine << ", " << APosition.Place << ") instead of ("
                                         << ASemaine << ", " << APlace << ")";
}

TEST_F(SemaineEtPlace, DeplacementsParPlaces) {
    struct Cas {
        uint32_t semaine;
        int32_t place, deplacement;
        uint32_t semaineAttendue;
        int32_t placeAttendue;
    };
    const Cas cas[] = {
        {3, 39, 1, 4, 0},   {4, 0, -1, 3, 39},  {1, 0, 85, 3, 5},   {3, 5, -85, 1, 0},   {2, 10, 0, 2, 10},
        {52, 39, 1, 53, 0}, {1, 0, -1, 0, 39},  {1, 0, -1000, 0, 0}, {1, 0, 40 * 52, 53, 0},
    };
    for (const Cas& c : cas) {
        TypeSemaineEtPlace p = Position(c.semaine, c.place);
        if (c.deplacement >= 0)
            p.IncPlace(c.deplacement);
        else
            p.DecPlace(-c.deplacement);
        EXPECT_TRUE(EstA(p, c.semaineAttendue, c.placeAttendue)) << c.semaine << "/" << c.place << " + " << c.deplacement;
    }
}

TEST_F(SemaineEtPlace, OrdreParSemaineEtPlace) {
    EXPECT_TRUE(Position(3, 39) < Position(4, 0));
    EXPECT_TRUE(Position(4, 0) > Position(3, 39));
    EXPECT_TRUE(Position(4, 1) >= Position(4, 1));
    EXPECT_TRUE(Position(4, 1) <= Position(4, 2));
    // The parameters take no part in equality.
    TypeSemaineEtPlace libre;
    libre.Initialize(4, 1, nullptr);
    EXPECT_TRUE(libre == Position(4, 1));
}

TEST_F(SemaineEtPlace, PositionDUneDate) {
    struct Cas {
        TDateTime date;
        uint32_t semaine;
        int32_t place;
    };
    const Cas cas[] = {
        {EncodeDate(2024, 9, 2), 1, 0},
        {EncodeDate(2024, 9, 4), 1, 16},                                      // Wednesday: two days before it
        {EncodeDate(2024, 9, 4) + EncodeTime(10, 30, 0, 0).Valeur, 1, 16},    // its own day, whatever the time
        {EncodeDate(2024, 9, 9), 2, 0},
        {EncodeDate(2024, 9, 13) + 0.99, 2, 32},
        {EncodeDate(2024, 8, 20), 1, 0},                                      // before the first date
        {EncodeDate(2026, 1, 1), 52, 40},                                     // beyond the year: week 52
    };
    for (const Cas& c : cas)
        EXPECT_TRUE(EstA(FFactory.GetSemaineEtPlace(c.date), c.semaine, c.place)) << c.date.Valeur;
}

TEST_F(SemaineEtPlace, DateEtHeureDUnePlace) {
    EXPECT_EQ(Position(1, 0).ToDateTime(P::H_Debut), EncodeDate(2024, 9, 2) + EncodeTime(8, 0, 0, 0).Valeur);
    // Place 17: Wednesday, second place of the day, ending at 10h00.
    EXPECT_EQ(Position(1, 17).ToDateTime(P::H_Fin), EncodeDate(2024, 9, 4) + EncodeTime(10, 0, 0, 0).Valeur);
    EXPECT_EQ(Position(2, 39).ToDateTime(P::H_Debut), EncodeDate(2024, 9, 13) + EncodeTime(15, 0, 0, 0).Valeur);
    // An unreadable label is midnight.
    FGrille->FLibelleForce = QStringLiteral("midi");
    EXPECT_EQ(Position(1, 8).ToDateTime(P::H_Debut), EncodeDate(2024, 9, 3));
    FGrille->FLibelleForce = QStringLiteral(" 12h30 ");
    EXPECT_EQ(Position(1, 8).ToDateTime(P::H_Debut), EncodeDate(2024, 9, 3) + EncodeTime(12, 30, 0, 0).Valeur);
}

TEST_F(SemaineEtPlace, TexteDUnePosition) {
    EXPECT_EQ(Position(1, 0).ToString(false), QStringLiteral("02/09 8h00"));
    EXPECT_EQ(Position(2, 10).ToString(true), QStringLiteral("le 10/09 à 10h00"));
}

TEST_F(SemaineEtPlace, DureeEtContenance) {
    EXPECT_EQ(Intervalle(3, 38, 4, 1).DureeEnPlaces(), 4);
    EXPECT_EQ(Intervalle(3, 5, 3, 5).DureeEnPlaces(), 1);
    EXPECT_TRUE(Intervalle(3, 0, 5, 0).FullyContains(Intervalle(3, 0, 4, 39)));
    EXPECT_TRUE(Intervalle(3, 0, 5, 0).FullyContains(Intervalle(3, 0, 5, 0)));
    EXPECT_FALSE(Intervalle(3, 1, 5, 0).FullyContains(Intervalle(3, 0, 4, 0)));
    EXPECT_TRUE(Intervalle(1, 2, 3, 4) == Intervalle(1, 2, 3, 4));
    EXPECT_FALSE(Intervalle(1, 2, 3, 4) == Intervalle(1, 2, 3, 5));
}

TEST_F(SemaineEtPlace, IntersectionEtContiguite) {
    using I = TypeIntervalSemaineEtPlace;
    // Sharing one position is intersecting.
    EXPECT_TRUE(I::Intersects(Intervalle(3, 0, 3, 10), Intervalle(3, 10, 3, 19)));
    EXPECT_FALSE(I::Intersects(Intervalle(3, 0, 3, 9), Intervalle(3, 10, 3, 19)));

    struct Cas {
        I a, b;
        bool contigus;
    };
    const Cas cas[] = {
        {Intervalle(3, 0, 3, 9), Intervalle(3, 10, 3, 19), true},
        {Intervalle(3, 10, 3, 19), Intervalle(3, 0, 3, 9), true},
        {Intervalle(3, 0, 3, 39), Intervalle(4, 0, 4, 5), true},   // across the week end
        {Intervalle(3, 0, 3, 9), Intervalle(3, 11, 3, 19), false},
        {Intervalle(3, 0, 3, 10), Intervalle(3, 10, 3, 19), false}, // overlapping
        {Intervalle(52, 0, 52, 39), Intervalle(1, 0, 1, 5), false},
        {Intervalle(52, 0, 52, 39), Intervalle(53, 0, 53, 5), false}, // nothing after week 52
    };
    for (const Cas& c : cas)
        EXPECT_EQ(I::AreContiguous(c.a, c.b), c.contigus)
            << c.a.Du.Semaine << "/" << c.a.Du.Place << "-" << c.a.Au.Semaine << "/" << c.a.Au.Place << " and "
            << c.b.Du.Semaine << "/" << c.b.Du.Place << "-" << c.b.Au.Semaine << "/" << c.b.Au.Place;

    // The later start, the earlier end, with the parameters of the interval giving the start.
    TParametresSemaineEtPlace autres;
    I a = Intervalle(3, 0, 5, 0);
    a.FParametres = &autres;
    const I b = Intervalle(4, 0, 6, 0);
    const I inter = I::GetIntersection(a, b);
    EXPECT_TRUE(EstA(inter.Du, 4, 0));
    EXPECT_TRUE(EstA(inter.Au, 5, 0));
    EXPECT_EQ(inter.FParametres, FFactory.Parametres());
    EXPECT_EQ(I::GetIntersection(b, a).FParametres, FFactory.Parametres());
    EXPECT_EQ(I::GetIntersection(Intervalle(4, 0, 4, 1), Intervalle(4, 0, 4, 2)).Au.Place, 1);

    const I relie = FFactory.GetIntersectionIntervals(a, Intervalle(2, 0, 4, 0));
    EXPECT_TRUE(EstA(relie.Du, 3, 0));
    EXPECT_EQ(relie.FParametres, FFactory.Parametres());
    EXPECT_EQ(relie.Du.Parametres, FFactory.Parametres());
}

TEST_F(SemaineEtPlace, TexteDUnIntervalle) {
    struct Cas {
        TypeIntervalSemaineEtPlace intervalle;
        bool ignorerSiMemeJour, minuscule, libelleJour;
        const char* attendu;
    };
    const Cas cas[] = {
        {Intervalle(1, 0, 1, 1), true, false, false, "Le 02/09 de 8h00 à 10h00"},
        {Intervalle(1, 0, 1, 1), true, true, false, "le 02/09 de 8h00 à 10h00"},
        {Intervalle(1, 0, 1, 1), true, false, true, "Lun. 02/09 de 8h00 à 10h00"},
        {Intervalle(1, 0, 1, 1), false, false, false, "Du 02/09 à 8h00 au 02/09 à 10h00"},
        {Intervalle(1, 0, 1, 9), true, false, false, "Du 02/09 à 8h00 au 03/09 à 10h00"},
        {Intervalle(1, 0, 1, 9), true, false, true, "Du Lun. 02/09 à 8h00 au Mar.  03/09 à 10h00"},
        {Intervalle(1, 0, 1, 9), true, true, true, "du lun. 02/09 à 8h00 au mar.  03/09 à 10h00"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.intervalle.ToString(c.ignorerSiMemeJour, c.minuscule, c.libelleJour), QString::fromUtf8(c.attendu));
}

TEST_F(SemaineEtPlace, FabriqueEtParametresVivants) {
    EXPECT_TRUE(EstA(FFactory.GetSemaineEtPlace(), 0, 0));
    EXPECT_EQ(FFactory.GetSemaineEtPlace().Parametres, FFactory.Parametres());
    const TypeIntervalSemaineEtPlace zero = FFactory.GetIntervalSemaineEtPlace();
    EXPECT_TRUE(EstA(zero.Du, 0, 0));
    EXPECT_TRUE(EstA(zero.Au, 0, 0));
    EXPECT_EQ(zero.FParametres, FFactory.Parametres());
    const TypeIntervalSemaineEtPlace dates =
        FFactory.GetIntervalSemaineEtPlace(EncodeDate(2024, 9, 3), EncodeDate(2024, 9, 10));
    EXPECT_TRUE(EstA(dates.Du, 1, 8));
    EXPECT_TRUE(EstA(dates.Au, 2, 8));
    EXPECT_EQ(dates.Au.Parametres, FFactory.Parametres());

    // A change of the grid changes the meaning of an existing position.
    TypeSemaineEtPlace p = Position(3, 39);
    FGrille->FPlacesParJour = 10;
    p.IncPlace(1);
    EXPECT_TRUE(EstA(p, 3, 40));
}

TEST(SemaineEtPlaceSansGrille, RienNePlante) {
    // The factory keeps the grid it was given alive.
    auto factory = [] {
        Ref<IGrilleTemps> grille = Creer<TGrilleTest>();
        return std::make_unique<TFactoryTypeSemaineEtPlace>(grille.get());
    }();
    EXPECT_EQ(factory->GetSemaineEtPlace(1, 39).ToString(false), QStringLiteral("06/09 15h00"));

    // Unbound positions and a factory without grid neither move nor fail.
    TypeSemaineEtPlace libre;
    libre.Initialize(3, 5, nullptr);
    libre.IncPlace(10);
    EXPECT_TRUE(EstA(libre, 3, 5));
    TypeIntervalSemaineEtPlace i;
    i.Initialize(52, 0, 52, 5, nullptr);
    EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(i, i));
    TFactoryTypeSemaineEtPlace vide(nullptr);
    EXPECT_TRUE(EstA(vide.GetSemaineEtPlace(EncodeDate(2024, 9, 4)), 52, 0));
    EXPECT_EQ(vide.GetSemaineEtPlace(2, 3).ToDateTime(P::H_Debut), TDateTime(7.0));
}

} // namespace
} // namespace semaineetplace_test
