// The extraction of courses of the user preferences, on 5 000 and 50 000 courses of which one in
// ten is a father with three children:
// - a new extraction, every course extracted through the father and child rules, beside the floor
//   of the same numbers added to a plain sorted set;
// - one child taken out and put back (the father checked against its siblings each time);
// - the stored form written and read back (every identifier looked up, every child bringing its
//   father in).

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/courses/relationscours.h"
#include "model/initialisation.h"
#include "preferences/extraction/extractioncours.h"
#include "queries/courses/requetescours.h"
#include "records/database/basexi.h"
#include "records/formatters/binaryformatter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace zv;

namespace {

class TBaseExtractionsBench : public TBaseXi {
    ZV_CLASSE(TBaseExtractionsBench, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiCours* XiCours = nullptr;
    TXiRelationParenteCours* XiRelationParenteCours = nullptr;

protected:
    void DeclarerTables() override {
        XiCours = AjouterTable(CreerObjet<TXiCours>(TTablesCours{}));
        XiRelationParenteCours = AjouterTable(CreerObjet<TXiRelationParenteCours>(XiCours));
    }
};

struct TJeuExtractions {
    explicit TJeuExtractions(int64_t ANombre) {
        InitialiserModele();
        Base = CreerBaseXi<TBaseExtractionsBench>(0);
        TXiCours& xi = *Base->XiCours;
        uint32_t pere = 0;
        for (int64_t i = 0; i < ANombre; ++i) {
            TypeCours c;
            xi.InitialiserArticle(c);
            c.Ident = uint32_t(i + 1);
            const int64_t rang = i % 10;
            c.ParenteCours = rang == 0 ? TypeParenteCours::CoursPere
                             : rang <= 3 ? TypeParenteCours::CoursFils
                                         : TypeParenteCours::CoursSimple;
            const uint32_t numero = xi.AjouterArticleLocal(c);
            if (numero == 0)
                std::abort();
            if (rang == 0)
                pere = numero;
            else if (rang <= 3 && Base->XiRelationParenteCours->AjouterArticleLocal(
                                      TypeRelationParenteCours{uint32_t(i + 1), pere, numero}) == 0)
                std::abort();
        }
        Requetes = std::make_unique<TRequetesCours>(&xi, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    Base->XiRelationParenteCours);
    }

    std::unique_ptr<TBaseExtractionsBench> Base;
    std::unique_ptr<TRequetesCours> Requetes;
};

Ref<IFormatter> FormateurBench(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

void BM_ExtractionCoursCreation(benchmark::State& AEtat) {
    TJeuExtractions jeu(AEtat.range(0));
    for (auto _ : AEtat) {
        TExtractionCours extraction(jeu.Base->XiCours, jeu.Requetes.get());
        benchmark::DoNotOptimize(extraction.NombreElementsExtraits());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// The floor: the same numbers into a sorted set, with nothing looked up.
void BM_ExtractionCoursPlancherEnsemble(benchmark::State& AEtat) {
    for (auto _ : AEtat) {
        TypeEnsembleCardinal ensemble;
        for (int64_t i = 1; i <= AEtat.range(0); ++i)
            ensemble.Add(uint32_t(i));
        benchmark::DoNotOptimize(ensemble.Count());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

void BM_ExtractionCoursUnFils(benchmark::State& AEtat) {
    TJeuExtractions jeu(AEtat.range(0));
    TExtractionCours extraction(jeu.Base->XiCours, jeu.Requetes.get());
    // A child in the middle of the table.
    const uint32_t fils = uint32_t(AEtat.range(0) / 20 * 10 + 2);
    for (auto _ : AEtat) {
        extraction.ExtraireElementNumero(fils, false);
        extraction.ExtraireElementNumero(fils, true);
    }
}

void BM_ExtractionCoursEcrireLire(benchmark::State& AEtat) {
    TJeuExtractions jeu(AEtat.range(0));
    TExtractionCours extraction(jeu.Base->XiCours, jeu.Requetes.get());
    for (auto _ : AEtat) {
        TMemoryStream flux;
        extraction.Ecrire(FormateurBench(&flux).get());
        flux.SetPosition(0);
        extraction.Lire(FormateurBench(&flux).get());
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

} // namespace

BENCHMARK(BM_ExtractionCoursCreation)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractionCoursPlancherEnsemble)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractionCoursUnFils)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtractionCoursEcrireLire)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
