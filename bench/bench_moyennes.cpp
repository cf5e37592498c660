// The class averages of a promotion (MoyennesDeLaClasse): 20 and 200 students, each graded in the
// two assignments of each of 30 services of one module, for one period. Floor, in the same run: the
// same number of averages (two kinds per student and service: kind and service, then the module,
// the general average, and the class's service, module, general and corrected averages) computed
// from grade tables filled beforehand, without reading any record. Target: within 5x the floor,
// growing at most 12x per 10x students.

#include "queries/grading/testsupportnotationrequetes.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace zv;

namespace {

constexpr int cServices = 30;
constexpr int cDevoirsParService = 2;

struct TPromotion {
    explicit TPromotion(int AEleves) {
        TBaseXiZV& b = FBase.Xi();
        FClasse = FBase.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
        const uint32_t calendrier = FBase.Calendrier();
        FPeriode = FBase.Periode(calendrier, EncodeDate(2026, 9, 1), EncodeDate(2027, 1, 31));
        FBase.RelierRessourcePeriode(FClasse, FPeriode);
        std::vector<uint32_t> eleves;
        for (int e = 0; e < AEleves; ++e) {
            eleves.push_back(FBase.AjouterEleve(QStringLiteral("Élève %1").arg(e)));
            FBase.Inscrire(eleves.back(), FClasse);
        }
        const uint32_t module = FBase.Module(FClasse);
        for (int s = 0; s < cServices; ++s) {
            const uint32_t service = FBase.Service(FClasse);
            FBase.RelierServicePeriode(service, FPeriode);
            FBase.RelierServiceModule(service, module);
            const uint32_t genre = FBase.Genre(service);
            for (int d = 0; d < cDevoirsParService; ++d) {
                const uint32_t devoir = FBase.Devoir(service, EncodeDate(2026, 10, 1 + d), test::NoteEssai(1),
                                                     test::NoteEssai(20), genre);
                FBase.RelierDevoir(devoir, FClasse, FPeriode);
                for (size_t e = 0; e < eleves.size(); ++e)
                    FBase.Noter(devoir, eleves[e], test::NoteEssai(uint32_t(8 + (e + s + d) % 12), uint32_t(e % 4) * 25));
            }
        }
        (void)b;
    }
    test::TBaseNotationEssai FBase;
    uint32_t FClasse = 0;
    uint32_t FPeriode = 0;
};

void BM_MoyennesDeLaClasse(benchmark::State& AEtat) {
    TPromotion promotion(int(AEtat.range(0)));
    TRequetesNotation& q = *promotion.FBase.Xi().RequetesNotation;
    for (auto _ : AEtat) {
        TypeMoyennesDeLaClasse r = q.MoyennesDeLaClasse(promotion.FClasse, 0, promotion.FPeriode, false);
        benchmark::DoNotOptimize(r.MoyenneGenerale);
    }
    AEtat.counters["eleves"] = double(AEtat.range(0));
}

// The same averages from tables filled beforehand.
void BM_MoyennesDeLaClasse_Plancher(benchmark::State& AEtat) {
    TPromotion promotion(int(AEtat.range(0)));
    const TRequetesCPCalculMoyenne& c = *promotion.FBase.Xi().RequetesCalculMoyenne;
    const int eleves = int(AEtat.range(0));
    auto table = [&](int ANombre, TypeNote ANote) {
        TypeTableauDeNotes t;
        InitialiserTableauDeNotes(t);
        for (int i = 0; i < ANombre; ++i)
            c.AjouterNote(TypeNote(ANote + i * 256), 256, false, false, false, test::NoteEssai(20), false, t);
        return t;
    };
    const TypeTableauDeNotes devoirs = table(cDevoirsParService, test::NoteEssai(9));
    const TypeTableauDeNotes genres = table(1, test::NoteEssai(10));
    const TypeTableauDeNotes services = table(cServices, test::NoteEssai(8));
    const TypeTableauDeNotes modules = table(1, test::NoteEssai(11));
    const TypeTableauDeNotes classe = table(eleves, test::NoteEssai(0));
    const TypeNote u = 256;
    const auto aucun = TypeArrondiNote::PasDArrondi;
    for (auto _ : AEtat) {
        for (int e = 0; e < eleves; ++e) {
            for (int s = 0; s < cServices; ++s) {
                benchmark::DoNotOptimize(c.CalculerMoyenne(devoirs, true, u, u, aucun));
                benchmark::DoNotOptimize(c.CalculerMoyenne(genres, true, u, u, aucun));
            }
            benchmark::DoNotOptimize(c.CalculerMoyenne(services, true, u, u, aucun));
            benchmark::DoNotOptimize(c.CalculerMoyenne(modules, true, u, u, aucun));
        }
        for (int s = 0; s < cServices + 3; ++s)
            benchmark::DoNotOptimize(c.CalculerMoyenne(classe, true, u, u, aucun));
    }
    AEtat.counters["eleves"] = double(eleves);
}

} // namespace

BENCHMARK(BM_MoyennesDeLaClasse)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoyennesDeLaClasse_Plancher)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
