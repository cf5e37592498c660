// 100 000 fixed-size elements from the block allocator against operator new/delete: a fresh
// allocator (blocks obtained as it grows), then steady reuse through the free list.
#include "foundation/memory/allocateurparbloc.h"

#include <benchmark/benchmark.h>

#include <new>
#include <vector>

using namespace zv;

namespace {

constexpr int32_t NOMBRE = 100000;
constexpr int32_t TAILLE = 48;

void BM_AllocateurNeuf(benchmark::State& AEtat) {
    std::vector<void*> elements(NOMBRE);
    for (auto _ : AEtat) {
        TAllocateurParBloc allocateur(TAILLE, 1000);
        for (void*& e : elements)
            e = allocateur.Allouer();
        for (void* e : elements)
            allocateur.Liberer(e);
        benchmark::DoNotOptimize(elements.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NOMBRE);
}

void BM_AllocateurRecyclage(benchmark::State& AEtat) {
    TAllocateurParBloc allocateur(TAILLE, 1000);
    std::vector<void*> elements(NOMBRE);
    for (void*& e : elements)
        e = allocateur.Allouer();
    for (void* e : elements)
        allocateur.Liberer(e);
    for (auto _ : AEtat) {
        for (void*& e : elements)
            e = allocateur.Allouer();
        for (void* e : elements)
            allocateur.Liberer(e);
        benchmark::DoNotOptimize(elements.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NOMBRE);
}

void BM_NewDelete(benchmark::State& AEtat) {
    std::vector<void*> elements(NOMBRE);
    for (auto _ : AEtat) {
        for (void*& e : elements)
            e = ::operator new(TAILLE);
        for (void* e : elements)
            ::operator delete(e);
        benchmark::DoNotOptimize(elements.data());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * NOMBRE);
}

} // namespace

BENCHMARK(BM_AllocateurNeuf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocateurRecyclage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewDelete)->Unit(benchmark::kMicrosecond);
