// The absences of one student over a span of weeks, on tables of 20 000 and 200 000 absences
// (20 a student, spread over the year): the look-up walking the unique index (student, end) from
// the span's start, beside the scan of every absence that the index spares.

#include "model/absences/absences.h"
#include "model/initialisation.h"
#include "records/database/basexi.h"

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

using namespace zv;

namespace {

constexpr int32_t cAbsencesParEleve = 20;

class TBaseAbsencesBench : public TBaseXi {
    ZV_CLASSE(TBaseAbsencesBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiAbsenceEleve* XiAbsenceEleve = nullptr;

protected:
    void DeclarerTables() override {
        XiAbsenceEleve = AjouterTable(CreerObjet<TXiAbsenceEleve>(nullptr, nullptr, TTablesModelesAbsence{}));
    }
};

// ANombre absences of ANombre / 20 students, each a few places of a random week and day, added
// in a shuffled order.
std::unique_ptr<TBaseAbsencesBench> BaseAbsences(int64_t ANombre) {
    InitialiserModele();
    auto base = CreerBaseXi<TBaseAbsencesBench>(0);
    std::mt19937 alea(31);
    std::vector<TypeAbsenceEleve> absences;
    const uint32_t eleves = uint32_t(ANombre / cAbsencesParEleve);
    for (uint32_t eleve = 1; eleve <= eleves; ++eleve)
        for (int32_t i = 0; i < cAbsencesParEleve; ++i) {
            TypeAbsenceEleve a;
            a.NumeroEleve = eleve;
            // One absence in each of the student's 20 weeks, 2 to 7 places on one day.
            a.SemaineDebut = a.SemaineFin = uint32_t(1 + i * 2 + alea() % 2);
            a.PlaceDebut = int32_t(alea() % 100);
            a.PlaceFin = a.PlaceDebut + 2 + int32_t(alea() % 6);
            a.Reglee = alea() % 2 == 0;
            absences.push_back(a);
        }
    std::shuffle(absences.begin(), absences.end(), alea);
    uint32_t ident = 0;
    for (TypeAbsenceEleve& a : absences) {
        a.Ident = ++ident;
        if (base->XiAbsenceEleve->AjouterArticleLocal(a) == 0)
            throw std::runtime_error("absence refused");
    }
    return base;
}

// Weeks 10 to 12, whole weeks.
constexpr uint32_t cSemaineDebut = 10;
constexpr uint32_t cSemaineFin = 12;
constexpr int32_t cPlaceFin = 119;

void BM_AbsencesDeEleveParIndex(benchmark::State& AEtat) {
    const auto base = BaseAbsences(AEtat.range(0));
    const TXiAbsenceEleve& xi = *base->XiAbsenceEleve;
    const uint32_t eleves = uint32_t(AEtat.range(0) / cAbsencesParEleve);
    uint32_t eleve = 0;
    int64_t trouvees = 0;
    for (auto _ : AEtat) {
        eleve = eleve % eleves + 1;
        const TCardinalDynArray absences =
            xi.AbsencesDeEleveSurIntervalle(eleve, cSemaineDebut, 0, cSemaineFin, cPlaceFin, true, true);
        trouvees += absences.size();
        benchmark::DoNotOptimize(absences.constData());
    }
    AEtat.counters["trouvees_par_appel"] = double(trouvees) / double(AEtat.iterations());
}
BENCHMARK(BM_AbsencesDeEleveParIndex)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// The alternative: every absence read and tested.
void BM_AbsencesDeEleveParParcours(benchmark::State& AEtat) {
    const auto base = BaseAbsences(AEtat.range(0));
    const TXiAbsenceEleve& xi = *base->XiAbsenceEleve;
    TCardinalDynArray numeros;
    xi.ListeNumeros(numeros);
    const uint32_t eleves = uint32_t(AEtat.range(0) / cAbsencesParEleve);
    uint32_t eleve = 0;
    int64_t trouvees = 0;
    for (auto _ : AEtat) {
        eleve = eleve % eleves + 1;
        TCardinalDynArray absences;
        for (uint32_t numero : std::as_const(numeros)) {
            const TypeAbsenceEleve* a = xi.Donnees(numero);
            if (a->NumeroEleve == eleve && TXiAbsenceEleve::Rencontre(*a, cSemaineDebut, 0, cSemaineFin, cPlaceFin))
                absences.append(numero);
        }
        trouvees += absences.size();
        benchmark::DoNotOptimize(absences.constData());
    }
    AEtat.counters["trouvees_par_appel"] = double(trouvees) / double(AEtat.iterations());
}
BENCHMARK(BM_AbsencesDeEleveParParcours)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
