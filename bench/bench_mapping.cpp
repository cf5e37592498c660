// Mappings at 10k and 100k keys: filling in random order (with and without the value order),
// look-ups, iteration, additions to list values.

#include "foundation/containers/mappingcardinalcardinal.h"
#include "foundation/containers/mappingstringlistecardinal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

using namespace zv;

namespace {

// N distinct keys in random order, spread over 0 .. 4N.
QList<uint32_t> Cles(int32_t N) {
    QList<uint32_t> cles;
    for (uint32_t i = 0; i < uint32_t(N); ++i)
        cles.append(4 * i);
    std::shuffle(cles.begin(), cles.end(), std::mt19937(1));
    return cles;
}

TMappingCardinalCardinal Remplie(const QList<uint32_t>& ACles, bool ALookupInverse) {
    TMappingCardinalCardinal m;
    m.Init(ALookupInverse);
    for (const uint32_t c : ACles)
        m.SetValue(c, c % 1000);
    return m;
}

// Fills, then starts an iteration (which puts the keys, or the values, in order).
void BM_MappingRemplirAleatoire(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    const bool inverse = AEtat.range(1) != 0;
    for (auto _ : AEtat) {
        TMappingCardinalCardinal m = Remplie(cles, inverse);
        benchmark::DoNotOptimize(m.Keys(inverse, false)->MoveNext());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// As many look-ups as keys, half of them absent.
void BM_MappingGetValue(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    const TMappingCardinalCardinal m = Remplie(cles, false);
    for (auto _ : AEtat) {
        uint32_t somme = 0;
        for (const uint32_t c : cles)
            somme += m.GetValue(c + (c & 4 ? 2 : 0));
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_MappingParcours(benchmark::State& AEtat) {
    const TMappingCardinalCardinal m = Remplie(Cles(int32_t(AEtat.range(0))), true);
    for (auto _ : AEtat) {
        uint32_t somme = 0;
        for (const bool parValeur : {false, true}) {
            const auto it = m.Keys(parValeur, false);
            while (it->MoveNext())
                somme += it->GetCurrent();
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// Changes every value once, reading the value order after each 1000 changes.
void BM_MappingChangerValeurs(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        TMappingCardinalCardinal m = Remplie(cles, true);
        for (qsizetype i = 0; i < cles.size(); ++i) {
            m.SetValue(cles.at(i), uint32_t(i));
            if (i % 1000 == 0)
                benchmark::DoNotOptimize(m.HasValue(7));
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// 1000 times: one value changed, then a search by value, which puts the value order back.
void BM_MappingChangerPuisLire(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    TMappingCardinalCardinal m = Remplie(cles, true);
    uint32_t tour = 0;
    for (auto _ : AEtat) {
        for (qsizetype i = 0; i < 1000; ++i) {
            m.SetValue(cles.at(i * 7 % cles.size()), 1000 + tour++);
            benchmark::DoNotOptimize(m.HasValue(7));
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * 1000);
}

// Keys as texts, each receiving a few numbers.
void BM_MappingAddToChaines(benchmark::State& AEtat) {
    QStringList cles;
    for (const uint32_t c : Cles(int32_t(AEtat.range(0)) / 4))
        cles.append(QStringLiteral("classe-%1").arg(c));
    for (auto _ : AEtat) {
        TMappingStringListeCardinal m;
        m.Init(false);
        for (uint32_t tour = 0; tour < 4; ++tour)
            for (const QString& cle : cles)
                m.AddTo(cle, tour);
        benchmark::DoNotOptimize(m.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// Floor of BM_MappingAddToChaines: the same additions into a bare QHash from text to a QList of
// numbers.
void BM_PlancherAddToChaines(benchmark::State& AEtat) {
    QStringList cles;
    for (const uint32_t c : Cles(int32_t(AEtat.range(0)) / 4))
        cles.append(QStringLiteral("classe-%1").arg(c));
    for (auto _ : AEtat) {
        QHash<QString, QList<uint32_t>> listes;
        for (uint32_t tour = 0; tour < 4; ++tour)
            for (const QString& cle : cles)
                listes[cle].append(tour);
        benchmark::DoNotOptimize(listes.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

} // namespace

BENCHMARK(BM_MappingRemplirAleatoire)->ArgsProduct({{10'000, 100'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MappingGetValue)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MappingParcours)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MappingChangerValeurs)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MappingAddToChaines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlancherAddToChaines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MappingChangerPuisLire)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
