// The kind of a resource asked in the inner loops: 10^7 calls of GenreDeRessource and of
// EstDeGenres on tables of 200, 2 000 and 20 000 resources, beside the floor of a plain array of
// kinds read in the same order. The calls read the record in place: the counter "allocations"
// gives the heap allocations made during the timed calls.

#include "model/initialisation.h"
#include "model/resources/ressources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

std::atomic<int64_t> GAllocations{0};

} // namespace

void* operator new(std::size_t ATaille) {
    GAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(ATaille ? ATaille : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* APointeur) noexcept { std::free(APointeur); }
void operator delete(void* APointeur, std::size_t) noexcept { std::free(APointeur); }

using namespace zv;

namespace {

constexpr int64_t cAppels = 10000000;

struct TTableBench {
    explicit TTableBench(int32_t ANombre) {
        InitialiserModele();
        FXi.reset(CreerObjet<TXiRessource>(TTablesRessource{}));
        std::mt19937 alea(17);
        for (int32_t i = 0; i < ANombre; ++i) {
            TypeRessource r;
            FXi->InitialiserRessourceDeGenre(r, TypeGenreRessource(alea() % 6));
            r.Nom = QStringLiteral("ressource %1").arg(i);
            const uint32_t numero = FXi->Ajouter(r);
            if (numero == 0)
                throw std::runtime_error("resource refused by the table");
            FNumeros.push_back(numero);
            if (FGenres.size() <= numero)
                FGenres.resize(numero + 1, uint8_t(TypeGenreRessource::Salle));
            FGenres[numero] = uint8_t(r.Genre);
        }
        // Every number once per round, in a random order.
        std::shuffle(FNumeros.begin(), FNumeros.end(), alea);
    }
    std::unique_ptr<TXiRessource> FXi;
    std::vector<uint32_t> FNumeros;
    std::vector<uint8_t> FGenres;
};

template <class F>
void Mesurer(benchmark::State& AState, F&& AAppel) {
    TTableBench table(int32_t(AState.range(0)));
    const std::vector<uint32_t>& numeros = table.FNumeros;
    int64_t allocations = 0;
    for (auto _ : AState) {
        const int64_t avant = GAllocations.load(std::memory_order_relaxed);
        uint32_t somme = 0;
        size_t i = 0;
        for (int64_t n = 0; n < cAppels; ++n) {
            somme += AAppel(table, numeros[i]);
            if (++i == numeros.size())
                i = 0;
        }
        benchmark::DoNotOptimize(somme);
        allocations += GAllocations.load(std::memory_order_relaxed) - avant;
    }
    AState.counters["allocations"] = double(allocations);
    // The time of one call.
    AState.counters["par_appel"] = benchmark::Counter(double(cAppels) * double(AState.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GenreDeRessource(benchmark::State& AState) {
    Mesurer(AState, [](const TTableBench& T, uint32_t N) { return uint32_t(T.FXi->GenreDeRessource(N)); });
}

void BM_EstDeGenres(benchmark::State& AState) {
    const TypeGenresRessource parties{TypeGenreRessource::TD, TypeGenreRessource::Option};
    Mesurer(AState, [&](const TTableBench& T, uint32_t N) { return uint32_t(T.FXi->EstDeGenres(N, parties)); });
}

// The floor: the kind read from a plain array indexed by number.
void BM_TableauDeGenres(benchmark::State& AState) {
    Mesurer(AState, [](const TTableBench& T, uint32_t N) { return uint32_t(T.FGenres[N]); });
}

} // namespace

BENCHMARK(BM_GenreDeRessource)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstDeGenres)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableauDeGenres)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
