// Labelling and sorting the 2 000 and 20 000 students of the generated base (one tenth of it and the
// whole) by name with the user's flags, as a student list does:
//  - the first sort: every student's label and sort record made, then sorted, each collation key
//    made on first use (the keys made per student are counted);
//  - the same list sorted again, unchanged: the records keep their keys, so no key is made;
//  - the floor, in the same run: the same students' collation keys made beforehand, sorted alone.
// The target: sorting an unchanged list again within 3x the floor; the first sort grows at most
// 12x per 10x students.

#include "foundation/text/comparaisonlocale.h"
#include "model/base/testsupportbasezv.h"
#include "model/people/eleves.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/testsupportrequetes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace zv;

namespace {

struct TElevesGeneres {
    test::TBaseRequetesEssai Essai;
    TCardinalDynArray Eleves;

    explicit TElevesGeneres(int64_t AEleves) {
        const double facteur = double(AEleves) / test::TTailleBaseGeneree().Eleves;
        const test::TBaseGeneree fait =
            test::TGenerateurBaseZV<TBaseXiZV>(Essai.Xi(), test::TTailleBaseGeneree::Echelle(facteur)).Generer();
        Eleves = TCardinalDynArray(fait.Eleves.begin(), fait.Eleves.end());
    }
};

// One generated base per size, kept for the whole run.
TElevesGeneres& Generes(int64_t AEleves) {
    static std::map<int64_t, std::unique_ptr<TElevesGeneres>> bases;
    std::unique_ptr<TElevesGeneres>& base = bases[AEleves];
    if (!base)
        base = std::make_unique<TElevesGeneres>(AEleves);
    return *base;
}

TypeParametresAffichage FlagsUtilisateur() {
    TypeParametresAffichage params;
    params.Inclure(TypeParametreAffichage::PAI_Nom);
    params.Inclure(TypeParametreAffichage::PAI_Prenom);
    params.Inclure(TypeParametreAffichage::PAI_EnMajuscule);
    return params;
}

void BM_PremierTri(benchmark::State& AState) {
    TElevesGeneres& g = Generes(AState.range(0));
    TRequetesVisuEleve& visu = *g.Essai.Xi().RequetesVisuEleve;
    const TypeParametresAffichage params = FlagsUtilisateur();
    int64_t cles = 0;
    for (auto _ : AState) {
        QStringList libelles;
        libelles.reserve(g.Eleves.size());
        for (uint32_t eleve : g.Eleves)
            libelles.append(visu.LibelleEleve(eleve, params));
        TypeArrayArticlesPourTri articles = visu.ArticlesPourTriEleves(g.Eleves, TypeParamChampTri::CT_Nom);
        cles = 0;
        for (const TypeArticlePourTri& article : articles)
            cles += article.Cles.NombreCalculs();
        benchmark::DoNotOptimize(libelles.data());
        benchmark::DoNotOptimize(articles.data());
    }
    AState.counters["cles_par_eleve"] = double(cles) / double(g.Eleves.size());
    AState.SetItemsProcessed(AState.iterations() * g.Eleves.size());
}

void BM_TriInchange(benchmark::State& AState) {
    TElevesGeneres& g = Generes(AState.range(0));
    TypeArrayArticlesPourTri articles =
        g.Essai.Xi().RequetesVisuEleve->ArticlesPourTriEleves(g.Eleves, TypeParamChampTri::CT_Nom);
    const TComparerArticlePourTri comparateur(TypeParamChampTri::CT_Nom);
    int64_t avant = 0;
    for (const TypeArticlePourTri& article : articles)
        avant += article.Cles.NombreCalculs();
    for (auto _ : AState) {
        TypeArrayArticlesPourTri copie = articles;
        std::reverse(copie.begin(), copie.end());
        TrierArticlesPourTri(copie, comparateur);
        benchmark::DoNotOptimize(copie.data());
    }
    int64_t apres = 0;
    for (const TypeArticlePourTri& article : articles)
        apres += article.Cles.NombreCalculs();
    AState.counters["cles_refaites"] = double(apres - avant);
    AState.SetItemsProcessed(AState.iterations() * articles.size());
}

// The floor: the keys of the same names made beforehand, sorted alone (ties by number).
void BM_PlancherClesPrecalculees(benchmark::State& AState) {
    TElevesGeneres& g = Generes(AState.range(0));
    std::vector<std::pair<QByteArray, uint32_t>> cles;
    for (uint32_t eleve : g.Eleves)
        cles.emplace_back(CleTriLocale(g.Essai.Xi().XiEleve->ArticleExistant(eleve).Nom, ocIgnorerCasse), eleve);
    for (auto _ : AState) {
        auto copie = cles;
        std::reverse(copie.begin(), copie.end());
        std::sort(copie.begin(), copie.end());
        benchmark::DoNotOptimize(copie.data());
    }
    AState.SetItemsProcessed(AState.iterations() * cles.size());
}

} // namespace

BENCHMARK(BM_PremierTri)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriInchange)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlancherClesPrecalculees)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
