// The composition root of a base's local services on the generated establishment (one tenth of
// it, Arg 10, and the whole, Arg 100, for the growth per 10x): building the base's list of
// local services with every service the service layer registers, beside the floor measured in the
// same run, opening the same base from its file. Targets: the root adds under 2% to the open;
// the lists of 10 bases opened one after the other cost at most 12 times one list.

#include "model/base/proxiesserviceslocauxzv.h"
#include "model/base/testsupportbasezv.h"
#include "services/initialisation.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

using namespace zv;

namespace {

using THorloge = std::chrono::steady_clock;

QTemporaryDir& DossierBench() {
    static QTemporaryDir dossier;
    return dossier;
}

// The generated base of APourcent percent, saved once.
const QString& FichierBase(int64_t APourcent) {
    static std::map<int64_t, QString> fichiers;
    auto it = fichiers.find(APourcent);
    if (it == fichiers.end()) {
        const QString nom = DossierBench().path() + QStringLiteral("/etablissement%1.zvn").arg(APourcent);
        test::TBaseGenereeEssai essai;
        essai.Generer(double(APourcent) / 100);
        essai.Creer(nom);
        it = fichiers.emplace(APourcent, nom).first;
    }
    return it->second;
}

std::unique_ptr<test::TBaseGenereeEssai> Ouvrir(int64_t APourcent) {
    auto essai = std::make_unique<test::TBaseGenereeEssai>();
    essai->Base().LireBaseDepuisFichiers(FichierBase(APourcent));
    return essai;
}

double Secondes(THorloge::duration ADuree) {
    return std::chrono::duration<double>(ADuree).count();
}

// The list of one opened base, built and freed.
double TempsRacine(test::TBaseGenereeEssai& AEssai) {
    const auto debut = THorloge::now();
    {
        TProxiesServicesLocauxZV liste(&AEssai.Xi(), &AEssai.Base());
        benchmark::DoNotOptimize(liste.NombreProxies());
    }
    return Secondes(THorloge::now() - debut);
}

// The floor: opening the base from its file, the mean of three opens.
double TempsOuverture(int64_t APourcent) {
    double total = 0;
    for (int i = 0; i < 3; ++i) {
        const auto debut = THorloge::now();
        const std::unique_ptr<test::TBaseGenereeEssai> essai = Ouvrir(APourcent);
        total += Secondes(THorloge::now() - debut);
    }
    return total / 3;
}

void BM_RacineServicesLocaux(benchmark::State& AEtat) {
    InitialiserServices();
    const int64_t pourcent = AEtat.range(0);
    const std::unique_ptr<test::TBaseGenereeEssai> essai = Ouvrir(pourcent);
    double racine = 0;
    int64_t n = 0;
    for (auto _ : AEtat) {
        const double t = TempsRacine(*essai);
        AEtat.SetIterationTime(t);
        racine += t;
        ++n;
    }
    const double ouverture = TempsOuverture(pourcent);
    AEtat.counters["racine_us"] = racine / double(n) * 1e6;
    AEtat.counters["plancher_ouverture_ms"] = ouverture * 1e3;
    AEtat.counters["part_pct"] = racine / double(n) / ouverture * 100;
    AEtat.counters["cible_part_pct"] = 2;
}

// Ten bases opened one after the other, each given its list, beside one list built in the same
// run.
void BM_RacineDixBases(benchmark::State& AEtat) {
    InitialiserServices();
    const int64_t pourcent = AEtat.range(0);
    std::vector<std::unique_ptr<test::TBaseGenereeEssai>> bases;
    for (int i = 0; i < 10; ++i)
        bases.push_back(Ouvrir(pourcent));
    double dix = 0;
    double une = 0;
    int64_t n = 0;
    for (auto _ : AEtat) {
        une += TempsRacine(*bases.front());
        double t = 0;
        for (const auto& base : bases)
            t += TempsRacine(*base);
        AEtat.SetIterationTime(t);
        dix += t;
        ++n;
    }
    AEtat.counters["dix_listes_us"] = dix / double(n) * 1e6;
    AEtat.counters["plancher_une_liste_us"] = une / double(n) * 1e6;
    AEtat.counters["rapport"] = dix / une;
    AEtat.counters["cible_rapport"] = 12;
}

} // namespace

BENCHMARK(BM_RacineServicesLocaux)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RacineDixBases)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
