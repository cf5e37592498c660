// The stable merge sort against std::stable_sort, on 100 000 elements of the shapes index arrays
// take: random keys, few distinct keys, already sorted, sorted with a few out of place.
#include "foundation/memory/mergesort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace zv;

namespace {

constexpr int32_t NOMBRE = 100000;

struct TArticle {
    int32_t Cle;
    int32_t Numero;
};

enum TForme { Aleatoire, PeuDeCles, Triee, PresqueTriee };

std::vector<TArticle*> Construire(std::vector<TArticle>& AArticles, TForme AForme) {
    std::mt19937 alea(1);
    AArticles.resize(NOMBRE);
    for (int32_t i = 0; i < NOMBRE; ++i) {
        int32_t cle = static_cast<int32_t>(alea() % 1000000);
        if (AForme == PeuDeCles)
            cle %= 16;
        else if (AForme == Triee || AForme == PresqueTriee)
            cle = i;
        AArticles[static_cast<size_t>(i)] = {cle, i + 1};
    }
    if (AForme == PresqueTriee)
        for (int32_t i = 0; i < NOMBRE / 100; ++i)
            std::swap(AArticles[alea() % NOMBRE].Cle, AArticles[alea() % NOMBRE].Cle);
    std::vector<TArticle*> index;
    for (TArticle& a : AArticles)
        index.push_back(&a);
    if (AForme == Aleatoire || AForme == PeuDeCles)
        std::shuffle(index.begin(), index.end(), alea);
    return index;
}

void BM_MergeSort(benchmark::State& AEtat) {
    std::vector<TArticle> articles;
    const std::vector<TArticle*> modele = Construire(articles, static_cast<TForme>(AEtat.range(0)));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::vector<TArticle*> index = modele;
        AEtat.ResumeTiming();
        TMergeSort<TArticle*>::SortRange(index, 0, NOMBRE, [](const TArticle* a, const TArticle* b) {
            return a->Cle < b->Cle ? -1 : a->Cle > b->Cle ? 1 : 0;
        });
        benchmark::DoNotOptimize(index.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NOMBRE);
}

void BM_StdStableSort(benchmark::State& AEtat) {
    std::vector<TArticle> articles;
    const std::vector<TArticle*> modele = Construire(articles, static_cast<TForme>(AEtat.range(0)));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::vector<TArticle*> index = modele;
        AEtat.ResumeTiming();
        std::stable_sort(index.begin(), index.end(), [](const TArticle* a, const TArticle* b) { return a->Cle < b->Cle; });
        benchmark::DoNotOptimize(index.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NOMBRE);
}

void Formes(benchmark::internal::Benchmark* ABench) {
    ABench->ArgName("forme")->Arg(Aleatoire)->Arg(PeuDeCles)->Arg(Triee)->Arg(PresqueTriee)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_MergeSort)->Apply(Formes);
BENCHMARK(BM_StdStableSort)->Apply(Formes);
