// The links between student groups on the generated establishment at one tenth (Arg 10: 2 000
// students, 5 000 courses) and in full (Arg 100: 20 000 students, 50 000 courses), with one
// student in ten also in a TD group of another promotion, one part link per promotion, and
// "GESTELEVES" and "LIENSAUTRESCLASSES" on. Measured, each beside its floor in the same run:
// - the warm-up after an open (the full rebuild of the links, the computation of the head counts
//   and the occupation of every resource), beside the open itself, and the occupation alone;
// - one million questions whether the publics of two courses sharing a place are linked (pairs
//   drawn with a fixed seed), beside a binary search of the same pairs in a sorted array of the
//   linked pairs built beforehand.

#include "model/base/testsupportbasezv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/resources/ressources.h"
#include "queries/initialisation.h"
#include "queries/links/cacheliens.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/links/cacheseancesprofesseur.h"
#include "queries/links/effectifcalcule.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <utility>
#include <vector>

using namespace zv;

namespace {

constexpr int64_t cQuestions = 1'000'000;

QTemporaryDir& DossierBench() {
    static QTemporaryDir dossier;
    return dossier;
}

struct TPreparation {
    QString Nom;
    std::vector<std::pair<uint32_t, uint32_t>> Questions; // publics of two courses sharing a place
};

// The public of a course: its first class or TD group.
uint32_t PublicDuCours(TBaseXiZV& ABase, uint32_t ACours) {
    for (uint32_t numero : ABase.XiRelationCours->RelationsDeCours(ACours)) {
        const TypeRelationCours* relation = ABase.XiRelationCours->Donnees(numero);
        const TypeGenreRessource genre = ABase.XiRessource->GenreDeRessource(relation->NumeroRessource);
        if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD)
            return relation->NumeroRessource;
    }
    return 0;
}

// The generated base with its shared students and part links, saved; the questions drawn.
const TPreparation& Preparation(int64_t APourcent) {
    static std::map<int64_t, TPreparation> preparations;
    auto it = preparations.find(APourcent);
    if (it != preparations.end())
        return it->second;
    TPreparation& p = preparations[APourcent];
    InitialiserRequetes();
    test::TBaseGenereeEssai essai;
    const test::TBaseGeneree fait = essai.Generer(double(APourcent) / 100);
    TBaseXiZV& b = essai.Xi();
    b.ParametresConfiguration->SetGestionParEleves(true);
    b.ParametresConfiguration->SetLienSelonElevesAutresClasses(true);
    const size_t promotions = fait.Promotions.size();
    const size_t tdParPromotion = fait.TD.size() / std::max<size_t>(promotions, 1);
    // One student in ten also in a TD group of the next promotion.
    for (size_t i = 0; promotions > 1 && i < fait.Eleves.size(); i += 10) {
        const TypeEnsembleCardinal tds = b.XiRelationRessourceEleve->TDsDeEleve(fait.Eleves[i]);
        const auto sien = std::find(fait.TD.begin(), fait.TD.end(), tds.Count() ? tds.Items().first() : 0u);
        if (sien == fait.TD.end())
            continue;
        const size_t promotion = size_t(sien - fait.TD.begin()) / tdParPromotion;
        TypeRelationRessourceEleve r;
        r.GenreRessource = TypeGenreRessource::TD;
        r.NumeroRessource = fait.TD[((promotion + 1) % promotions) * tdParPromotion + i % tdParPromotion];
        r.NumeroEleve = fait.Eleves[i];
        if (!b.XiRelationRessourceEleve->Ajouter(r))
            std::abort();
    }
    for (size_t k = 0; promotions > 1 && k < promotions; ++k) {
        TypeLiensPartie l;
        l.NumeroRessource1 = fait.TD[k * tdParPromotion];
        l.NumeroRessource2 = fait.TD[((k + 1) % promotions) * tdParPromotion + tdParPromotion - 1];
        if (!b.XiLiensPartie->Ajouter(l))
            std::abort();
    }
    p.Nom = DossierBench().path() + QStringLiteral("/liens%1.zvn").arg(APourcent);
    essai.Creer(p.Nom);
    // Courses by place; the questions pair courses of one place.
    std::map<int32_t, std::vector<uint32_t>> parPlace;
    for (uint32_t cours : fait.Cours)
        if (const uint32_t public_ = PublicDuCours(b, cours))
            parPlace[b.XiCours->Donnees(cours)->Place].push_back(public_);
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (const auto& [place, publics] : parPlace)
        for (size_t i = 0; i + 1 < publics.size(); ++i)
            paires.emplace_back(publics[i], publics[i + 1]);
    if (paires.empty())
        std::abort();
    std::mt19937 hasard(20260831);
    p.Questions.resize(cQuestions);
    for (auto& question : p.Questions)
        question = paires[hasard() % paires.size()];
    return p;
}

// A base whose caches do not follow the file's events: the warm-up runs when asked.
struct TBaseAvecCaches : test::TBaseGenereeEssai {
    TCacheOccupationRessources* Occupation =
        new TCacheOccupationRessources(&Xi(), nullptr, TypeDomaine::Complet(), false, false, false, nullptr);
    TCacheLiens* Liens = new TCacheLiens(nullptr, &Xi());
    TCacheSeancesProfesseur* Seances = new TCacheSeancesProfesseur(&Xi());
    TCacheEffectifCalcule* Effectifs = new TCacheEffectifCalcule(nullptr, &Xi());
};

void BM_LiensOuverture(benchmark::State& AEtat) {
    const TPreparation& p = Preparation(AEtat.range(0));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseAvecCaches>();
        AEtat.ResumeTiming();
        base->Base().LireBaseDepuisFichiers(p.Nom);
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
}

void BM_LiensMiseEnRoute(benchmark::State& AEtat) {
    const TPreparation& p = Preparation(AEtat.range(0));
    int64_t liens = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<TBaseAvecCaches>();
        base->Base().LireBaseDepuisFichiers(p.Nom);
        AEtat.ResumeTiming();
        base->Liens->ActualiserTout();
        base->Effectifs->ToutCalculer();
        base->Occupation->CalculerTout();
        AEtat.PauseTiming();
        liens = base->Liens->XiLiensCalcules()->NbArticles();
        base.reset();
        AEtat.ResumeTiming();
    }
    AEtat.counters["liens"] = double(liens);
}

// The occupation warm-up alone, on one opened base: every resource's minutes forgotten (untimed),
// then computed again.
void BM_OccupationMiseEnRoute(benchmark::State& AEtat) {
    const TPreparation& p = Preparation(AEtat.range(0));
    TBaseAvecCaches base;
    base.Base().LireBaseDepuisFichiers(p.Nom);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        base.Occupation->CacheOccupationAMettreAjour();
        AEtat.ResumeTiming();
        base.Occupation->CalculerTout();
    }
    AEtat.counters["ressources"] = double(base.Xi().XiRessource->NbArticles());
}

void BM_LiensQuestions(benchmark::State& AEtat) {
    const TPreparation& p = Preparation(AEtat.range(0));
    TBaseAvecCaches base;
    base.Base().LireBaseDepuisFichiers(p.Nom);
    base.Liens->ActualiserTout();
    int64_t lies = 0;
    for (auto _ : AEtat) {
        lies = 0;
        for (const auto& [a, b] : p.Questions)
            lies += base.Liens->LesRessourcesSuivantesSontLiees(a, b);
        benchmark::DoNotOptimize(lies);
    }
    AEtat.counters["lies"] = double(lies);
    AEtat.counters["ns_par_question"] =
        benchmark::Counter(double(cQuestions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: the linked pairs, ordered and sorted beforehand, searched for the same questions.
void BM_LiensQuestionsPlancher(benchmark::State& AEtat) {
    const TPreparation& p = Preparation(AEtat.range(0));
    std::vector<std::pair<uint32_t, uint32_t>> triees;
    {
        TBaseAvecCaches base;
        base.Base().LireBaseDepuisFichiers(p.Nom);
        base.Liens->ActualiserTout();
        for (uint32_t numero : base.Liens->NumerosArticlesLiensCalcules()) {
            TypeLienCalcule lien;
            base.Liens->TryGetLienCalcule(numero, lien);
            triees.emplace_back(lien.NumeroRessource1, lien.NumeroRessource2);
        }
    }
    std::sort(triees.begin(), triees.end());
    int64_t lies = 0;
    for (auto _ : AEtat) {
        lies = 0;
        for (const auto& [a, b] : p.Questions)
            lies += std::binary_search(triees.begin(), triees.end(), std::make_pair(std::min(a, b), std::max(a, b)));
        benchmark::DoNotOptimize(lies);
    }
    AEtat.counters["lies"] = double(lies);
    AEtat.counters["ns_par_question"] =
        benchmark::Counter(double(cQuestions), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_LiensOuverture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LiensMiseEnRoute)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OccupationMiseEnRoute)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiensQuestions)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiensQuestionsPlancher)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
