// Public holidays: their weeks for one day of the week, the working days they take, and what
// adding, removing or keeping a period requires of the holiday table.

#include "foundation/domains/testsupportdomaines.h"
#include "model/parameters/parametrestemps.h"
#include "queries/testsupportrequetes.h"
#include "queries/time/jourferie.h"

#include <gtest/gtest.h>

namespace zv {
namespace jourferie_test {

using test::D;
using J = TypeJourZV;

// Monday to Saturday from Monday 31 August 2026.
struct JoursFeries : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const TDateTime FDebut = D(2026, 8, 31);

    JoursFeries() {
        TypeValeursTemps temps;
        temps.PremiereDate = FDebut;
        b.ReinitialiserParametres(temps);
    }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) { return b.XiJourFerie->Ajouter({0, ADebut, AFin}); }
};

TEST_F(JoursFeries, SemainesFerieesDUnJour) {
    Ferie(D(2026, 11, 11), D(2026, 11, 11)); // Wednesday of week 11
    Ferie(D(2026, 12, 21), D(2027, 1, 1));   // weeks 17 and 18
    EXPECT_EQ(DomaineFerieDuJour(b, J::ZV_Mercredi, TypeDomaine::Complet(), FDebut), TypeDomaine({11, 17, 18}));
    EXPECT_EQ(DomaineFerieDuJour(b, J::ZV_Samedi, TypeDomaine::Complet(), FDebut), TypeDomaine({17}));
    EXPECT_EQ(DomaineFerieDuJour(b, J::ZV_Mercredi, {11, 12}, FDebut), TypeDomaine({11}));
    TypeDomaine domaine = TypeDomaine::Complet();
    EXPECT_EQ(RetirerSemainesFeriees(b, J::ZV_Mercredi, domaine, FDebut, {J::ZV_Lundi, J::ZV_Mercredi}), 3);
    EXPECT_FALSE(domaine.Contient(11));
    // A day outside the set removes nothing.
    domaine = TypeDomaine::Complet();
    EXPECT_EQ(RetirerSemainesFeriees(b, J::ZV_Mercredi, domaine, FDebut, {J::ZV_Lundi}), 0);
    EXPECT_EQ(domaine, TypeDomaine::Complet());
}

TEST_F(JoursFeries, JoursOuvresFeries) {
    EXPECT_EQ(NombreJoursOuvresFeries(b, TypeDomaine::Complet(), D(2027, 7, 1), FDebut), 0);
    Ferie(D(2026, 11, 14), D(2026, 11, 15)); // Saturday (worked) and Sunday (not)
    Ferie(D(2026, 11, 11), D(2026, 11, 11));
    EXPECT_EQ(NombreJoursOuvresFeries(b, TypeDomaine::Complet(), D(2027, 7, 1), FDebut), 2);
    EXPECT_EQ(NombreJoursOuvresFeries(b, {12}, D(2027, 7, 1), FDebut), 0);
    EXPECT_EQ(NombreJoursOuvresFeries(b, TypeDomaine::Complet(), D(2026, 11, 12), FDebut), 1);
    EXPECT_EQ(NombreJoursOuvresFeries(b, TypeDomaine::Complet(), D(2026, 11, 10), FDebut), 0);
}

TEST_F(JoursFeries, FusionDUnePeriode) {
    const uint32_t voisin = Ferie(D(2027, 5, 13), D(2027, 5, 15));
    Ferie(D(2027, 5, 1), D(2027, 5, 8));
    TypeJourFerie periode;
    EXPECT_EQ(FusionnerPeriodeFeriee(b, periode, D(2027, 5, 10), D(2027, 5, 12)), TCardinalDynArray{voisin});
    EXPECT_EQ(periode.DateDebut, D(2027, 5, 10));
    EXPECT_EQ(periode.DateFin, D(2027, 5, 15));
}

TEST_F(JoursFeries, RetraitDUnePeriode) {
    const uint32_t semaine = Ferie(D(2027, 1, 1), D(2027, 1, 7));
    const uint32_t dedans = Ferie(D(2027, 1, 20), D(2027, 1, 21));
    const uint32_t avant = Ferie(D(2027, 1, 18), D(2027, 1, 19));
    TCardinalDynArray aSupprimer;
    TypeListeModifsJours modifs;
    RetirerPeriodeFeriee(b, aSupprimer, modifs, D(2027, 1, 3), D(2027, 1, 4));
    EXPECT_TRUE(aSupprimer.isEmpty());
    ASSERT_EQ(modifs.size(), 2);
    EXPECT_EQ(modifs[0].Numero, semaine);
    EXPECT_EQ(modifs[0].Contenu.DateDebut, D(2027, 1, 1));
    EXPECT_EQ(modifs[0].Contenu.DateFin, D(2027, 1, 2));
    EXPECT_EQ(modifs[1].Numero, 0u);
    EXPECT_EQ(modifs[1].Contenu.DateDebut, D(2027, 1, 5));
    EXPECT_EQ(modifs[1].Contenu.DateFin, D(2027, 1, 7));
    RetirerPeriodeFeriee(b, aSupprimer, modifs, D(2027, 1, 19), D(2027, 1, 21));
    EXPECT_EQ(aSupprimer, TCardinalDynArray{dedans});
    ASSERT_EQ(modifs.size(), 1);
    EXPECT_EQ(modifs[0].Numero, avant);
    EXPECT_EQ(modifs[0].Contenu.DateFin, D(2027, 1, 18));
}

TEST_F(JoursFeries, LimiteALaPeriode) {
    const uint32_t dehors = Ferie(D(2026, 7, 1), D(2026, 7, 3));
    const uint32_t deuxBornes = Ferie(D(2026, 8, 20), D(2027, 9, 10));
    const uint32_t finApres = Ferie(D(2027, 6, 28), D(2027, 7, 5));
    const uint32_t surLaFin = Ferie(D(2027, 6, 30), D(2027, 7, 2));
    Ferie(D(2026, 11, 11), D(2026, 11, 11)); // within
    TCardinalDynArray aSupprimer;
    TypeListeModifsJours modifs;
    LimiterJoursFeriesAPeriode(b, aSupprimer, modifs, D(2026, 8, 31), D(2027, 6, 30));
    EXPECT_EQ(aSupprimer, TCardinalDynArray{dehors});
    ASSERT_EQ(modifs.size(), 3);
    // Across both bounds: only its start moves.
    EXPECT_EQ(modifs[0].Numero, deuxBornes);
    EXPECT_EQ(modifs[0].Contenu.DateDebut, D(2026, 8, 31));
    EXPECT_EQ(modifs[0].Contenu.DateFin, D(2027, 9, 10));
    // Past the end: cut at the last day of the period, which stays a holiday.
    EXPECT_EQ(modifs[1].Numero, finApres);
    EXPECT_EQ(modifs[1].Contenu.DateFin, D(2027, 6, 30));
    EXPECT_EQ(modifs[2].Numero, surLaFin);
    EXPECT_EQ(modifs[2].Contenu.DateDebut, D(2027, 6, 30));
    EXPECT_EQ(modifs[2].Contenu.DateFin, D(2027, 6, 30));
}

TEST_F(JoursFeries, ParcoursRemetLeCourant) {
    const uint32_t premier = Ferie(D(2026, 12, 25), D(2026, 12, 25));
    Ferie(D(2026, 11, 1), D(2026, 11, 1));
    b.XiJourFerie->GestionCourant()->Acceder(premier);
    QList<TDateTime> vus;
    const int32_t reponse = PourChaqueJourFerie(
        b,
        [&](TBaseXiZV& ABase, void*) {
            vus.append(ABase.XiJourFerie->Courant().DateDebut);
            return vus.size() == 2 ? 7 : 0;
        },
        nullptr);
    EXPECT_EQ(reponse, 7);
    EXPECT_EQ(vus, (QList<TDateTime>{D(2026, 11, 1), D(2026, 12, 25)}));
    EXPECT_EQ(b.XiJourFerie->GestionCourant()->NumeroArticleCourant(), premier);
}

} // namespace jourferie_test
} // namespace zv
