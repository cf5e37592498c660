// The evaluation of a promotion course (the promotion, a teacher and a room) whose resources carry
// 200 and then 2 000 cousin courses, spread over the places and weeks of the year and over the
// promotion, its TD groups, the teacher and the room:
//  - BM_EvaluationComplete: one complete evaluation (best place and weeks, every constraint kind);
//  - BM_EvaluationAvecTable: the same with the place table and the course diagnostics of every
//    place, what the grid runs when a course is moved;
//  - BM_Plancher: one walk over the cousins' placements (each relation of each resource, its
//    course's place and weeks read), the floor.
// Each evaluation is timed alone, 40 times; p95 is the 95th percentile of those times.
// Targets, on one core: p95 under 10 ms at 2 000 cousins for both, each at most 12x slower per
// 10x cousins.

#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "placement/operations/domaineplacement.h"
#include "placement/testsupportplacement.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zv;

namespace {

struct TBaseCousins {
    explicit TBaseCousins(int ACousins) {
        TBaseXiZV& b = FBase.Xi();
        const int32_t places = b.ParametresTemps->NombrePlacesParSemaine();
        const int32_t horaires = std::max(1, b.ParametresTemps->GetPlacesParJour());
        const uint32_t ressources[] = {FBase.Promotion, FBase.T1, FBase.T2, FBase.Prof, FBase.Salle};
        for (int i = 0; i < ACousins; ++i) {
            // Two-slot courses on every place of a day but the last, over three weeks.
            const int32_t jour = (i / (horaires - 1)) % (places / horaires);
            const int32_t place = jour * horaires + i % (horaires - 1);
            TypeDomaine semaines;
            const uint32_t premiere = uint32_t(1 + (i * 7) % 50);
            semaines.AjouterIntervalle(premiere, premiere + 2);
            FBase.Cours(place, semaines, {ressources[i % 5]});
        }
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 30);
        FCours = FBase.Cours(-1, annee, {FBase.Promotion, FBase.Prof, FBase.Salle});
        FAnnee = annee;
    }
    test::TBasePlacementEssai FBase;
    uint32_t FCours = 0;
    TypeDomaine FAnnee;
};

double P95(const std::vector<double>& ATemps) {
    std::vector<double> t = ATemps;
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[size_t(double(t.size() - 1) * 0.95)];
}

void BM_EvaluationComplete(benchmark::State& AEtat) {
    TBaseCousins base(int(AEtat.range(0)));
    for (auto _ : AEtat) {
        TypeEvaluationCours resultat;
        EvaluerCours(base.FBase.Xi(), base.FCours, base.FAnnee, resultat,
                     TParametresUtilisateurCalculateur::PonderationsParDefaut(), false, false, nullptr);
        benchmark::DoNotOptimize(resultat.MeilleurePlace);
    }
    AEtat.counters["cousins"] = double(AEtat.range(0));
}

void BM_EvaluationAvecTable(benchmark::State& AEtat) {
    TBaseCousins base(int(AEtat.range(0)));
    TCacheEvaluationMoteur cache(base.FBase.Xi());
    for (auto _ : AEtat) {
        const TEvaluationEnCache& evaluation = cache.EvaluationCours(base.FCours, base.FAnnee, 0, {}, false);
        benchmark::DoNotOptimize(evaluation.Resultat.MeilleurePlace);
    }
    AEtat.counters["cousins"] = double(AEtat.range(0));
}

void BM_Plancher(benchmark::State& AEtat) {
    TBaseCousins base(int(AEtat.range(0)));
    TBaseXiZV& b = base.FBase.Xi();
    const uint32_t ressources[] = {base.FBase.Promotion, base.FBase.T1, base.FBase.T2, base.FBase.Prof,
                                   base.FBase.Salle};
    for (auto _ : AEtat) {
        int64_t somme = 0;
        for (uint32_t r : ressources)
            for (uint32_t relation : b.XiRelationCours->RelationsDeRessourceSurDomaine(r, TypeDomaine::Complet())) {
                const TypeCours* cours = b.XiCours->Donnees(b.XiRelationCours->Donnees(relation)->NumeroCours);
                somme += cours->Place + cours->DomaineCours.NombreSemaines();
            }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.counters["cousins"] = double(AEtat.range(0));
}

void Statistiques(benchmark::internal::Benchmark* ABenchmark) {
    ABenchmark->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
    ABenchmark->Iterations(1)->Repetitions(40)->ReportAggregatesOnly(true);
    ABenchmark->ComputeStatistics("p95", [](const std::vector<double>& ATemps) { return P95(ATemps); });
}

} // namespace

BENCHMARK(BM_EvaluationComplete)->Apply(Statistiques);
BENCHMARK(BM_EvaluationAvecTable)->Apply(Statistiques);
BENCHMARK(BM_Plancher)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
