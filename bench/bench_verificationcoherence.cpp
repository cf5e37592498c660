// The consistency check of a whole base in extraction mode (every fault reported, nothing
// repaired) on the generated establishment (50 000 courses; one tenth of it, Arg 10), beside the
// floor measured in the same run: walking every course, course-resource relation and availability
// record once. Targets: within 10 times the floor; at most 12 times slower per 10 times more
// courses (the pairwise comparison of children stays within each father). Times are the
// thread's processor time.

#include "model/base/basexizv.h"
#include "model/base/testsupportbasezv.h"
#include "model/courses/relationscours.h"
#include "model/links/disponibilites.h"
#include "services/initialisation.h"
#include "services/verificationcoherence.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>

using namespace zv;

namespace {

// The thread's processor time: the machine is shared with other builds, so wall time would
// count their work too.
double Maintenant() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The floor: every course, course-resource relation and availability record read once.
double TempsPlancher(TBaseXiZV& ABase) {
    const double debut = Maintenant();
    int64_t somme = 0;
    TCardinalDynArray numeros;
    ABase.XiCours->ListeNumeros(numeros);
    for (const uint32_t n : numeros) {
        const TypeCours& c = ABase.XiCours->ArticleExistant(n);
        somme += c.Duree + c.Place + c.NombreSemaines + c.DomaineCours.NombreSemaines();
    }
    ABase.XiRelationCours->ListeNumeros(numeros);
    for (const uint32_t n : numeros)
        somme += ABase.XiRelationCours->ArticleExistant(n).DomaineRelation.NombreSemaines();
    ABase.XiDisponibiliteCours->ListeNumeros(numeros);
    for (const uint32_t n : numeros)
        somme += ABase.XiDisponibiliteCours->ArticleExistant(n).PlaceFin;
    ABase.XiDisponibiliteRessource->ListeNumeros(numeros);
    for (const uint32_t n : numeros)
        somme += ABase.XiDisponibiliteRessource->ArticleExistant(n).PlaceFin;
    benchmark::DoNotOptimize(somme);
    return Maintenant() - debut;
}

std::map<int64_t, double>& TempsParTaille() {
    static std::map<int64_t, double> temps;
    return temps;
}

void BM_VerificationBaseExtraction(benchmark::State& AEtat) {
    InitialiserServices();
    const int64_t pourcent = AEtat.range(0);
    test::TBaseGenereeEssai essai;
    essai.Generer(double(pourcent) / 100);
    TBaseXiZV& base = essai.Xi();
    double verification = 0, plancher = 0;
    int64_t n = 0;
    bool cause = false;
    for (auto _ : AEtat) {
        TCardinalDynArray signales;
        const double debut = Maintenant();
        cause = VerifierBaseComplete(base, false, true, signales);
        const double t = Maintenant() - debut;
        AEtat.SetIterationTime(t);
        verification += t;
        plancher += TempsPlancher(base);
        ++n;
    }
    verification /= double(n);
    plancher /= double(n);
    TempsParTaille()[pourcent] = verification;
    AEtat.counters["cours"] = double(base.XiCours->NbArticles());
    AEtat.counters["verification_ms"] = verification * 1e3;
    AEtat.counters["plancher_ms"] = plancher * 1e3;
    AEtat.counters["rapport"] = verification / plancher;
    AEtat.counters["cible_rapport"] = 10;
    AEtat.counters["cause_trouvee"] = cause ? 1 : 0;
    if (pourcent == 100 && TempsParTaille().count(10)) {
        AEtat.counters["croissance_par_10x"] = verification / TempsParTaille()[10];
        AEtat.counters["cible_croissance"] = 12;
    }
}

} // namespace

BENCHMARK(BM_VerificationBaseExtraction)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
