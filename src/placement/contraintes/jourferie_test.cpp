// Public holidays: the days and weeks they refuse, and the constraint dropped when none falls on
// a working day of an evaluated week.

#include "placement/contraintes/jourferie.h"

#include "model/calendars/calendriers.h"
#include "model/parameters/parametrestemps.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace jourferie_test {

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

TEST(JourFerie, Table) {
    // A holiday from (week, day from the year's first date) over some days; the days worked
    // (6: Monday to Saturday, 5: to Friday); the findings at slot 3 of each grid day 0 to 5.
    struct Cas {
        const char* Nom;
        int32_t Semaine, Jour, NbJours;
        int32_t JoursOuvres;
        std::array<const char*, 6> Attendus;
    };
    const char* const F3 = "_DJourFerie 3";
    const std::vector<Cas> cas = {
        {"mercredi de la semaine 3", 3, 2, 1, 6, {"", "", F3, "", "", ""}},
        {"jeudi au samedi", 3, 3, 3, 6, {"", "", "", F3, F3, F3}},
        {"du dimanche au lundi suivant", 2, 6, 2, 6, {F3, "", "", "", "", ""}},
        {"samedi d'une semaine de cinq jours", 3, 5, 1, 5, {}},
        {"septième jour", 3, 6, 1, 5, {}},
        {"hors des semaines évaluées", 12, 2, 1, 6, {}},
        {"fin avant le début", 3, 2, -2, 6, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBasePlacementEssai base;
        TBaseXiZV& b = base.Xi();
        if (c.JoursOuvres == 5)
            b.ParametresTemps->JoursOuvres().SetValeur({TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                                       TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi});
        const TDateTime debut = b.ParametresTemps->GetPremiereDate() + (7.0 * (c.Semaine - 1) + c.Jour + 0.4);
        b.XiJourFerie->Ajouter({0, debut, debut + double(c.NbJours - 1)});
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof});
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteJourFerie>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        const bool aucun = std::all_of(c.Attendus.begin(), c.Attendus.end(), [](const char* A) { return !A || !*A; });
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), aucun ? 0 : 1);
        EXPECT_EQ(evaluation->Contexte().GrilleMaster().FNbJours, c.JoursOuvres);
        // A five-day week has five columns.
        for (int32_t jour = 0; jour < evaluation->Contexte().GrilleMaster().FNbJours; ++jour)
            EXPECT_EQ(test::DiagnosticA(*evaluation, jour, 3), QString::fromUtf8(c.Attendus[size_t(jour)] ? c.Attendus[size_t(jour)] : ""))
                << jour;
    }
}

} // namespace jourferie_test
} // namespace zv
