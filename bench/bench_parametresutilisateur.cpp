// The stored form of the user preferences of a whole generated base: 50 000 courses and 20 000
// students (Arg 100) and one tenth of it (Arg 10), every record extracted as a new object has them.
// Measured: writing the body, reading it back (header and body), and the floor of the read: the
// same bytes copied out of the stream without decoding. Each reports the size of the stream, and
// the read its peak memory (the peak of the resident set reset before one read, the resident set
// subtracted).

#include "foundation/process/testsupportmemoire.h"
#include "foundation/text/encodage.h"
#include "model/base/testsupportbasezv.h"
#include "preferences/user/parametresutilisateur.h"
#include "queries/initialisation.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

using namespace zv;

namespace {

struct TLiberateurPreferencesBench {
    void operator()(TParametresUtilisateur* AParametres) const { AParametres->Liberer(); }
};

// A generated base with its preferences, made once per size.
struct TBasePreferences {
    test::TBaseGenereeEssai Essai;
    std::unique_ptr<TParametresUtilisateur, TLiberateurPreferencesBench> Preferences;
    QByteArray Octets;

    explicit TBasePreferences(int64_t APourcent) {
        InitialiserRequetes();
        Essai.Generer(double(APourcent) / 100);
        Preferences.reset(CreerObjet<TParametresUtilisateur>(&Essai.Xi(), nullptr));
        Octets = Ecrire();
    }
    QByteArray Ecrire() {
        TMemoryStream flux;
        auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), &flux, false);
        for (const uint32_t valeur : {20565u, 12u, 0u, 2u, 7u})
            formateur->EcrireCardinal(valeur);
        Preferences->Ecrire(*formateur);
        formateur->Liberer();
        return flux.Octets();
    }
    void Lire() {
        TMemoryStream flux;
        flux.WriteBuffer(Octets.constData(), Octets.size());
        flux.SetPosition(0);
        auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), &flux, false);
        TypeVersion version;
        if (!Preferences->LireEntete(*formateur, version))
            std::abort();
        Preferences->Lire(*formateur, version);
        formateur->Liberer();
    }
};

TBasePreferences& BasePreferences(int64_t APourcent) {
    static std::map<int64_t, std::unique_ptr<TBasePreferences>> bases;
    std::unique_ptr<TBasePreferences>& base = bases[APourcent];
    if (!base)
        base = std::make_unique<TBasePreferences>(APourcent);
    return *base;
}

void BM_EcrirePreferences(benchmark::State& AEtat) {
    TBasePreferences& base = BasePreferences(AEtat.range(0));
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(base.Ecrire());
    AEtat.counters["octets"] = double(base.Octets.size());
}

void BM_LirePreferences(benchmark::State& AEtat) {
    TBasePreferences& base = BasePreferences(AEtat.range(0));
    for (auto _ : AEtat)
        base.Lire();
    AEtat.counters["octets"] = double(base.Octets.size());
    // One more read, its peak over the resident set.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1) {
        clear.close();
        const int64_t avant = test::StatutKo("VmRSS");
        base.Lire();
        AEtat.counters["pic_Mo"] = double(test::StatutKo("VmHWM") - avant) * 1024 / 1e6;
    }
}

// The floor: the bytes through a stream, undecoded.
void BM_PlancherLecturePreferences(benchmark::State& AEtat) {
    TBasePreferences& base = BasePreferences(AEtat.range(0));
    QByteArray copie(base.Octets.size(), '\0');
    for (auto _ : AEtat) {
        TMemoryStream flux;
        flux.WriteBuffer(base.Octets.constData(), base.Octets.size());
        flux.SetPosition(0);
        flux.ReadBuffer(copie.data(), copie.size());
        benchmark::DoNotOptimize(copie.data());
    }
    AEtat.counters["octets"] = double(base.Octets.size());
}

} // namespace

BENCHMARK(BM_EcrirePreferences)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LirePreferences)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlancherLecturePreferences)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
