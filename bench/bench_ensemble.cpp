// Sorted sets and lists at 100k elements: inserts one by one and in bulk, look-ups, set
// operators, list appends and searches.

#include "foundation/containers/ensemble.h"
#include "foundation/containers/liste.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace zv;

namespace {

constexpr int32_t N = 100'000;

// N distinct values in random order, spread over 0 .. 4N.
const TCardinalDynArray& Aleatoires() {
    static const TCardinalDynArray valeurs = [] {
        TCardinalDynArray v;
        for (uint32_t i = 0; i < uint32_t(N); ++i)
            v.append(4 * i);
        std::shuffle(v.begin(), v.end(), std::mt19937(1));
        return v;
    }();
    return valeurs;
}

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray& AValeurs) {
    TypeEnsembleCardinal e;
    e.Assign(AValeurs);
    return e;
}

void BM_EnsembleAddUnParUnAleatoire(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        for (uint32_t v : Aleatoires())
            e.Add(v);
        benchmark::DoNotOptimize(e.GetValAvecControle(0));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

// The same at several sizes, to see how the cost of one insertion grows with the set.
void BM_EnsembleAddUnParUnAleatoireTaille(benchmark::State& AEtat) {
    const auto n = int32_t(AEtat.range(0));
    TCardinalDynArray valeurs;
    for (uint32_t i = 0; i < uint32_t(n); ++i)
        valeurs.append(4 * i);
    std::shuffle(valeurs.begin(), valeurs.end(), std::mt19937(1));
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        for (uint32_t v : valeurs)
            e.Add(v);
        // A read places the additions that wait.
        benchmark::DoNotOptimize(e.GetValAvecControle(0));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * n);
}

void BM_EnsembleAddUnParUnCroissant(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        for (uint32_t v = 0; v < uint32_t(N); ++v)
            e.Add(v);
        benchmark::DoNotOptimize(e);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_EnsembleAssignTableau(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        e.Assign(Aleatoires());
        benchmark::DoNotOptimize(e);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

// Adds N values, half of them present, to a set of N.
void BM_EnsembleAddTableau(benchmark::State& AEtat) {
    const TypeEnsembleCardinal base = EnsembleDe(Aleatoires());
    TCardinalDynArray ajouts;
    for (uint32_t v : Aleatoires())
        ajouts.append(v + (v & 4 ? 2 : 0));
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e = base;
        e.Add(ajouts);
        benchmark::DoNotOptimize(e);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_EnsembleAddNotSorted(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal e;
        e.AddNotSorted(Aleatoires());
        benchmark::DoNotOptimize(e);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

// N look-ups, half of them absent.
void BM_EnsembleContains(benchmark::State& AEtat) {
    const TypeEnsembleCardinal e = EnsembleDe(Aleatoires());
    for (auto _ : AEtat) {
        int trouves = 0;
        for (uint32_t v : Aleatoires())
            trouves += e.Contains(v + (v & 4 ? 2 : 0));
        benchmark::DoNotOptimize(trouves);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_EnsembleDichotomy(benchmark::State& AEtat) {
    const TypeEnsembleCardinal e = EnsembleDe(Aleatoires());
    for (auto _ : AEtat) {
        int32_t somme = 0;
        for (uint32_t v : Aleatoires()) {
            int32_t p = 0;
            e.Dichotomy(v + 1, p, 0);
            somme += p;
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

template <class Operation>
void OperateurEnsembles(benchmark::State& AEtat, Operation AOperation) {
    const TypeEnsembleCardinal a = EnsembleDe(Aleatoires());
    TCardinalDynArray decales;
    for (uint32_t v : Aleatoires())
        decales.append(v + (v & 4 ? 2 : 0));
    const TypeEnsembleCardinal b = EnsembleDe(decales);
    for (auto _ : AEtat) {
        auto r = AOperation(a, b);
        benchmark::DoNotOptimize(r);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * 2 * N);
}

void BM_EnsembleUnion(benchmark::State& s) {
    OperateurEnsembles(s, [](const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) { return a + b; });
}
void BM_EnsembleDifference(benchmark::State& s) {
    OperateurEnsembles(s, [](const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) { return a - b; });
}
void BM_EnsembleIntersection(benchmark::State& s) {
    OperateurEnsembles(s, [](const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) { return a * b; });
}
void BM_EnsembleInclusion(benchmark::State& s) {
    OperateurEnsembles(s, [](const TypeEnsembleCardinal& a, const TypeEnsembleCardinal&) { return a <= a; });
}

void BM_EnsembleStringAssign(benchmark::State& AEtat) {
    TStringDynArray textes;
    for (uint32_t v : Aleatoires())
        textes.append(QStringLiteral("Élève %1").arg(v));
    for (auto _ : AEtat) {
        TypeEnsembleString e;
        e.Assign(textes);
        benchmark::DoNotOptimize(e);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_ListeAppend(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeListeCardinal l;
        for (uint32_t v = 0; v < uint32_t(N); ++v)
            l.Append(v);
        benchmark::DoNotOptimize(l);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

// An absent value: the whole list is walked.
void BM_ListeIndexOfAbsent(benchmark::State& AEtat) {
    TypeListeCardinal l;
    l.Assign(Aleatoires());
    for (auto _ : AEtat) {
        int32_t p = l.IndexOf(1, 0);
        benchmark::DoNotOptimize(p);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_ListeStringIndexOfAbsent(benchmark::State& AEtat) {
    TypeListeString l;
    for (uint32_t v : Aleatoires())
        l.Append(QStringLiteral("Élève %1").arg(v));
    const QString absent = QStringLiteral("Élève 1");
    for (auto _ : AEtat) {
        int32_t p = l.IndexOf(absent, 0);
        benchmark::DoNotOptimize(p);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

void BM_ListeSortInPlace(benchmark::State& AEtat) {
    TypeListeCardinal source;
    source.Assign(Aleatoires());
    for (auto _ : AEtat) {
        TypeListeCardinal l = source;
        l.SortInPlace();
        benchmark::DoNotOptimize(l);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * N);
}

} // namespace

BENCHMARK(BM_EnsembleAddUnParUnAleatoire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleAddUnParUnAleatoireTaille)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleAddUnParUnCroissant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleAssignTableau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleAddTableau)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleAddNotSorted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleContains)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleDichotomy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleUnion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleIntersection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleInclusion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnsembleStringAssign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeIndexOfAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeStringIndexOfAbsent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListeSortInPlace)->Unit(benchmark::kMillisecond);
