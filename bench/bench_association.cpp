// Associations at 10k and 100k keys: filling in random and ascending order (with and without the
// value order), reading the orders, look-ups, removals.

#include "foundation/containers/association.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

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

QStringList Chaines(int32_t N) {
    QStringList chaines;
    for (const uint32_t c : Cles(N))
        chaines.append(QStringLiteral("ressource-%1").arg(c));
    return chaines;
}

Ref<TAssociationCardinalCardinal> Remplie(const QList<uint32_t>& ACles, bool AOrdreValeurs) {
    Ref<TAssociationCardinalCardinal> a = Creer<TAssociationCardinalCardinal>(0u, AOrdreValeurs);
    for (const uint32_t c : ACles)
        a->SetValeur(c, c % 1000 + 1);
    return a;
}

// Fills, then walks the keys once (which puts them in order).
void BM_AssociationRemplirAleatoire(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    const bool ordreValeurs = AEtat.range(1) != 0;
    for (auto _ : AEtat) {
        Ref<TAssociationCardinalCardinal> a = Remplie(cles, ordreValeurs);
        uint32_t cle = 0, valeur = 0;
        benchmark::DoNotOptimize(a->PremiereCle(cle));
        if (ordreValeurs)
            benchmark::DoNotOptimize(a->PremiereValeur(valeur));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_AssociationRemplirCroissant(benchmark::State& AEtat) {
    QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    std::sort(cles.begin(), cles.end());
    for (auto _ : AEtat) {
        Ref<TAssociationCardinalCardinal> a = Remplie(cles, false);
        uint32_t cle = 0;
        benchmark::DoNotOptimize(a->PremiereCle(cle));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_AssociationRemplirChaines(benchmark::State& AEtat) {
    const QStringList cles = Chaines(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        Ref<TAssociationStringCardinal> a = Creer<TAssociationStringCardinal>(0u, false);
        for (qsizetype i = 0; i < cles.size(); ++i)
            a->SetValeur(cles.at(i), uint32_t(i + 1));
        QString cle;
        benchmark::DoNotOptimize(a->PremiereCle(cle));
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// As many look-ups as keys, half of them absent.
void BM_AssociationGetValeur(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    const Ref<TAssociationCardinalCardinal> a = Remplie(cles, true);
    for (auto _ : AEtat) {
        uint32_t somme = 0;
        for (const uint32_t c : cles)
            somme += a->GetValeur(c + (c & 4 ? 2 : 0));
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// Walks every key in order and every distinct value.
void BM_AssociationParcours(benchmark::State& AEtat) {
    const Ref<TAssociationCardinalCardinal> a = Remplie(Cles(int32_t(AEtat.range(0))), true);
    for (auto _ : AEtat) {
        uint32_t cle = 0, valeur = 0, somme = 0;
        for (bool encore = a->PremiereCle(cle); encore; encore = a->CleSuivante(cle))
            somme += cle;
        for (bool encore = a->PremiereValeur(valeur); encore; encore = a->ValeurSuivante(valeur))
            somme += valeur;
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// Fills, then removes every key in random order, reading the key order after each 1000 removals.
void BM_AssociationVider(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    QList<uint32_t> retraits = cles;
    std::shuffle(retraits.begin(), retraits.end(), std::mt19937(2));
    for (auto _ : AEtat) {
        Ref<TAssociationCardinalCardinal> a = Remplie(cles, true);
        uint32_t cle = 0;
        for (qsizetype i = 0; i < retraits.size(); ++i) {
            a->SetValeur(retraits.at(i), 0);
            if (i % 1000 == 0)
                benchmark::DoNotOptimize(a->PremiereCle(cle));
        }
        benchmark::DoNotOptimize(a->NombreCles());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// For comparison: slot positions kept sorted at every insertion (a binary search, then one move
// within the position array), which is quadratic in the number of keys filled in random order.
void BM_ReferencePositionsTrieesAChaqueAjout(benchmark::State& AEtat) {
    const QList<uint32_t> cles = Cles(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        QList<int32_t> positions;
        for (int32_t place = 0; place < cles.size(); ++place) {
            const auto it = std::lower_bound(positions.cbegin(), positions.cend(), cles.at(place),
                                             [&](int32_t APlace, uint32_t ACle) { return cles.at(APlace) < ACle; });
            positions.insert(it - positions.cbegin(), place);
        }
        benchmark::DoNotOptimize(positions.size());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// Floor of BM_AssociationRemplirChaines: the same texts put into a bare QHash and a vector of
// (text, number) pairs, then the vector sorted by text, with no association around them.
void BM_PlancherRemplirChaines(benchmark::State& AEtat) {
    const QStringList cles = Chaines(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        QHash<QString, int32_t> places;
        std::vector<std::pair<QString, uint32_t>> paires;
        for (qsizetype i = 0; i < cles.size(); ++i) {
            places.insert(cles.at(i), int32_t(i));
            paires.emplace_back(cles.at(i), uint32_t(i + 1));
        }
        std::sort(paires.begin(), paires.end());
        benchmark::DoNotOptimize(paires.front().second);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// 1000 times: one key removed or added back (strings, so comparisons cost), then the first
// key, which puts the order back.
void BM_AssociationChangerPuisLire(benchmark::State& AEtat) {
    const QStringList cles = Chaines(int32_t(AEtat.range(0)));
    Ref<TAssociationStringCardinal> a = Creer<TAssociationStringCardinal>(0u, false);
    for (qsizetype i = 0; i < cles.size(); ++i)
        a->SetValeur(cles.at(i), uint32_t(i) + 1);
    QString premiere;
    a->PremiereCle(premiere);
    for (auto _ : AEtat) {
        for (qsizetype i = 0; i < 1000; ++i) {
            const QString& cle = cles.at(i * 7 % cles.size());
            a->SetValeur(cle, a->Existe(cle) ? 0u : uint32_t(i) + 1);
            benchmark::DoNotOptimize(a->PremiereCle(premiere));
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * 1000);
}

} // namespace

BENCHMARK(BM_AssociationRemplirAleatoire)->ArgsProduct({{10'000, 100'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationRemplirCroissant)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationRemplirChaines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlancherRemplirChaines)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationGetValeur)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationParcours)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationVider)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferencePositionsTrieesAChaqueAjout)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AssociationChangerPuisLire)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
