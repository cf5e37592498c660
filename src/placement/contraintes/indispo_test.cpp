// Unavailabilities and wishes: the start cells an interval reaches, the findings per resource and
// symptom, the values of the cells, and the constraints dropped when there is nothing to check.

#include "placement/contraintes/indispo.h"

#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "placement/evaluation/testsupportevaluation.h"

#include <gtest/gtest.h>

namespace zv {
namespace indispo_test {

using GD = TypeGenreDisponibilite;
using V = TypeGenreValPlace;

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// An interval of places of the week (day x 20 + slot).
struct TIntervalle {
    bool SurCours; // else on the teacher
    GD Genre;
    int32_t Debut, Fin;
    TypeDomaine Domaine;
};

struct TBase : test::TBasePlacementEssai {
    void Ajouter(const TIntervalle& I, uint32_t ACours) {
        if (I.SurCours) {
            TypeDisponibiliteCours d;
            d.Genre = I.Genre;
            d.NumeroCours = ACours;
            d.PlaceDebut = I.Debut;
            d.PlaceFin = I.Fin;
            d.DomaineDisponibilite = I.Domaine;
            Xi().XiDisponibiliteCours->Ajouter(d);
        } else {
            TypeDisponibiliteRessource d;
            d.Genre = I.Genre;
            d.NumeroRessource = Prof;
            d.PlaceDebut = I.Debut;
            d.PlaceFin = I.Fin;
            d.DomaineDisponibilite = I.Domaine;
            Xi().XiDisponibiliteRessource->Ajouter(d);
        }
    }
};

TEST(Indispo, Table) {
    // A 3-slot course of the teacher over weeks 1-10; %1 stands for the teacher. Each expected
    // cell: day, slot, findings, whether the cell stays possible, and one value (kind, amount in
    // week 1).
    struct Attendu {
        int32_t Jour, Horaire;
        QString Diagnostic;
        bool Possible;
        V Genre;
        int32_t Valeur;
    };
    struct Cas {
        const char* Nom;
        std::vector<TIntervalle> Intervalles;
        int32_t NbContraintes;
        std::vector<Attendu> Attendus;
    };
    const QString indispo = QStringLiteral("_DIndispoRessource 1-10 r%1");
    const std::vector<Cas> cas = {
        {"indisponibilité aux créneaux 5-6 du jour 2",
         {{false, GD::GRDisponibilite, 45, 46, Semaines(1, 20)}},
         1,
         {{2, 2, {}, true, V::GVP_IndisposDuresRessource, 0},
          {2, 3, indispo, false, V::GVP_IndisposDuresRessource, 1},
          {2, 4, indispo, false, V::GVP_IndisposDuresRessource, 2},
          {2, 6, indispo, false, V::GVP_IndisposDuresRessource, 1},
          {2, 7, {}, true, V::GVP_IndisposDuresRessource, 0},
          {1, 4, {}, true, V::GVP_IndisposDuresRessource, 0}}},
        {"voeu seul sur le cours",
         {{true, GD::GRVoeu, 45, 46, Semaines(1, 52)}},
         1,
         {{2, 4, QStringLiteral("_DVoeuCours 1-10"), true, V::GVP_VoeuxCours, 2}}},
        {"indisponibilité du cours",
         {{true, GD::GRDisponibilite, 45, 46, Semaines(1, 52)}},
         1,
         {{2, 5, QStringLiteral("_DIndispoCours 1-10"), false, V::GVP_IndisposDuresCours, 2}}},
        {"deux indisponibilités d'une ressource: une seule trouvaille",
         {{false, GD::GRDisponibilite, 45, 46, Semaines(1, 3)}, {false, GD::GRDisponibilite, 46, 48, Semaines(5, 6)}},
         1,
         {{2, 5, QStringLiteral("_DIndispoRessource 1-3,5-6 r%1"), false, V::GVP_IndisposDuresRessource, 2},
          {2, 8, QStringLiteral("_DIndispoRessource 5-6 r%1"), false, V::GVP_IndisposDuresRessource, 0}}},
        {"voeu et indisponibilité de la ressource",
         {{false, GD::GRVoeu, 40, 41, Semaines(1, 52)}, {false, GD::GRDisponibilite, 41, 41, Semaines(2, 2)}},
         1,
         {{2, 0, QStringLiteral("_DIndispoRessource 2 r%1; _DVoeuRessource 1-10 r%1"), false, V::GVP_VoeuxRessource, 2}}},
        {"sur plusieurs jours: de la fin du jour 1 au début du jour 2",
         {{false, GD::GRDisponibilite, 39, 40, Semaines(1, 52)}},
         1,
         {{1, 17, indispo, false, V::GVP_IndisposDuresRessource, 1},
          {1, 16, {}, true, V::GVP_IndisposDuresRessource, 0},
          // Both runs are read with rows as wide as their last slots: no cell in common here.
          {2, 0, indispo, false, V::GVP_IndisposDuresRessource, 0},
          {2, 1, {}, true, V::GVP_IndisposDuresRessource, 0}}},
        {"hors des semaines évaluées", {{false, GD::GRDisponibilite, 45, 46, Semaines(20, 30)}}, 0, {}},
        {"hors de la grille", {{false, GD::GRDisponibilite, 130, 131, Semaines(1, 52)}}, 0, {}},
        {"aucune", {}, 0, {{2, 4, {}, true, V::GVP_IndisposDuresRessource, 0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBase base;
        const uint32_t cours = base.Cours(-1, Semaines(1, 10), {base.Prof}, 3);
        for (const TIntervalle& i : c.Intervalles)
            base.Ajouter(i, cours);
        test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteIndispo>});
        auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 10));
        EXPECT_EQ(evaluation->NbContraintesAppliquees(), c.NbContraintes);
        auto diag = evaluation->CreerDiagnosticPlace();
        auto valeur = evaluation->CreerValeurPlace();
        for (const Attendu& a : c.Attendus) {
            SCOPED_TRACE(QStringLiteral("%1:%2").arg(a.Jour).arg(a.Horaire).toStdString());
            evaluation->GetDiagnosticPlace({a.Jour, a.Horaire}, *diag, false);
            EXPECT_EQ(test::DumpDiagnostic(*diag, cours), test::Remplir(a.Diagnostic, {base.Prof}));
            EXPECT_EQ(diag->PlacePossible(), a.Possible);
            evaluation->GetValeurPlace({a.Jour, a.Horaire}, *valeur, false);
            EXPECT_EQ(static_cast<TValeurPlaceCours&>(*valeur).Valeur(a.Genre, 1), a.Valeur);
        }
    }
}

TEST(Indispo, PresenceDeLaRessource) {
    // The teacher is on the course in weeks 1-5 only: its unavailability says nothing of 6-10.
    TBase base;
    const uint32_t cours = base.Cours(-1, Semaines(1, 10), {});
    base.Relier(cours, base.Prof, Semaines(1, 5));
    base.Ajouter({false, GD::GRDisponibilite, 45, 45, Semaines(1, 52)}, cours);
    test::TEvaluateurCoursEssai evaluateur(base.Xi(), {&FabriqueMetaContrainte<TMetaContrainteIndispo>});
    auto evaluation = evaluateur.EvaluerCours(cours, Semaines(1, 52));
    EXPECT_EQ(test::DiagnosticA(*evaluation, 2, 5), test::Remplir(QStringLiteral("_DIndispoRessource 1-5,11-52 r%1"), {base.Prof}));
}

} // namespace indispo_test
} // namespace zv
