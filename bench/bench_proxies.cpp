// A service call found by its interface in a proxy list: in process, GetService hands back the
// service object and the call is a plain interface call; between two interlocutors wired back to
// back in one process, the same call goes through the peer's proxy stub, is marshalled into a
// request frame, dispatched by the serving interlocutor to the service and its reply read back.
// The size is the number of characters of the string argument (and, for the look-up alone, the
// number of proxies in the list).

#include "foundation/systeme/mvfactoryguid.h"
#include "proxies/initialisation.h"
#include "proxies/proxygeneriqueserviceinvocable.h"
#include "proxies/testsupportinterlocuteurs.h"

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

void Declarer() {
    InitialiserProxies();
    DeclarerEssaisProxies();
}

void BM_GetServiceEtAppelEnProcessus(benchmark::State& AEtat) {
    Declarer();
    TListeProxiesServicesInvocables liste;
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&liste, 4u);
    const QString nom(int(AEtat.range(0)), QLatin1Char('a'));
    for (auto _ : AEtat) {
        QList<int32_t> sorties;
        QString resultat = liste.GetService<ICalculEssai>()->Traiter(7, nom, sorties);
        benchmark::DoNotOptimize(resultat);
        benchmark::DoNotOptimize(sorties);
    }
    liste.Vider();
}
BENCHMARK(BM_GetServiceEtAppelEnProcessus)->RangeMultiplier(10)->Range(10, 10000);

// The look-up alone, among AEtat.range(0) proxies.
void BM_GetService(benchmark::State& AEtat) {
    Declarer();
    TListeProxiesServicesInvocables liste;
    const Ref<TServiceCalculEssai> service = CreerService<TServiceCalculEssai>(&liste, 4u);
    const Ref<IProxyServiceInvocable> proxy = liste.GetProxy(ICalculEssai::IID);
    for (int64_t i = 1; i < AEtat.range(0); ++i)
        liste.SetProxy(TMVFactoryGUID::CreateTGUID(), proxy.get());
    for (auto _ : AEtat) {
        Ref<ICalculEssai> calcul = liste.GetService<ICalculEssai>();
        benchmark::DoNotOptimize(calcul);
    }
    liste.Vider();
}
BENCHMARK(BM_GetService)->RangeMultiplier(10)->Range(10, 10000);

void BM_AppelInterlocuteursDosADos(benchmark::State& AEtat) {
    Declarer();
    test::TDosADos dosADos(4);
    dosADos.Charger();
    const Ref<ICalculEssai> calcul = dosADos.FListeClient.GetService<ICalculEssai>();
    const QString nom(int(AEtat.range(0)), QLatin1Char('a'));
    for (auto _ : AEtat) {
        QList<int32_t> sorties;
        QString resultat = calcul->Traiter(7, nom, sorties);
        benchmark::DoNotOptimize(resultat);
        benchmark::DoNotOptimize(sorties);
    }
}
BENCHMARK(BM_AppelInterlocuteursDosADos)->RangeMultiplier(10)->Range(10, 10000);

} // namespace
