// Week-domain operations: operators, counts and the text form, over a pool of random domains.

#include "foundation/domains/domaine.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace zv;

namespace {

constexpr size_t TaillePool = 1024; // a power of two

const std::vector<TypeDomaine>& Pool() {
    static const std::vector<TypeDomaine> pool = [] {
        std::mt19937_64 alea(1);
        std::vector<TypeDomaine> p(TaillePool);
        for (TypeDomaine& d : p)
            d = TypeDomaine::DeValeur(alea()) * TypeDomaine::Complet();
        return p;
    }();
    return pool;
}

template <class Operation>
void SurPaires(benchmark::State& AEtat, Operation AOperation) {
    const std::vector<TypeDomaine>& pool = Pool();
    size_t i = 0;
    for (auto _ : AEtat) {
        auto r = AOperation(pool[i], pool[(i + 1) & (TaillePool - 1)]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (TaillePool - 1);
    }
    AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_Union(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a + b; }); }
void BM_Difference(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a - b; }); }
void BM_Intersection(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a * b; }); }
void BM_Egalite(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a == b; }); }
void BM_Inclusion(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine& b) { return a <= b; }); }
void BM_NombreSemaines(benchmark::State& s) {
    SurPaires(s, [](const TypeDomaine& a, const TypeDomaine&) { return a.NombreSemaines(); });
}
void BM_ToString(benchmark::State& s) { SurPaires(s, [](const TypeDomaine& a, const TypeDomaine&) { return a.ToString(); }); }

void BM_FromString(benchmark::State& AEtat) {
    std::vector<QString> textes;
    for (const TypeDomaine& d : Pool())
        textes.push_back(d.ToString());
    size_t i = 0;
    TypeDomaine d;
    for (auto _ : AEtat) {
        bool lu = d.FromString(textes[i]);
        benchmark::DoNotOptimize(lu);
        benchmark::DoNotOptimize(d);
        i = (i + 1) & (TaillePool - 1);
    }
    AEtat.SetItemsProcessed(AEtat.iterations());
}

} // namespace

BENCHMARK(BM_Union);
BENCHMARK(BM_Difference);
BENCHMARK(BM_Intersection);
BENCHMARK(BM_Egalite);
BENCHMARK(BM_Inclusion);
BENCHMARK(BM_NombreSemaines);
BENCHMARK(BM_ToString);
BENCHMARK(BM_FromString);
