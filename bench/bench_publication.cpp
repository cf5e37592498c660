// Publishing one table change ("XICS", table, "ApresModification", number) through the database's
// publisher, as the base-file layer does after each change: with nobody subscribed, with
// subscribers of another table only, and with 1 and 50 subscribers of the table.

#include "records/database/basexi.h"
#include "records/database/publisherbasexi.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace zv;

namespace {

struct TArticleBench {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TArticleBench, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiBench : public TXiClientServeur<TArticleBench> {
    ZV_CLASSE(TXiBench, TXiClientServeur<TArticleBench>)
};

class TXiAutreBench : public TXiClientServeur<TArticleBench> {
    ZV_CLASSE(TXiAutreBench, TXiClientServeur<TArticleBench>)
};

class TBaseBench : public TBaseXi {
    ZV_CLASSE(TBaseBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiBench* FTable = nullptr;
    TXiAutreBench* FAutre = nullptr;

protected:
    void DeclarerTables() override {
        FTable = AjouterTable(CreerObjet<TXiBench>());
        FAutre = AjouterTable(CreerObjet<TXiAutreBench>());
    }
};

struct TAbonneBench {
    int64_t FAppels = 0;
    void Sur(TPublisher*, std::span<const QString> AEvenement, void*) {
        FAppels += int64_t(AEvenement.size());
    }
};

// range(0): subscribers; range(1): 1 when they follow another table.
void BM_NotifierTable(benchmark::State& AEtat) {
    const int nombre = int(AEtat.range(0));
    const bool autreTable = AEtat.range(1) != 0;
    auto base = CreerBaseXi<TBaseBench>(0);
    TPublisherBaseXi& publisher = *base->Publisher();
    std::vector<TAbonneBench> abonnes(static_cast<size_t>(nombre));
    for (TAbonneBench& abonne : abonnes)
        publisher.AbonnerTable(autreTable ? static_cast<TXiClientServeur_*>(base->FAutre) : base->FTable,
                               TypeOperation::cNotifGenerique, 0, CallbackNotification<&TAbonneBench::Sur>(&abonne));
    uint32_t numero = 0;
    for (auto _ : AEtat) {
        numero = numero % 1000 + 1;
        publisher.NotifierTable(base->FTable, TypeOperation::cNotifApresModification, &numero, numero);
    }
    int64_t appels = 0;
    for (const TAbonneBench& abonne : abonnes)
        appels += abonne.FAppels;
    benchmark::DoNotOptimize(appels);
}
BENCHMARK(BM_NotifierTable)->Args({0, 0})->Args({50, 1})->Args({1, 0})->Args({50, 0});

} // namespace
