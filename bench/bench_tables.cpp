// Record tables with two unique and two non-unique sorted indexes: 100 000 creations (one by one,
// and loaded at once), modifications and deletions, outside any transaction and inside three
// nested ones (validated at the end, the validation timed), and the cancellation of 10 000 changes.

#include "records/tables/customxi.h"
#include "records/indexes/indexcomparaison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <numeric>
#include <random>
#include <vector>

using namespace zv;

namespace {

struct TArticleBench {
    QString Nom;
    int32_t Code = 0;
    int32_t Groupe = 0;
    int32_t Valeur = 0;
    uint32_t Lien = 0;
};
ZV_ARTICLE(TArticleBench, ZV_CHAMP(Nom), ZV_CHAMP(Code), ZV_CHAMP(Groupe), ZV_CHAMP(Valeur), ZV_CHAMP(Lien))

constexpr int32_t N = 100000;

class TXiBench : public TCustomXiDe<TArticleBench> {
public:
    TXiBench() {
        CreerIndexParChamps(this, true, {QStringLiteral("Code")});
        CreerIndexParChamps(this, true, {QStringLiteral("Nom")});
        FGroupe = CreerIndexParChamps(this, false, {QStringLiteral("Groupe")});
        FValeur = CreerIndexParChamps(this, false, {QStringLiteral("Valeur"), QStringLiteral("!Groupe")});
    }
    // Reads the non-unique indexes, so that a step ends with every index ready to read.
    void Lire() {
        benchmark::DoNotOptimize(FGroupe->NbArticles());
        benchmark::DoNotOptimize(FValeur->NbArticles());
    }
    TIndexComparaison_* FGroupe;
    TIndexComparaison_* FValeur;
};

std::vector<int32_t> Permutation(int32_t ADebut, uint32_t AGraine) {
    std::vector<int32_t> v(N);
    std::iota(v.begin(), v.end(), ADebut);
    std::shuffle(v.begin(), v.end(), std::mt19937(AGraine));
    return v;
}

TArticleBench Article(int32_t ACode, std::mt19937& AAlea) {
    return {QStringLiteral("article %1").arg(ACode, 7, 10, QLatin1Char('0')), ACode, int32_t(AAlea() % 200),
            int32_t(AAlea() % 5000), 0};
}

// Tables live in a std::optional, so that building and freeing them stays out of the timing.
void Remplir(std::optional<TXiBench>& AXi) {
    AXi.emplace();
    std::mt19937 alea(3);
    for (const int32_t code : Permutation(0, 1))
        AXi->Ajouter(Article(code, alea));
    AXi->Lire();
}

// Opens one level before each of the first three changes: openings with no change between them
// would merge into one transaction.
void Debuter(TXiBench& AXi, bool ATransactions, int32_t AChange) {
    if (ATransactions && AChange < 3)
        AXi.DebuterTransaction();
}

void Valider(TXiBench& AXi, bool ATransactions) {
    if (ATransactions)
        for (int i = 0; i < 3; ++i)
            AXi.ValiderTransaction();
}

void BM_TableCreations(benchmark::State& AEtat) {
    const bool transactions = AEtat.range(0) != 0;
    const std::vector<int32_t> codes = Permutation(0, 1);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        xi.emplace();
        std::mt19937 alea(3);
        AEtat.ResumeTiming();
        for (int32_t i = 0; i < N; ++i) {
            Debuter(*xi, transactions, i);
            xi->Ajouter(Article(codes[size_t(i)], alea));
        }
        xi->Lire();
        Valider(*xi, transactions);
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

// The same records loaded by one AjouterListe into the empty table, as opening a base does: each
// index sorted once.
void BM_TableChargement(benchmark::State& AEtat) {
    const std::vector<int32_t> codes = Permutation(0, 1);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        xi.emplace();
        std::mt19937 alea(3);
        std::vector<TArticleBench> articles;
        articles.reserve(size_t(N));
        for (int32_t i = 0; i < N; ++i)
            articles.push_back(Article(codes[size_t(i)], alea));
        QList<const void*> donnees;
        for (const TArticleBench& a : articles)
            donnees.append(&a);
        TCardinalDynArray numeros;
        AEtat.ResumeTiming();
        xi->AjouterListe(donnees, numeros);
        xi->Lire();
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

// New unique keys in random order, new non-unique keys at random.
void BM_TableModifications(benchmark::State& AEtat) {
    const bool transactions = AEtat.range(0) != 0;
    const std::vector<int32_t> codes = Permutation(N, 2);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        Remplir(xi);
        std::mt19937 alea(4);
        AEtat.ResumeTiming();
        for (uint32_t n = 1; n <= uint32_t(N); ++n) {
            Debuter(*xi, transactions, int32_t(n - 1));
            xi->Modifier(n, Article(codes[n - 1], alea));
        }
        xi->Lire();
        Valider(*xi, transactions);
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

// One by one in random order.
void BM_TableSuppressions(benchmark::State& AEtat) {
    const bool transactions = AEtat.range(0) != 0;
    const std::vector<int32_t> ordre = Permutation(1, 5);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        Remplir(xi);
        AEtat.ResumeTiming();
        for (int32_t i = 0; i < N; ++i) {
            Debuter(*xi, transactions, i);
            xi->Supprimer(uint32_t(ordre[size_t(i)]));
        }
        Valider(*xi, transactions);
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

// One SupprimerListe of every record: the indexes in batch mode.
void BM_TableSupprimerListe(benchmark::State& AEtat) {
    const std::vector<int32_t> ordre = Permutation(1, 5);
    const TCardinalDynArray numeros(ordre.cbegin(), ordre.cend());
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        Remplir(xi);
        AEtat.ResumeTiming();
        xi->SupprimerListe(numeros);
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

// 10 000 changes in a transaction (4 000 modifications, 3 000 creations, 3 000 deletions), then
// only the cancellation timed.
void BM_TableAnnulation10k(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        std::optional<TXiBench> xi;
        Remplir(xi);
        std::mt19937 alea(6);
        xi->DebuterTransaction();
        for (uint32_t n = 1; n <= 4000; ++n)
            xi->Modifier(n * 7, Article(2 * N + int32_t(n), alea));
        for (int32_t i = 0; i < 3000; ++i)
            xi->Ajouter(Article(3 * N + i, alea));
        for (uint32_t n = 1; n <= 3000; ++n)
            xi->Supprimer(n * 11 + 3);
        xi->Lire();
        AEtat.ResumeTiming();
        xi->AnnulerTransaction();
        xi->Lire();
        AEtat.PauseTiming();
        xi.reset();
        AEtat.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_TableCreations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableChargement)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableModifications)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableSuppressions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableSupprimerListe)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableAnnulation10k)->Unit(benchmark::kMillisecond)->Iterations(3);
